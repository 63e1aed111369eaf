// GetWarPlayerData: the reply of one side's fighters in a war: numParticipant, the rows
// {realmPlayerID, pCharName, classType, level, proPackIndicator} as they arrived.
// GET_REVIVE_OPPONENT_DATA_RESPOND is raised on the model store with the revive reply's field map. Main
// thread only.
#pragma once
#include "logic/FieldMap.h"
#include "model/BaseQORData.h"

class GetWarPlayerData : public BaseQORData {
  public:
    static constexpr const char* GET_WAR_PLAYER_DATA_ATTACKER = "A";
    static constexpr const char* GET_WAR_PLAYER_DATA_DEFENDER = "D";
    static constexpr const char* GET_WAR_PLAYER_DATA_RESPOND = "getWarPlayerDataRespond";
    static constexpr const char* GET_REVIVE_OPPONENT_DATA_RESPOND = "getReviveOpponentDataRespond";

    Text warID;
    Text realmGuildID;
    FieldList numParticipant;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<GetWarPlayerData>("warID", &GetWarPlayerData::warID),
                ::textField<GetWarPlayerData>("realmGuildID", &GetWarPlayerData::realmGuildID),
                ::fieldsField<GetWarPlayerData>("numParticipant", &GetWarPlayerData::numParticipant),
            });
        return table;
    }
};
