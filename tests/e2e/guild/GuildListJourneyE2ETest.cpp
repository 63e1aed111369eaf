// The guild list, search and creation end to end: the headless client against the stand-in servers
// on loopback (LoginWorld). Kestrel, in no guild, opens the guild board from the character tab:
// the list shows every guild of the world, with a search button and a create button; the search
// window finds Silver Oaks by name and the board shows its page, which marks the guild; the page's
// back button returns to the list, an unknown name gives "Guild not found", and the list's home
// button leaves. In a fresh world Kestrel founds a guild from the creation window: the notice says
// so, the hub's summary holds the new guild and the board shows its page; the page's search button
// leads to a list that names it and has the way back to it. Pictures of the list, the search
// window and the founded guild's page.
#include <gtest/gtest.h>

#include "e2e/home/HubJourneyFixture.h"
#include "logic/QORLogic.h"
#include "model/guild/CreateNewGuildData.h"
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

    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 10000));

    // The page's back button: a player in no guild goes back to the list.
    ASSERT_TRUE(ui->tap("*.guildHome.*.backButton"));
    ASSERT_TRUE(ui->waitFor([&] { return list() && list()->visible() && !board()->page(); }, 5000));
    EXPECT_EQ(store().guildSelectedFromLeaderBoard, "");
    ASSERT_TRUE(shell->homeScreen->screenIn(HomeScreen::guildScreenInfo)) << "the board stays";

    // A name no guild bears: the board keeps showing the list.
    ASSERT_TRUE(ui->tap("*.guildBoard.*.searchButton"));
    ASSERT_TRUE(ui->waitFor([&] { return window<SearchGuildWindow>() != nullptr; }, 3000));
    ASSERT_TRUE(ui->tapAndType("*.searchGuildWindow.*.searchInput", "Nobody's Banner"));
    ASSERT_TRUE(ui->tap("*.searchGuildWindow.*.searchButton"));
    ASSERT_TRUE(ui->waitFor([&] { return notice() == GuildBoard::GUILD_NOT_FOUND; }, 10000));
    EXPECT_FALSE(board()->page());
    EXPECT_TRUE(list()->visible());

    // The list's home button leaves the guild feature.
    WindowLayer::getInstance()->closeAllWindow();
    ASSERT_TRUE(ui->tap("*.guildBoard.*.homeButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !shell->homeScreen->screenIn(HomeScreen::guildScreenInfo); }, 5000));
}

TEST_F(GuildListJourneyE2E, AnOutsiderFoundsAGuildAndTheBoardShowsItsPage) {
    ASSERT_TRUE(signIn("guild.outsider@qorvandel.test"));
    ASSERT_TRUE(openGuildList());
    ASSERT_TRUE(ui->tap("*.guildBoard.*.createGuildBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return window<CreateNewGuildWindow>() != nullptr; }, 3000));
    ASSERT_TRUE(
        ui->tapAndType("*.createNewGuildWindow.*.typeNameGuildBox.inputContent", "Kestrel's Vanguard"));
    ASSERT_TRUE(ui->tap("*.createNewGuildWindow.*.createNewBtn"));
    // The notice each creation reply opens, read as it opens (heard after the window's own answer):
    // the new page's own reply, which may come at once, closes every window.
    std::vector<std::string> shown;
    auto heard = store().subscribe(CreateNewGuildData::CREATE_NEW_GUILD_RESPOND,
                                   [&](qor::Event&) { shown.push_back(notice()); });
    ASSERT_TRUE(ui->waitFor([&] { return shown.size() == 1; }, 10000));
    EXPECT_EQ(shown[0], "You have successful created a guild");
    auto home = store().homeData();
    EXPECT_EQ(*home->guildName, "Kestrel's Vanguard");
    const std::string guildId = QORLogic::removeWhiteSpace(home->realmGuildId);
    ASSERT_EQ(guildId.size(), 8u) << guildId;
    EXPECT_NE(guildId.substr(3, 5), "00000");
    EXPECT_TRUE(pageOf(guildId)) << "the board shows the new guild's page";
    EXPECT_FALSE(window<CreateNewGuildWindow>());
    WindowLayer::getInstance()->closeAllWindow();
    ASSERT_TRUE(
        ui->waitFor([&] { return ui->shown("*.guildHome.*.guildNameTxt") && windowsClosed(); }, 10000));
    ui->settle(600);
    ui->screenshot("guild-create.png");

    // The founder's page leads back to a list that now names the new guild, with the way back.
    ASSERT_TRUE(ui->tap("*.guildHome.*.searchButton"));
    ASSERT_TRUE(ui->waitFor(
        [&] { return list() && list()->visible() && list()->rows().size() == 7 && windowsClosed(); }, 10000));
    const auto listed = names();
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Kestrel's Vanguard"), listed.end());
    EXPECT_TRUE(ui->shown("*.guildBoard.*.backToGuildBtn"));
    EXPECT_TRUE(ui->shown("*.guildBoard.*.searchInput")) << "a player in a guild searches inline";
    ASSERT_TRUE(ui->tap("*.guildBoard.*.backToGuildBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return pageOf(guildId); }, 5000));

    // The same name again is refused by the world, and the player's guild stays.
    WindowLayer::getInstance()->closeAllWindow();
    auto again = std::make_shared<CreateNewGuildWindow>();
    WindowLayer::getInstance()->openWindow(again, nullptr, BaseWindow::NO_EFFECT, true);
    again->inputContent()->setText("Kestrel's Vanguard");
    again->onCreateClick();
    // Heard after the creation window's own answer, which the click subscribed anew.
    heard = store().subscribe(CreateNewGuildData::CREATE_NEW_GUILD_RESPOND,
                              [&](qor::Event&) { shown.push_back(notice()); });
    ASSERT_TRUE(ui->waitFor([&] { return shown.size() == 2; }, 10000));
    EXPECT_EQ(shown[1], "Failed. Player currently in Guild");
    EXPECT_EQ(QORLogic::removeWhiteSpace(store().homeData()->realmGuildId), guildId);
}
