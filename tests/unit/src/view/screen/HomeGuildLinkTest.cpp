// The home screen's guild hand-offs: the board opened from a leaderboard or a profile
// ("showGuildBoard") over the feature screens with the chat panel shown, replaced by the next such
// opening with its marker kept, and removed once by the next "homeButtonClick" on the model store;
// the board opened from the character tab, whose list's home button closes every feature screen;
// and a released hub that opens nothing.
#include <gtest/gtest.h>

#include "control/MainCommand.h"
#include "engine/utils/ClassRegistry.h"
#include "event/ObjectDataEvent.h"
#include "unit/src/view/screen/HomeScreenFixture.h"
#include "view/board/LeaderBoardRendererEvents.h"
#include "view/board/guildBoard/GuildBoard.h"
#include "view/board/guildBoard/WelcomeBoard.h"
#include "view/homeComp/CharacterTab.h"
#include "view/screen/HomeGuildLink.h"
#include "view/screen/HomeHudLink.h"

namespace {

// A feature screen that stands for the leaderboard beneath the guild board.
class BeneathFeature : public BaseScreen {
  public:
    const char* kindName() const override { return "BeneathFeature"; }
};

class HomeGuildLinkTest : public HomeScreenFixture {
  protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "home.xml", "hud.xml", "nav.xml", "lists.xml",
                         "guildlist.xml"});
        MainCommand::getInstance().guildCommand->setPost(
            [this](const std::string&, const std::string& frame, CommandSender::Handler) {
                frames.push_back(frame);
            });
        showHome();
        ClassRegistry<BaseScreen>::instance().add<BeneathFeature>(HomeScreen::blacksmithScreenInfo.className);
    }
    void TearDown() override {
        ClassRegistry<BaseScreen>::instance().remove(HomeScreen::blacksmithScreenInfo.className);
        HomeScreenFixture::TearDown();
        MainCommand::getInstance().guildCommand->setPost({});
    }
    void showGuild(const std::string& guildId) {
        store().guildSelectedFromLeaderBoard = guildId;
        FieldMap row;
        row.set("realmGuildID", guildId);
        ObjectDataEvent open(LeaderBoardRendererEvents::OPEN_GUILD_BOARD_SCREEN, false, false, row);
        store().raise(open);
    }
    std::shared_ptr<GuildBoard> board() const {
        return std::dynamic_pointer_cast<GuildBoard>(home->screenIn(HomeScreen::guildScreenInfo));
    }

    std::vector<std::string> frames;
};

TEST_F(HomeGuildLinkTest, AGuildRowOpensTheBoardOverTheScreensAndItsHomeRemovesItOnce) {
    auto beneath = home->addScreen(HomeScreen::blacksmithScreenInfo);
    showGuild("SG100045");
    auto first = board();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), home->smallScreenLayer.get());
    EXPECT_EQ(first->pageGuildId(), "SG100045");
    EXPECT_EQ(store().guildSelectedFromLeaderBoard, "SG100045");
    EXPECT_TRUE(home->chatTabLayer->visible()) << "the chat panel shows over the guild board";
    EXPECT_TRUE(beneath->parent()) << "the screen beneath stays";
    EXPECT_TRUE(home->guildLink().awaitingClose());

    // The next opening replaces the board, and the new one shows the newly marked guild.
    showGuild("SG100120");
    ASSERT_TRUE(board());
    EXPECT_NE(board(), first);
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(board()->pageGuildId(), "SG100120");
    EXPECT_EQ(store().guildSelectedFromLeaderBoard, "SG100120");
    int boards = 0;
    for (const auto& child : home->smallScreenLayer->children())
        boards += std::dynamic_pointer_cast<GuildBoard>(child) ? 1 : 0;
    EXPECT_EQ(boards, 1);

    store().raise(GuildBoard::HOME_BUTTON_CLICK);
    EXPECT_FALSE(board());
    EXPECT_FALSE(home->chatTabLayer->visible()) << "hidden again over the screen beneath";
    EXPECT_EQ(store().guildSelectedFromLeaderBoard, "");
    EXPECT_TRUE(beneath->parent()) << "only the guild board goes";
    EXPECT_FALSE(home->guildLink().awaitingClose());
    // Once only: a board the character tab opens later is not removed by another store raise.
    auto later = home->addScreen(HomeScreen::guildScreenInfo);
    store().raise(GuildBoard::HOME_BUTTON_CLICK);
    EXPECT_EQ(board(), later);
}

TEST_F(HomeGuildLinkTest, TheCharacterTabsBoardClosesEveryScreenFromItsListsHomeButton) {
    passGate();
    ObjectDataEvent code(CharacterTab::GAME_SCREEN_CHANGE, false, false, std::string(CharacterTab::GULIO));
    home->characterTab().panel()->dispatchEvent(code);
    ASSERT_TRUE(board());
    ASSERT_TRUE(board()->list());
    EXPECT_EQ(board()->list()->parent(), board().get()) << "a player in no guild sees the list";
    auto home_ = board()->list()->artPart("homeButton");
    ASSERT_TRUE(home_);
    const auto b = home_->getBounds(stage.get());
    stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_FALSE(board());
    EXPECT_EQ(home->smallScreenLayer->numChildren(), 0);
    EXPECT_TRUE(home->characterLayer->visible());
}

TEST_F(HomeGuildLinkTest, AHubThatLeftOpensNoBoard) {
    leaveHome();
    showGuild("SG100045");
    EXPECT_FALSE(board());
    EXPECT_TRUE(frames.empty());
}

}  // namespace
