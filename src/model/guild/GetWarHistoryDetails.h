// GetWarHistoryDetails: the reply of one side's fighters in a past war: numParticipant, the rows
// {pCharName, kill, death, realmPlayerID} as they arrived. Main thread only.
#pragma once
#include "logic/FieldMap.h"
#include "model/BaseQORData.h"

class GetWarHistoryDetails : public BaseQORData {
  public:
    static constexpr const char* GET_WAR_PLAYER_DATA_ATTACKER = "A";
    static constexpr const char* GET_WAR_PLAYER_DATA_DEFENDER = "D";
    static constexpr const char* GET_WAR_HISTORY_DETAILS_RESPOND = "getWarHistoryDetailsRespond";

    Text warID;
    Text realmGuildID;
    FieldList numParticipant;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<GetWarHistoryDetails>("warID", &GetWarHistoryDetails::warID),
                ::textField<GetWarHistoryDetails>("realmGuildID", &GetWarHistoryDetails::realmGuildID),
                ::fieldsField<GetWarHistoryDetails>("numParticipant", &GetWarHistoryDetails::numParticipant),
            });
        return table;
    }
};
