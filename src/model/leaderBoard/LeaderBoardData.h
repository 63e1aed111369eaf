// LeaderBoardData: the reply of the leaderboard: five lists of rows, one field map per row in reply
// order, kept exactly as received; each holds no list until a reply has been copied in. The three
// class rankings and the fifth list (numOfRecordG, shown nowhere) hold player rows (ranking,
// realmPlayerID, playerName, playerLevel, attackValue); numberOfRecordGuild holds guild rows
// (ranking, realmGuildID, guildName, guildPoint, attackPower), which have no realmPlayerID.
// The model store holds one; the leaderboard drops it when it leaves. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class LeaderBoardData : public BaseQORData {
  public:
    OptionalFieldList numOfRecordW;
    OptionalFieldList numOfRecordD;
    OptionalFieldList numOfRecordR;
    OptionalFieldList numOfRecordG;
    OptionalFieldList numberOfRecordGuild;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::optionalFieldsField<LeaderBoardData>("numOfRecordW", &LeaderBoardData::numOfRecordW),
                ::optionalFieldsField<LeaderBoardData>("numOfRecordD", &LeaderBoardData::numOfRecordD),
                ::optionalFieldsField<LeaderBoardData>("numOfRecordR", &LeaderBoardData::numOfRecordR),
                ::optionalFieldsField<LeaderBoardData>("numOfRecordG", &LeaderBoardData::numOfRecordG),
                ::optionalFieldsField<LeaderBoardData>("numberOfRecordGuild",
                                                       &LeaderBoardData::numberOfRecordGuild),
            });
        return table;
    }
};
