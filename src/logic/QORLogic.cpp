// Wire-protocol half of QORLogic: frame fields, fixed-width fields and reply parsing.
#include "logic/QORLogic.h"

#include <algorithm>
#include <limits>

#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/crypto/Md5.h"

namespace {

// Records of a group that lie wholly beyond the end of the reply are still made (with empty fields),
// but no more than this many, so that a corrupt count cannot exhaust memory.
constexpr int64_t kMaxRecordsBeyondEnd = 1024;
// Widths above this are treated as this (no reply comes near it).
constexpr int64_t kMaxWidth = 1'000'000'000;

// Tests ASCII white space only, so it does not depend on the locale and accepts bytes above 0x7F
// without trouble.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Length in bytes and in UTF-16 units of the character starting at pos. Malformed sequences are one
// byte, one unit.
void decodeAt(std::string_view s, size_t pos, size_t& bytes, int& units) {
    const auto b = static_cast<unsigned char>(s[pos]);
    bytes = 1;
    units = 1;
    size_t len = 1;
    if (b < 0x80) return;
    // 0xC0, 0xC1 and bytes above 0xF4 start no valid UTF-8 character, and a stray continuation
    // byte falls through to the one-byte result as well.
    if (b >= 0xC2 && b <= 0xDF) len = 2;
    else if (b >= 0xE0 && b <= 0xEF) len = 3;
    else if (b >= 0xF0 && b <= 0xF4) len = 4;
    else return;
    // A character cut off by the end of the text counts as a single byte, which also keeps the
    // loop below inside the text.
    if (pos + len > s.size()) return;
    for (size_t k = 1; k < len; ++k) {
        if ((static_cast<unsigned char>(s[pos + k]) & 0xC0) != 0x80) return;
    }
    bytes = len;
    // Characters of four bytes lie above U+FFFF and take a surrogate pair in UTF-16, hence two
    // units; shorter ones take one.
    units = len == 4 ? 2 : 1;
}

bool allAscii(std::string_view s) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// Reads a reply from the front, a given number of characters at a time.
class Cursor {
public:
    // One scan up front lets pure ASCII replies skip decoding, as bytes and units are then the
    // same. The cursor only views the text, which must outlive it and the pieces it returns.
    explicit Cursor(std::string_view text) : text_(text), ascii_(allAscii(text)) {}

    // Returns less than asked for, down to an empty view, when the text runs out. A character is
    // not split: take(1) in front of a four-byte character returns all four bytes.
    std::string_view take(int64_t units) {
        const size_t begin = pos_;
        pos_ = advance(pos_, units);
        return text_.substr(begin, pos_ - begin);
    }
    std::string_view rest() const { return text_.substr(pos_); }
    bool atEnd() const { return pos_ >= text_.size(); }
    int64_t restUnits() const {
        return ascii_ ? static_cast<int64_t>(text_.size() - pos_) : QORLogic::textLength(rest());
    }

private:
    size_t advance(size_t pos, int64_t units) const {
        if (units <= 0) return pos;
        // The limit to the text's size keeps pos_ valid for substr(), which would throw on a start
        // beyond the end.
        if (ascii_) return std::min(text_.size(), pos + static_cast<size_t>(units));
        while (units > 0 && pos < text_.size()) {
            size_t bytes;
            int u;
            decodeAt(text_, pos, bytes, u);
            pos += bytes;
            units -= u;
        }
        return pos;
    }

    std::string_view text_;
    bool ascii_;
    size_t pos_ = 0;
};

// A width as written in a layout: leading white space, an optional sign, decimal digits; none when the
// item has no digits.
std::optional<int64_t> parseWidth(std::string_view item) {
    // Parsing stops at the first character that is no digit, so " 12x" gives 12 while "x" gives
    // none.
    size_t i = 0;
    while (i < item.size() && isSpace(item[i])) ++i;
    bool negative = false;
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) negative = item[i++] == '-';
    int64_t value = 0;
    bool any = false;
    for (; i < item.size() && item[i] >= '0' && item[i] <= '9'; ++i) {
        any = true;
        // Limiting at every digit keeps the product far from overflow, however long the digit
        // string is.
        value = std::min(kMaxWidth, value * 10 + (item[i] - '0'));
    }
    if (!any) return std::nullopt;
    return negative ? -value : value;
}

// A decimal count: surrounding white space allowed, empty text is 0; anything else is not a number.
std::optional<int64_t> parseDecimalCount(std::string_view text) {
    // Stricter than parseWidth(): " 12 " gives 12, but "12x" and a lone sign give none. Values are
    // held to the largest int32.
    size_t b = 0, e = text.size();
    while (b < e && isSpace(text[b])) ++b;
    while (e > b && isSpace(text[e - 1])) --e;
    text = text.substr(b, e - b);
    if (text.empty()) return 0;
    size_t i = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = std::min<int64_t>(std::numeric_limits<int32_t>::max(), value * 10 + (text[i] - '0'));
    }
    return negative ? -value : value;
}

// Always gives one item more than there are separators, so an empty text gives one empty item. The
// items are views into text.
std::vector<std::string_view> splitAt(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t p = text.find(sep, start);
        out.push_back(text.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos) break;
        start = p + 1;
    }
    return out;
}

// The layout of one repeated record, from dotted items such as widths "2.4" and names "id.name".
// The names are views, so the layout must not outlive the text they came from.
struct GroupLayout {
    std::vector<int64_t> widths;  // non-numbers and negatives as 0
    std::vector<std::string_view> names;
    int64_t recordWidth = 0;
};

GroupLayout groupLayout(std::string_view widthItem, std::string_view nameItem) {
    GroupLayout g;
    for (std::string_view w : splitAt(widthItem, '.')) {
        // An unreadable width still takes its place as 0, since widths and names are matched by
        // index: "2.x.4" gives 2, 0 and 4, with a record width of 6.
        const int64_t v = std::max<int64_t>(0, parseWidth(w).value_or(0));
        g.widths.push_back(v);
        g.recordWidth = std::min(kMaxWidth, g.recordWidth + v);
    }
    g.names = splitAt(nameItem, '.');
    return g;
}

// Cuts one record of a group from the cursor: field j gets width j (a name without a width gets empty
// text; a width without a name is skipped over).
FieldMap cutRecord(Cursor& cursor, const std::vector<int64_t>& widths, const std::vector<std::string_view>& names) {
    FieldMap record;
    record.reserve(names.size());
    // Runs over the longer list, so that characters of unnamed fields are still consumed and the
    // next record starts at the right place.
    const size_t n = std::max(widths.size(), names.size());
    for (size_t j = 0; j < n; ++j) {
        std::string_view value = j < widths.size() ? cursor.take(widths[j]) : std::string_view{};
        if (j < names.size()) record.set(names[j], FieldValue(std::string(value)));
    }
    return record;
}

}  // namespace

// ---- frame fields ----

std::string QORLogic::timeStampFor(int64_t unixSeconds) {
    // The mask keeps 28 bits, so the first of the eight hex digits is always 0 and can give way to
    // the letter without losing anything: 0x12345678 becomes "02345678" and then "W2345678".
    std::string hex = convertDecToHex(static_cast<int32_t>(static_cast<uint32_t>(unixSeconds & 0x0FFFFFFF)), 8);
    hex[0] = 'W';
    return hex;
}

std::string QORLogic::getTimeStampByHex() { return timeStampFor(qor::EventLoop::main().clock().unixSeconds()); }

// Keeps the last three characters of the MD5 hex digest of time stamp and key, joined in that
// order; the other order would give a different result.
std::string QORLogic::createHash(const std::string& timeStamp, const std::string& key) {
    const std::string digest = convertStringToHash(timeStamp + key);
    return digest.size() >= 3 ? digest.substr(digest.size() - 3) : std::string("000");
}

std::string QORLogic::convertStringToHash(const std::string& text) { return qor::Md5::hexDigest(text); }

// Digits come out lowest first and are reversed at the end. The width is a minimum, so longer
// numbers are not cut: 255 at width 4 gives "00FF". Negative values appear as their 32-bit
// pattern, -1 as "FFFFFFFF".
std::string QORLogic::convertDecToHex(int32_t value, int width) {
    static const char* digits = "0123456789ABCDEF";
    auto v = static_cast<uint32_t>(value);
    std::string out;
    // The body runs at least once, so that 0 gives a digit even when the width is 0.
    do {
        out.push_back(digits[v & 0xF]);
        v >>= 4;
    } while (v != 0);
    while (static_cast<int>(out.size()) < width) out.push_back('0');
    std::reverse(out.begin(), out.end());
    return out;
}

// Reads up to the first character that is no hex digit: "0x1F" gives 31, "1G" gives 1, and a text
// without digits gives 0.
int32_t QORLogic::convertHexToDec(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) i += 2;
    int64_t value = 0;
    // One above the largest int32, so that the lowest negative value can still be reached.
    // Positive results are limited again at the end, so "FFFFFFFF" gives 2147483647 and not -1.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        value = std::min(kLimit, value * 16 + d);
    }
    if (negative) return static_cast<int32_t>(-value);
    return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

std::string QORLogic::createWhiteSpace(int count) { return count > 0 ? std::string(count, ' ') : std::string(); }

std::string QORLogic::createZero(int count) { return count > 0 ? std::string(count, '0') : std::string(); }

// Pads on the right, counting UTF-16 units and not bytes. A text already at or over the width
// comes back whole, because a count of zero or less adds no spaces.
std::string QORLogic::addString(const std::string& text, int width) {
    return text + createWhiteSpace(width - textLength(text));
}

std::string QORLogic::fillStringByWhiteSpace(const std::string& text, int width) { return addString(text, width); }

std::string QORLogic::removeWhiteSpace(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && isSpace(text[b])) ++b;
    while (e > b && isSpace(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

std::string QORLogic::removeWhiteSpace(const Text& text) {
    return text ? removeWhiteSpace(std::string_view(*text)) : std::string();
}

// True when the name contains a dot, which is how convertStringToObject() recognises a repeated
// group.
bool QORLogic::checkNotVariable(std::string_view name) { return name.find('.') != std::string_view::npos; }

bool QORLogic::checkNotNumber(std::string_view text) { return checkNotVariable(text); }

// Matches the mark anywhere in the text, not only at the front.
bool QORLogic::isXML(std::string_view text) { return text.find("?xml") != std::string_view::npos; }

// Goes through a number and back: "007" gives "7" and "-05" gives "-5". Empty text and text that
// is no number both give "0".
std::string QORLogic::removeZeroNumber(std::string_view text) {
    const std::optional<int64_t> v = parseDecimalCount(text);
    return std::to_string(v.value_or(0));
}

std::vector<std::string> QORLogic::splitStringByArray(std::string_view text, const std::vector<std::string>& widths) {
    Cursor cursor(text);
    std::vector<std::string> out;
    // Four leading fields of fixed width come first, 16 characters in all, so the caller's first
    // width applies from the 17th character and its value is at index 4 of the result.
    for (int64_t w : {3, 8, 4, 1}) out.emplace_back(cursor.take(w));
    for (const std::string& w : widths) out.emplace_back(cursor.take(parseWidth(w).value_or(0)));
    return out;
}

// Uses the same decoding as Cursor, so lengths measured here agree with the widths used to cut
// replies.
int QORLogic::textLength(std::string_view text) {
    int64_t units = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t bytes;
        int u;
        decodeAt(text, pos, bytes, u);
        pos += bytes;
        units += u;
    }
    return static_cast<int>(std::min<int64_t>(units, std::numeric_limits<int>::max()));
}

// ---- replies ----

FieldMap QORLogic::convertStringToObject(std::string_view reply, const std::vector<std::string>& widths,
                                         const std::vector<std::string>& names, bool hexCounts) {
    // Widths drive the loop, and names beyond them are ignored. With widths "3", "2", "2.4" and
    // names "status", "count", "id.name", the reply "0000201abcd02efgh" gives status "000" and,
    // under count, a list of two records: "01" with "abcd" and "02" with "efgh".
    FieldMap map;
    map.reserve(names.size());
    Cursor cursor(reply);
    for (size_t i = 0; i < widths.size(); ++i) {
        const std::string_view name = i < names.size() ? std::string_view(names[i]) : std::string_view{};
        const std::optional<int64_t> width = parseWidth(widths[i]);

        // This width marks a field that takes all the remaining text. The cursor does not move, so
        // a later field would start at the same place.
        if (width == 1000) {
            if (i < names.size()) map.set(name, FieldValue(std::string(cursor.rest())));
            continue;
        }
        if (checkNotVariable(name)) {
            const GroupLayout group = groupLayout(widths[i], name);
            // A group's record count is the text of the field just before it. As the first item of
            // a layout, a group has no count and stores nothing.
            const std::string_view countName = i > 0 && i - 1 < names.size() ? std::string_view(names[i - 1])
                                                                             : std::string_view{};
            const std::string* countText = map.text(countName);
            const std::string_view count = countText ? std::string_view(*countText) : std::string_view{};
            // The same digits mean different counts: "10" is 16 records in hex and 10 in decimal.
            // A missing count gives 0.
            int64_t n = hexCounts ? convertHexToDec(count) : parseDecimalCount(count).value_or(0);
            if (n > kMaxRecordsBeyondEnd) {
                const int64_t fit =
                    group.recordWidth > 0 ? (cursor.restUnits() + group.recordWidth - 1) / group.recordWidth : 0;
                if (n > fit + kMaxRecordsBeyondEnd) {
                    qor::logWarn("QORLogic: the count '", countName, "' asks for ", n,
                                 " records but the reply holds ", fit, "; the list is cut short (check the reply "
                                 "layout of this request)");
                    n = fit + kMaxRecordsBeyondEnd;
                }
            }
            FieldList records;
            if (n > 0) {
                records.reserve(static_cast<size_t>(n));
                for (int64_t k = 0; k < n; ++k) records.push_back(cutRecord(cursor, group.widths, group.names));
            }
            // The list replaces the count's text under the same name, so readers take the number
            // from the list's size. This has to come after the last use of count, which views the
            // replaced text.
            if (i > 0) map.set(countName, FieldValue(std::move(records)));
            continue;
        }
        // A missing, zero or negative width gives empty text and leaves the cursor in place. A
        // field without a name is still consumed, to keep the following ones aligned.
        std::string_view value = width && *width > 0 ? cursor.take(*width) : std::string_view{};
        if (i < names.size()) map.set(name, FieldValue(std::string(value)));
    }
    return map;
}

// Cuts a single flat record by the rules of a group's record: a dot in a name or a width of 1000
// has no special meaning here.
FieldMap QORLogic::convertStringToObjectSmall(std::string_view record, const std::vector<std::string>& widths,
                                              const std::vector<std::string>& names) {
    std::vector<int64_t> w;
    w.reserve(widths.size());
    for (const std::string& item : widths) w.push_back(std::max<int64_t>(0, parseWidth(item).value_or(0)));
    std::vector<std::string_view> n(names.begin(), names.end());
    Cursor cursor(record);
    return cutRecord(cursor, w, n);
}

void QORLogic::convertDynamicToStaticObject(const FieldMap& map, Record& record) { record.copyFrom(map); }
