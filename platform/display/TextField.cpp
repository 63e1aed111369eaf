/*
 * Turns styled UTF-8 text into Pango layouts, draws them with Cairo and applies keyboard,
 * clipboard and pointer editing. Content is plain text plus format runs in byte offsets, while
 * caret and selection are character indexes, so methods convert between the two wherever they
 * meet. A change to the text, its runs or the box size goes through contentChanged, which marks
 * the layout stale and re-fits auto-sized fields. ensureLayout then rebuilds it on the next
 * measurement, hit test or draw. Typing, pasting, cutting and deleting all end in editReplace,
 * which raises the change event once the new state is in place.
 */
#include "platform/display/TextField.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/Utf8.h"
#include "platform/window/Clipboard.h"

namespace qor {

namespace {

// Built on first use and kept for the life of the process, so all fields measure and draw with the
// same font options.
PangoContext* sharedContext() {
    static PangoContext* ctx = [] {
        PangoFontMap* map = pango_cairo_font_map_get_default();
        PangoContext* c = pango_font_map_create_context(map);
        cairo_font_options_t* opts = cairo_font_options_create();
        // Without metric hinting, advances are not rounded to whole pixels, so text keeps its
        // proportions when the field is drawn scaled.
        cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(c, opts);
        cairo_font_options_destroy(opts);
        return c;
    }();
    return ctx;
}

// Every face we do not ship maps to DejaVu Sans.
const char* mapFace(const std::string& face) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char holding
    // a non-ASCII byte can be.
    std::string f;
    for (char c : face) f += char(std::tolower(static_cast<unsigned char>(c)));
    if (f.find("mono") != std::string::npos || f == "_typewriter" || f.find("courier") != std::string::npos)
        return "DejaVu Sans Mono";
    // "sans" is ruled out because a name such as "MS Sans Serif" also contains "serif"; it falls
    // through to DejaVu Sans.
    if (f.find("serif") != std::string::npos && f.find("sans") == std::string::npos) return "DejaVu Serif";
    if (f == "_serif" || f.find("times") != std::string::npos) return "DejaVu Serif";
    return "DejaVu Sans";
}

TextFormat fullDefaults() {
    return TextFormat("DejaVu Sans", 12, 0x000000, false, false, false, TextAlign::Left);
}

// "a\r\nb\rc" becomes "a\nb\nc". Layout splits paragraphs on '\n' alone, so a '\r' must not reach
// the stored text.
std::string normaliseNewlines(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            out += '\n';
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else {
            out += s[i];
        }
    }
    return utf8::sanitize(out);
}

// begin and end are byte offsets within the paragraph given to Pango, not within the whole text.
// The list takes ownership of each attribute, so nothing is freed here.
void addAttrs(PangoAttrList* list, const TextFormat& f, guint begin, guint end) {
    auto put = [&](PangoAttribute* a) {
        a->start_index = begin;
        a->end_index = end;
        pango_attr_list_insert(list, a);
    };
    put(pango_attr_family_new(mapFace(f.font.value_or("DejaVu Sans"))));
    // An absolute size is in device units rather than points, so the font resolution does not
    // alter it. Size 12 becomes 12 * 1024 = 12288 Pango units.
    put(pango_attr_size_new_absolute(int(std::clamp(f.size.value_or(12), 1.0, 200.0) * PANGO_SCALE)));
    put(pango_attr_weight_new(f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL));
    put(pango_attr_style_new(f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL));
    if (f.underline.value_or(false)) put(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    uint32_t c = f.color.value_or(0);
    // Multiplying by 257 spreads 8 bits over the full 16-bit range: 0xff becomes 65535 and 0 stays
    // 0.
    put(pango_attr_foreground_new(guint16(((c >> 16) & 0xff) * 257), guint16(((c >> 8) & 0xff) * 257),
                                  guint16((c & 0xff) * 257)));
}

}  // namespace

// Holds one Pango layout per newline-separated paragraph. Para carries a plain pointer and copying
// it into paras takes no reference, so the destructor's single unref balances pango_layout_new.
struct TextField::Layout {
    struct Para {
        PangoLayout* layout = nullptr;
        size_t byteBegin = 0;  // in the shown text
        // Kept beside the byte offset because the two drift apart: in "é\nb" the second paragraph
        // begins at byte 3 but at character 2.
        size_t charBegin = 0;
        double x = 0, y = 0, w = 0, h = 0;
        TextAlign align = TextAlign::Left;
    };
    std::vector<Para> paras;
    std::string shown;  // the text as drawn (masked for passwords)
    double width = 0, height = 0;
    int lines = 0;
    ~Layout() {
        for (auto& p : paras)
            if (p.layout) g_object_unref(p.layout);
    }
};

TextField::TextField() {
    defaultFormat_ = fullDefaults();
    content_.runs.clear();
}

// Defined here, where Layout is a complete type, so that the member holding it can be destroyed.
TextField::~TextField() = default;

TextFormat TextField::baseFormat() const { return fullDefaults().merged(defaultFormat_); }

void TextField::setText(std::string_view text) {
    std::string normalised = normaliseNewlines(text);
    int len = 0;
    // The same plain text in the base format draws the same: it is not laid out or drawn again
    // (screens that refresh from a poll set most of their texts unchanged every time).
    const bool same = !htmlSource_ && normalised == content_.text && content_.runs.size() == 1 &&
                      content_.runs[0].begin == 0 && content_.runs[0].end == content_.text.size() &&
                      content_.runs[0].format == baseFormat();
    if (!same) {
        htmlSource_.reset();
        content_.text = std::move(normalised);
        // Empty text still gets one run, 0..0. It carries the base format for appendText to
        // extend, and lets a repeated empty setText count as unchanged.
        content_.runs = {{0, content_.text.size(), baseFormat()}};
    }
    len = length();
    // The caret stays where it was unless the new text is shorter: at 8 in a text of 5 characters
    // it moves to 5. Any selection collapses onto it.
    caret_ = std::min(caret_, len);
    const bool selectionMoves = selBegin_ != caret_ || selEnd_ != caret_;
    selBegin_ = selEnd_ = caret_;
    if (!same) {
        contentChanged();
    } else if (selectionMoves) {
        invalidate();
    }
}

// Returns the markup as it was set, plus any appended text in escaped form. After setText,
// setTextFormat or an edit drops that source, the result is the escaped plain text, without
// formatting.
std::string TextField::htmlText() const {
    if (htmlSource_) return *htmlSource_;
    return HtmlText::escape(content_.text);
}

void TextField::setHtmlText(std::string_view html) {
    content_ = HtmlText::parse(html, baseFormat());
    htmlSource_ = std::string(html);
    int len = length();
    caret_ = std::min(caret_, len);
    selBegin_ = selEnd_ = caret_;
    contentChanged();
    watchLinks();
}

// Subscribes once, when the first markup with a link arrives, and stays subscribed. That is enough
// because the link is looked up at tap time: if later text has none, the tap simply finds no URL.
void TextField::watchLinks() {
    if (linkTapSub_.active()) return;
    const bool hasLink =
        std::any_of(content_.runs.begin(), content_.runs.end(), [](const TextRun& r) { return r.format.url.has_value(); });
    if (!hasLink) return;
    // Raw this: the subscription is a member and ends with the field.
    linkTapSub_ = addEventListener(MouseEvent::CLICK, [this](Event& e) {
        auto* mouse = dynamic_cast<MouseEvent*>(&e);
        if (mouse && mouse->target() == this) onLinkTap(Point{mouse->localX, mouse->localY});
    });
}

void TextField::onLinkTap(const Point& local) {
    const auto url = linkAt(local);
    // Only the event form reports its value; no other target is followed.
    if (!url || !url->starts_with(TextEvent::EVENT_SCHEME)) return;
    // A link to "event:buy" reports "buy"; "event:" alone reports an empty text.
    TextEvent link(TextEvent::LINK, url->substr(std::string_view(TextEvent::EVENT_SCHEME).size()));
    dispatchEvent(link);
}

// Goes from the point to a paragraph, to a byte in the shown text, to a character index, and back
// to a byte in the real text, where the runs are searched. The detour through characters is needed
// because masked text has other byte offsets.
std::optional<std::string> TextField::linkAt(const Point& local) const {
    ensureLayout();
    if (!layout_) return std::nullopt;
    for (auto& p : layout_->paras) {
        if (!p.layout || local.y < p.y || local.y >= p.y + p.h) continue;
        int byteIndex = 0, trailing = 0;
        // Pango returns false when the point lies beside the line's text, so a tap in the blank
        // space next to a link does not follow it. indexAt ignores this result on purpose of
        // snapping to the nearest character.
        if (!pango_layout_xy_to_index(p.layout, int((local.x - p.x) * PANGO_SCALE), int((local.y - p.y) * PANGO_SCALE),
                                      &byteIndex, &trailing))
            return std::nullopt;
        std::string_view para = std::string_view(layout_->shown).substr(p.byteBegin);
        const size_t index = p.charBegin + utf8::charIndex(para, size_t(byteIndex));
        const size_t byte = utf8::byteOffset(content_.text, index);
        for (const TextRun& run : content_.runs)
            if (byte >= run.begin && byte < run.end) return run.format.url;
        return std::nullopt;
    }
    return std::nullopt;
}

// Added text continues the format of the last run; the default format counts only when there are
// no runs. Caret and selection are left alone.
void TextField::appendText(std::string_view text) {
    std::string add = normaliseNewlines(text);
    if (add.empty()) return;
    size_t begin = content_.text.size();
    content_.text += add;
    TextFormat f = content_.runs.empty() ? baseFormat() : content_.runs.back().format;
    if (!content_.runs.empty() && content_.runs.back().end == begin)
        content_.runs.back().end = content_.text.size();
    else
        content_.runs.push_back({begin, content_.text.size(), f});
    // The markup grows by the escaped text, so htmlText still matches the content and an added '<'
    // or '&' is not read as markup.
    if (htmlSource_) *htmlSource_ += HtmlText::escape(add);
    contentChanged();
}

int TextField::length() const { return int(utf8::length(content_.text)); }

void TextField::setDefaultTextFormat(const TextFormat& format) {
    // Only the default changes. Existing runs keep their format, and the new one shows in text set
    // afterwards.
    defaultFormat_ = fullDefaults().merged(defaultFormat_).merged(format);
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    const int len = length();
    // A negative begin selects the whole text, whatever end was; a negative or too large end means
    // up to the last character. An empty range changes nothing.
    if (begin < 0) begin = 0, end = len;
    if (end < 0 || end > len) end = len;
    if (begin >= end) return;
    const size_t b = utf8::byteOffset(content_.text, begin), e = utf8::byteOffset(content_.text, end);
    std::vector<TextRun> out;
    // Cuts each run at the edges of the range and merges the format into the middle piece only. A
    // run 0..10 with a range 3..6 becomes 0..3, 3..6 with the new format, and 6..10, so the runs
    // stay in order and without overlap.
    for (auto& r : content_.runs) {
        if (r.end <= b || r.begin >= e) {
            out.push_back(r);
            continue;
        }
        if (r.begin < b) out.push_back({r.begin, b, r.format});
        out.push_back({std::max(r.begin, b), std::min(r.end, e), r.format.merged(format)});
        if (r.end > e) out.push_back({e, r.end, r.format});
    }
    content_.runs = std::move(out);
    htmlSource_.reset();
    contentChanged();
}

// Takes a character index. At or past the end no run contains the position, so the base format is
// returned.
TextFormat TextField::getTextFormat(int begin) const {
    size_t b = utf8::byteOffset(content_.text, std::max(begin, 0));
    for (auto& r : content_.runs)
        if (b >= r.begin && b < r.end) return r.format;
    return baseFormat();
}

// Recolours every run, including those from markup, and the default as well, so text set later has
// the same colour.
void TextField::setTextColor(uint32_t rgb) {
    defaultFormat_.color = rgb;
    for (auto& r : content_.runs) r.format.color = rgb;
    contentChanged();
}

uint32_t TextField::textColor() const { return getTextFormat(0).color.value_or(0); }

void TextField::setAutoSize(TextFieldAutoSize a) {
    autoSize_ = a;
    contentChanged();
}
void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    contentChanged();
}
void TextField::setType(TextFieldType t) {
    type_ = t;
    invalidate();
}
void TextField::setDisplayAsPassword(bool v) {
    password_ = v;
    contentChanged();
}

namespace {
// A box size the layout library can take: no negative, no endless, not-a-number reads as 0.
double boxSize(double v) {
    constexpr double kLargest = 100000;
    if (std::isnan(v)) return 0;
    return std::clamp(v, 0.0, kLargest);
}
}  // namespace

void TextField::setWidth(double w) {
    boxW_ = boxSize(w);
    contentChanged();
}
void TextField::setHeight(double h) {
    boxH_ = boxSize(h);
    contentChanged();
}

void TextField::contentChanged() {
    // Must be set before applyAutoSize, which measures through ensureLayout and would otherwise
    // fit the box to the old text.
    layoutDirty_ = true;
    invalidate();
    if (autoSize_ != TextFieldAutoSize::None) applyAutoSize();
}

void TextField::applyAutoSize() {
    ensureLayout();
    const double newH = layout_->height + 2 * GUTTER;
    // With word wrap the width is an input to the layout, so only the height follows the text.
    if (!wordWrap_) {
        const double newW = layout_->width + 2 * GUTTER;
        // The box grows or shrinks around its alignment point, which needs the old width, so x
        // moves before boxW_ changes. From width 100 to 60, Center moves x by 20 and Right by 40.
        if (autoSize_ == TextFieldAutoSize::Center) setX(x() + (boxW_ - newW) / 2);
        if (autoSize_ == TextFieldAutoSize::Right) setX(x() + (boxW_ - newW));
        if (newW != boxW_) boxW_ = newW, layoutDirty_ = true;
    }
    boxH_ = newH;
    ensureLayout();  // alignment offsets depend on the new width
}

// Does nothing while the layout is current, so callers may ask for it freely. Whatever alters the
// text, its formats or the box must set layoutDirty_, or the old layout stays in use.
void TextField::ensureLayout() const {
    if (!layoutDirty_ && layout_) return;
    layoutDirty_ = false;
    auto lay = std::make_unique<Layout>();
    if (password_) {
        // One asterisk per character, with newlines kept, so character indexes and paragraphs
        // match the real text although byte offsets may not.
        for (size_t i = 0; i < content_.text.size();) {
            char32_t cp = utf8::next(content_.text, i);
            lay->shown += cp == '\n' ? '\n' : '*';
        }
    } else {
        lay->shown = content_.text;
    }
    const std::string& shown = lay->shown;
    const double innerW = std::max(1.0, boxW_ - 2 * GUTTER);
    size_t pos = 0, chars = 0;
    double y = GUTTER;
    // Runs at least once: empty text gives one empty paragraph, and a trailing newline gives an
    // empty last one. Other methods rely on paras never being empty when they call back().
    while (true) {
        size_t nl = shown.find('\n', pos);
        size_t end = nl == std::string::npos ? shown.size() : nl;
        Layout::Para p;
        p.byteBegin = pos;
        p.charBegin = chars;
        p.layout = pango_layout_new(sharedContext());
        pango_layout_set_text(p.layout, shown.data() + pos, int(end - pos));
        PangoAttrList* attrs = pango_attr_list_new();
        TextFormat first = content_.runs.empty() ? baseFormat() : content_.runs.front().format;
        bool haveFirst = false;
        if (password_) {
            // Run offsets refer to the real text and do not fit the masked one, so the whole
            // paragraph takes the first run's format.
            addAttrs(attrs, first, 0, guint(end - pos));
        } else {
            for (auto& r : content_.runs) {
                // Runs are clipped to the paragraph and shifted to its start: a run 2..9 in a
                // paragraph 5..12 covers its bytes 0..4. An empty paragraph may match no run here,
                // yet still takes the format of the run that covers its newline.
                if (r.end <= pos || r.begin >= end) {
                    if (r.begin <= pos && r.end > pos && !haveFirst) first = r.format, haveFirst = true;
                    continue;
                }
                if (!haveFirst) first = r.format, haveFirst = true;
                addAttrs(attrs, r.format, guint(std::max(r.begin, pos) - pos),
                         guint(std::min(r.end, end) - pos));
            }
            // No run reaches this paragraph, as after a trailing newline. The loop does not stop
            // at a match, so the last run that begins at or before it supplies the format.
            if (!haveFirst) {
                for (auto& r : content_.runs)
                    if (r.begin <= pos) first = r.format;
            }
        }
        // The font of an empty paragraph still sets its line height.
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, mapFace(first.font.value_or("DejaVu Sans")));
        pango_font_description_set_absolute_size(
            desc, std::clamp(first.size.value_or(12), 1.0, 200.0) * PANGO_SCALE);
        pango_font_description_set_weight(
            desc, first.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(p.layout, desc);
        pango_font_description_free(desc);
        pango_layout_set_attributes(p.layout, attrs);
        pango_attr_list_unref(attrs);
        if (first.leading) pango_layout_set_spacing(p.layout, int(*first.leading * PANGO_SCALE));
        p.align = first.align.value_or(TextAlign::Left);
        if (wordWrap_) {
            // Pango breaks between words and, with this mode, inside a word only when it does not
            // fit on a line by itself.
            pango_layout_set_width(p.layout, int(innerW * PANGO_SCALE));
            pango_layout_set_wrap(p.layout, PANGO_WRAP_WORD_CHAR);
        }
        PangoRectangle logical;
        pango_layout_get_pixel_extents(p.layout, nullptr, &logical);
        p.w = logical.width;
        p.h = logical.height;
        if (!wordWrap_) {
            // Without a wrap width Pango has no box to align in, so the offset is computed here.
            // With 100 units inside and text 60 wide, Center adds 20 and Right 40. Text wider than
            // the box gives a negative room and starts further left.
            double room = innerW - p.w;
            p.x = GUTTER + (p.align == TextAlign::Center ? room / 2 : p.align == TextAlign::Right ? room : 0);
        } else {
            pango_layout_set_alignment(p.layout, p.align == TextAlign::Center  ? PANGO_ALIGN_CENTER
                                                 : p.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                               : PANGO_ALIGN_LEFT);
            p.x = GUTTER;
            // Wrapped widths are measured over the lines actually drawn.
            p.w = 0;
            PangoLayoutIter* it = pango_layout_get_iter(p.layout);
            do {
                PangoRectangle line;
                pango_layout_iter_get_line_extents(it, nullptr, &line);
                p.w = std::max(p.w, line.width / double(PANGO_SCALE));
            } while (pango_layout_iter_next_line(it));
            pango_layout_iter_free(it);
        }
        p.y = y;
        y += p.h;
        lay->width = std::max(lay->width, p.w);
        // Counts lines as drawn: a paragraph wrapped over three lines adds 3, an empty one adds 1.
        lay->lines += pango_layout_get_line_count(p.layout);
        // The extra 1 stands for the newline, which belongs to no paragraph but does take up a
        // character index.
        chars += utf8::length(std::string_view(shown).substr(pos, end - pos)) + 1;
        lay->paras.push_back(p);
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    lay->height = y - GUTTER;
    layout_ = std::move(lay);
}

double TextField::textWidth() const {
    ensureLayout();
    return layout_->width;
}

double TextField::textHeight() const {
    ensureLayout();
    return layout_->height;
}

int TextField::numLines() const {
    ensureLayout();
    return layout_->lines;
}

// begin is the fixed anchor and end the moving side that carries the caret, so begin may be the
// larger of the two after extending backwards. Both are clamped to the text.
void TextField::setSelection(int begin, int end) {
    const int len = length();
    selBegin_ = std::clamp(begin, 0, len);
    selEnd_ = std::clamp(end, 0, len);
    caret_ = selEnd_;
    invalidate();
}

// No restriction accepts everything and an empty one nothing. "a-z^q" accepts a to z except q;
// "^0-9" lists no allowed characters, so everything but digits passes. Exclusion wins over any
// listing.
bool TextField::allows(char32_t cp) const {
    if (!restrict_) return true;
    const std::string& r = *restrict_;
    if (r.empty()) return false;
    // Characters listed before any "^" are allowed; "^" flips to listing excluded ones.
    bool listingAllowed = true;
    bool anyAllowedListed = false;
    bool allowed = false;
    bool excluded = false;
    // Escapes are resolved first, with a flag for each character, so that an escaped '-' or '^' is
    // taken literally: "a\\-z" in C++ source allows just a, - and z.
    std::vector<char32_t> cps;
    std::vector<bool> escaped;
    for (size_t i = 0; i < r.size();) {
        char32_t c = utf8::next(r, i);
        if (c == '\\' && i < r.size()) {
            cps.push_back(utf8::next(r, i));
            escaped.push_back(true);
        } else {
            cps.push_back(c);
            escaped.push_back(false);
        }
    }
    for (size_t k = 0; k < cps.size(); ++k) {
        if (!escaped[k] && cps[k] == '^') {
            listingAllowed = !listingAllowed;
            continue;
        }
        char32_t lo = cps[k], hi = cps[k];
        // A dash makes a range only between two characters; at the start or end of the list it
        // stands for itself.
        if (k + 2 < cps.size() && !escaped[k + 1] && cps[k + 1] == '-') {
            hi = cps[k + 2];
            k += 2;
        }
        if (lo > hi) std::swap(lo, hi);
        const bool in = cp >= lo && cp <= hi;
        if (listingAllowed) {
            anyAllowedListed = true;
            if (in) allowed = true;
        } else if (in) {
            excluded = true;
        }
    }
    if (excluded) return false;
    return anyAllowedListed ? allowed : true;
}

// begin and end are character indexes, with begin not after end. Any formatting and markup source
// is given up, and the caret ends just after the inserted text.
void TextField::editReplace(int begin, int end, std::string_view text, bool raiseChange) {
    const size_t b = utf8::byteOffset(content_.text, begin), e = utf8::byteOffset(content_.text, end);
    std::string next = content_.text.substr(0, b);
    next += text;
    next += content_.text.substr(e);
    // Read before the text is replaced, since the runs still describe the old text. It is the
    // format of the character before the edit, or of the first one when editing at the start.
    const TextFormat f = getTextFormat(begin > 0 ? begin - 1 : 0);
    // Edited fields carry one format: the one at the caret.
    content_.text = std::move(next);
    content_.runs = {{0, content_.text.size(), content_.runs.empty() ? baseFormat() : f}};
    htmlSource_.reset();
    caret_ = begin + int(utf8::length(text));
    selBegin_ = selEnd_ = caret_;
    contentChanged();
    // Raised last, so a listener already sees the new text, caret and selection.
    if (raiseChange) {
        DisplayEvent change(DisplayEvent::CHANGE, true);
        dispatchEvent(change);
    }
}

void TextField::replaceSelectedText(std::string_view text) {
    editReplace(selectionBeginIndex(), selectionEndIndex(), normaliseNewlines(text), false);
}

void TextField::insertTyped(std::string_view typed) { insertFiltered(typed, false); }

void TextField::insertPasted(std::string_view pasted) { insertFiltered(pasted, true); }

// Replaces the selection with the characters that pass, and returns false, leaving text and
// selection untouched, when none do.
bool TextField::insertFiltered(std::string_view input, bool pasted) {
    if (!isInput()) return false;
    std::string clean = utf8::sanitize(input);
    const int begin = selectionBeginIndex(), end = selectionEndIndex();
    // Selected characters count as free because they are about to be replaced: with a limit of 10,
    // a full field and 4 selected, 4 fit. A limit of 0 or less means practically none.
    int room = maxChars_ > 0 ? maxChars_ - (length() - (end - begin)) : 1 << 30;
    std::string accepted;
    for (size_t i = 0; i < clean.size() && room > 0;) {
        char32_t cp = utf8::next(clean, i);
        if (cp == '\r' || cp == '\n') {
            // A pasted CR LF is one line break.
            if (cp == '\r' && i < clean.size() && clean[i] == '\n') ++i;
            // A line break is kept in a multiline field. In a single-line one a pasted break
            // becomes a space, so words do not run together, and a typed one is dropped.
            if (multiline_) {
                cp = '\n';
            } else if (pasted) {
                cp = ' ';
            } else {
                continue;
            }
        } else if (cp == '\t' && pasted && !multiline_) {
            cp = ' ';
        } else if (cp < 0x20 || cp == 0x7F) {
            continue;
        }
        // Line breaks bypass the restriction, but a space made from a break or tab must pass it
        // like any other character.
        if (cp != '\n' && !allows(cp)) continue;
        utf8::append(accepted, cp);
        --room;
    }
    if (accepted.empty()) return false;
    editReplace(begin, end, accepted, true);
    return true;
}

std::string TextField::selectedText() const {
    const size_t b = utf8::byteOffset(content_.text, selectionBeginIndex()),
                 e = utf8::byteOffset(content_.text, selectionEndIndex());
    return content_.text.substr(b, e - b);
}

bool TextField::copySelection() const {
    // selectedText returns the real characters, not the asterisks, so a masked field must be
    // refused here. cutSelection relies on this result and then deletes nothing.
    if (password_ || selectionBeginIndex() == selectionEndIndex()) return false;
    Clipboard::setText(selectedText());
    return true;
}

bool TextField::cutSelection() {
    if (!isInput() || !copySelection()) return false;
    editReplace(selectionBeginIndex(), selectionEndIndex(), "", true);
    return true;
}

bool TextField::pasteClipboard() {
    return insertFiltered(Clipboard::getText(), true);
}

void TextField::setCaretVisible(bool v) {
    if (caretVisible_ == v) return;
    caretVisible_ = v;
    invalidate();
}

// Clamping here lets callers pass caret_ - 1 or caret_ + 1 without checking the ends. Extending
// keeps selBegin_ as the anchor.
void TextField::moveCaret(int to, bool extend) {
    to = std::clamp(to, 0, length());
    if (extend)
        setSelection(selBegin_, to);
    else
        setSelection(to, to);
}

void TextField::handleKey(uint32_t keyCode, bool ctrl, bool shift) {
    // This branch always returns, so a key held with Ctrl never reaches the editing keys below.
    if (ctrl) {
        // Selection and copy work in any selectable field; cut and paste need an input field.
        if (!isInput() && !selectable_) return;
        switch (keyCode) {
            case Keyboard::A:
                setSelection(0, length());
                break;
            case Keyboard::C:
                copySelection();
                break;
            case Keyboard::X:
                cutSelection();
                break;
            case Keyboard::V:
                pasteClipboard();
                break;
            default:
                break;
        }
        return;
    }
    if (!isInput()) return;
    const int len = length();
    const int begin = selectionBeginIndex(), end = selectionEndIndex();
    switch (keyCode) {
        case Keyboard::BACKSPACE:
            // A selection is deleted as a whole; otherwise one character goes. Indexes count
            // characters, so a multi-byte one is never split.
            if (begin != end)
                editReplace(begin, end, "", true);
            else if (caret_ > 0)
                editReplace(caret_ - 1, caret_, "", true);
            break;
        case Keyboard::DELETE:
            if (begin != end)
                editReplace(begin, end, "", true);
            else if (caret_ < len)
                editReplace(caret_, caret_ + 1, "", true);
            break;
        case Keyboard::LEFT:
            // Without Shift, a selection collapses to its start.
            moveCaret(!shift && begin != end ? begin : caret_ - 1, shift);
            break;
        case Keyboard::RIGHT:
            // With 2..5 selected, Right without Shift puts the caret at 5; with Shift the caret
            // side moves on by one.
            moveCaret(!shift && begin != end ? end : caret_ + 1, shift);
            break;
        case Keyboard::HOME:
            moveCaret(0, shift);
            break;
        case Keyboard::END:
            moveCaret(len, shift);
            break;
        case Keyboard::ENTER:
            if (multiline_) insertTyped("\n");
            break;
        default:
            break;
    }
}

// Gives an index for every point: above the text the first paragraph is used, below it the last,
// and beside a line Pango picks the nearest edge.
int TextField::indexAt(const Point& local) const {
    ensureLayout();
    int index = length();
    for (auto& p : layout_->paras) {
        if (local.y >= p.y + p.h && &p != &layout_->paras.back()) continue;
        int byteIndex = 0, trailing = 0;
        pango_layout_xy_to_index(p.layout, int((local.x - p.x) * PANGO_SCALE),
                                 int((local.y - p.y) * PANGO_SCALE), &byteIndex, &trailing);
        std::string_view para = std::string_view(layout_->shown).substr(p.byteBegin);
        // trailing tells how far past the character's start the point lies, so the right half of a
        // glyph puts the caret after it. With charBegin 4, character 2 and trailing 1 the index is
        // 7.
        index = int(p.charBegin + utf8::charIndex(para, size_t(byteIndex)) + trailing);
        break;
    }
    return std::clamp(index, 0, length());
}

void TextField::placeCaretAt(const Point& local) {
    const int index = indexAt(local);
    setSelection(index, index);
}

void TextField::extendSelectionTo(const Point& local) { setSelection(selBegin_, indexAt(local)); }

// Expects a current layout, which render has ensured.
void TextField::drawSelection(cairo_t* cr) const {
    const size_t selA = size_t(selectionBeginIndex()), selB = size_t(selectionEndIndex());
    cairo_set_source_rgba(cr, 0.6, 0.8, 1.0, 0.7);
    for (auto& p : layout_->paras) {
        const std::string_view txt = pango_layout_get_text(p.layout);
        const size_t chars = utf8::length(txt);
        // Cuts the selection down to this paragraph. With 2..8 selected and two 5-character
        // paragraphs starting at 0 and 6, the first highlights its characters 2..5 and the second
        // 0..2.
        const size_t a = std::max(selA, p.charBegin), b = std::min(selB, p.charBegin + chars);
        if (a >= b) continue;
        const int byteA = int(utf8::byteOffset(txt, a - p.charBegin)),
                  byteB = int(utf8::byteOffset(txt, b - p.charBegin));
        PangoLayoutIter* it = pango_layout_get_iter(p.layout);
        do {
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
            PangoRectangle lineRect;
            pango_layout_iter_get_line_extents(it, nullptr, &lineRect);
            int* ranges = nullptr;
            int n = 0;
            // One line can yield several ranges, since a selection in mixed left-to-right and
            // right-to-left text need not be contiguous on screen. Pango allocates the array, so
            // it is freed for each line.
            pango_layout_line_get_x_ranges(line, byteA, byteB, &ranges, &n);
            for (int k = 0; k < n; ++k) {
                const double x0 = ranges[2 * k] / double(PANGO_SCALE),
                             x1 = ranges[2 * k + 1] / double(PANGO_SCALE);
                cairo_rectangle(cr, p.x + x0, p.y + lineRect.y / double(PANGO_SCALE), x1 - x0,
                                lineRect.height / double(PANGO_SCALE));
            }
            g_free(ranges);
        } while (pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
    }
    // All rectangles are filled as one path, so the translucent colour is applied once even where
    // they touch.
    cairo_fill(cr);
}

void TextField::render(cairo_t* cr) const {
    ensureLayout();
    if (background_) {
        cairo_set_source_rgb(cr, ((backgroundColor_ >> 16) & 0xff) / 255.0,
                             ((backgroundColor_ >> 8) & 0xff) / 255.0, (backgroundColor_ & 0xff) / 255.0);
        cairo_rectangle(cr, 0, 0, boxW_, boxH_);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, boxW_, boxH_);
    cairo_clip(cr);
    Stage* s = stage();
    const bool focused = s && s->focus() == this;
    if (focused && selectionBeginIndex() != selectionEndIndex()) drawSelection(cr);
    for (auto& p : layout_->paras) {
        // Paragraphs are stored from top to bottom, so all that follow are below the box too.
        if (p.y > boxH_) break;
        cairo_move_to(cr, p.x, p.y);
        pango_cairo_show_layout(cr, p.layout);
    }
    if (isInput() && focused && caretVisible_ && selectionBeginIndex() == selectionEndIndex()) {
        // The caret: a thin line in the text colour.
        size_t remaining = size_t(caret_);
        // Walks the caret index down paragraph by paragraph: caret 7 after a 5-character paragraph
        // leaves 7 - 6 = 1 in the next. An index equal to the paragraph's length stays there, just
        // before the newline.
        for (auto& p : layout_->paras) {
            const std::string_view txt = pango_layout_get_text(p.layout);
            const size_t paraChars = utf8::length(txt);
            if (remaining > paraChars && &p != &layout_->paras.back()) {
                remaining -= paraChars + 1;
                continue;
            }
            PangoRectangle pos;
            pango_layout_index_to_pos(p.layout, int(utf8::byteOffset(txt, remaining)), &pos);
            uint32_t c = textColor();
            cairo_set_source_rgb(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0,
                                 (c & 0xff) / 255.0);
            cairo_rectangle(cr, p.x + pos.x / double(PANGO_SCALE), p.y + pos.y / double(PANGO_SCALE), 1,
                            std::max(1.0, pos.height / double(PANGO_SCALE)));
            cairo_fill(cr);
            break;
        }
    }
    // Lifts the clip before the border is drawn.
    cairo_restore(cr);
    if (border_) {
        cairo_set_source_rgb(cr, ((borderColor_ >> 16) & 0xff) / 255.0, ((borderColor_ >> 8) & 0xff) / 255.0,
                             (borderColor_ & 0xff) / 255.0);
        cairo_set_line_width(cr, 1);
        // A stroke is centred on its path, so the half-unit inset makes a 1-unit line cover
        // exactly the outermost unit of the box. The size is kept from going negative for boxes
        // smaller than 1.
        cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, boxW_ - 1), std::max(0.0, boxH_ - 1));
        cairo_stroke(cr);
    }
}

}  // namespace qor
