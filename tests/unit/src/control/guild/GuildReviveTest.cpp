/*
 * Plays the server for the guild command's war revival: the base fixture's recorder captures each
 * frame with its reply handler, and a test calls that handler to feed an answer back. It checks
 * the frame sent, the event raised for each outcome, and the silence once the command is gone.
 */
#include <gtest/gtest.h>

#include "control/guild/GuildCommand.h"
#include "model/BaseQORData.h"
#include "model/guild/GetWarPlayerData.h"
#include "unit/src/control/battle/GameServerFixture.h"

class GuildReviveTest : public GameServerFixture {
  protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        command = std::make_unique<GuildCommand>();
        command->setPost(recorder());
        record(GetWarPlayerData::GET_REVIVE_OPPONENT_DATA_RESPOND);
        record(BaseQORData::STOP_TIMER_GET_RECOVERY);
    }
    void TearDown() override {
        command.reset();
        GameServerFixture::TearDown();
    }
    std::unique_ptr<GuildCommand> command;
};

TEST_F(GuildReviveTest, ReviveFrameCarriesTheOpponentAsHeld) {
    const Sent s = sendOne([&] { command->reviveOpponentInWar("SG20000000009"); });
    EXPECT_EQ(s.address, std::string(kGame) + "/qor/war_revive.php");
    // The second argument of head is the payload length in hex: 001A is 26, the 13 characters of
    // kSelf plus the 13 of the opponent. Without an opponent only 000D, 13, remains.
    EXPECT_EQ(s.frame, head("418", "001A") + kSelf + "SG20000000009");
    // The home hub clears its opponent after a revival: an empty one still goes, with no payload.
    EXPECT_EQ(sendOne([&] { command->reviveOpponentInWar(""); }).frame, head("418", "000D") + kSelf);
}

TEST_F(GuildReviveTest, ReviveReplyIsAnnouncedWithItsMapAndForcesNoLogout) {
    struct Case {
        ReplyValue reply;
        const char* code;
    };
    const std::vector<Case> cases = {
        {ReplyValue::reply(replyFor("reviveOpponentData", "0")), "0"},
        {ReplyValue::reply(replyFor("reviveOpponentData", "2")), "2"},
        {ReplyValue::reply(replyFor("reviveOpponentData", "L")), "L"},
        {ReplyValue::reply(replyFor("reviveOpponentData", "H")), "H"},
        {ReplyValue::ioError(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The recorder keeps adding across the loop, so the count of one holds only if each case
        // starts empty.
        raised.clear();
        sendOne([&] { command->reviveOpponentInWar("SG20000000009"); }).reply(c.reply);
        ASSERT_EQ(raised.size(), 1u) << "one announcement, and no logout";
        EXPECT_EQ(raised[0].name, "getReviveOpponentDataRespond");
        ASSERT_TRUE(raised[0].data);
        // The fallback "absent" tells a missing field from an empty one: an I/O error must still
        // carry respond, as empty text.
        EXPECT_EQ(raised[0].data->textOr("respond", "absent"), c.code);
    }
}

TEST_F(GuildReviveTest, ReplyOfAGoneCommandReachesNothing) {
    command->reviveOpponentInWar("SG20000000009");
    // The copied handler stays callable after the command that made it is destroyed.
    Sent pending = sent.back();
    command.reset();
    pending.reply(ReplyValue::reply("1900000000000"));
    EXPECT_TRUE(raised.empty());
}
