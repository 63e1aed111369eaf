// RecoveryData: the reply of the recovery poll: current and maximum health and energy, the life
// status ("S" dead) and the count-down to the next recovery (secondToRecovery, hexadecimal
// seconds). Main thread only.
#pragma once
#include "model/BaseQORData.h"

class RecoveryData : public BaseQORData {
public:
    Text hpCurrent = std::string();
    Text hpDerived = std::string();
    Text energyCurrent = std::string();
    Text energyDerived = std::string();
    Text status = std::string();
    Text secondToRecovery = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<RecoveryData>("hpCurrent", &RecoveryData::hpCurrent),
                ::textField<RecoveryData>("hpDerived", &RecoveryData::hpDerived),
                ::textField<RecoveryData>("energyCurrent", &RecoveryData::energyCurrent),
                ::textField<RecoveryData>("energyDerived", &RecoveryData::energyDerived),
                ::textField<RecoveryData>("status", &RecoveryData::status),
                ::textField<RecoveryData>("secondToRecovery", &RecoveryData::secondToRecovery),
            });
        return table;
    }
};
