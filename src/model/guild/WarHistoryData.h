// WarHistoryData: the reply of a guild's war history: numberofWar, the rows
// {attackerRealmguildID, attackerGuildName, opponentGuildName, warStatus, attackerKill, attackerGold,
// defenderKill, defenderGold, warID} as they arrived. The model store holds one, refilled in place. Main
// thread only.
#pragma once
#include "logic/FieldMap.h"
#include "model/BaseQORData.h"

class WarHistoryData : public BaseQORData {
  public:
    static constexpr const char* GET_WAR_HISTORY_COMPLETE = "getWarHistoryComplete";

    Text realPlayerID;
    Text realmGuildID;
    // The guild the request that filled the record asked for (set by the client, not a wire field).
    std::string askedGuildId;
    FieldList numberofWar;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<WarHistoryData>("realPlayerID", &WarHistoryData::realPlayerID),
                ::textField<WarHistoryData>("realmGuildID", &WarHistoryData::realmGuildID),
                ::fieldsField<WarHistoryData>("numberofWar", &WarHistoryData::numberofWar),
            });
        return table;
    }
};
