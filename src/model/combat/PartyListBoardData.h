// PartyListBoardData: the reply of the party-list request: the open parties of one scope
// (numOfSession, one field map per party in reply order, kept exactly as received). The rows carry
// partyLeaderName, monsterTmpID, numParty, partyLeaderID and combatID. One instance lives in the
// model store while a party-list board is shown. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class PartyListBoardData : public BaseQORData {
public:
    static constexpr const char* GET_PARTY_LIST_DATA_COMPLETE = "getPartyListDataComplete";

    OptionalFieldList numOfSession;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::optionalFieldsField<PartyListBoardData>("numOfSession", &PartyListBoardData::numOfSession),
            });
        return table;
    }
};
