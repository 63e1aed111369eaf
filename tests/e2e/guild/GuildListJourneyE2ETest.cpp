// The guild list, search and creation end to end: the headless client against the stand-in servers
// on loopback (LoginWorld). Kestrel, in no guild, opens the guild board from the character tab:
// the list shows every guild of the world, with a search button and a create button; the search
// window finds Silver Oaks by name and the board shows its page, which marks the guild. In a
// fresh world Kestrel founds a guild from the creation window: the notice says so, the hub's
// summary holds the new guild, and the board shows its page; the stand-in's list then names it.
// Pictures of the list, the search window and the founded guild.
#include <gtest/gtest.h>

#include "e2e/home/HubJourneyFixture.h"
#include "logic/QORLogic.h"
#include "model/home/HomeData.h"
#include "platform/display/TextField.h"
#include "view/board/guildBoard/CreateNewGuildWindow.h"
#include "view/board/guildBoard/GuildBoard.h"
#include "view/board/guildBoard/GuildHome.h"
#include "view/board/guildBoard/SearchGuildWindow.h"
#include "view/board/guildBoard/WelcomeBoard.h"
#include "view/board/guildBoard/WelcomeGuildRenderer.h"
#include "view/screen/HomeScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/WindowLayer.h"

class GuildListJourneyE2E : public HubJourneyFixture {
  protected:
    GuildListJourneyE2E() : HubJourneyFixture("e2e-screens/guild") {}

    std::shared_ptr<GuildBoard> board() {
        return std::dynamic_pointer_cast<GuildBoard>(
            shell->homeScreen->screenIn(HomeScreen::guildScreenInfo));
    }
    std::shared_ptr<WelcomeBoard> list() { return board() ? board()->list() : nullptr; }
    bool pageOf(const std::string& guildId) {
        return board() && board()->page() && board()->page()->parent() == board().get() &&
               board()->pageGuildId() == guildId;
    }
    std::string notice() {
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w)) return alert->notice()->text();
        return "";
    }
    template <typename T>
    std::shared_ptr<T> window() {
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto t = std::dynamic_pointer_cast<T>(w)) return t;
        return nullptr;
    }
    ::testing::AssertionResult openGuildList() {
        if (auto tapped = ui->tap("*.characterTab.*.guildButton"); !tapped) return tapped;
        if (!ui->waitFor([&] { return list() && list()->rows().size() >= 6 && windowsClosed(); }, 10000))
            return ::testing::AssertionFailure() << "the guild list did not fill";
        return ::testing::AssertionSuccess();
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        if (list())
            for (const auto& row : list()->rows()) out.push_back(row->guildNameTxt()->text());
        return out;
    }
};

TEST_F(GuildListJourneyE2E, AnOutsiderListsTheGuildsAndFindsOneByName) {
    ASSERT_TRUE(signIn("guild.outsider@qorvandel.test"));
    ASSERT_TRUE(openGuildList());
    const auto listed = names();
    EXPECT_EQ(listed.size(), 6u);
    EXPECT_NE(std::find(listed.begin(), listed.end(), "The Wardens of the Silver Gate"), listed.end());
    EXPECT_TRUE(ui->shown("*.guildBoard.*.createGuildBtn"));
    EXPECT_FALSE(ui->shown("*.guildBoard.*.backToGuildBtn"));
    EXPECT_FALSE(ui->shown("*.guildBoard.*.searchInput")) << "no inline field for a player in no guild";
    EXPECT_EQ(store().guildSelectedFromLeaderBoard, "");
    ui->settle(400);
    ui->screenshot("guild-list.png");

    ASSERT_TRUE(ui->tap("*.guildBoard.*.searchButton"));
    ASSERT_TRUE(ui->waitFor([&] { return window<SearchGuildWindow>() != nullptr; }, 3000));
    ASSERT_TRUE(ui->tapAndType("*.searchGuildWindow.*.searchInput", "Silver Oaks"));
    EXPECT_EQ(window<SearchGuildWindow>()->searchInput()->text(), "Silver Oaks");
    ui->settle(300);
    ui->screenshot("guild-search.png");
    ASSERT_TRUE(ui->tap("*.searchGuildWindow.*.searchButton"));
    ASSERT_TRUE(ui->waitFor([&] { return pageOf("SG100120"); }, 10000));
    EXPECT_EQ(store().guildSelectedFromLeaderBoard, "SG100120");
    EXPECT_FALSE(window<SearchGuildWindow>()) << "the reply closed the search window";
    EXPECT_FALSE(list()->visible()) << "the page stands over the hidden list";

    // A name no guild bears.
    ASSERT_TRUE(list());
    auto search = std::make_shared<SearchGuildWindow>();
    WindowLayer::getInstance()->openWindow(search, nullptr, BaseWindow::NO_EFFECT, true);
    search->searchInput()->setText("Nobody's Banner");
    search->onSearchClick();
    ASSERT_TRUE(ui->waitFor([&] { return notice() == GuildBoard::GUILD_NOT_FOUND; }, 10000));
    EXPECT_TRUE(pageOf("SG100120")) << "the board keeps showing what it showed";
}

TEST_F(GuildListJourneyE2E, AnOutsiderFoundsAGuildAndTheBoardShowsItsPage) {
    ASSERT_TRUE(signIn("guild.outsider@qorvandel.test"));
    ASSERT_TRUE(openGuildList());
    ASSERT_TRUE(ui->tap("*.guildBoard.*.createGuildBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return window<CreateNewGuildWindow>() != nullptr; }, 3000));
    ASSERT_TRUE(
        ui->tapAndType("*.createNewGuildWindow.*.typeNameGuildBox.inputContent", "Kestrel's Vanguard"));
    ASSERT_TRUE(ui->tap("*.createNewGuildWindow.*.createNewBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return notice() == "You have successful created a guild"; }, 10000));
    auto home = store().homeData();
    EXPECT_EQ(*home->guildName, "Kestrel's Vanguard");
    const std::string guildId = QORLogic::removeWhiteSpace(home->realmGuildId);
    ASSERT_EQ(guildId.size(), 8u) << guildId;
    EXPECT_NE(guildId.substr(3, 5), "00000");
    EXPECT_TRUE(pageOf(guildId)) << "the board shows the new guild's page";
    EXPECT_FALSE(window<CreateNewGuildWindow>());
    ui->settle(400);
    ui->screenshot("guild-create.png");

    // The same name again is refused by the world, and the player's guild stays.
    WindowLayer::getInstance()->closeAllWindow();
    auto again = std::make_shared<CreateNewGuildWindow>();
    WindowLayer::getInstance()->openWindow(again, nullptr, BaseWindow::NO_EFFECT, true);
    again->inputContent()->setText("Kestrel's Vanguard");
    again->onCreateClick();
    ASSERT_TRUE(ui->waitFor([&] { return !notice().empty(); }, 10000));
    EXPECT_NE(notice().rfind("Failed. ", 0), std::string::npos) << notice();
    EXPECT_EQ(QORLogic::removeWhiteSpace(store().homeData()->realmGuildId), guildId);
}
