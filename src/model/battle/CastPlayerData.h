// CastPlayerData: the reply of a spell cast on another player: respond "0" when it hit, the
// caster's spirit mode, gold and experience after the action. Further fields of the reply are
// added with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class CastPlayerData : public BaseQORData {
public:
    static constexpr const char* GET_CAST_PLAYER_DATA_COMPLETE = "getCastPlayerDataComplete";

    Text spiritMode = std::string();
    Text goldCurrent = std::string();
    Text xpCurrent = std::string();
    Text hasLevel = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<CastPlayerData>("spiritMode", &CastPlayerData::spiritMode),
                ::textField<CastPlayerData>("goldCurrent", &CastPlayerData::goldCurrent),
                ::textField<CastPlayerData>("xpCurrent", &CastPlayerData::xpCurrent),
                ::textField<CastPlayerData>("hasLevel", &CastPlayerData::hasLevel),
            });
        return table;
    }
};
