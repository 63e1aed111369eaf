/*
 * Turns the two comma-separated lists of an entry into items and writes replies from them.
 * fromEntry hands its texts to fromLists, which pairs widths with names and records in valid_
 * whether they matched; build does not consult that flag. build walks the items once, appending to
 * one string, and takes a group's rows from under the name of the item just before it. The message
 * length is put in last, because it counts the text that follows it.
 */
#include "standin/WireLayout.h"

#include <cctype>
#include <sstream>

#include "standin/WireText.h"

namespace standin {

namespace {
// An empty text gives no items and a separator at the very end adds none, but an empty item in the
// middle is kept: "3, ,4" gives "3", "" and "4", so positions in the two lists stay aligned.
std::vector<std::string> splitTrimmed(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, sep)) {
        size_t b = 0, e = item.size();
        while (b < e && std::isspace(static_cast<unsigned char>(item[b]))) ++b;
        while (e > b && std::isspace(static_cast<unsigned char>(item[e - 1]))) --e;
        out.push_back(item.substr(b, e - b));
    }
    return out;
}

// An empty text or one with a non-digit gives 0. The cap is applied at every digit, so a long run
// of digits cannot overflow. build also reads the request's command id with it.
int64_t toWidth(const std::string& s) {
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return 0;
        v = std::min<int64_t>(v * 10 + (c - '0'), 1'000'000'000);
    }
    return v;
}
}  // namespace

WireLayout WireLayout::fromEntry(const pugi::xml_node& entry) {
    return fromLists(entry.child_value("lengthArray"), entry.child_value("varNameArray"));
}

WireLayout WireLayout::fromLists(const std::string& lengthArray, const std::string& varNameArray) {
    WireLayout layout;
    const auto widths = splitTrimmed(lengthArray, ',');
    const auto names = splitTrimmed(varNameArray, ',');
    layout.valid_ = !widths.empty() && widths.size() == names.size();
    // Lists of different lengths are still read as far as both reach, though the layout is already
    // marked invalid.
    for (size_t i = 0; i < widths.size() && i < names.size(); ++i) {
        Item item;
        // The dot in the name decides what is a group. A dotted width under a plain name, such as
        // "3.4" for "id", gives two widths for one name and makes the layout invalid.
        item.group = names[i].find('.') != std::string::npos;
        for (const std::string& w : splitTrimmed(widths[i], '.')) item.widths.push_back(toWidth(w));
        item.names = item.group ? splitTrimmed(names[i], '.') : std::vector<std::string>{names[i]};
        if (item.widths.size() != item.names.size() || (item.group && i == 0)) layout.valid_ = false;
        // build indexes widths by the position of a name, so both lists must be equally long; a
        // width that was missing becomes 0 and its field writes nothing.
        item.widths.resize(item.names.size(), 0);
        layout.items_.push_back(std::move(item));
    }
    return layout;
}

std::string WireLayout::build(const ReplyFields& fields, const std::string& requestCommandId, bool hexCounts) const {
    // A null pointer means the field was not set, which differs from one set to an empty text:
    // only the former gets a default.
    auto textOf = [&fields](const std::string& name) -> const std::string* {
        auto it = fields.text.find(name);
        return it == fields.text.end() ? nullptr : &it->second;
    };
    std::string out;
    size_t lengthAt = std::string::npos;  // where messLength goes, filled in at the end
    int64_t lengthWidth = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (item.group) {
            if (i == 0) continue;
            auto rows = fields.groups.find(items_[i - 1].names[0]);
            if (rows == fields.groups.end()) continue;
            for (const ReplyFields::Row& row : rows->second) {
                for (size_t j = 0; j < item.names.size(); ++j) {
                    auto v = row.find(item.names[j]);
                    out += WireText::fitRight(v == row.end() ? std::string_view{} : std::string_view(v->second),
                                              item.widths[j]);
                }
            }
            continue;
        }
        const std::string& name = item.names[0];
        const int64_t width = item.widths[0];
        const bool isCount = i + 1 < items_.size() && items_[i + 1].group;
        // A count set by the caller wins over the number of rows. Otherwise 12 rows in a width of
        // 2 give "0C", or "12" in decimal, and no rows give zeros.
        if (isCount && !textOf(name)) {
            auto rows = fields.groups.find(name);
            const size_t n = rows == fields.groups.end() ? 0 : rows->second.size();
            out += hexCounts ? WireText::hex(n, static_cast<int>(width))
                             : WireText::decimal(static_cast<int64_t>(n), static_cast<int>(width));
            continue;
        }
        const std::string* given = textOf(name);
        if (width == kRestOfText) {
            out += given ? *given : std::string();
            continue;
        }
        std::string value;
        if (given) {
            value = *given;
        } else if (name == "commandId") {
            // Request "0041" with a width of 4 is answered as "0042".
            value = WireText::decimal(toWidth(requestCommandId) + 1, static_cast<int>(width));
        } else if (name == "timeStamp") {
            value = WireText::timeStamp(WireText::nowUnixSeconds());
        } else if (name == "respond") {
            value = "0";
        } else if (name == "messLength") {
            // Only the place is noted and nothing is written yet, so everything from this offset
            // on is what the length has to count.
            lengthAt = out.size();
            lengthWidth = width;
            continue;
        }
        out += WireText::fitRight(value, width);
    }
    if (lengthAt != std::string::npos) {
        // The offset is in bytes but the count is in characters, and the field itself is not
        // included: 26 characters after it with a width of 4 insert "001A".
        const int64_t after = WireText::charLength(std::string_view(out).substr(lengthAt));
        out.insert(lengthAt, WireText::fitRight(WireText::hex(static_cast<uint64_t>(after), static_cast<int>(lengthWidth)),
                                                lengthWidth));
    }
    return out;
}

}  // namespace standin
