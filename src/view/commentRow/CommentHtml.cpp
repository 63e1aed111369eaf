/*
 * Reads reply HTML from left to right and rebuilds it as a small, balanced set of tags.
 * toFieldHtml() collects decoded text in a pending string and flushes it to the Writer before it
 * handles a tag, so text and markup keep their order. readTag() parses a tag and writeTag()
 * decides what becomes of it. The Writer does the escaping, remembers open tags and links, and
 * holds the size limits, so output should go through it alone.
 */
#include "view/commentRow/CommentHtml.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <vector>

#include "platform/display/Utf8.h"

namespace {

std::string lower(std::string_view s) {
    std::string r(s);
    // The cast matters: std::tolower is undefined for negative values, which the bytes of
    // non-ASCII text can be. The result has the same length as the input, which skipContent()
    // relies on.
    for (char& c : r) c = char(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A parsed tag. The name and attribute keys are in lower case; values stay as written, with their
// entities not decoded.
struct Tag {
    std::string name;
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attrs;

    std::string attr(const char* key) const {
        // The first of several equal keys wins, and a missing attribute looks the same as an empty
        // one.
        for (const auto& [k, v] : attrs) {
            if (k == key) return v;
        }
        return {};
    }
};

// The end of the tag opened at html[start] == '<': the index of its '>' outside quotes, or npos.
size_t tagEnd(std::string_view html, size_t start) {
    // Holds the quote character that is open, or 0. A '>' inside quotes does not end the tag, so
    // <a title="1 > 0"> is read whole.
    char quote = 0;
    for (size_t i = start + 1; i < html.size(); ++i) {
        const char c = html[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

// Takes the text between the angle brackets. For example, FONT Color=red size="14" gives the name
// font with color = red and size = 14.
Tag readTag(std::string_view body) {
    Tag t;
    size_t i = 0;
    if (i < body.size() && body[i] == '/') t.closing = true, ++i;
    size_t start = i;
    while (i < body.size() && !isSpace(body[i]) && body[i] != '/') ++i;
    t.name = lower(body.substr(start, i - start));
    while (i < body.size()) {
        while (i < body.size() && (isSpace(body[i]) || body[i] == '/')) ++i;
        start = i;
        while (i < body.size() && body[i] != '=' && !isSpace(body[i]) && body[i] != '/') ++i;
        std::string key = lower(body.substr(start, i - start));
        while (i < body.size() && isSpace(body[i])) ++i;
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            while (i < body.size() && isSpace(body[i])) ++i;
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                const char q = body[i++];
                start = i;
                while (i < body.size() && body[i] != q) ++i;
                value = std::string(body.substr(start, i - start));
                if (i < body.size()) ++i;
            } else {
                // An unquoted value ends only at white space, so an address without quotes keeps
                // its slashes.
                start = i;
                while (i < body.size() && !isSpace(body[i])) ++i;
                value = std::string(body.substr(start, i - start));
            }
        }
        if (!key.empty()) t.attrs.emplace_back(std::move(key), std::move(value));
        else if (start == i) ++i;  // always make progress
    }
    return t;
}

// Tags whose whole content is dropped with them.
bool dropsContent(const std::string& name) {
    static const char* const names[] = {"script", "style",  "iframe", "object", "embed",  "noscript",
                                        "template", "svg",  "math",   "head",   "title",  "textarea",
                                        "select",  "applet", "frameset", "frame", "audio", "video"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return name == n; });
}

// Tags that start a new line.
bool breaksLine(const std::string& name) {
    // p is absent because it is kept as a tag, and br because writeTag() handles it earlier.
    static const char* const names[] = {"div", "li", "tr", "blockquote", "h1", "h2", "h3",
                                        "h4", "h5", "h6", "ul", "ol", "table", "hr", "pre"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return name == n; });
}

// The subset's name for a formatting tag, or "".
std::string keptName(const std::string& name) {
    // Synonyms share one name, so a </b> also closes a <strong>.
    if (name == "b" || name == "strong") return "b";
    if (name == "i" || name == "em") return "i";
    if (name == "u" || name == "ins") return "u";
    if (name == "p" || name == "font") return name;
    return {};
}

// Decodes the entity at s[i], which is '&'. On success it appends the character and moves i past
// the ';'. On failure it changes neither i nor out, and the caller then keeps the '&' as plain
// text.
bool decodeEntity(std::string_view s, size_t& i, std::string& out) {
    const size_t semi = s.find(';', i);
    // The ';' must come within 10 bytes of the '&', which leaves room for the longest valid code
    // point, as in &#x10FFFF;.
    if (semi == std::string_view::npos || semi - i > 10) return false;
    const std::string_view name = s.substr(i + 1, semi - i - 1);
    static const std::pair<std::string_view, std::string_view> named[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
    for (const auto& [n, v] : named) {
        if (name == n) {
            out += v;
            i = semi + 1;
            return true;
        }
    }
    if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        uint32_t cp = 0;
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
        // All the digits must be used up: &#12a; or a number too large for 32 bits stays as text.
        if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size()) return false;
        // Zero, surrogates and values past the Unicode range have no valid UTF-8 form as text
        // here, so they become the replacement character.
        if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        // Control characters other than line breaks and tabs are not shown.
        if (cp < 0x20 && cp != '\n' && cp != '\t') cp = ' ';
        qor::utf8::append(out, cp);
        i = semi + 1;
        return true;
    }
    return false;
}

// A colour the subset accepts, written "#rrggbb", or "".
std::string colourOf(std::string value) {
    value.erase(std::remove_if(value.begin(), value.end(), isSpace), value.end());
    if (!value.empty() && value[0] == '#') value.erase(0, 1);
    // Only hex digits get through, so the result cannot contain a quote that would end the
    // attribute early. Colour names such as "red" are refused.
    const bool hex = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    });
    if (!hex) return {};
    // The short form doubles each digit: F0c becomes FF00cc.
    if (value.size() == 3) value = {value[0], value[0], value[1], value[1], value[2], value[2]};
    if (value.size() != 6) return {};
    return "#" + lower(value);
}

// Builds the output. open_ lists, outermost first, the tags written to out_ that still lack their
// end tag; links_ does the same for links, which leave no tag in the output.
class Writer {
  public:
    // End tags are written whatever the limits say, so cut output is balanced too. The text is
    // moved out, so call this once, at the end.
    std::string finish() {
        while (!open_.empty()) closeTop();
        return std::move(out_);
    }
    bool full() const { return full_; }

    // Text, escaped; cut once the output is full.
    void text(std::string_view s) {
        for (char c : s) {
            if (full_) return;
            // A requested break is written only when text follows, so a run of block tags gives
            // one break and none is left at the end.
            if (pendingBreak_) {
                pendingBreak_ = false;
                lineBreak();
            }
            // textBytes_ counts bytes before escaping: an '&' counts as 1 although it writes 5.
            if (textBytes_ >= CommentHtml::MAX_OUTPUT) {
                out_ += "\xE2\x80\xA6";
                full_ = true;
                return;
            }
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 && c != '\n' && c != '\t') continue;
            if (c == '&') out_ += "&amp;";
            else if (c == '<') out_ += "&lt;";
            else if (c == '>') out_ += "&gt;";
            else out_ += c;
            ++textBytes_;
            lastNewline_ = c == '\n';
            // The innermost link collects its visible text for the comparison in closeLink().
            // Addresses from shownAddress() are far shorter than 512 bytes, so the cap cannot
            // alter that comparison.
            if (!links_.empty() && links_.back().shown.size() < 512) links_.back().shown += c;
        }
    }
    void lineBreak() {
        if (full_ || markupFull()) return;
        pendingBreak_ = false;
        out_ += "<br>";
        lastNewline_ = true;
    }
    // A line break before the next text, unless the text is empty or already stands at the start
    // of a line.
    void newLine() {
        if (textBytes_ > 0 && !lastNewline_) pendingBreak_ = true;
    }
    void open(const std::string& name, const std::string& attributes) {
        // A refused tag is not put on open_ either, so no end tag is written for it.
        if (full_ || markupFull() || open_.size() >= CommentHtml::MAX_DEPTH) return;
        out_ += "<" + name + attributes + ">";
        open_.push_back(name);
        // A paragraph starts its own line.
        if (name == "p") pendingBreak_ = false, lastNewline_ = true;
    }
    void close(const std::string& name) {
        const auto it = std::find(open_.rbegin(), open_.rend(), name);
        if (it == open_.rend()) return;
        // Everything opened inside the tag closes with it. For <b><i>x</b>, open_ holds b and i,
        // keep is 0, and the output is <b><i>x</i></b>; a later </i> finds no match and is
        // ignored.
        const size_t keep = size_t(open_.rend() - it) - 1;
        while (open_.size() > keep) closeTop();
    }
    // A link with an empty address is pushed as well, so that each </a> pairs with its own <a>.
    void openLink(std::string href) { links_.push_back({std::move(href), {}}); }
    void closeLink() {
        if (links_.empty()) return;
        const Link link = std::move(links_.back());
        // Popped before text() runs, or the address would be added to this link's own shown text.
        links_.pop_back();
        if (link.href.empty() || link.href == link.shown) return;
        // A link without visible text shows its bare address; otherwise the address follows in
        // brackets.
        text(link.shown.empty() ? link.href : " [" + link.href + "]");
    }
    void closeLinks() {
        while (!links_.empty()) closeLink();
    }

  private:
    // Tested before a start tag or break is written; text and end tags do not ask, so out_ can
    // grow somewhat past the limit.
    bool markupFull() const { return out_.size() >= CommentHtml::MAX_MARKUP; }
    struct Link {
        std::string href;
        std::string shown;
    };
    // open_ must not be empty.
    void closeTop() {
        out_ += "</" + open_.back() + ">";
        open_.pop_back();
    }

    std::string out_;
    std::vector<std::string> open_;
    std::vector<Link> links_;
    size_t textBytes_ = 0;
    bool lastNewline_ = true;
    bool pendingBreak_ = false;
    bool full_ = false;
};

// The address of a link as shown: only http(s) addresses, without control characters, bounded.
std::string shownAddress(const std::string& href) {
    std::string h;
    for (char c : href) {
        if (static_cast<unsigned char>(c) >= 0x20) h += c;
    }
    const std::string l = lower(h);
    // Tested after control characters are removed, so the text checked is the text shown. Any
    // other scheme, or a relative address, gives "" and closeLink() then adds nothing.
    if (l.rfind("http://", 0) != 0 && l.rfind("https://", 0) != 0) return {};
    if (h.size() > 200) h = h.substr(0, 200) + "\xE2\x80\xA6";
    return h;
}

void writeTag(Writer& w, const Tag& t) {
    if (t.name == "br") {
        w.lineBreak();
        return;
    }
    if (t.name == "img") {
        const std::string alt = t.attr("alt");
        // The alt text goes through text(), so it is escaped and counted like the rest: alt="cat"
        // shows as [picture: cat].
        w.text(alt.empty() ? std::string(CommentHtml::PICTURE) : CommentHtml::PICTURE_WITH_ALT + alt + "]");
        return;
    }
    if (t.name == "a") {
        if (t.closing) w.closeLink();
        else w.openLink(shownAddress(t.attr("href")));
        return;
    }
    if (breaksLine(t.name)) {
        // Start and end tags both ask for a new line, but since the break is only pending,
        // </div><div> gives a single one.
        w.newLine();
        // The bullet is text, so it triggers the pending break and lands on the new line.
        if (t.name == "li" && !t.closing) w.text("\xE2\x80\xA2 ");
        return;
    }
    const std::string kept = keptName(t.name);
    if (kept.empty()) return;
    if (t.closing) {
        w.close(kept);
        return;
    }
    std::string attributes;
    if (kept == "p") {
        const std::string align = lower(t.attr("align"));
        // Only these three values are copied into the output; anything else leaves the paragraph
        // without an align attribute.
        if (align == "left" || align == "center" || align == "right") attributes = " align=\"" + align + "\"";
    } else if (kept == "font") {
        const std::string colour = colourOf(t.attr("color"));
        if (!colour.empty()) attributes += " color=\"" + colour + "\"";
        const std::string size = t.attr("size");
        int n = 0;
        // Reads just the leading number: "14px" gives 14 and "200" is clamped to 32. "+2", a word
        // or an overflowing number sets no size.
        auto [p, ec] = std::from_chars(size.data(), size.data() + size.size(), n);
        if (ec == std::errc() && p != size.data()) {
            n = std::clamp(n, CommentHtml::MIN_FONT_SIZE, CommentHtml::MAX_FONT_SIZE);
            attributes += " size=\"" + std::to_string(n) + "\"";
        }
    }
    w.open(kept, attributes);
}

// Skips past the end tag of name from i; npos when it never comes.
size_t skipContent(std::string_view html, size_t i, const std::string& name) {
    // The search runs on a lower-case copy that starts at i, hence the i added to the result
    // below.
    const std::string lowered = lower(html.substr(i));
    const std::string end = "</" + name;
    for (size_t at = lowered.find(end); at != std::string::npos; at = lowered.find(end, at + 1)) {
        const size_t after = at + end.size();
        // A longer name is no match: </scripts> does not end a script.
        if (after < lowered.size() && (std::isalnum(static_cast<unsigned char>(lowered[after])))) continue;
        const size_t close = lowered.find('>', after);
        return close == std::string::npos ? std::string_view::npos : i + close + 1;
    }
    return std::string_view::npos;
}

}  // namespace

std::string CommentHtml::toFieldHtml(std::string_view html) {
    Writer w;
    std::string pending;
    // Must run before a tag is handled, or text read earlier would land after that tag's output.
    auto flush = [&] {
        w.text(pending);
        pending.clear();
    };
    size_t i = 0;
    while (i < html.size() && !w.full()) {
        const char c = html[i];
        if (c == '<') {
            if (html.compare(i, 4, "<!--") == 0) {
                const size_t end = html.find("-->", i + 4);
                if (end == std::string_view::npos) break;  // an unclosed comment hides the rest
                i = end + 3;
                continue;
            }
            const char next = i + 1 < html.size() ? html[i + 1] : '\0';
            const bool tagStart = std::isalpha(static_cast<unsigned char>(next)) || next == '/' || next == '!' ||
                                  next == '?';
            // A '<' that starts no tag is text, as in "1 < 2" or "<3", and text() escapes it.
            if (!tagStart) {
                pending += c;
                ++i;
                continue;
            }
            const size_t end = tagEnd(html, i);
            if (end == std::string_view::npos) break;  // an unterminated tag: the rest is not shown
            const Tag t = readTag(html.substr(i + 1, end - i - 1));
            i = end + 1;
            // Declarations, processing instructions and nameless tags vanish without a flush, so
            // the text on both sides simply joins.
            if (next == '!' || next == '?' || t.name.empty()) continue;
            flush();
            if (!t.closing && dropsContent(t.name)) {
                // A self-closed tag has no content; looking for its end tag could swallow the rest
                // of the reply.
                const bool selfClosed = html[end - 1] == '/';
                if (selfClosed) continue;
                i = skipContent(html, i, t.name);
                if (i == std::string_view::npos) break;
                continue;
            }
            writeTag(w, t);
            continue;
        }
        // Decoded characters go straight to pending and are not scanned again, so &lt;b&gt; shows
        // as the text <b> and never becomes a tag.
        if (c == '&' && decodeEntity(html, i, pending)) continue;
        if (c == '\r') {
            pending += '\n';
            // CR LF counts as one line break, and so does a lone CR.
            i += i + 1 < html.size() && html[i + 1] == '\n' ? 2 : 1;
            continue;
        }
        pending += c;
        ++i;
    }
    // Also reached from the breaks above, so text before an unclosed comment or tag is still
    // shown.
    flush();
    // Comes before finish() because closing a link can still write its address.
    w.closeLinks();
    return w.finish();
}
