// GetArenaListData: the reply of the arena list: numOfSessions, one field map per open arena in
// reply order, kept exactly as received (combatId, leaderId, leaderName, partyClass "A" for all
// classes or a class letter, wagerDB, wagerCrystal, wagerGold, peopleNum). It holds no list until
// the first reply. The model store holds one, refilled by every list reply. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class GetArenaListData : public BaseQORData {
  public:
    OptionalFieldList numOfSessions;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::optionalFieldsField<GetArenaListData>("numOfSessions", &GetArenaListData::numOfSessions),
            });
        return table;
    }
};
