// HireAllyData: the reply of a hire: the character's gold after it, and the reply's item and ally
// rows. Text fields start as the empty text (so a copy trims them), arrays absent. The model store
// holds one; a code of "L" or "H" forces the logout. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class HireAllyData : public BaseQORData {
  public:
    Text gold = std::string();
    OptionalFieldList numDragonBall;  // absent until a reply carries the group
    OptionalFieldList numAllies;      // absent until a reply carries the group

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<HireAllyData>("gold", &HireAllyData::gold),
                ::optionalFieldsField<HireAllyData>("numDragonBall", &HireAllyData::numDragonBall),
                ::optionalFieldsField<HireAllyData>("numAllies", &HireAllyData::numAllies),
            });
        return table;
    }
};
