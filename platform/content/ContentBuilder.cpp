/*
 * Builds a display tree by recursion: a symbol makes its root object, its elements make the
 * children, and an instance element leads back to a symbol one level deeper. Every element is
 * charged to one budget shared by the whole build before anything is made for it, while symbol
 * roots and button states are not charged. Missing, too deeply nested or non-art symbols become
 * empty sprites. ContentBudget predicts the same count, so a change in what is charged here must
 * be made there too.
 */
#include "platform/content/ContentBuilder.h"

#include "platform/content/ContentLibrarySet.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace qor {

namespace {

// Runs on a freshly made object, so an attribute the element did not write sets its default. For
// an instance the object is the nested symbol's root, which is how each use of a class gets its
// own name and place.
void applyCommon(DisplayObject& obj, const ContentElement& e) {
    if (!e.name.empty()) obj.setName(e.name);
    obj.setPosition(e.x, e.y);
    obj.setScaleX(e.scaleX);
    obj.setScaleY(e.scaleY);
    obj.setRotation(e.rotation);
    obj.setAlpha(e.alpha);
    obj.setVisible(e.visible);
    obj.setMouseEnabled(e.mouseEnabled);
    if (!e.filters.empty()) obj.setFilters(e.filters);
}

// Starts the fill and stroke of a shape of the given box (the box places a gradient).
void beginStyle(Graphics& g, const ContentElement& e, double bx, double by, double bw, double bh) {
    if (e.stroke) g.lineStyle(e.strokeWidth, *e.stroke, e.strokeAlpha);
    // A gradient needs both colours and then wins over a plain fill; with only one of them the
    // plain fill, if given, is used.
    if (e.gradientTop && e.gradientBottom) {
        const double pi = 3.14159265358979323846;
        // The quarter turn (pi / 2) makes the linear gradient run down the box, from the top
        // colour to the bottom one, instead of left to right.
        g.beginGradientFill(GradientType::Linear, {*e.gradientTop, *e.gradientBottom}, {e.fillAlpha, e.fillAlpha},
                            {0, 255}, Matrix::createGradientBox(bw, bh, pi / 2, bx, by));
    } else if (e.fill) {
        g.beginFill(*e.fill, e.fillAlpha);
    }
}

void drawShape(Graphics& g, const ContentElement& e) {
    switch (e.kind) {
        case ContentElementKind::Rect:
            beginStyle(g, e, 0, 0, e.w, e.h);
            // The corner is given by its full width and height, so a radius of 5 is passed as 10.
            if (e.radius > 0) g.drawRoundRect(0, 0, e.w, e.h, e.radius * 2, e.radius * 2);
            else g.drawRect(0, 0, e.w, e.h);
            break;
        case ContentElementKind::Circle:
            // A circle is centred on its own origin, unlike a rect or ellipse, which starts there.
            // With r = 10 the box begins at -10, -10 and is 20 wide and high.
            beginStyle(g, e, -e.r, -e.r, e.r * 2, e.r * 2);
            g.drawCircle(0, 0, e.r);
            break;
        case ContentElementKind::Ellipse:
            beginStyle(g, e, 0, 0, e.w, e.h);
            g.drawEllipse(0, 0, e.w, e.h);
            break;
        case ContentElementKind::Path: {
            // The fill has to begin before the outline is drawn and a gradient needs the box, so
            // the points are measured in a pass of their own. Curve control points count too, so
            // the box can be larger than the outline: M 0,0 then Q 50,100 100,0 gives a height of
            // 100, though the curve only reaches 50.
            double minX = 0, minY = 0, maxX = 0, maxY = 0;
            bool first = true;
            for (const auto& s : e.path) {
                const int n = s.op == 'Q' ? 2 : (s.op == 'Z' ? 0 : 1);
                for (int i = 0; i < n; ++i) {
                    const double px = s.v[i * 2], py = s.v[i * 2 + 1];
                    // The box starts at the first point, not at 0,0, so a path far from the origin
                    // does not get a stretched gradient.
                    if (first) minX = maxX = px, minY = maxY = py, first = false;
                    minX = std::min(minX, px), maxX = std::max(maxX, px);
                    minY = std::min(minY, py), maxY = std::max(maxY, py);
                }
            }
            beginStyle(g, e, minX, minY, maxX - minX, maxY - minY);
            double startX = 0, startY = 0;
            for (const auto& s : e.path) {
                switch (s.op) {
                    case 'M': g.moveTo(s.v[0], s.v[1]), startX = s.v[0], startY = s.v[1]; break;
                    case 'L': g.lineTo(s.v[0], s.v[1]); break;
                    case 'Q': g.curveTo(s.v[0], s.v[1], s.v[2], s.v[3]); break;
                    // Closing draws a line back to the latest 'M', so each part of a path with
                    // several moves closes on its own start.
                    case 'Z': g.lineTo(startX, startY); break;
                    default: break;
                }
            }
            break;
        }
        default: break;
    }
    if (e.fill || e.gradientTop) g.endFill();
}

std::shared_ptr<TextField> buildText(const ContentElement& e) {
    auto t = std::make_shared<TextField>();
    // The default format applies to text set afterwards, so it has to come before the text.
    t->setDefaultTextFormat(e.format);
    t->setMultiline(e.multiline);
    t->setWordWrap(e.wordWrap);
    t->setSelectable(e.selectable);
    if (e.input) t->setType(TextFieldType::Input);
    t->setDisplayAsPassword(e.password);
    t->setMaxChars(e.maxChars);
    t->setRestrict(e.restrict);
    if (e.background) t->setBackground(true), t->setBackgroundColor(*e.background);
    if (e.border) t->setBorder(true), t->setBorderColor(*e.border);
    t->setWidth(e.w);
    t->setHeight(e.h);
    if (e.html) t->setHtmlText(e.text);
    else t->setText(e.text);
    // Set last, when the box and the text it works on are both in place.
    t->setAutoSize(e.autoSize);
    return t;
}

}  // namespace

std::shared_ptr<DisplayObject> ContentBuilder::build(const ContentSymbol& symbol) {
    // Resetting here lets one builder make several symbols, each with a full budget. Nested
    // instances must go through buildSymbol instead, or each would start the count again.
    objects_ = 0;
    budgetLogged_ = false;
    return buildSymbol(symbol, 0);
}

// Takes one object from the budget, or returns false once 20000 are used. The warning is logged
// once per build and names the class whose element was refused, which may be a nested class and
// not the one passed to build().
bool ContentBuilder::spend(const ContentSymbol& owner) {
    if (objects_ < MAX_OBJECTS) {
        ++objects_;
        return true;
    }
    if (!budgetLogged_) {
        budgetLogged_ = true;
        logWarn("ContentBuilder: class ", owner.className, " of module \"", owner.moduleName, "\" builds more than ",
                MAX_OBJECTS, " objects; the rest is left out (check for instances that contain each other)");
    }
    return false;
}

std::shared_ptr<DisplayObject> ContentBuilder::buildSymbol(const ContentSymbol& symbol, int depth) {
    switch (symbol.type) {
        case ContentSymbolType::Clip: return buildClip(symbol, depth);
        case ContentSymbolType::Button: {
            auto up = buildState(*symbol.up, symbol, depth);
            // Over, down and hit are optional; an absent one reaches the button as null.
            auto over = symbol.over ? buildState(*symbol.over, symbol, depth) : nullptr;
            auto down = symbol.down ? buildState(*symbol.down, symbol, depth) : nullptr;
            auto hit = symbol.hit ? buildState(*symbol.hit, symbol, depth) : nullptr;
            return std::make_shared<SimpleButton>(up, over, down, hit);
        }
        case ContentSymbolType::Sprite: {
            auto sprite = std::make_shared<Sprite>();
            addElements(*sprite, symbol.elements, symbol, depth);
            return sprite;
        }
        case ContentSymbolType::Sound: break;
    }
    logWarn("ContentBuilder: class ", symbol.className, " of module \"", symbol.moduleName,
            "\" is a sound, not art; an empty sprite stands in for it");
    return std::make_shared<Sprite>();
}

std::shared_ptr<DisplayObject> ContentBuilder::buildState(const std::vector<ContentElementPtr>& elements,
                                                          const ContentSymbol& owner, int depth) {
    // The state gets a sprite of its own even for a single element, and this sprite is not
    // charged.
    auto state = std::make_shared<Sprite>();
    addElements(*state, elements, owner, depth);
    return state;
}

void ContentBuilder::addElements(DisplayObjectContainer& parent, const std::vector<ContentElementPtr>& elements,
                                 const ContentSymbol& owner, int depth) {
    for (const auto& e : elements) {
        // List order becomes child order, so later elements lie on top. A null means the budget is
        // spent, and the element is left out.
        if (auto obj = buildElement(*e, owner, depth)) parent.addChild(std::move(obj));
    }
}

std::shared_ptr<DisplayObject> ContentBuilder::buildElement(const ContentElement& e, const ContentSymbol& owner,
                                                            int depth) {
    if (!spend(owner)) return nullptr;
    std::shared_ptr<DisplayObject> obj;
    switch (e.kind) {
        case ContentElementKind::Rect:
        case ContentElementKind::Circle:
        case ContentElementKind::Ellipse:
        case ContentElementKind::Path: {
            auto shape = std::make_shared<Shape>();
            drawShape(shape->graphics(), e);
            obj = shape;
            break;
        }
        case ContentElementKind::Text: obj = buildText(e); break;
        case ContentElementKind::Bitmap: {
            auto bitmap = std::make_shared<Bitmap>(e.bitmap, e.smoothing);
            // Applied here and not at the end, because a second applyCommon after the sizes below
            // would put the scale attributes back.
            applyCommon(*bitmap, e);
            // The size to scale to is set after the scale attributes, so it wins over them.
            if (e.bitmap && !e.bitmap->empty()) {
                // A wanted width of 50 for a picture 200 wide gives a scale of 0.25. An axis
                // without a wanted size keeps its scale attribute, and the empty test above
                // prevents a division by zero.
                if (e.bitmapW) bitmap->setScaleX(*e.bitmapW / e.bitmap->width());
                if (e.bitmapH) bitmap->setScaleY(*e.bitmapH / e.bitmap->height());
            }
            return bitmap;
        }
        case ContentElementKind::Group: {
            auto group = std::make_shared<Sprite>();
            // A group does not add to the depth; only instances do.
            addElements(*group, e.children, owner, depth);
            obj = group;
            break;
        }
        case ContentElementKind::Instance: {
            ContentSymbolPtr symbol = resolver_ ? resolver_->findSymbol(e.className) : nullptr;
            if (!symbol) {
                logWarn("ContentBuilder: class ", owner.className, " of module \"", owner.moduleName,
                        "\" holds an instance of ", e.className,
                        ", which no loaded module defines; an empty sprite stands in (define the class or fix the name)");
                obj = std::make_shared<Sprite>();
            } else if (depth + 1 > MAX_DEPTH) {
                // Reached by an instance found at depth 32; symbols at depths 0 to 32 are built.
                // This is what ends a class that contains itself.
                logWarn("ContentBuilder: instances under class ", owner.className, " nest deeper than ", MAX_DEPTH,
                        " levels at ", e.className, "; an empty sprite stands in (check for a class that contains itself)");
                obj = std::make_shared<Sprite>();
            } else {
                obj = buildSymbol(*symbol, depth + 1);
            }
            break;
        }
    }
    applyCommon(*obj, e);
    return obj;
}

void ContentBuilder::addFrameActions(MovieClip& clip, const ContentSymbol& symbol) {
    // Set while one of this clip's actions moves the playhead: an action of the frame it lands on
    // then only stops, so actions that send the playhead to each other end instead of recursing.
    auto jumping = std::make_shared<bool>(false);
    // The scripts belong to the clip, so the plain pointer never outlives it.
    MovieClip* self = &clip;
    for (size_t i = 0; i < symbol.frames.size(); ++i) {
        const ContentFrameAction& action = symbol.frames[i].action;
        // Frame numbers start at 1, while the symbol's list starts at 0.
        const int frame = int(i) + 1;
        switch (action.kind) {
            case ContentFrameAction::Kind::None: break;
            case ContentFrameAction::Kind::Stop: clip.addFrameScript(frame, [self] { self->stop(); }); break;
            case ContentFrameAction::Kind::GotoAndStop:
                // The flag is shared by all jump scripts of this clip, and the target and label
                // are copied, so the scripts do not depend on the symbol.
                clip.addFrameScript(frame, [self, jumping, target = action.frame, label = action.label] {
                    // If frame 1 jumps to 3 and frame 3 jumps to 1, a clip entering frame 1 lands
                    // on 3, whose action finds the flag set and only stops, so the clip rests on
                    // 3.
                    if (*jumping) {
                        self->stop();
                        return;
                    }
                    *jumping = true;
                    // A label wins over the frame number when both are given.
                    if (label.empty())
                        self->gotoAndStop(target);
                    else
                        self->gotoAndStop(label);
                    *jumping = false;
                });
                break;
        }
    }
}

std::shared_ptr<DisplayObject> ContentBuilder::buildClip(const ContentSymbol& symbol, int depth) {
    auto clip = std::make_shared<MovieClip>();
    // Named children are one object across every frame that names them.
    std::map<std::string, std::shared_ptr<DisplayObject>> shared;
    for (const auto& frame : symbol.frames) {
        std::vector<FrameChild> children;
        for (const auto& e : frame.elements) {
            if (!e->name.empty()) {
                auto it = shared.find(e->name);
                if (it != shared.end()) {
                    // Only the placement is taken from a later use of a name. Its kind, filters,
                    // visibility and contents are ignored, because the object from the first use
                    // is kept, and without a written placement the child stays as it is.
                    FrameChild child{it->second, std::nullopt};
                    if (e->placementGiven) child.placement = FramePlacement{e->x, e->y, e->scaleX, e->scaleY, e->rotation, e->alpha};
                    children.push_back(std::move(child));
                    continue;
                }
            }
            auto obj = buildElement(*e, symbol, depth);
            // The refused child is not remembered either, so a null never enters the shared map.
            if (!obj) continue;
            if (!e->name.empty()) shared.emplace(e->name, obj);
            FrameChild child{obj, std::nullopt};
            // The first use of a name always records its placement, even an unwritten one. A child
            // at x 10 in frame 1 and x 50 in frame 2 would otherwise stay at 50 when the clip
            // returns to frame 1. Unnamed children belong to a single frame and need none.
            if (!e->name.empty()) child.placement = FramePlacement{e->x, e->y, e->scaleX, e->scaleY, e->rotation, e->alpha};
            children.push_back(std::move(child));
        }
        clip->addFrame(std::move(children), frame.label);
    }
    // A symbol without frames still gives a clip with one empty frame.
    if (symbol.frames.empty()) clip->addFrame(std::vector<FrameChild>{});
    // The actions come after the frames they refer to and before play() or stop() sets the clip's
    // state.
    addFrameActions(*clip, symbol);
    if (symbol.autoplay) clip->play();
    else clip->stop();
    return clip;
}

}  // namespace qor
