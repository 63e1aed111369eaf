// The level-up windows with their shipped art: the increases per class and level from the
// shipped start-up document, the reward rule, odd configurations, and the close button.
#include "view/window/LevelUpWindow.h"

#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "unit/src/view/homeComp/HudFixture.h"
#include "view/window/LevelUpScreen.h"
#include "view/window/WindowLayer.h"

namespace {

class LevelUpWindowTest : public HudFixture {
protected:
    static std::string line(const LevelUpWindow& w, const char* part) {
        auto t = std::dynamic_pointer_cast<qor::TextField>(w.content->findByPath(part));
        return t ? t->text() : "<none>";
    }
    // Both classes, which must behave the same.
    static std::shared_ptr<LevelUpWindow> make(bool screen, const std::string& cls, int level) {
        if (screen) return std::make_shared<LevelUpScreen>(cls, level);
        return std::make_shared<LevelUpWindow>(cls, level);
    }
};

TEST_F(LevelUpWindowTest, IncreasesPerClassAndLevelFromTheStartUpDocument) {
    struct Case {
        const char* cls;
        int level;
        const char *levelTxt, *hp, *physical, *magic, *critical;
    };
    const Case cases[] = {
        {"W", 12, "12", "+ 106", "+ 19", "+ 6", "+ 1%"},
        {"W", 2, "2", "+ 46", "+ 7", "+ 2", "+ 1%"},
        {"R", 2, "2", "+ 46", "+ 6", "+ 3", "+ 1%"},
        {"R", 40, "40", "+ 274", "+ 44", "+ 26", "+ 4%"},
        {"D", 21, "21", "+ 160", "+ 15", "+ 30", "+ 2%"},
        {"D", 80, "80", "+ 514", "+ 50", "+ 100", "+ 4%"},
        // Above 80 the level reached is shown, the increases are those of level 80.
        {"D", 83, "83", "+ 514", "+ 50", "+ 100", "+ 4%"},
        {"W", 500, "500", "+ 514", "+ 100", "+ 33", "+ 4%"},
        // An unknown class finds only the health line.
        {"X", 12, "12", "+ 106", "-", "-", "-"},
        // Level 1 is never reached by levelling up: no numbers.
        {"W", 1, "1", "-", "-", "-", "-"},
    };
    for (bool screen : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(screen ? "LevelUpScreen " : "LevelUpWindow ") + c.cls + std::to_string(c.level));
            auto w = make(screen, c.cls, c.level);
            EXPECT_EQ(line(*w, "levelTxt"), c.levelTxt);
            EXPECT_EQ(line(*w, "hpTxt"), c.hp);
            EXPECT_EQ(line(*w, "pAtkTxt"), c.physical);
            EXPECT_EQ(line(*w, "pDftxt"), c.physical) << "defence shows the attack's number";
            EXPECT_EQ(line(*w, "mAtkTxt"), c.magic);
            EXPECT_EQ(line(*w, "mDfTxt"), c.magic);
            EXPECT_EQ(line(*w, "cDamTxt"), c.critical);
            EXPECT_EQ(w->level(), c.level > 80 ? 80 : c.level);
        }
    }
}

TEST_F(LevelUpWindowTest, EveryFifthLevelRewardsADragonBallOtherwiseACrystal) {
    for (int level = 1; level <= 90; ++level) {
        SCOPED_TRACE(level);
        auto w = make(level % 2 == 0, "R", level);
        const bool dragonBall = (level > 80 ? 80 : level) % 5 == 0;
        EXPECT_EQ(line(*w, "dgTxt"), dragonBall ? "x 1" : "x 0");
        EXPECT_EQ(line(*w, "crystalTxt"), dragonBall ? "x 0" : "x 1");
    }
}

TEST_F(LevelUpWindowTest, OddConfigurationsGiveSoundLines) {
    useInit(R"(<data><levelUpConfig>
        <GH><addedParam>1500, 250000
            ,7</addedParam><reachedLevel>GH2,GH3,GH4</reachedLevel></GH>
        <WP><addedParam>5,9,12</addedParam><reachedLevel>WP2,WP2,WP3</reachedLevel></WP>
        <WM><addedParam>4,5,6</addedParam><reachedLevel>WM2,WM3</reachedLevel></WM>
        <WC><addedParam>abc,2.5,-3</addedParam><reachedLevel>WC2,WC3,WC4</reachedLevel></WC>
      </levelUpConfig></data>)");
    struct Case {
        int level;
        const char *hp, *physical, *magic, *critical;
    };
    const Case cases[] = {
        // Separators; the entry written last wins; an unreadable number shows as unknown.
        {2, "+ 1,500", "+ 9", "+ 4", "-"},
        // Blanks and line breaks around entries are layout; a decimal keeps its fraction.
        {3, "+ 250,000", "+ 12", "+ 5", "+ 2.5%"},
        // The magic list is longer than its levels: the pair without a level is dropped.
        {4, "+ 7", "-", "-", "+ -3%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto w = make(false, "W", c.level);
        EXPECT_EQ(line(*w, "hpTxt"), c.hp);
        EXPECT_EQ(line(*w, "pAtkTxt"), c.physical);
        EXPECT_EQ(line(*w, "mAtkTxt"), c.magic);
        EXPECT_EQ(line(*w, "cDamTxt"), c.critical);
    }
    EXPECT_GT(logCount("levelUpConfig has no section RP"), 0) << "missing sections are reported";
    EXPECT_GT(logCount("levelUpConfig/WM"), 0) << "uneven lists are reported";
}

TEST_F(LevelUpWindowTest, SettingTheLookupLevelRedrawsOnlyTheIncreasesAndReward) {
    auto w = make(false, "W", 12);
    w->setLevel(5);
    EXPECT_EQ(line(*w, "levelTxt"), "12");
    EXPECT_EQ(line(*w, "hpTxt"), "+ 64");
    EXPECT_EQ(line(*w, "dgTxt"), "x 1");
    w->displayLevelReached(13);
    EXPECT_EQ(line(*w, "levelTxt"), "13");
}

TEST_F(LevelUpWindowTest, CloseButtonClosesTheOpenWindow) {
    auto layer = WindowLayer::getInstance();
    stage->addChild(layer);
    for (bool screen : {false, true}) {
        SCOPED_TRACE(screen ? "LevelUpScreen" : "LevelUpWindow");
        auto w = make(screen, "D", 10);
        layer->openWindow(w);
        ASSERT_EQ(layer->windows().size(), 1u);
        EXPECT_EQ(w->x(), 320);
        EXPECT_EQ(w->y(), 480);
        auto close = w->content->findByPath("closeBtn");
        ASSERT_TRUE(close);
        tap(*close);
        EXPECT_TRUE(w->isClosed());
        EXPECT_TRUE(layer->windows().empty());
    }
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

}  // namespace
