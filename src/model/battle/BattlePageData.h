// BattlePageData: the reply of the battle page: the players offered as opponents, one field map per
// row in reply order, kept exactly as received. The rows' fields read by the page are realmPlayerID
// (realm id followed by character id), pCharName, level, classType, proPackInd and, for the
// thumbnail, helmTempID and bodyArmourTempID; the entry's layout gives the rest. numOfPlayer holds
// no list until a reply has been copied in. The model store holds one; the battle page drops it
// when it leaves. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class BattlePageData : public BaseQORData {
  public:
    static constexpr const char* GET_BATTLE_DATA_COMPLETE = "getBattleDataComplete";
    // ObjectDataEvents whose data is the picture lookup's parsed reply (FieldMapPtr).
    static constexpr const char* GET_BATTLE_PLAYER_ITEM_COMPLETE = "getBattlePlayerItemComplete";
    static constexpr const char* GET_BATTLE_PLAYER_BODYARMOUR_COMPLETE = "getBattlePlayerBodyAmourComplete";

    OptionalFieldList numOfPlayer;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::optionalFieldsField<BattlePageData>("numOfPlayer", &BattlePageData::numOfPlayer),
            });
        return table;
    }
};
