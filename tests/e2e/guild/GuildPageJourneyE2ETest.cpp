// A guild's page end to end: the headless client against the stand-in servers on loopback
// (LoginWorld). The owner Aldric opens his guild from the character tab: its name label, its
// description and the announcement running in the ticker; he rewrites the description (the page
// reads its guild again and shows the new words) and posts an announcement (the ticker runs the
// new one from the right). Then he searches Night Market from the guild list, whose page leaves both editors
// locked. A picture of each.
#include <gtest/gtest.h>

#include "e2e/home/HubJourneyFixture.h"
#include "platform/display/TextField.h"
#include "view/board/guildBoard/GuildBoard.h"
#include "view/board/guildBoard/GuildHome.h"
#include "view/board/guildBoard/UpdateGuildInfoWindow.h"
#include "view/screen/HomeScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/WindowLayer.h"

class GuildPageJourneyE2E : public HubJourneyFixture {
  protected:
    GuildPageJourneyE2E() : HubJourneyFixture("e2e-screens/guild") {}

    static constexpr const char* NIGHT_MARKET = "SG100045";

    std::shared_ptr<GuildBoard> guildBoard() {
        return std::dynamic_pointer_cast<GuildBoard>(
            shell->homeScreen->screenIn(HomeScreen::guildScreenInfo));
    }
    std::shared_ptr<GuildHome> page() {
        auto board = guildBoard();
        return board ? board->page() : nullptr;
    }
    std::string pageText(const char* part) {
        auto field =
            page() ? std::dynamic_pointer_cast<qor::TextField>(page()->content->findByPath(part)) : nullptr;
        return field ? field->text() : std::string();
    }
    std::string notice() {
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w)) return alert->notice()->text();
        return "";
    }
    void closeNotice() {
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w)) alert->close(BaseWindow::NO_EFFECT);
        ui->settle(100);
    }
};

TEST_F(GuildPageJourneyE2E, TheOwnerEditsHisGuildsPageAndFindsAnotherGuildLocked) {
    ASSERT_TRUE(signIn("guild.owner@qorvandel.test"));
    ASSERT_TRUE(ui->tap("*.characterTab.*.guildButton"));
    ASSERT_TRUE(ui->waitFor(
        [&] { return page() && page()->pageRecord() && page()->isTickerRunning() && windowsClosed(); },
        15000));
    EXPECT_EQ(pageText("guildNameTxt"), "THE WARDENS OF THE SILVER GATE'S GUILD");
    EXPECT_EQ(page()->currentAnnouncement(), "Muster at the gate tonight, bring potions.");
    ui->settle(600);
    ui->screenshot("guild-own.png");

    // The description editor writes the page's guild; the page then shows the new words.
    ASSERT_TRUE(ui->tap("*.guildHome.*.updateInfoBtn"));
    ASSERT_TRUE(ui->waitShown("*.updateGuildInfoWindow", 3000));
    ASSERT_TRUE(ui->tapAndType("*.updateGuildInfoWindow.*.newGuildNameTxt",
                               "Keepers of the silver gate. We ride at dawn and share every spoil."));
    ui->settle(400);
    ui->screenshot("info-editor.png");
    ASSERT_TRUE(ui->tap("*.updateGuildInfoWindow.*.updateBtn"));
    ASSERT_TRUE(ui->waitFor([&] { return notice() == UpdateGuildInfoWindow::SUCCESS_NOTICE; }, 10000))
        << notice();
    closeNotice();
    ASSERT_TRUE(ui->waitFor(
        [&] {
            return page()->descriptionText()->text().find("We ride at dawn") != std::string::npos &&
                   windowsClosed();
        },
        10000))
        << page()->descriptionText()->text();

    // The announcement editor: a tap on the ticker; the posted text comes back and runs.
    ASSERT_TRUE(ui->waitFor([&] { return page()->isTickerRunning(); }, 10000));
    ui->settle(300);
    // The band, not the whole clip: the running text reaches far past the visible window.
    auto band = page()->content->findByPath("annouceMentMovie.announcementMask");
    ASSERT_TRUE(band);
    const auto b = band->getBounds(&ui->stage());
    ui->stage().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    ui->stage().pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    ASSERT_TRUE(ui->waitShown("*.updateAnnouncementWindow", 3000));
    // The editor holds the running announcement; the owner writes a new one in its place.
    auto field =
        std::dynamic_pointer_cast<qor::TextField>(ui->find("*.updateAnnouncementWindow.*.announcementTxt"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "Muster at the gate tonight, bring potions.");
    ASSERT_TRUE(ui->tap("*.updateAnnouncementWindow.*.announcementTxt"));
    ASSERT_TRUE(ui->key("end"));
    for (size_t i = 0, n = field->text().size(); i < n; ++i) ASSERT_TRUE(ui->key("backspace"));
    ASSERT_TRUE(
        ui->tapAndType("*.updateAnnouncementWindow.*.announcementTxt", "War council at the gate at dusk"));
    ui->settle(400);
    ui->screenshot("announcement-editor.png");
    ASSERT_TRUE(ui->tap("*.updateAnnouncementWindow.*.updateBtn"));
    ASSERT_TRUE(ui->waitFor(
        [&] {
            return page()->currentAnnouncement() == "War council at the gate at dusk" &&
                   page()->isTickerRunning() && windowsClosed();
        },
        10000))
        << page()->currentAnnouncement();

    // Another guild's page, found by name: no editor opens there.
    ASSERT_TRUE(ui->tap("*.guildHome.*.searchButton"));
    ASSERT_TRUE(ui->waitFor([&] { return guildBoard() && !page() && windowsClosed(); }, 10000));
    // A player in a guild searches from the list's own field.
    ASSERT_TRUE(ui->tapAndType("*.welcomeBoard.*.searchInput", "Night Market"));
    ASSERT_TRUE(ui->tap("*.welcomeBoard.*.searchButton"));
    ASSERT_TRUE(ui->waitFor(
        [&] {
            return page() && page()->guildId() == NIGHT_MARKET && page()->pageRecord() && windowsClosed();
        },
        10000));
    EXPECT_EQ(pageText("guildNameTxt"), "NIGHT MARKET'S GUILD");
    auto edit = page()->content->findByPath("updateInfoBtn");
    ASSERT_TRUE(edit);
    EXPECT_DOUBLE_EQ(edit->alpha(), 0.5);
    ui->tap("*.guildHome.*.updateInfoBtn");
    ui->settle(300);
    EXPECT_FALSE(ui->shown("*.updateGuildInfoWindow")) << "no editor for another guild";
    ui->settle(400);
    ui->screenshot("guild-other.png");
}
