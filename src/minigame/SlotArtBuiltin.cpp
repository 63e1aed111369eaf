/*
 * Draws the machine's art in code, as a table from class name to a function that builds it. create
 * looks the name up and runs the function, so every call yields a new, independent object tree.
 * Small helpers make shapes, texts and groups; larger functions combine them into symbols, reels,
 * buttons and the whole panel. Instance names set here are what the behaviour classes search for,
 * so they must keep their exact spelling, odd ones included. Coordinates are in the panel's units,
 * 172 by 200.
 */
#include "minigame/SlotArtBuiltin.h"

#include <functional>
#include <map>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace slot {

namespace {

using Ptr = std::shared_ptr<qor::DisplayObject>;
using Maker = std::function<Ptr()>;

// Stroke 0 or less gives no outline and alpha 0 gives no fill, which leaves a bare frame.
// drawRoundRect takes the corner's diameter, hence radius * 2: a radius of 7 is passed as 14.
std::shared_ptr<qor::Shape> rect(double x, double y, double w, double h, uint32_t fill, double radius = 0,
                                 double alpha = 1, double stroke = -1, uint32_t strokeColor = 0) {
    auto s = std::make_shared<qor::Shape>();
    if (stroke > 0) s->graphics().lineStyle(stroke, strokeColor);
    if (alpha > 0) s->graphics().beginFill(fill, alpha);
    if (radius > 0) s->graphics().drawRoundRect(x, y, w, h, radius * 2);
    else s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<qor::Shape> circle(double x, double y, double r, uint32_t fill, double stroke = -1, uint32_t strokeColor = 0) {
    auto s = std::make_shared<qor::Shape>();
    if (stroke > 0) s->graphics().lineStyle(stroke, strokeColor);
    s->graphics().beginFill(fill);
    s->graphics().drawCircle(x, y, r);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<qor::TextField> text(const std::string& content, double x, double y, double w, double h, double size,
                                     uint32_t color, bool bold = true, qor::TextAlign align = qor::TextAlign::Center,
                                     const std::string& name = {}) {
    auto t = std::make_shared<qor::TextField>();
    // The default format goes in before the text, so the text takes it on.
    t->setDefaultTextFormat(qor::TextFormat("DejaVu Sans", size, color, bold, false, false, align));
    t->setSelectable(false);
    t->setWidth(w);
    t->setHeight(h);
    t->setPosition(x, y);
    t->setText(content);
    if (!name.empty()) t->setName(name);
    return t;
}

// Children are added in the order given, so later ones lie on top.
template <typename T = qor::Sprite>
std::shared_ptr<T> group(std::vector<Ptr> children, const std::string& name = {}, double x = 0, double y = 0) {
    auto g = std::make_shared<T>();
    for (auto& c : children) g->addChild(c);
    if (!name.empty()) g->setName(name);
    g->setPosition(x, y);
    return g;
}

// The emblem of a symbol, centred on (0, 0), about 36 units across.
std::shared_ptr<qor::Sprite> emblem(const std::string& symbol) {
    auto g = std::make_shared<qor::Sprite>();
    auto& gr = g->graphics();
    // The names are compared exactly, in capitals; any other name matches no branch and gives an
    // empty sprite.
    if (symbol == "SEVEN") {
        g->addChild(text("7", -18, -22, 36, 40, 30, 0xD0101A));
    } else if (symbol == "BAR") {
        gr.beginFill(0x202020);
        gr.drawRoundRect(-18, -9, 36, 18, 6);
        gr.endFill();
        g->addChild(text("BAR", -18, -8, 36, 16, 10, 0xFFFFFF));
    } else if (symbol == "APPLE") {
        gr.beginFill(0xD42A2A);
        gr.drawCircle(0, 3, 13);
        gr.endFill();
        gr.beginFill(0x3A9A2A);
        gr.drawEllipse(1, -15, 10, 6);
        gr.endFill();
        // The line style is set only now, so the fruit and leaf above get no outline and just the
        // stem is stroked.
        gr.lineStyle(2, 0x5A3A1A);
        gr.moveTo(0, -10);
        gr.lineTo(0, -4);
    } else if (symbol == "GOLDPOT") {
        // The coins come first so the pot covers their lower part: the left one reaches from y -15
        // to -3 and the pot begins at -6.
        gr.beginFill(0xFFD23A);
        gr.drawCircle(-7, -9, 6);
        gr.drawCircle(4, -11, 6);
        gr.drawCircle(9, -5, 5);
        gr.endFill();
        gr.beginFill(0x5A3A22);
        gr.drawRoundRect(-15, -6, 30, 20, 10);
        gr.endFill();
    } else if (symbol == "BELL") {
        gr.beginFill(0xF2C21B);
        gr.moveTo(-14, 10);
        gr.curveTo(-12, -16, 0, -16);
        gr.curveTo(12, -16, 14, 10);
        gr.lineTo(-14, 10);
        gr.endFill();
        // Drawn after the body, so the clapper, from y 8 to 16, shows in front of the rim at 10.
        gr.beginFill(0xB8860B);
        gr.drawCircle(0, 12, 4);
        gr.endFill();
    } else if (symbol == "GRASS") {
        // Three blades share one fill. Each starts and closes on the base line y 12, with its tip
        // at x -16, 2 or 16.
        gr.beginFill(0x2F9E3A);
        gr.moveTo(-14, 12);
        gr.curveTo(-12, -6, -16, -14);
        gr.curveTo(-4, -4, -4, 12);
        gr.lineTo(-14, 12);
        gr.moveTo(-6, 12);
        gr.curveTo(-2, -8, 2, -16);
        gr.curveTo(6, -4, 6, 12);
        gr.lineTo(-6, 12);
        gr.moveTo(4, 12);
        gr.curveTo(10, -4, 16, -12);
        gr.curveTo(14, 0, 14, 12);
        gr.lineTo(4, 12);
        gr.endFill();
    }
    return g;
}

// The size of one symbol cell. Strip spacing, reel mask and borders all use it, so the mask is
// exactly one symbol high.
constexpr double kCellW = 50;
constexpr double kCellH = 60;

// A reel symbol: frame 1 sharp, frame 2 blurred; 50 by 60 units from its top-left corner.
Ptr symbolClip(const std::string& symbol, const std::string& name) {
    auto clip = std::make_shared<qor::MovieClip>();
    // Builds a whole new cell on each call, because a display object has one parent and the two
    // frames cannot share theirs.
    auto face = [&](bool blurred) {
        auto cell = std::make_shared<qor::Sprite>();
        cell->addChild(rect(0, 0, kCellW, kCellH, 0xFFF8E7));
        auto e = emblem(symbol);
        e->setPosition(kCellW / 2, 26);
        cell->addChild(e);
        cell->addChild(text(symbol, 0, 46, kCellW, 13, 8, 0x3A2A10));
        // Blurs along y only, the direction in which the strip is laid out.
        if (blurred) cell->setFilters({qor::BlurFilter{0, 10, 1}});
        return cell;
    };
    clip->addFrame(std::vector<Ptr>{face(false)});
    clip->addFrame(std::vector<Ptr>{face(true)});
    // Stopped on the sharp frame; a playing clip would flicker between sharp and blurred.
    clip->gotoAndStop(1);
    clip->setName(name);
    return clip;
}

// The order fixes each symbol's place in a strip: SEVEN at y 0, BAR at 60, down to GRASS at 300.
// The texts also select the emblem and name the clips.
const char* const kStripOrder[] = {"SEVEN", "BAR", "APPLE", "GOLDPOT", "BELL", "GRASS"};

// Six cells, 360 units high. Without named the clips get an empty name, so a search by symbol
// finds nothing in that strip.
Ptr strip(bool named) {
    auto s = std::make_shared<qor::Sprite>();
    for (int i = 0; i < 6; ++i) {
        auto clip = symbolClip(kStripOrder[i], named ? kStripOrder[i] : std::string());
        clip->setY(i * kCellH);
        s->addChild(clip);
    }
    return s;
}

Ptr hurtEffectBox() {
    auto box = std::make_shared<qor::Sprite>();
    for (const char* symbol : kStripOrder) {
        auto e = emblem(symbol);
        std::string lower;
        // Shifts each letter to lower case, GOLDPOT to goldpot, which works only for A to Z.
        // HurtEffectBox looks its clips up by these lower-case names.
        for (const char* c = symbol; *c; ++c) lower.push_back(static_cast<char>(*c - 'A' + 'a'));
        e->setName(lower);
        // Every clip is one size, so a blown-up clip can be put back to the recorded size.
        auto frame = rect(-20, -20, 40, 40, 0xFFFFFF, 0, 0.01);
        e->addChildAt(frame, 0);
        box->addChild(e);
    }
    return box;
}

Ptr reel() {
    auto r = std::make_shared<qor::Sprite>();
    auto mask = rect(0, 0, kCellW, kCellH, 0xFFFFFF);
    mask->setName("_mmask");
    r->addChild(mask);
    auto b = strip(false);
    // The unnamed strip spans -360 to 0 and ends where the named one begins, so the two form a
    // column of twelve symbols without a gap.
    b->setY(-6 * kCellH);
    r->addChild(b);
    r->addChild(strip(true));
    // Alpha 0 leaves out the fill, so both borders are frames through which the symbols stay
    // visible.
    auto borber = rect(0, 0, kCellW, kCellH, 0, 3, 0, 1.5, 0x8A6A1A);
    borber->setName("borber");
    r->addChild(borber);
    auto border = rect(-1, -1, kCellW + 2, kCellH + 2, 0, 3, 0, 3, 0xFFE04A);
    border->setName("borderSpinner");
    r->addChild(border);
    auto box = hurtEffectBox();
    box->setName("hurtEffectBox");
    // The emblems are centred on their origin, so putting the box in the middle of the cell makes
    // them grow evenly to all sides.
    box->setPosition(kCellW / 2, kCellH / 2);
    r->addChild(box);
    return r;
}

// Centred on (0, 0), so a coin turns about its middle and not about a corner.
Ptr coin() {
    auto g = std::make_shared<qor::Sprite>();
    g->addChild(circle(0, 0, 11, 0xFFCC22, 2, 0xB8860B));
    g->addChild(text("$", -8, -9, 16, 18, 11, 0x8A5A00));
    return g;
}

Ptr spinnerContainer() {
    auto c = std::make_shared<qor::Sprite>();
    for (int i = 0; i < 3; ++i) {
        auto r = reel();
        r->setName("Spinner_" + std::to_string(i + 1));
        // A step of 52 is a 50 wide cell plus a gap of 2. The reels therefore span 154 units, and
        // the coin origin at (77, 30) is the middle of them.
        r->setX(i * 52);
        c->addChild(r);
    }
    auto flying = group({rect(-2, -2, 4, 4, 0xFFFFFF)}, "flyingMoneyInstance", 77, 30);
    c->addChild(flying);
    const char* fields[] = {"txtspinLeft", "txtspinCenter", "txtspinRight"};
    for (int i = 0; i < 3; ++i) c->addChild(text("NULL", i * 52, 62, kCellW, 12, 7, 0xFFFFFF, false, qor::TextAlign::Center, fields[i]));
    return c;
}

Ptr button(const std::string& label, double w, double h, uint32_t top, uint32_t edge, double size) {
    auto b = std::make_shared<qor::Sprite>();
    b->addChild(rect(0, 0, w, h, edge, 7));
    b->addChild(rect(2, 2, w - 4, h - 4, top, 6));
    // Centres the label by an estimated line height of 1.5 times the size: for size 13 and height
    // 44, y is (44 - 19.5) / 2 - 1 = 11.25.
    b->addChild(text(label, 0, (h - size * 1.5) / 2 - 1, w, size * 1.6, size, 0xFFFFFF));
    b->setButtonMode(true);
    return b;
}

// Bar, thumb and touch mark are all centred on y 7. The thumb is drawn around its own x 0, so its
// x is directly the distance along the bar, whose length is 75.
Ptr slider() {
    auto s = std::make_shared<qor::Sprite>();
    auto bar = rect(0, 5, 75, 4, 0x5A2A10, 2);
    bar->setName("_slideBar");
    s->addChild(rect(-6, 0, 87, 14, 0x000000, 7, 0.01));  // the touch area around the bar
    s->addChild(bar);
    auto touched = circle(0, 7, 8, 0xFFE680);
    touched->setAlpha(0.5);
    touched->setName("_slideTouched");
    s->addChild(touched);
    auto thumb = group({circle(0, 7, 6, 0xFFD23A, 1.5, 0x8A5A00)}, "_slideThumb");
    s->addChild(thumb);
    return s;
}

Ptr rewardsTable() {
    auto t = std::make_shared<qor::Sprite>();
    t->addChild(rect(0, 0, 172, 200, 0x1E0A2A, 10, 0.96, 2, 0xFFD23A));
    t->addChild(text("REWARDS", 0, 6, 172, 18, 12, 0xFFD23A));
    // Fixed texts, not taken from the winning rules, so a change to those needs a change here too.
    const char* rows[][2] = {{"SEVEN x3", "BIG WIN"}, {"GOLDPOT x3", "BIG WIN"}, {"BELL x3", "BIG WIN"},
                             {"BAR x3", "WIN"},       {"GRASS x3", "WIN"},      {"APPLE x2", "WIN"}};
    for (int i = 0; i < 6; ++i) {
        // Rows are 20 high with a gap of 4; the last one starts at 150 and ends at 170, above the
        // closing hint at 178.
        const double y = 30 + i * 24;
        t->addChild(rect(10, y, 152, 20, i % 2 ? 0x3A1A4A : 0x2E1240, 4));
        t->addChild(text(rows[i][0], 14, y + 3, 90, 15, 9, 0xFFFFFF, true, qor::TextAlign::Left));
        t->addChild(text(rows[i][1], 100, y + 3, 58, 15, 9, 0xFFE680, true, qor::TextAlign::Right));
    }
    t->addChild(text("Tap to close", 0, 178, 172, 14, 8, 0xC0A0D0, false));
    auto close = button("X", 20, 20, 0xC0282E, 0x6A0A10, 10);
    close->setName("closetButton");
    close->setPosition(146, 5);
    t->addChild(close);
    return t;
}

Ptr outOfMoney() {
    auto o = std::make_shared<qor::Sprite>();
    o->addChild(rect(0, 0, 140, 28, 0x000000, 6, 0.85, 1.5, 0xFF5A5A));
    o->addChild(text("NOT ENOUGH MONEY", 0, 6, 140, 16, 10, 0xFF7A7A));
    return o;
}

// A small square whose use is its name and position; it is a one-frame MovieClip, unlike the plain
// sprites around it.
Ptr marker(const std::string& name, double x, double y) {
    auto m = std::make_shared<qor::MovieClip>();
    m->addFrame(std::vector<Ptr>{rect(-2, -2, 4, 4, 0xFF00FF)});
    m->setName(name);
    m->setPosition(x, y);
    return m;
}

Ptr popupPart(const std::string& name, uint32_t color) {
    auto p = std::make_shared<qor::Sprite>();
    // The field reaches equally far to each side of (0, 0), so the part can be placed and scaled
    // by its middle. It starts out empty.
    auto field = text("", -60, -10, 120, 20, 14, color);
    field->setName("content");
    field->setFilters({qor::GlowFilter{0x000000, 1, 3, 3, 4, false, false}});
    p->addChild(field);
    p->setName(name);
    return p;
}

Ptr numberFactory() {
    auto n = std::make_shared<qor::Sprite>();
    auto bg = rect(-60, -12, 120, 24, 0x000000, 6, 0.5);
    bg->setName("bg");
    n->addChild(bg);
    // Both parts lie on the same spot over the background and both start visible with no text.
    n->addChild(popupPart("plusNumber", 0x7CFF4A));
    n->addChild(popupPart("subNumber", 0xFF5A5A));
    return n;
}

// Builds the panel from back to front. The rewards table and the money notice come after the
// controls, so they cover them when visible.
Ptr game777UI() {
    auto ui = std::make_shared<qor::Sprite>();
    auto frame = std::make_shared<qor::Shape>();
    auto& g = frame->graphics();
    g.lineStyle(2, 0xFFD23A);
    // The angle 1.5707963 is a quarter turn, so the colour runs from top to bottom.
    g.beginGradientFill(qor::GradientType::Linear, {0x8A0F1A, 0x3A0508}, {1, 1}, {0, 255},
                        qor::Matrix::createGradientBox(172, 200, 1.5707963, 0, 0));
    // Inset by 1 because half of the 2 wide line falls outside the shape; the frame then fills
    // exactly 172 by 200.
    g.drawRoundRect(1, 1, 170, 198, 16);
    g.endFill();
    ui->addChild(frame);
    ui->addChild(text("LUCKY 777", 0, 2, 172, 18, 12, 0xFFD23A));
    ui->addChild(text("GOLDPOT", 6, 21, 56, 14, 8, 0xFFE680, true, qor::TextAlign::Left));
    auto goldpot = text("0", 58, 18, 40, 18, 11, 0xFFFFFF, true, qor::TextAlign::Left, "goldpotField");
    ui->addChild(goldpot);
    auto currency = std::make_shared<qor::MovieClip>();
    currency->addFrame(std::vector<Ptr>{circle(6, 9, 6, 0xFFD23A, 1, 0x8A5A00), text("Z", 0, 2, 12, 14, 8, 0x8A5A00)});
    currency->setName("zumboCurrency");
    currency->setPosition(100, 18);
    ui->addChild(currency);
    ui->addChild(rect(5, 38, 162, 68, 0x1A0204, 6, 1, 1.5, 0xFFD23A));
    // Leaves 4 units on each side in the window drawn above: the reels take x 9 to 163 and y 42 to
    // 102, the window 5 to 167 and 38 to 106.
    ui->addChild(marker("spinnerPosition", 9, 42));
    ui->addChild(text("BET", 6, 117, 30, 14, 9, 0xFFE680, true, qor::TextAlign::Left));
    ui->addChild(rect(32, 114, 58, 20, 0x000000, 4, 0.6));
    ui->addChild(text("1000", 32, 116, 58, 16, 11, 0xFFFFFF, true, qor::TextAlign::Center, "moneyField"));
    auto disable = rect(0, 0, 87, 14, 0x000000, 7, 0.01);
    disable->setName("sliderDisableSymbol");
    // Covers the same area as the slider's touch area, which starts 6 left of the slider's x 10.
    disable->setPosition(4, 142);
    ui->addChild(disable);
    auto s = slider();
    s->setName("slider");
    s->setPosition(10, 142);
    ui->addChild(s);
    ui->addChild(text("1K", 2, 156, 20, 12, 7, 0xFFE680, false));
    ui->addChild(text("10K", 72, 156, 26, 12, 7, 0xFFE680, false));
    auto spin = button("SPIN", 62, 44, 0xD0281E, 0x6A0A10, 13);
    spin->setName("spinButton");
    spin->setPosition(102, 114);
    ui->addChild(spin);
    auto rewards = button("REWARDS", 76, 22, 0x5A2A8A, 0x2A0A4A, 9);
    rewards->setName("viewRewardsButton");
    rewards->setPosition(48, 172);
    ui->addChild(rewards);
    auto table = rewardsTable();
    table->setName("rewardsTable");
    ui->addChild(table);
    auto out = outOfMoney();
    out->setName("outMoney");
    // 16 is (172 - 140) / 2, which centres the notice; the marker below repeats the point, so move
    // both together.
    out->setPosition(16, 60);
    ui->addChild(out);
    ui->addChild(marker("outMoneyPosition", 16, 60));
    return ui;
}

Ptr digit(const std::string& character, uint32_t color, double width) {
    auto d = std::make_shared<qor::Sprite>();
    d->addChild(text(character, 0, 0, width, 16, 11, color));
    return d;
}

const std::map<std::string, Maker>& makers() {
    // Built on the first call and then kept. It stores functions and not finished art, so nothing
    // is drawn until a class is asked for.
    static const std::map<std::string, Maker> table = [] {
        std::map<std::string, Maker> m;
        m["Game777UI"] = game777UI;
        m["Spinercontainer"] = spinnerContainer;
        m["Spiner777"] = reel;
        m["listContainer"] = [] { return strip(true); };
        m["HurtEffectBox"] = hurtEffectBox;
        m["FlyingMoney"] = [] { return group({rect(-2, -2, 4, 4, 0xFFFFFF)}); };
        m["JumpObject"] = coin;
        m["NumberFactory"] = numberFactory;
        m["PlusNumber"] = [] { return popupPart({}, 0x7CFF4A); };
        m["SubNumber"] = [] { return popupPart({}, 0xFF5A5A); };
        m["BGground"] = [] { return rect(-60, -12, 120, 24, 0x000000, 6, 0.5); };
        m["Step"] = [] { return rect(-1, 0, 2, 14, 0xFFFFFF); };
        m["SliderDisableSymbol"] = [] { return rect(0, 0, 87, 14, 0x000000, 7, 0.01); };
        m["MySlider"] = slider;
        m["SpinButton"] = [] { return button("SPIN", 62, 44, 0xD0281E, 0x6A0A10, 13); };
        m["ViewRewardsButton"] = [] { return button("REWARDS", 76, 22, 0x5A2A8A, 0x2A0A4A, 9); };
        m["RewardsTable"] = rewardsTable;
        m["OutOfMoney"] = outOfMoney;
        m["postition"] = [] { return marker({}, 0, 0); };
        m["_Mask"] = [] { return rect(0, 0, kCellW, kCellH, 0xFFFFFF); };
        m["Border"] = [] { return rect(-1, -1, kCellW + 2, kCellH + 2, 0, 3, 0, 3, 0xFFE04A); };
        const std::string digits = "0123456789";
        struct Set {
            const char* prefix;
            uint32_t color;
            bool signs;
            bool suffixes;
        };
        // Each set adds digits and a dot, some also signs and K, M, B. Keys are prefix plus
        // member: NumDot shows a dot, plusNumSub a minus, and ZumboWinNumber has no K.
        for (const Set& set : {Set{"Num", 0xFFFFFF, false, true}, Set{"plusNum", 0x7CFF4A, true, true},
                               Set{"subNum", 0xFF5A5A, true, true}, Set{"ZumboWinNumber", 0xFFD23A, false, false}}) {
            std::vector<std::pair<std::string, std::string>> members;
            for (char c : digits) members.emplace_back(std::string(1, c), std::string(1, c));
            members.emplace_back("Dot", ".");
            if (set.signs) {
                members.emplace_back("Plus", "+");
                members.emplace_back("Sub", "-");
            }
            if (set.suffixes) {
                members.emplace_back("K", "K");
                members.emplace_back("M", "M");
                members.emplace_back("B", "B");
            }
            for (const auto& [suffix, shown] : members) {
                const uint32_t color = set.color;
                const std::string glyph = shown;
                // Captured by value, because the function outlives the loop's set and members.
                m[std::string(set.prefix) + suffix] = [glyph, color] { return digit(glyph, color, 10); };
            }
        }
        return m;
    }();
    return table;
}

}  // namespace

std::shared_ptr<qor::DisplayObject> SlotArtBuiltin::create(const std::string& className) {
    const auto& table = makers();
    auto it = table.find(className);
    // Null for an unknown name is the answer SlotArt expects from a library, and logging is left
    // to it.
    return it == table.end() ? nullptr : it->second();
}

std::vector<std::string> SlotArtBuiltin::classNames() {
    std::vector<std::string> out;
    // The map keeps its keys sorted by character code, so capitals come before _Mask and
    // lower-case names last.
    for (const auto& [name, maker] : makers()) out.push_back(name);
    return out;
}

}  // namespace slot
