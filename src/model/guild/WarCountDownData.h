// WarCountDownData: the reply of the war count-down: the war, its phase and countDownSeconds, the
// seconds left in that phase as hexadecimal digits. It raises no event: the guild command hands it
// to the receiver of its count-down slot. Main thread only.
#pragma once
#include <cstdint>

#include "logic/QORLogic.h"
#include "model/BaseQORData.h"

class WarCountDownData : public BaseQORData {
  public:
    Text realmPlayerID;
    Text warID;
    Text warStatus;
    Text countDownSeconds;

    // countDownSeconds read in base 16 (0 when it holds no hexadecimal number).
    int32_t secondsLeft() const { return QORLogic::convertHexToDec(countDownSeconds.value_or("")); }

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<WarCountDownData>("realmPlayerID", &WarCountDownData::realmPlayerID),
                ::textField<WarCountDownData>("warID", &WarCountDownData::warID),
                ::textField<WarCountDownData>("warStatus", &WarCountDownData::warStatus),
                ::textField<WarCountDownData>("countDownSeconds", &WarCountDownData::countDownSeconds),
            });
        return table;
    }
};
