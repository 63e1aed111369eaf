// DropAllyData: the reply of a drop: the reply code, the gold and the remaining ally rows. Text
// fields start as the empty text (so a copy trims them), arrays absent. The model store holds one;
// a code of "L" or "H" forces the logout. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class DropAllyData : public BaseQORData {
  public:
    Text gold = std::string();
    OptionalFieldList numAllies;  // absent until a reply carries the group

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<DropAllyData>("gold", &DropAllyData::gold),
                ::optionalFieldsField<DropAllyData>("numAllies", &DropAllyData::numAllies),
            });
        return table;
    }
};
