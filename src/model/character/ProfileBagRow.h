// ProfileBagRow: one bag row of the profile-and-inventory reply: the item instance id (9 characters),
// its template id (5 characters) and the quantity (decimal), trimmed. Main thread only.
#pragma once
#include "logic/Record.h"

class ProfileBagRow : public Record {
public:
    Text itemId = std::string();
    Text itemTempId = std::string();
    Text itemQuantity = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table({
            ::textField<ProfileBagRow>("itemId", &ProfileBagRow::itemId),
            ::textField<ProfileBagRow>("itemTempId", &ProfileBagRow::itemTempId),
            ::textField<ProfileBagRow>("itemQuantity", &ProfileBagRow::itemQuantity),
        });
        return table;
    }
};
