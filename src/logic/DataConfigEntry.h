// DataConfigEntry: one request entry of the start-up document's dataConfig section: the request
// link, the command id and the reply layout (widths and names, split at ","). A plain value copied
// out of the document. Main thread only.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "logic/FieldMap.h"

class DataConfigEntry {
public:
    // The entry named entryName below dataConfig. node may be the document, its root element <data>,
    // or the dataConfig element itself. A missing entry gives found() false and empty values (logged).
    static DataConfigEntry read(const pugi::xml_node& node, std::string_view entryName);

    bool found() const { return found_; }
    const std::string& name() const { return name_; }
    const std::string& requestLink() const { return requestLink_; }
    const std::string& commandId() const { return commandId_; }
    const std::vector<std::string>& lengthArray() const { return lengthArray_; }
    const std::vector<std::string>& varNameArray() const { return varNameArray_; }

    // The reply cut by this entry's layout (QORLogic::convertStringToObject).
    FieldMap parse(std::string_view reply, bool hexCounts = true) const;

    // text split at ",", each item without surrounding white space (an empty text gives no items).
    static std::vector<std::string> splitList(std::string_view text);

private:
    bool found_ = false;
    std::string name_;
    std::string requestLink_;
    std::string commandId_;
    std::vector<std::string> lengthArray_;
    std::vector<std::string> varNameArray_;
};
