// WireLayout: the reply layout of one dataConfig entry as the stand-in reads it (widths and names,
// group items joined by "."), and the writer that turns reply fields into the fixed-width text.
// Immutable once read; safe from any thread.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace standin {

// The values of one reply: texts by field name, and the rows of each repeated group under the name of
// the count field that precedes the group.
struct ReplyFields {
    using Row = std::map<std::string, std::string>;
    std::map<std::string, std::string> text;
    std::map<std::string, std::vector<Row>> groups;

    ReplyFields& set(const std::string& name, std::string value) {
        text[name] = std::move(value);
        return *this;
    }
};

class WireLayout {
public:
    struct Item {
        // Plain field: one width and one name. Group: the widths and names of one record.
        std::vector<int64_t> widths;
        std::vector<std::string> names;
        bool group = false;
    };
    static constexpr int64_t kRestOfText = 1000;

    // From an entry element (children lengthArray and varNameArray).
    static WireLayout fromEntry(const pugi::xml_node& entry);
    // From the two lists as written in the document.
    static WireLayout fromLists(const std::string& lengthArray, const std::string& varNameArray);

    // The reply text: texts filled with blanks on the right (or cut) to their width, the width 1000
    // written whole; a count field holds the number of its group's rows in hex (or decimal) filled
    // with zeros; rows are written field by field. Missing fields are blanks. Head fields left out
    // of fields get defaults: commandId = requestCommandId + 1, timeStamp = now, respond = "0",
    // messLength = hex count of the characters after it.
    std::string build(const ReplyFields& fields, const std::string& requestCommandId, bool hexCounts = true) const;

    const std::vector<Item>& items() const { return items_; }
    bool valid() const { return valid_; }

private:
    std::vector<Item> items_;
    bool valid_ = false;
};

}  // namespace standin
