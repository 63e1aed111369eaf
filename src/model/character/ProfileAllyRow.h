// ProfileAllyRow: one ally row of the profile-and-inventory reply: the ally's player id (realm id
// and character id), level and class letter, trimmed. Main thread only.
#pragma once
#include "logic/Record.h"

class ProfileAllyRow : public Record {
public:
    Text allyId = std::string();
    Text allyLevel = std::string();
    Text allyClass = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table({
            ::textField<ProfileAllyRow>("allyId", &ProfileAllyRow::allyId),
            ::textField<ProfileAllyRow>("allyLevel", &ProfileAllyRow::allyLevel),
            ::textField<ProfileAllyRow>("allyClass", &ProfileAllyRow::allyClass),
        });
        return table;
    }
};
