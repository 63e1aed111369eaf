/*
 * Checks battle reply records in three ways: against their entries in the start-up document, by
 * the number and starting state of their fields, and by how an incoming reply is copied in. Each
 * test builds its own records, because copying a reply changes the record it goes into. Fields are
 * reached by name through textField, which gives a null pointer for an unknown name and an empty
 * optional for a known field without a value.
 */
#include <gtest/gtest.h>

#include "RecordLayoutCheck.h"
#include "model/battle/AttackPlayerData.h"
#include "model/battle/BattlePageData.h"
#include "model/battle/CastPlayerData.h"
#include "model/battle/OtherPlayerProfileData.h"
#include "model/battle/SpecialAttackPlayerData.h"
#include "model/battle/SpecialDruidAttackPlayerData.h"
#include "model/battle/StealPlayerData.h"

TEST(BattleRecords, EveryRecordMatchesItsShippedLayout) {
    AttackPlayerData attack;
    CastPlayerData cast;
    SpecialAttackPlayerData special;
    StealPlayerData steal;
    SpecialDruidAttackPlayerData druid;
    OtherPlayerProfileData profile;
    BattlePageData page;
    layoutcheck::expectRecordMatchesLayout("attackPlayerData", attack);
    layoutcheck::expectRecordMatchesLayout("castPlayerData", cast);
    layoutcheck::expectRecordMatchesLayout("specialAttackPlayerData", special);
    layoutcheck::expectRecordMatchesLayout("stealPlayerData", steal);
    layoutcheck::expectRecordMatchesLayout("specialDruidAttackPlayerData", druid);
    layoutcheck::expectRecordMatchesLayout("otherPlayerProfileData", profile);
    // Rows under numOfPlayer must carry at least these names; the calls above pass no such list,
    // so a group there would be checked without any required row names.
    layoutcheck::expectRecordMatchesLayout("battlePageData", page,
                                           {{"numOfPlayer",
                                             {"realmPlayerID", "pCharName", "level", "classType",
                                              "proPackInd", "helmTempID", "bodyArmourTempID"}}});
}

TEST(BattleRecords, FieldCountsAndStartValuesFollowEachKind) {
    struct Case {
        const char* what;
        // Holds a reference, so the records have to be declared before the table and outlive it.
        const Record& record;
        size_t ownFields;  // beyond the four head fields
    };
    AttackPlayerData attack;
    CastPlayerData cast;
    SpecialAttackPlayerData special;
    StealPlayerData steal;
    SpecialDruidAttackPlayerData druid;
    OtherPlayerProfileData profile;
    const std::vector<Case> cases = {
        {"attack", attack, 16}, {"cast", cast, 16},  {"special", special, 16},
        {"steal", steal, 10},   {"druid", druid, 4}, {"profile", profile, 59},
    };
    for (const Case& c : cases) {
        // Counts include the head fields: attack has 4 + 16 = 20 descriptors and druid 4 + 4 = 8.
        EXPECT_EQ(c.record.fieldTable().descriptors().size(), 4 + c.ownFields) << c.what;
        for (const FieldDescriptor& field : c.record.fieldTable().descriptors()) {
            if (field.name == "respond") {
                EXPECT_FALSE(c.record.textField("respond")->has_value()) << c.what;
            }
        }
    }
    // A steal has no spirit mode and no damage; every field of an attack record starts as "".
    EXPECT_EQ(steal.textField("spiritMode"), nullptr);
    EXPECT_EQ(steal.textField("damgeInflicted"), nullptr);
    EXPECT_EQ(attack.spiritMode, "");
    EXPECT_EQ(attack.numKilleds, "");
    EXPECT_EQ(druid.currentHP, "");
    // Lookup by name is case-sensitive, so currentHp finds nothing although currentHP exists.
    EXPECT_EQ(druid.textField("currentHp"), nullptr) << "upper-case HP in the Druid's record";
    // The profile's values with allies and its gold hire value hold nothing before a reply.
    EXPECT_EQ(profile.honorPoints, "");
    for (const char* name :
         {"physicalAttackDerivedWithAllies", "magicalAttackDerivedWithAllies",
          "physicalDefenseDerivedWithAllies", "magicalDefenseDerivedWithAllies", "goldHireValue"}) {
        // These start without a value instead of as an empty string, and that decides whether
        // copyFrom trims them.
        EXPECT_FALSE(profile.textField(name)->has_value()) << name;
    }
}

TEST(BattleRecords, OneAttackRecordKindServesAllThreeAttacksWithTheirOwnNotifications) {
    // The three completion names differ, the fields are one set.
    const std::set<std::string> names = {AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE,
                                         CastPlayerData::GET_CAST_PLAYER_DATA_COMPLETE,
                                         SpecialAttackPlayerData::GET_SPECIAL_ATTACK_PLAYER_DATA_COMPLETE,
                                         StealPlayerData::GET_STEAL_PLAYER_DATA_COMPLETE};
    EXPECT_EQ(names.size(), 4u);
    AttackPlayerData attack;
    CastPlayerData cast;
    // Comparing addresses proves that both kinds use one and the same table, not two equal ones.
    EXPECT_EQ(&attack.fieldTable(), &cast.fieldTable());
    FieldMap reply;
    reply.set("damgeInflicted", std::string(" 42 "));
    reply.set("goldCurrent", std::string("0100"));
    cast.copyFrom(reply);
    // The field started as "", so " 42 " is trimmed to "42"; gold stays text, which keeps the
    // leading zero of "0100".
    EXPECT_EQ(cast.damgeInflicted, "42");
    EXPECT_EQ(cast.goldCurrent, "0100");
}
