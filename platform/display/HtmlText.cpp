/*
 * Turns markup into plain text with formatted runs in one forward pass, and escapes plain text for
 * the way back. parse gathers characters and decoded entities in a pending string and hands it to
 * the Builder before acting on a tag, so that text gets the format in force when it was read. The
 * Builder keeps a stack of complete formats: an opening tag pushes a merged one, and a closing tag
 * returns to the one below. Malformed input raises no error; what isn't understood is either
 * skipped or kept as text.
 */
#include "platform/display/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "platform/display/Utf8.h"

namespace qor {

namespace {

// Counts the base format too, so at most 63 tags can be open at once.
constexpr size_t kMaxDepth = 64;
constexpr double kMinSize = 1;
constexpr double kMaxSize = 200;

std::string lower(std::string_view s) {
    std::string r(s);
    // std::tolower is undefined for negative values, which a plain char can hold for UTF-8 bytes,
    // hence the cast.
    for (auto& c : r) c = char(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

bool decodeEntity(std::string_view s, size_t& i, std::string& out);

// An attribute value with its entities decoded.
std::string decodeValue(std::string_view raw) {
    std::string out;
    for (size_t i = 0; i < raw.size();) {
        if (raw[i] == '&' && decodeEntity(raw, i, out)) continue;
        out += raw[i++];
    }
    return out;
}

struct Tag {
    std::string name;
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attrs;
};

// Takes what stands between "<" and ">". The name ends at a space or "/", so "br/" gives the name
// "br"; the "/" that remains is then read as a key and dropped. Names and keys are lowered, values
// keep their case. An attribute without "=" gets an empty value, and a missing closing quote lets
// the value run to the end of the tag.
Tag readTag(std::string_view body) {
    Tag t;
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    };
    skipSpace();
    if (i < body.size() && body[i] == '/') t.closing = true, ++i;
    size_t start = i;
    while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '/') ++i;
    t.name = lower(body.substr(start, i - start));
    while (i < body.size()) {
        skipSpace();
        start = i;
        while (i < body.size() && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        std::string key = lower(body.substr(start, i - start));
        skipSpace();
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            skipSpace();
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                char q = body[i++];
                start = i;
                while (i < body.size() && body[i] != q) ++i;
                value = decodeValue(body.substr(start, i - start));
                if (i < body.size()) ++i;
            } else {
                start = i;
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
                value = decodeValue(body.substr(start, i - start));
            }
        }
        if (!key.empty() && key != "/") t.attrs.emplace_back(std::move(key), std::move(value));
        if (start == i && key.empty()) ++i;  // always make progress
    }
    return t;
}

// Accepts "#FF8000", "0xFF8000" and "FF8000" alike. The prefixes have to be removed by hand
// because std::from_chars doesn't take them. At most six digits are read, so "#FF8000AA" also
// gives 0xFF8000, while a word such as "red" has no leading hex digit and gives nothing.
std::optional<uint32_t> parseColor(std::string_view v) {
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
    if (v.starts_with("#"))
        v.remove_prefix(1);
    else if (v.starts_with("0x") || v.starts_with("0X"))
        v.remove_prefix(2);
    uint32_t c = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + std::min<size_t>(v.size(), 6), c, 16);
    if (ec != std::errc() || p == v.data()) return std::nullopt;
    return c & 0xFFFFFF;
}

std::optional<double> parseSize(std::string_view v) {
    // strtod needs a terminated string, which a view doesn't promise, hence the copy.
    std::string s(v);
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // strtod reads "nan" as a number, and clamp would pass it on, so it is refused here. Trailing
    // text is ignored: "12px" gives 12, "500" is held to 200 and "-3" to 1.
    if (end == s.c_str() || !(d == d)) return std::nullopt;
    return std::clamp(d, kMinSize, kMaxSize);
}

// Decodes one entity at s[i] == '&'; returns false (and leaves i) when it is not one.
bool decodeEntity(std::string_view s, size_t& i, std::string& out) {
    size_t semi = s.find(';', i);
    // Allows up to nine characters between "&" and ";", so an ordinary "&" with a semicolon much
    // later in the text isn't taken for an entity.
    if (semi == std::string_view::npos || semi - i > 10) return false;
    std::string_view name = s.substr(i + 1, semi - i - 1);
    static const std::pair<std::string_view, std::string_view> named[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
    for (auto& [n, v] : named) {
        if (name == n) {
            out += v;
            i = semi + 1;
            return true;
        }
    }
    if (name.size() >= 2 && name[0] == '#') {
        uint32_t cp = 0;
        bool hex = name[1] == 'x' || name[1] == 'X';
        std::string_view digits = name.substr(hex ? 2 : 1);
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
        // All the digits must be used: "&#65;" gives "A", but "&#65z;" is refused and shows up as
        // typed.
        if (ec != std::errc() || p != digits.data() + digits.size() || digits.empty()) return false;
        // A NUL character is replaced, so that none gets into the text through a numeric entity.
        if (cp == 0) cp = 0xFFFD;
        utf8::append(out, cp);
        // Moving past the semicolon means the decoded text isn't scanned again: "&amp;lt;" becomes
        // "&lt;" and not "<".
        i = semi + 1;
        return true;
    }
    return false;
}

// Collects the text and its runs. The bottom entry of stack_ is the base format and is never
// removed, so current always has an entry to return. Each entry holds the full merged format,
// which is why closing a tag needs no undoing of single fields.
class Builder {
  public:
    explicit Builder(const TextFormat& base) { stack_.push_back({"", base}); }

    void text(std::string_view s) {
        if (s.empty()) return;
        // Taken before the append, because sanitize may change the number of bytes and the run
        // must cover what was really stored.
        size_t begin = out_.text.size();
        out_.text += utf8::sanitize(s);
        addRun(begin);
    }
    void newline() { text("\n"); }
    void open(const std::string& name, const TextFormat& change) {
        if (stack_.size() >= kMaxDepth) return;  // deeper nesting keeps the outer format
        stack_.push_back({name, stack_.back().second.merged(change)});
    }
    void close(const std::string& name) {
        // Searches from the innermost tag outwards and stops above the base entry. Tags left open
        // inside the closed one go with it: after "<b><i>x</b>" both are closed, and a later
        // "</i>" finds no match and does nothing.
        for (size_t k = stack_.size(); k-- > 1;) {
            if (stack_[k].first == name) {
                stack_.resize(k);
                return;
            }
        }
    }
    const TextFormat& current() const { return stack_.back().second; }
    bool endsWithNewline() const { return out_.text.empty() || out_.text.back() == '\n'; }
    StyledText finish() { return std::move(out_); }

  private:
    void addRun(size_t begin) {
        const TextFormat& f = current();
        // Text that continues in the same format extends the last run: "ab<i></i>cd" gives one run
        // from 0 to 4, while "ab<b>cd</b>" gives 0 to 2 and 2 to 4.
        if (!out_.runs.empty() && out_.runs.back().format == f && out_.runs.back().end == begin) {
            out_.runs.back().end = out_.text.size();
        } else {
            out_.runs.push_back({begin, out_.text.size(), f});
        }
    }
    StyledText out_;
    std::vector<std::pair<std::string, TextFormat>> stack_;
};

}  // namespace

StyledText HtmlText::parse(std::string_view html, const TextFormat& base) {
    Builder b(base);
    std::string pending;
    auto flush = [&] {
        b.text(pending);
        pending.clear();
    };
    size_t i = 0;
    while (i < html.size()) {
        char c = html[i];
        if (c == '<') {
            size_t close = html.find('>', i + 1);
            if (close == std::string_view::npos) {
                pending += html.substr(i);  // a stray "<": shown as text
                break;
            }
            std::string_view body = html.substr(i + 1, close - i - 1);
            i = close + 1;
            if (body.starts_with("!") || body.starts_with("?")) continue;  // comments, declarations
            Tag t = readTag(body);
            // Has to come before the tag is handled: the pending text belongs to the old format,
            // and the check for a trailing newline below looks only at text the Builder already
            // has.
            flush();
            if (t.name == "br") {
                b.newline();
            } else if (t.name == "p") {
                if (t.closing) {
                    b.close("p");
                } else {
                    // A paragraph breaks the line only when there is text before it that doesn't
                    // end in a newline, so "<p>a</p><p>b</p>" gives "a\nb" without an empty first
                    // line. The newline is added before the paragraph opens and so carries the
                    // outer format.
                    if (!b.endsWithNewline()) b.newline();
                    TextFormat f;
                    for (auto& [k, v] : t.attrs) {
                        if (k != "align") continue;
                        std::string a = lower(v);
                        // An align value other than "center" or "right" counts as left. Without
                        // the attribute, align stays unset in the change passed to open.
                        f.align = a == "center"  ? TextAlign::Center
                                  : a == "right" ? TextAlign::Right
                                                 : TextAlign::Left;
                    }
                    b.open("p", f);
                }
            } else if (t.name == "a") {
                if (t.closing) {
                    b.close("a");
                    continue;
                }
                TextFormat f;
                f.url = std::string();
                for (auto& [k, v] : t.attrs)
                    if (k == "href") f.url = v;
                b.open("a", f);
            } else if (t.name == "b" || t.name == "i" || t.name == "u" || t.name == "font") {
                if (t.closing) {
                    b.close(t.name);
                    continue;
                }
                TextFormat f;
                if (t.name == "b") f.bold = true;
                if (t.name == "i") f.italic = true;
                if (t.name == "u") f.underline = true;
                if (t.name == "font") {
                    // A repeated attribute overrides the earlier one, but a size or colour that
                    // can't be read leaves the field as it was.
                    for (auto& [k, v] : t.attrs) {
                        if (k == "face" && !v.empty()) f.font = v;
                        if (k == "size") {
                            if (auto s = parseSize(v)) f.size = s;
                        }
                        if (k == "color") {
                            if (auto col = parseColor(v)) f.color = col;
                        }
                    }
                }
                b.open(t.name, f);
            }
            // Every other tag is ignored; its text still shows.
            continue;
        }
        if (c == '&') {
            // On success i already points past the entity. Otherwise the "&" falls through and is
            // kept as an ordinary character.
            if (decodeEntity(html, i, pending)) continue;
        }
        // Brings line ends to the single "\n" that separates paragraphs: "\r\n" and a lone "\r"
        // each give one.
        if (c == '\r') {
            pending += '\n';
            if (i + 1 < html.size() && html[i + 1] == '\n') ++i;
            ++i;
            continue;
        }
        pending += c;
        ++i;
    }
    // Text after the last tag is still pending here, as is the rest of the input after an unclosed
    // "<".
    flush();
    return b.finish();
}

// Looks at each input character once, so the "&" of an added entity isn't escaped again: "a<b & c"
// becomes "a&lt;b &amp; c", which parse turns back into the same text.
std::string HtmlText::escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

std::string HtmlText::escapeAttribute(std::string_view text) {
    std::string out;
    // The quotes are replaced after escape has run; the other way round, the "&" of "&quot;" would
    // itself be escaped. Escaping ">" matters inside quotes too, because parse ends a tag at the
    // first ">" wherever it stands.
    for (char c : escape(text)) {
        if (c == '"')
            out += "&quot;";
        else if (c == '\'')
            out += "&apos;";
        else
            out += c;
    }
    return out;
}

}  // namespace qor
