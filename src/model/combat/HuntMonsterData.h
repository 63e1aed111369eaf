// HuntMonsterData: the reply of the hunt list: the current energy and the monster rows
// (monsterNumber, one field map per monster: MonsterTemplateId and combatId, kept as received).
// Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class HuntMonsterData : public BaseQORData {
public:
    static constexpr const char* GET_HUNT_COMPLETE = "getHuntComplete";

    Text currentEnergy = std::string();
    OptionalFieldList monsterNumber;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<HuntMonsterData>("currentEnergy", &HuntMonsterData::currentEnergy),
                ::optionalFieldsField<HuntMonsterData>("monsterNumber", &HuntMonsterData::monsterNumber),
            });
        return table;
    }
};
