// EngageMonsterData: the reply of the engage request; serverIP is the combat server of the fight.
// Further fields of the reply are added with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class EngageMonsterData : public BaseQORData {
public:
    static constexpr const char* GET_DATA_COMPLETE = "getDataComplete";

    Text serverIP = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<EngageMonsterData>("serverIP", &EngageMonsterData::serverIP),
            });
        return table;
    }
};
