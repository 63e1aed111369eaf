// MessageData: one wall message as the wall XML's msg element gives it: the text, its id, the
// poster's identity and name, the posting time (Unix seconds in decimal) and the unread flag as the
// server sends it. A missing attribute reads as "". Plain value; main thread only.
#pragma once
#include <memory>
#include <string>

#include "logic/FieldMap.h"

class MessageData {
  public:
    std::string value;
    std::string mID;
    std::string pID;
    std::string name;
    std::string date;
    std::string isNew;

    // From the attributes of a msg element (value, mID, pID, name, date, new).
    static MessageData fromAttributes(const FieldMap& attributes);
    // The same values under this class's field names, for the store's table of messages by id.
    std::shared_ptr<FieldMap> toFieldMap() const;
};
