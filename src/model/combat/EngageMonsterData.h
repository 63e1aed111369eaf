// EngageMonsterData: the reply of the engage request; serverIP is the combat server of the fight.
// Further fields of the reply are added with the feature that reads them. Main thread only.
#pragma once
#include <optional>
#include <string>

#include "model/BaseQORData.h"
#include "model/combat/CombatHost.h"

class EngageMonsterData : public BaseQORData {
  public:
    static constexpr const char* GET_DATA_COMPLETE = "getDataComplete";

    Text serverIP = std::string();

    // serverIP when it is a bare host[:port]; none (after a log line naming this reply) otherwise.
    std::optional<std::string> combatHost() const {
        return CombatHost::check(serverIP.value_or(std::string()), "engageMonsterData.serverIP");
    }

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<EngageMonsterData>("serverIP", &EngageMonsterData::serverIP),
            });
        return table;
    }
};
