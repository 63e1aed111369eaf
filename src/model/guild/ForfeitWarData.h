// ForfeitWarData: the reply of a war forfeit. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class ForfeitWarData : public BaseQORData {
  public:
    static constexpr const char* FORFEIT_WAR_DATA_COMPLETE = "forfeitWarDataComplete";

    // Starts as empty text, whereas the field of this name in DeclareWarData stays unset until
    // something is stored.
    Text realmPlayerID{std::string()};

    const FieldTable& fieldTable() const override {
        // Holds member pointers, so one table serves every record.
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<ForfeitWarData>("realmPlayerID", &ForfeitWarData::realmPlayerID),
            });
        return table;
    }
};
