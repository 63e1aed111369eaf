// The chat panel end to end: the headless client against the stand-in servers, whose chat players
// speak on the world clock. Signs in as a guild member, photographs the collapsed strip, expands the
// world channel with its ticker, sends a line and waits for it to come back with the next read of
// the channel, switches to the guild channel, and photographs the HUD's event-log and wall badges.
#include <gtest/gtest.h>

#include "e2e/home/HubJourneyFixture.h"
#include "view/chat/ToggleChatHistory.h"
#include "view/homeComp/ChatInput.h"
#include "view/homeComp/ChatTab.h"
#include "view/homeComp/Tab.h"
#include "view/screen/HomeChatLink.h"
#include "view/screen/HomeHudLink.h"

namespace {

bool holds(const ChatHistory& history, const std::string& text) {
    for (size_t i = 0; i < history.rowCount(); ++i) {
        if (history.line(i).text == text) return true;
    }
    return false;
}

}  // namespace

class ChatJourneyE2E : public HubJourneyFixture {
protected:
    ChatJourneyE2E() : HubJourneyFixture("e2e-screens/chat") {}
    ChatTab& panel() { return *shell->homeScreen->chatLink().chatTab(); }
};

TEST_F(ChatJourneyE2E, CollapsedWorldSentGuildAndTheBadges) {
    // Elowen: in the guild Silver Oaks, with unread event-log entries and a wall message.
    ASSERT_TRUE(signIn("druid@qorvandel.test"));
    ASSERT_TRUE(ui->waitFor([&] { return panel().smallChatLines().size() == 2; }, 10000)) << "no lines in the strip";
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 5000));
    ui->settle(300);
    ui->screenshot("chat-collapsed.png");

    ASSERT_TRUE(ui->tap("*.chatTab.*.expandButton"));
    ASSERT_TRUE(ui->waitFor([&] { return panel().worldChatHistory->rowCount() > 0 && panel().tab->isRunning(); }, 10000))
        << panel().worldChatHistory->rowCount() << " rows, ticker \"" << panel().tab->announcement() << "\"";
    EXPECT_FALSE(shell->homeScreen->characterLayer->visible()) << "the hub hides beneath the full panel";
    ui->settle(800);
    ui->screenshot("chat-world.png");

    const std::string typed = "Hello from Elowen & friends <3";
    ASSERT_TRUE(ui->tapAndType("*.chatInputText.*.inputContent", typed));
    ASSERT_TRUE(ui->tap("*.chatInputText.*.sendButton"));
    EXPECT_EQ(panel().chatInputText->text(), "");
    ASSERT_TRUE(ui->waitFor([&] { return holds(*panel().worldChatHistory, typed); }, 12000))
        << "the line did not come back with the next read of the channel";
    ui->settle(300);
    ui->screenshot("chat-sent.png");

    ASSERT_TRUE(ui->tap("*.chatTab.chatMenus.guildBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return panel().selectedChannel() == ChatTab::GUILD; }, 5000));
    ASSERT_TRUE(ui->waitFor([&] { return panel().guildChatHistory->rowCount() > 0; }, 10000));
    ASSERT_TRUE(ui->waitFor([&] { return panel().tab->announcement().find("Silver Oaks") != std::string::npos; }, 5000))
        << "ticker \"" << panel().tab->announcement() << "\"";
    ui->settle(600);
    ui->screenshot("chat-guild.png");

    ASSERT_TRUE(ui->tap("*.chatTab.*.expandButton"));
    ASSERT_TRUE(ui->waitFor([&] { return panel().isCollapse() && shell->homeScreen->characterLayer->visible(); }, 3000));
    auto& hud = shell->homeScreen->characterTab();
    ASSERT_TRUE(ui->waitFor([&] { return hud.totalLogNotify() > 0 && hud.totalWallNotify() > 0; }, 5000))
        << hud.totalLogNotify() << " / " << hud.totalWallNotify();
    ui->settle(800);  // the strip's body eases back to its small height over half a second
    ui->screenshot("home-badges.png");
}
