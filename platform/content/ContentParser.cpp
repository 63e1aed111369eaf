/*
 * Reads the XML of a content module and builds its class table. readDocument checks that the text
 * is a whole <module> document, sources lists the files it names so that they can be fetched, and
 * build turns each top-level element into a ContentSymbol, obtaining file bytes through
 * Options::resource. A Context passed down the reading functions supplies the options and the
 * class name for log lines. Only a bad document is an error; inside a valid one, a faulty
 * attribute falls back to a default and a faulty element is left out or stays empty, mostly with a
 * log line, so the rest of the module remains usable.
 */
#include "platform/content/ContentParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/sound/SoundSystem.h"

namespace qor {

namespace {

// Coordinates and sizes beyond this are a mistake in the file, not art.
constexpr double kMaxCoordinate = 100000;
// Counted per <path>, not per module; the steps up to the limit are kept.
constexpr size_t kMaxPathSteps = 10000;
// Bounds the recursion between readElement and readElements, so a deeply nested file cannot
// exhaust the call stack.
constexpr int kMaxElementDepth = 64;

// Everything the reading of one module needs to report problems and fetch files.
struct Context {
    // A reference, so the options must outlive the Context; build keeps both for the length of one
    // call.
    const ContentParser::Options& options;
    // Set by build for each top-level element and empty outside a class, in which case warn leaves
    // the class out of the line.
    std::string symbol;  // the class being read, for log lines

    template <typename... Args>
    void warn(const Args&... args) const {
        logWarn("Content module \"", options.label, "\"", symbol.empty() ? "" : ", class ", symbol, ": ", args...);
    }
};

// Accepts a decimal number with blanks around it and leaves out untouched on failure, so the
// caller's value stays. The whole text must be used up: " 12.5 " gives 12.5, while "12px" and an
// empty text fail.
bool parseNumber(std::string_view text, double& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan"; isfinite refuses them, because they would pass
    // into positions and sizes and spoil every sum made with them. A value too large for a double
    // arrives as an error in ec.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// A number attribute: fallback when absent; fallback and a log line when unreadable; clamped.
double number(const pugi::xml_node& node, const char* name, double fallback, const Context& ctx,
              double lo = -kMaxCoordinate, double hi = kMaxCoordinate) {
    pugi::xml_attribute attr = node.attribute(name);
    if (!attr) return fallback;
    double value = 0;
    if (!parseNumber(attr.value(), value)) {
        ctx.warn("<", node.name(), "> attribute ", name, "=\"", attr.value(), "\" is not a number; using ", fallback,
                 " (write a plain decimal number)");
        return fallback;
    }
    // Out of range is corrected without a log line: alpha="1.5" with the range 0 to 1 gives 1. The
    // fallback is returned as it is, so a caller must pass one that suits its own range.
    return std::clamp(value, lo, hi);
}

// Only the exact lower-case words and the digits 1 and 0 count. "True" or an empty value is logged
// and gives the fallback.
bool flag(const pugi::xml_node& node, const char* name, bool fallback, const Context& ctx) {
    pugi::xml_attribute attr = node.attribute(name);
    if (!attr) return fallback;
    std::string_view v = attr.value();
    if (v == "true" || v == "1") return true;
    if (v == "false" || v == "0") return false;
    ctx.warn("<", node.name(), "> attribute ", name, "=\"", v, "\" is not true or false; using ",
             fallback ? "true" : "false");
    return fallback;
}

std::optional<uint32_t> parseColor(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    // Exactly # and six digits: the short form #FC0 is refused, and so is a value with an alpha
    // part. "#FFCC00" becomes 0xFFCC00, with red in the high byte.
    if (v.size() != 7 || v[0] != '#') return std::nullopt;
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(v.data() + 1, v.data() + 7, value, 16);
    if (ec != std::errc() || end != v.data() + 7) return std::nullopt;
    return value;
}

std::optional<uint32_t> color(const pugi::xml_node& node, const char* name, const Context& ctx) {
    pugi::xml_attribute attr = node.attribute(name);
    if (!attr) return std::nullopt;
    auto c = parseColor(attr.value());
    // Absent and unreadable both give nullopt, but only the unreadable one is logged. Callers such
    // as readStyle take nullopt as no fill or no stroke.
    if (!c) ctx.warn("<", node.name(), "> attribute ", name, "=\"", attr.value(), "\" is not a colour #RRGGBB; ignored");
    return c;
}

uint32_t colorOr(const pugi::xml_node& node, const char* name, uint32_t fallback, const Context& ctx) {
    return color(node, name, ctx).value_or(fallback);
}

// Decodes standard Base64 and skips line breaks and blanks, so data may be wrapped in the file.
// Another character outside the alphabet makes the whole text invalid rather than giving a partly
// decoded picture.
std::optional<std::string> base64Decode(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    out.reserve(text.size() * 3 / 4);
    uint32_t acc = 0;
    int bits = 0;
    bool padding = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const int v = value(c);
        // Once an = has been seen only further = or blanks may follow; a digit after it means the
        // text is damaged or two texts were joined.
        if (v < 0 || padding) return std::nullopt;
        // Each digit adds six bits, and a byte leaves as soon as eight are there. For "TWFu", T
        // (19) and W (22) make 1238 in 12 bits; shifted right by 4 that is 77, the letter M, and
        // four bits wait for the next digit. Older bits stay in acc but are masked off or shifted
        // out at the top.
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((acc >> bits) & 0xFF);
        }
    }
    // Fewer than eight bits may be left over and are dropped: "QQ==" holds 12 bits, of which 8
    // give the letter A.
    return out;
}

// Adds the filters found among the direct children of node to e, in document order. Other children
// are passed over without a log line, since for a group they are its ordinary elements, which
// readElements handles.
void readFilters(const pugi::xml_node& node, ContentElement& e, const Context& ctx) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view n = child.name();
        if (n == "glow") {
            GlowFilter f;
            f.color = colorOr(child, "color", 0xFFCC00, ctx);
            f.alpha = number(child, "alpha", 1, ctx, 0, 1);
            // One blur attribute sets both axes here; only the blur filter takes x and y
            // separately.
            f.blurX = f.blurY = number(child, "blur", 6, ctx, 0, 255);
            f.strength = number(child, "strength", 2, ctx, 0, 255);
            f.inner = flag(child, "inner", false, ctx);
            // The filter's own default serves as the fallback. The cast cuts the fraction off, so
            // quality="2.7" gives 2.
            f.quality = static_cast<int>(number(child, "quality", f.quality, ctx, 1, 3));
            e.filters.emplace_back(f);
        } else if (n == "dropShadow") {
            DropShadowFilter f;
            f.distance = number(child, "distance", 4, ctx, -1000, 1000);
            f.angle = number(child, "angle", 45, ctx, -3600, 3600);
            f.color = colorOr(child, "color", 0x000000, ctx);
            f.alpha = number(child, "alpha", 1, ctx, 0, 1);
            f.blurX = f.blurY = number(child, "blur", 4, ctx, 0, 255);
            f.strength = number(child, "strength", 1, ctx, 0, 255);
            f.quality = static_cast<int>(number(child, "quality", f.quality, ctx, 1, 3));
            e.filters.emplace_back(f);
        } else if (n == "blur") {
            BlurFilter f;
            f.blurX = number(child, "x", 4, ctx, 0, 255);
            f.blurY = number(child, "y", 4, ctx, 0, 255);
            f.quality = static_cast<int>(number(child, "quality", f.quality, ctx, 1, 3));
            e.filters.emplace_back(f);
        } else if (n == "colorMatrix") {
            ColorMatrixFilter f;
            std::string_view values = child.attribute("values").value();
            std::vector<double> numbers;
            size_t pos = 0;
            // The loop goes on until a 21st number has been read, so that a list that is too long
            // fails the check for exactly 20 instead of being cut to fit.
            while (pos < values.size() && numbers.size() <= 20) {
                const size_t end = values.find_first_of(" ,\t\n", pos);
                std::string_view token = values.substr(pos, end == std::string_view::npos ? values.npos : end - pos);
                double v = 0;
                // Two separators in a row, as in "1, 0", give an empty token, which is skipped
                // rather than taken as a missing number.
                if (!token.empty()) {
                    if (!parseNumber(token, v)) break;
                    numbers.push_back(std::clamp(v, -1e6, 1e6));
                }
                if (end == std::string_view::npos) break;
                pos = end + 1;
            }
            if (numbers.size() != 20) {
                ctx.warn("<colorMatrix> needs 20 numbers in values; the filter is left out");
                continue;
            }
            std::copy(numbers.begin(), numbers.end(), f.matrix.begin());
            e.filters.emplace_back(f);
        }
    }
}

// Must name the same elements as the branches of readFilters: a filter missing here would be read
// a second time as an element and logged as unknown.
bool isFilterName(std::string_view n) { return n == "glow" || n == "dropShadow" || n == "blur" || n == "colorMatrix"; }

void readCommon(const pugi::xml_node& node, ContentElement& e, const Context& ctx) {
    e.name = node.attribute("name").value();
    // Records whether the file states a placement at all, because after the defaults are filled in
    // x="0" and no x look alike. One of the six attributes is enough, even if its value turns out
    // to be unreadable.
    for (const char* a : {"x", "y", "scaleX", "scaleY", "rotation", "alpha"}) {
        if (node.attribute(a)) e.placementGiven = true;
    }
    e.x = number(node, "x", 0, ctx);
    e.y = number(node, "y", 0, ctx);
    e.scaleX = number(node, "scaleX", 1, ctx, -1000, 1000);
    e.scaleY = number(node, "scaleY", 1, ctx, -1000, 1000);
    e.rotation = number(node, "rotation", 0, ctx, -36000, 36000);
    e.alpha = number(node, "alpha", 1, ctx, 0, 1);
    e.visible = flag(node, "visible", true, ctx);
    e.mouseEnabled = flag(node, "mouseEnabled", true, ctx);
    readFilters(node, e, ctx);
}

void readStyle(const pugi::xml_node& node, ContentElement& e, const Context& ctx) {
    e.fill = color(node, "fill", ctx);
    e.fillAlpha = number(node, "fillAlpha", 1, ctx, 0, 1);
    e.stroke = color(node, "stroke", ctx);
    e.strokeWidth = number(node, "strokeWidth", 1, ctx, 0, 1000);
    e.strokeAlpha = number(node, "strokeAlpha", 1, ctx, 0, 1);
    if (pugi::xml_attribute g = node.attribute("gradient")) {
        std::string_view v = g.value();
        const size_t comma = v.find(',');
        // Both colours are needed, so a missing comma or one bad half drops the gradient whole.
        // "#FF0000, #0000FF" works, since parseColor removes the blank after the comma.
        auto top = comma == v.npos ? std::nullopt : parseColor(v.substr(0, comma));
        auto bottom = comma == v.npos ? std::nullopt : parseColor(v.substr(comma + 1));
        if (top && bottom) {
            e.gradientTop = top;
            e.gradientBottom = bottom;
        } else {
            ctx.warn("<", node.name(), "> gradient=\"", v, "\" is not \"#top,#bottom\"; ignored");
        }
    }
    if (!e.fill && !e.stroke && !e.gradientTop) {
        ctx.warn("<", node.name(), e.name.empty() ? "" : " name=\"", e.name, e.name.empty() ? "" : "\"",
                 "> has no fill, gradient or stroke; it draws nothing but still takes its place");
    }
}

// Reads the d text into steps of one letter and its numbers: "M0,0 L10,0 Z" gives three steps. It
// returns false on an unknown letter or missing numbers; steps already added stay in e, and
// readElement then clears them so that no half shape is drawn.
bool readPath(std::string_view d, ContentElement& e, const Context& ctx) {
    size_t pos = 0;
    auto skip = [&] {
        while (pos < d.size() && (d[pos] == ' ' || d[pos] == ',' || d[pos] == '\t' || d[pos] == '\n' || d[pos] == '\r'))
            ++pos;
    };
    auto readNumber = [&](double& out) {
        skip();
        const size_t start = pos;
        // Takes the longest run of characters that can occur in a number, then lets parseNumber
        // judge it. A minus sign does not start a new number, so "10-5" is one unreadable token
        // and the two values need a blank or comma between them.
        while (pos < d.size() && (std::isdigit(static_cast<unsigned char>(d[pos])) || d[pos] == '-' || d[pos] == '+' ||
                                  d[pos] == '.' || d[pos] == 'e' || d[pos] == 'E'))
            ++pos;
        double v = 0;
        if (!parseNumber(d.substr(start, pos - start), v)) return false;
        out = std::clamp(v, -kMaxCoordinate, kMaxCoordinate);
        return true;
    };
    while (true) {
        skip();
        if (pos >= d.size()) break;
        // Tested before the next letter is read. Unlike a syntax error this keeps the steps so far
        // and returns true, so a long path is drawn in part.
        if (e.path.size() >= kMaxPathSteps) {
            ctx.warn("<path> has more than ", kMaxPathSteps, " steps; the rest is left out");
            break;
        }
        // Small letters are taken as the capital ones. Each step needs its own letter: in "L10,0
        // 20,0" the second pair starts with 2, which is refused as an unknown command.
        const char op = char(std::toupper(static_cast<unsigned char>(d[pos++])));
        ContentPathStep step;
        step.op = op;
        int count = 0;
        if (op == 'M' || op == 'L') count = 2;
        else if (op == 'Q') count = 4;
        else if (op == 'Z') count = 0;
        else {
            ctx.warn("<path> d has the unknown command '", op, "' (use M, L, Q and Z); the path is left out");
            return false;
        }
        for (int i = 0; i < count; ++i) {
            if (!readNumber(step.v[i])) {
                ctx.warn("<path> d command ", op, " lacks its numbers; the path is left out");
                return false;
            }
        }
        e.path.push_back(step);
    }
    return true;
}

ContentElementPtr readElement(const pugi::xml_node& node, Context& ctx, int depth);

std::vector<ContentElementPtr> readElements(const pugi::xml_node& parent, Context& ctx, int depth) {
    std::vector<ContentElementPtr> out;
    for (pugi::xml_node child : parent.children()) {
        // Filters were already read by readFilters when the parent element went through
        // readCommon, so they are skipped here and not logged as unknown.
        if (child.type() != pugi::node_element || isFilterName(child.name())) continue;
        if (auto e = readElement(child, ctx, depth)) out.push_back(std::move(e));
    }
    return out;
}

ContentElementPtr readElement(const pugi::xml_node& node, Context& ctx, int depth) {
    // Direct children of a symbol, frame or button state are at depth 1, and each group adds one.
    // A group at depth 64 is kept, but its own elements are at 65 and left out, each with a log
    // line.
    if (depth > kMaxElementDepth) {
        ctx.warn("elements nested deeper than ", kMaxElementDepth, " levels are left out");
        return nullptr;
    }
    auto e = std::make_shared<ContentElement>();
    std::string_view n = node.name();
    readCommon(node, *e, ctx);
    if (n == "rect") {
        e->kind = ContentElementKind::Rect;
        e->w = number(node, "w", 0, ctx, 0, kMaxCoordinate);
        e->h = number(node, "h", 0, ctx, 0, kMaxCoordinate);
        e->radius = number(node, "radius", 0, ctx, 0, kMaxCoordinate);
        readStyle(node, *e, ctx);
    } else if (n == "circle") {
        e->kind = ContentElementKind::Circle;
        e->r = number(node, "r", 0, ctx, 0, kMaxCoordinate);
        readStyle(node, *e, ctx);
    } else if (n == "ellipse") {
        e->kind = ContentElementKind::Ellipse;
        e->w = number(node, "w", 0, ctx, 0, kMaxCoordinate);
        e->h = number(node, "h", 0, ctx, 0, kMaxCoordinate);
        readStyle(node, *e, ctx);
    } else if (n == "path") {
        e->kind = ContentElementKind::Path;
        readStyle(node, *e, ctx);
        // The element stays in the list with an empty path, so its name and placement survive even
        // though nothing is drawn.
        if (!readPath(node.attribute("d").value(), *e, ctx)) e->path.clear();
    } else if (n == "text") {
        e->kind = ContentElementKind::Text;
        if (node.attribute("font")) e->format.font = node.attribute("font").value();
        // Read even when the attribute is absent, because the default height below needs a size.
        // The format itself receives only attributes that are present, which leaves the others at
        // the format's own defaults.
        const double size = number(node, "size", 12, ctx, 1, 500);
        if (node.attribute("size")) e->format.size = size;
        if (auto c = color(node, "color", ctx)) e->format.color = *c;
        if (node.attribute("bold")) e->format.bold = flag(node, "bold", false, ctx);
        if (node.attribute("italic")) e->format.italic = flag(node, "italic", false, ctx);
        if (node.attribute("underline")) e->format.underline = flag(node, "underline", false, ctx);
        if (pugi::xml_attribute a = node.attribute("align")) {
            std::string_view v = a.value();
            if (v == "left") e->format.align = TextAlign::Left;
            else if (v == "center") e->format.align = TextAlign::Center;
            else if (v == "right") e->format.align = TextAlign::Right;
            else ctx.warn("<text> align=\"", v, "\" is not left, center or right; left is used");
        }
        e->w = number(node, "w", 100, ctx, 0, kMaxCoordinate);
        // The default height follows the text size: 12 gives 12 * 1.5 + 4 = 22.
        e->h = number(node, "h", size * 1.5 + 4, ctx, 0, kMaxCoordinate);
        e->multiline = flag(node, "multiline", false, ctx);
        e->wordWrap = flag(node, "wordWrap", false, ctx);
        e->input = flag(node, "input", false, ctx);
        e->password = flag(node, "password", false, ctx);
        e->html = flag(node, "html", false, ctx);
        e->selectable = flag(node, "selectable", true, ctx);
        e->maxChars = int(number(node, "maxChars", 0, ctx, 0, 100000));
        if (pugi::xml_attribute a = node.attribute("restrict")) e->restrict = std::string(a.value());
        e->background = color(node, "background", ctx);
        e->border = color(node, "border", ctx);
        if (pugi::xml_attribute a = node.attribute("autoSize")) {
            std::string_view v = a.value();
            if (v == "none") e->autoSize = TextFieldAutoSize::None;
            else if (v == "left") e->autoSize = TextFieldAutoSize::Left;
            else if (v == "center") e->autoSize = TextFieldAutoSize::Center;
            else if (v == "right") e->autoSize = TextFieldAutoSize::Right;
            else ctx.warn("<text> autoSize=\"", v, "\" is not none, left, center or right; none is used");
        }
        e->text = node.text().get();
    } else if (n == "bitmap") {
        e->kind = ContentElementKind::Bitmap;
        // Set only when given, so that a bitmap without w or h can be told from one with a size of
        // 0.
        if (node.attribute("w")) e->bitmapW = number(node, "w", 0, ctx, 0, kMaxCoordinate);
        if (node.attribute("h")) e->bitmapH = number(node, "h", 0, ctx, 0, kMaxCoordinate);
        e->smoothing = flag(node, "smoothing", false, ctx);
        const std::string what = "bitmap of content module \"" + ctx.options.label + "\", class " + ctx.symbol;
        std::optional<std::string> bytes;
        // src wins over data when both are present; a src that cannot be read does not fall back
        // to data.
        if (pugi::xml_attribute src = node.attribute("src")) {
            if (ctx.options.resource) bytes = ctx.options.resource(src.value());
            if (!bytes) ctx.warn("<bitmap src=\"", src.value(), "\"> could not be read; an empty bitmap is shown (check the file)");
        } else if (pugi::xml_attribute data = node.attribute("data")) {
            bytes = base64Decode(data.value());
            if (!bytes) ctx.warn("<bitmap> data is not Base64; an empty bitmap is shown");
        } else {
            ctx.warn("<bitmap> has neither src nor data; an empty bitmap is shown");
        }
        if (bytes) {
            e->bitmap = BitmapData::fromBytes(
                std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), what);
        } else {
            // An empty bitmap instead of null, so the element keeps a bitmap object when there are
            // no bytes to decode.
            e->bitmap = std::make_shared<BitmapData>(0, 0);
        }
    } else if (n == "group") {
        e->kind = ContentElementKind::Group;
        e->children = readElements(node, ctx, depth + 1);
    } else if (n == "instance") {
        e->kind = ContentElementKind::Instance;
        // Only the name is stored. The class is not looked up here, as it may be defined further
        // down or in another module.
        e->className = node.attribute("class").value();
        if (e->className.empty()) {
            ctx.warn("<instance> has no class attribute; it is left out");
            return nullptr;
        }
    } else {
        ctx.warn("unknown element <", n, "> is left out (see docs/CONTENT.md for the element kinds)");
        return nullptr;
    }
    return e;
}

// frame@action: "stop" or "gotoAndStop:N" (N a frame number from 1 or a frame label).
ContentFrameAction readFrameAction(const pugi::xml_node& frame, Context& ctx) {
    ContentFrameAction action;
    const pugi::xml_attribute attr = frame.attribute("action");
    if (!attr) return action;
    const std::string_view text = attr.value();
    constexpr std::string_view GOTO = "gotoAndStop:";
    if (text == "stop") {
        action.kind = ContentFrameAction::Kind::Stop;
    } else if (text.substr(0, GOTO.size()) == GOTO && text.size() > GOTO.size()) {
        action.kind = ContentFrameAction::Kind::GotoAndStop;
        const std::string_view target = text.substr(GOTO.size());
        // A target made up wholly of a number is a frame number; anything else is a label.
        // "gotoAndStop:3" means frame 3, "gotoAndStop:3b" the label 3b, so a label of digits alone
        // cannot be reached. A number too large for int also ends up as a label.
        int number = 0;
        const auto [end, error] = std::from_chars(target.data(), target.data() + target.size(), number);
        if (error == std::errc() && end == target.data() + target.size()) {
            if (number < 1) {
                ctx.warn("<frame> action=\"", text, "\" names no frame (frames count from 1); the action is ignored");
                return {};
            }
            action.frame = number;
        } else {
            action.label = std::string(target);
        }
    } else {
        ctx.warn("<frame> action=\"", text, "\" is not stop or gotoAndStop:FRAME; the action is ignored");
    }
    return action;
}

// A gotoAndStop target the clip does not have is dropped with a log line.
void checkFrameTargets(ContentSymbol& symbol, Context& ctx) {
    // Runs after all frames are read, since an action may point forward: frame 1 may name frame 5
    // or its label.
    const int total = int(symbol.frames.size());
    for (auto& frame : symbol.frames) {
        auto& action = frame.action;
        if (action.kind != ContentFrameAction::Kind::GotoAndStop) continue;
        // Frames count from 1, so in a clip of three frames 1 to 3 are valid and gotoAndStop:5 is
        // reset. When a label is set it alone decides, and the frame number is not considered.
        bool known = action.frame >= 1 && action.frame <= total;
        if (!action.label.empty()) {
            known = std::any_of(symbol.frames.begin(), symbol.frames.end(),
                                [&](const ContentFrame& f) { return f.label == action.label; });
        }
        if (!known) {
            ctx.warn("<frame> action gotoAndStop:", action.label.empty() ? std::to_string(action.frame) : action.label,
                     " names no frame of the clip; the action is ignored");
            action = {};
        }
    }
}

void readFrames(const pugi::xml_node& node, ContentSymbol& symbol, Context& ctx) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) != "frame") {
            ctx.warn("a clip holds only <frame> elements; <", child.name(), "> is left out");
            continue;
        }
        ContentFrame frame;
        frame.label = child.attribute("label").value();
        frame.elements = readElements(child, ctx, 1);
        frame.action = readFrameAction(child, ctx);
        symbol.frames.push_back(std::move(frame));
    }
    if (symbol.frames.empty()) ctx.warn("the clip has no <frame>; it shows nothing");
    checkFrameTargets(symbol, ctx);
}

void readStates(const pugi::xml_node& node, ContentSymbol& symbol, Context& ctx) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view n = child.name();
        // Points at the optional of the state being read. The optional tells a state that is
        // absent from one that is present but empty, which is also how a second <up> is recognised
        // even if the first held nothing.
        std::optional<std::vector<ContentElementPtr>>* slot = nullptr;
        if (n == "up") slot = &symbol.up;
        else if (n == "over") slot = &symbol.over;
        else if (n == "down") slot = &symbol.down;
        else if (n == "hit") slot = &symbol.hit;
        if (!slot) {
            ctx.warn("a button holds <up>, <over>, <down> and <hit>; <", n, "> is left out");
            continue;
        }
        if (*slot) {
            ctx.warn("the button has a second <", n, ">; it is left out");
            continue;
        }
        *slot = readElements(child, ctx, 1);
    }
    if (!symbol.up) {
        ctx.warn("the button has no <up> state; it shows nothing");
        // From here on up has a value, so code that reads the symbol can use it without a test.
        // The other three states may remain unset.
        symbol.up.emplace();
    }
}

std::string sizeText(size_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

}  // namespace

ContentParser::Document ContentParser::readDocument(std::string_view text) {
    Document out;
    // Leading white space is skipped only to recognise a file with nothing in it, which is
    // reported as empty with its size. The parser below still gets the full text, so its byte
    // offsets match the file.
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    if (start == text.size()) {
        out.error = "empty (" + sizeText(text.size()) + ")";
        return out;
    }
    auto doc = std::make_shared<pugi::xml_document>();
    // load_buffer works on its own copy, so text may be freed while the document lives on.
    // ContentLoader depends on this, because the reply body is gone before the files arrive.
    pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    // Tells a cut-off file from a malformed one by the place of the error. In a file of 500 bytes
    // an error at offset 499 or later reads as truncated, one at 120 as not XML at byte 120. A
    // document without an element is excluded, because its parsing reaches the end without being
    // cut.
    if (!r) {
        // An error at the very end means the file stops in the middle of an element.
        if (r.status != pugi::status_no_document_element && r.offset + 1 >= ptrdiff_t(text.size())) {
            out.error = "truncated: the file ends inside an element after " + sizeText(text.size()) + " (" +
                        r.description() + ")";
            return out;
        }
        out.error = "not XML: " + std::string(r.description()) + " at byte " + std::to_string(r.offset);
        return out;
    }
    pugi::xml_node root = doc->document_element();
    if (!root) {
        out.error = "not XML: no root element";
        return out;
    }
    if (std::string_view(root.name()) != "module") {
        out.error = std::string("not a content module: the root element is <") + root.name() + ">, not <module>";
        return out;
    }
    out.doc = std::move(doc);
    return out;
}

std::vector<std::string> ContentParser::sources(const pugi::xml_document& doc) {
    std::vector<std::string> out;
    // Keeps each src once, compared as written: "a.png" and "./a.png" count as two files.
    std::set<std::string> seen;
    // Walked without recursion: the document may be nested arbitrarily deep.
    std::vector<pugi::xml_node> stack{doc.document_element()};
    while (!stack.empty()) {
        pugi::xml_node node = stack.back();
        stack.pop_back();
        if (!node) continue;
        std::string_view n = node.name();
        // Must cover each src that build will ask for, since ContentLoader can answer only for
        // files listed here; a new element kind with a src has to be added. Bitmaps count at any
        // depth, sounds only directly under the root, as in build. Files of elements that build
        // later leaves out are listed too.
        if (n == "bitmap" || (n == "sound" && node.parent() == doc.document_element())) {
            std::string src = node.attribute("src").value();
            if (!src.empty() && seen.insert(src).second) out.push_back(std::move(src));
        }
        // Children pushed last-first so that they come off in document order.
        for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling()) {
            if (child.type() == pugi::node_element) stack.push_back(child);
        }
    }
    return out;
}

ContentLibraryPtr ContentParser::build(const pugi::xml_document& doc, const Options& options) {
    pugi::xml_node root = doc.document_element();
    std::string name = root.attribute("name").value();
    if (name.empty()) name = options.label;
    Context ctx{options, {}};
    std::map<std::string, ContentSymbolPtr, std::less<>> symbols;
    // The main sound system is used only when the options name none.
    SoundSystem& sounds = options.sounds ? *options.sounds : SoundSystem::main();

    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        std::string_view kind = node.name();
        // Cleared first, so that a problem found before the class name is known is not logged
        // under the previous class.
        ctx.symbol.clear();
        if (kind != "symbol" && kind != "sound") {
            ctx.warn("unknown top-level element <", kind, "> is left out (a module holds <symbol> and <sound>)");
            continue;
        }
        std::string className = node.attribute("class").value();
        if (className.empty()) {
            ctx.warn("a <", kind, "> without a class attribute is left out");
            continue;
        }
        ctx.symbol = className;
        // Art and sounds share one set of names, so a <sound> cannot reuse the class of a
        // <symbol>. The test comes before any reading, which means the second definition has no
        // effect and its own mistakes are not logged.
        if (symbols.count(className)) {
            ctx.warn("the class is defined a second time in this module; the first definition is kept");
            continue;
        }
        auto symbol = std::make_shared<ContentSymbol>();
        symbol->className = className;
        symbol->moduleName = name;
        if (kind == "sound") {
            symbol->type = ContentSymbolType::Sound;
            std::string src = node.attribute("src").value();
            std::optional<std::string> bytes;
            // resource may be unset, and calling an empty std::function throws, so it is tested
            // first. Without it each sound with a src is silent and each bitmap with a src is
            // empty.
            if (!src.empty() && options.resource) bytes = options.resource(src);
            if (bytes) {
                symbol->sound = sounds.load(std::string_view(*bytes), className);
            } else {
                // The symbol is still added with its default sound, so the class exists and a
                // lookup finds it.
                ctx.warn("sound file \"", src, "\" could not be read; the sound plays as silence (check src)");
            }
        } else {
            std::string_view type = node.attribute("type").value();
            // A symbol without a type is a sprite. An unknown type is read the same way, so its
            // drawable children are still shown.
            if (type.empty() || type == "sprite") {
                symbol->type = ContentSymbolType::Sprite;
                symbol->elements = readElements(node, ctx, 1);
            } else if (type == "clip") {
                symbol->type = ContentSymbolType::Clip;
                // A clip plays by itself only when the file says so.
                symbol->autoplay = flag(node, "autoplay", false, ctx);
                readFrames(node, *symbol, ctx);
            } else if (type == "button") {
                symbol->type = ContentSymbolType::Button;
                readStates(node, *symbol, ctx);
            } else {
                ctx.warn("type=\"", type, "\" is not sprite, clip or button; it is read as a sprite");
                symbol->type = ContentSymbolType::Sprite;
                symbol->elements = readElements(node, ctx, 1);
            }
        }
        // Added only once it is fully read; the table then passes to a const library and is not
        // changed again.
        symbols.emplace(className, std::move(symbol));
    }
    return std::make_shared<const ContentLibrary>(name, options.url, std::move(symbols));
}

// Does both steps in one call, for text whose files the resource function can deliver at once. On
// failure it returns null and fills error if one was given; on success error is left untouched.
ContentLibraryPtr ContentParser::parse(std::string_view text, const Options& options, std::string* error) {
    Document d = readDocument(text);
    if (!d.ok()) {
        if (error) *error = d.error;
        return nullptr;
    }
    return build(*d.doc, options);
}

}  // namespace qor
