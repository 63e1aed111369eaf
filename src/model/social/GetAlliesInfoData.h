// GetAlliesInfoData: the reply of an allies list (the own or another player's): the dragon balls
// and gold at the top, and the ally rows under numAllies (realPlayerId, pCharName, classAllowed,
// level, dragonBall, gold), kept exactly as the reply has them. Text fields start as the empty text
// (so a copy trims them), arrays absent. The model store holds one; a code of "L" or "H" forces the
// logout. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class GetAlliesInfoData : public BaseQORData {
  public:
    Text dragonBall = std::string();
    Text gold = std::string();
    OptionalFieldList numAllies;  // absent until a reply carries the group

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<GetAlliesInfoData>("dragonBall", &GetAlliesInfoData::dragonBall),
                ::textField<GetAlliesInfoData>("gold", &GetAlliesInfoData::gold),
                ::optionalFieldsField<GetAlliesInfoData>("numAllies", &GetAlliesInfoData::numAllies),
            });
        return table;
    }
};
