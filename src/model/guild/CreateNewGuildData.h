// CreateNewGuildData: the reply of the guild creation: the new guild's id. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class CreateNewGuildData : public BaseQORData {
  public:
    static constexpr const char* CREATE_NEW_GUILD_RESPOND = "createNewGuildRespond";

    Text realmGuildID{std::string()};

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<CreateNewGuildData>("realmGuildID", &CreateNewGuildData::realmGuildID),
            });
        return table;
    }
};
