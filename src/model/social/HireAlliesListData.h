// HireAlliesListData: the reply of a page of hireable players: the rows under numPlayers
// (realPlayerId, pCharName, classAllowed, level, dragonBallValue, goldValue), kept exactly as the
// reply has them. Text fields start as the empty text (so a copy trims them), arrays absent. The
// model store holds one; a code of "L" or "H" forces the logout. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class HireAlliesListData : public BaseQORData {
  public:
    Text dragonBall = std::string();
    Text gold = std::string();
    OptionalFieldList numPlayers;  // absent until a reply carries the group

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<HireAlliesListData>("dragonBall", &HireAlliesListData::dragonBall),
                ::textField<HireAlliesListData>("gold", &HireAlliesListData::gold),
                ::optionalFieldsField<HireAlliesListData>("numPlayers", &HireAlliesListData::numPlayers),
            });
        return table;
    }
};
