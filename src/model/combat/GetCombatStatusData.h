// GetCombatStatusData: the reply of every combat-server request (status, run, physical, magic and
// special attack, item use). payLoad takes the whole rest of the reply: the status document that
// CombatStatusPayload reads (copied untouched when it holds an XML declaration). The model store
// holds one instance per request kind, refilled by each reply. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class GetCombatStatusData : public BaseQORData {
  public:
    Text payLoad = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<GetCombatStatusData>("payLoad", &GetCombatStatusData::payLoad),
            });
        return table;
    }
};
