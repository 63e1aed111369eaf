// The profile reply of another player as the battle command cuts it into the model store's record:
// the fields with allies and the gold hire price hold no value before a reply, every field of a
// full reply lands trimmed, and a short reply empties what it lacks and is still announced.
#include <gtest/gtest.h>

#include "GameServerFixture.h"
#include "control/battle/BattleCommand.h"
#include "logic/QORLogic.h"
#include "model/battle/OtherPlayerProfileData.h"

namespace {

class OtherPlayerProfileReplyTest : public GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        command = std::make_unique<BattleCommand>();
        command->setPost(recorder());
    }
    void TearDown() override {
        command.reset();
        GameServerFixture::TearDown();
    }
    std::unique_ptr<BattleCommand> command;
};

TEST_F(OtherPlayerProfileReplyTest, AllyFieldsHoldNoValueUntilAReplyAndAShortReplyEmptiesThem) {
    record(OtherPlayerProfileData::GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE);
    auto profile = store().otherPlayerProfileData();
    using P = OtherPlayerProfileData;
    const std::vector<Text P::*> late = {&P::physicalAttackDerivedWithAllies, &P::magicalAttackDerivedWithAllies,
                                         &P::physicalDefenseDerivedWithAllies, &P::magicalDefenseDerivedWithAllies,
                                         &P::goldHireValue};
    for (auto field : late) EXPECT_FALSE(((*profile).*field).has_value());
    EXPECT_EQ(profile->honorPoints, "") << "the earlier fields start as empty text";

    sendOne([&] { command->getOtherPlayerInfo("SG10000000002"); })
        .reply(ReplyValue::reply(replyFor("otherPlayerProfileData", "0",
                                          {{"opponentID", "SG10000000002"},
                                           {"opponentName", "Ysolde"},
                                           {"percent_Mag_Def_Base", "015"},
                                           {"realmGuildID", "SG100120"},
                                           {"helmTmpID", "B3003"},
                                           {"honorPoints", "420"},
                                           {"physicalAttackDerivedWithAllies", "210"},
                                           {"goldHireValue", "2400"}})));
    EXPECT_EQ(count(P::GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE), 1);
    EXPECT_EQ(store().otherPlayerProfileData(), profile) << "one record, refilled in place";
    EXPECT_EQ(profile->opponentName, "Ysolde");
    EXPECT_EQ(profile->percent_Mag_Def_Base, "015");
    EXPECT_EQ(profile->realmGuildID, "SG100120");
    EXPECT_EQ(profile->helmTmpID, "B3003");
    // Fields that held no value keep the reply's blanks (only fields that start as "" are trimmed).
    EXPECT_EQ(profile->physicalAttackDerivedWithAllies, "210   ");
    EXPECT_EQ(profile->goldHireValue, "2400      ");
    EXPECT_EQ(QORLogic::removeWhiteSpace(profile->magicalAttackDerivedWithAllies), "");

    // Cut after the head: every named field is emptied, the late ones included; still announced.
    sendOne([&] { command->getOtherPlayerInfo("SG10000000002"); }).reply(ReplyValue::reply("156W553F10000001"));
    EXPECT_EQ(count(P::GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE), 2);
    EXPECT_EQ(profile->respond(), "1");
    EXPECT_EQ(profile->opponentName, "");
    for (auto field : late) EXPECT_EQ((*profile).*field, "");

    // A lost reply is announced as well, with no code.
    sendOne([&] { command->getOtherPlayerInfo("SG10000000002"); }).reply(ReplyValue::ioError());
    EXPECT_EQ(count(P::GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE), 3);
    EXPECT_EQ(profile->respond(), "");
}

}  // namespace
