// DeclareWarData: the reply of a war declaration. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class DeclareWarData : public BaseQORData {
  public:
    static constexpr const char* DECLARE_WAR_RESPOND = "declareWarRespond";

    Text realmPlayerID;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<DeclareWarData>("realmPlayerID", &DeclareWarData::realmPlayerID),
            });
        return table;
    }
};
