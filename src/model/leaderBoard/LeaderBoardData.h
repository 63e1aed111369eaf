// LeaderBoardData: the reply of the leaderboard: five lists of rows (warriors, druids, rogues, all
// players, guilds), one field map per row. Further fields of the reply are added with the feature
// that reads them. Main thread only.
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
                ::optionalFieldsField<LeaderBoardData>("numberOfRecordGuild", &LeaderBoardData::numberOfRecordGuild),
            });
        return table;
    }
};
