// The HUD panel with its shipped art: the screen codes of every control, the bottom bar's
// selection rules, the side and top buttons, the badges, the sound switch and the left button box.
#include "view/homeComp/CharacterTab.h"

#include <string>
#include <vector>

#include "HudFixture.h"
#include "control/MainCommand.h"
#include "control/sound/SoundCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "platform/display/TextField.h"
#include "view/homeComp/ScreenLeftButtonBox.h"
#include "view/homeComp/UserInfomation.h"

namespace {

// The saved sound flag is written and read under this name, so it has to be the one the panel
// uses.
constexpr const char* kCookie = "Qorvandel";

class CharacterTabTest : public HudFixture {
protected:
    // Puts the panel on the stage, where taps can reach it, and records every screen code it
    // raises. The subscription is kept in the fixture, so it lasts after this method returns.
    std::shared_ptr<CharacterTab> makeTab() {
        auto tab = std::make_shared<CharacterTab>();
        stage->addChild(tab);
        subs += tab->addEventListener(CharacterTab::GAME_SCREEN_CHANGE, [this](qor::Event& e) {
            auto* data = static_cast<ObjectDataEvent&>(e).dataAs<std::string>();
            // An event without text is recorded as a marker, so it fails the comparison instead of
            // being lost.
            raised.push_back(data ? *data : "<no text>");
        });
        return tab;
    }
    // A failed assertion leaves only this helper, not the calling test, which goes on to its next
    // check.
    void tapPart(const CharacterTab& tab, const std::string& part) {
        auto p = tab.artPart(part);
        ASSERT_TRUE(p) << part;
        tap(*p);
    }
    // A part that is missing counts as not shown, so only a true result also proves that the part
    // exists.
    static bool shown(const CharacterTab& tab, const std::string& part) {
        auto p = tab.artPart(part);
        return p && p->visible();
    }
    // The number sits in a text field inside the badge. The marker for a missing field cannot be
    // mistaken for a count.
    static std::string badgeText(const CharacterTab& tab, const std::string& badge) {
        auto t = std::dynamic_pointer_cast<qor::TextField>(tab.artPart(badge + ".numNotifi"));
        return t ? t->text() : "<none>";
    }

    std::vector<std::string> raised;
    qor::SubscriptionBag subs;
};

TEST_F(CharacterTabTest, EveryControlRaisesItsScreenCodeOnThePanelOnly) {
    struct Case {
        const char* part;
        const char* code;
    };
    // The bottom buttons other than home start selectable, so one tap each raises.
    const Case cases[] = {
        {"profileButton", "profile"},       {"inventoryButton", "inventory"},  {"guildButton", "gulio"},
        {"alliesButton", "allies"},         {"auctionButton", "auctionHouseBtn"},
        {"leaderBoardButton", "leaderBoard"}, {"battlesButton", "battle"},   {"forumsButton", "forums"},
        {"wallButton", "mywall"},           {"logsButton", "logs"},            {"homeButton", "home"},
        {"huntButton", "hunt"},             {"mineButton", "mine"},            {"blacksmithButton", "blackSmith"},
        {"marketButton", "market"},
    };
    // Counts events that reach the stage from the panel. It has to stay at 0 after all the taps,
    // so a listener must be added to the panel itself.
    int heardOnStage = 0;
    auto stageSub = stage->addEventListener(CharacterTab::GAME_SCREEN_CHANGE, [&](qor::Event&) { ++heardOnStage; });
    auto tab = makeTab();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        raised.clear();
        tapPart(*tab, c.part);
        // Comparing the whole list also catches a tap that raises its code twice or raises a
        // second one.
        EXPECT_EQ(raised, std::vector<std::string>{c.code});
    }
    EXPECT_EQ(heardOnStage, 0) << "the event does not bubble";
    // The sixteenth code has no control on the panel; the home screen compares against it.
    EXPECT_STREQ(CharacterTab::QOR_STORE, "QORSotoreBtn");
}

// A new panel has home selected. A second tap on hunt raises nothing, while a second tap on home
// raises its code again, so home can be asked for at any time.
TEST_F(CharacterTabTest, BottomBarSelectsOneButtonAndIgnoresTapsOnTheSelectedOneExceptHome) {
    auto tab = makeTab();
    EXPECT_EQ(tab->selectedBottomButton(), "homeButton");
    struct Step {
        const char* tapped;
        std::vector<std::string> raises;
        const char* selected;
    };
    const Step steps[] = {
        {"huntButton", {"hunt"}, "huntButton"},   {"huntButton", {}, "huntButton"},
        {"profileButton", {"profile"}, "huntButton"},  // side buttons leave the selection alone
        {"huntButton", {}, "huntButton"},         {"mineButton", {"mine"}, "mineButton"},
        {"homeButton", {"home"}, "homeButton"},   {"homeButton", {"home"}, "homeButton"},
        {"marketButton", {"market"}, "marketButton"}, {"blacksmithButton", {"blackSmith"}, "blacksmithButton"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.tapped);
        raised.clear();
        tapPart(*tab, s.tapped);
        EXPECT_EQ(raised, s.raises);
        EXPECT_EQ(tab->selectedBottomButton(), s.selected);
        // All bottom buttons are checked after each step, not just the tapped one, so a button
        // that kept its selected look would be found. The selected one shows its disabled text and
        // full overlay and is no longer in button mode.
        for (const auto& b : CharacterTab::BOTTOM_BUTTONS) {
            const bool selected = std::string(b.part) == s.selected;
            const std::string p = b.part;
            EXPECT_EQ(shown(*tab, p + ".textDisable"), selected) << p;
            EXPECT_EQ(shown(*tab, p + ".textEnable"), !selected) << p;
            EXPECT_EQ(tab->artPart(p + ".overlay")->alpha(), selected ? 1.0 : 0.0) << p;
            EXPECT_EQ(std::dynamic_pointer_cast<qor::Sprite>(tab->artPart(p))->buttonMode(), !selected) << p;
        }
    }
}

TEST_F(CharacterTabTest, HidingTheSideButtonsKeepsTheBottomBarBadgesAndCardWorking) {
    // Saved before the panel is made, because the panel takes its sound state from the flag at
    // that point.
    QORLogic::onSavedSoundStatus(kCookie, false);
    auto tab = makeTab();
    // A positive count makes the log badge visible first, otherwise its staying visible through
    // the hiding would prove nothing.
    tab->setTotalLogNotify(2);
    tab->hideRightAndTopButton();
    for (const auto& b : CharacterTab::SIDE_BUTTONS) EXPECT_FALSE(shown(*tab, b.part)) << b.part;
    EXPECT_FALSE(shown(*tab, "soundOffButton"));
    EXPECT_FALSE(shown(*tab, "soundOnButton"));
    EXPECT_TRUE(shown(*tab, "logNotification"));
    EXPECT_TRUE(tab->uInfo->visible());
    tapPart(*tab, "huntButton");
    EXPECT_EQ(raised, std::vector<std::string>{"hunt"});

    tab->showRightAndTopButton();
    for (const auto& b : CharacterTab::SIDE_BUTTONS) EXPECT_TRUE(shown(*tab, b.part)) << b.part;
    // Only the button that matches the switch: sound is off, so the one that turns it on.
    EXPECT_FALSE(shown(*tab, "soundOffButton"));
    EXPECT_TRUE(shown(*tab, "soundOnButton"));
}

// The same panel goes through all the counts, so the badge has to disappear at 0 and come back at
// 1 after a negative count.
TEST_F(CharacterTabTest, BadgesShowPositiveCountsOnly) {
    auto tab = makeTab();
    EXPECT_FALSE(shown(*tab, "wallNotification"));
    EXPECT_FALSE(shown(*tab, "logNotification"));
    struct Case {
        int count;
        bool visible;
    };
    for (const Case c : {Case{3, true}, Case{0, false}, Case{-2, false}, Case{1, true}, Case{120, true}}) {
        SCOPED_TRACE(c.count);
        tab->setTotalWallNotify(c.count);
        tab->setTotalLogNotify(c.count);
        // The count is kept as given, even -2; only the badge treats it as nothing to show.
        EXPECT_EQ(tab->totalWallNotify(), c.count);
        EXPECT_EQ(shown(*tab, "wallNotification"), c.visible);
        EXPECT_EQ(shown(*tab, "logNotification"), c.visible);
        if (c.visible) {
            EXPECT_EQ(badgeText(*tab, "wallNotification"), std::to_string(c.count));
            EXPECT_EQ(badgeText(*tab, "logNotification"), std::to_string(c.count));
        }
    }
}

TEST_F(CharacterTabTest, GeneralBadgeSitsInsideTheBottomRightCornerAndStaysHidden) {
    auto tab = makeTab();
    const auto& badge = tab->notification();
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->visible());
    // A badge without width would make the position check below meaningless.
    EXPECT_GT(badge->width(), 0);
    // Measured before the badge was added: the panel's art and card.
    EXPECT_NEAR(badge->x(), 640 - badge->width() - CharacterTab::NOTIFICATION_RIGHT, 1.0);
    // The height is not subtracted here, unlike the width above, so the bottom distance is
    // measured from the badge's y position and not from its lower edge.
    EXPECT_NEAR(badge->y(), 960 - CharacterTab::NOTIFICATION_BOTTOM, 1.0);
    tab->setNumNotification(4);
    EXPECT_TRUE(badge->visible());
    EXPECT_EQ(std::dynamic_pointer_cast<qor::TextField>(badge->findByPath("numNotifi"))->text(), "4");
    tab->setNumNotification(0);
    EXPECT_FALSE(badge->visible());
}

// The visible button names what a tap will do: the off button shows while sound is on. A tap must
// change four things together, namely the panel's flag, the sound command, the visible button and
// the saved flag.
TEST_F(CharacterTabTest, SoundSwitchFollowsTheCookieAndSavesEveryChange) {
    SoundCommand& sound = *MainCommand::getInstance().soundCommand;
    // Sound is stopped first, so finding it allowed further down shows that making the panel
    // turned it on.
    sound.stopAllSound();
    {
        // No flag saved: sound on.
        auto tab = makeTab();
        EXPECT_TRUE(tab->isSoundOn);
        EXPECT_TRUE(sound.soundPlayAllow());
        EXPECT_TRUE(shown(*tab, "soundOffButton"));
        EXPECT_FALSE(shown(*tab, "soundOnButton"));

        tapPart(*tab, "soundOffButton");
        EXPECT_FALSE(tab->isSoundOn);
        EXPECT_FALSE(sound.soundPlayAllow());
        EXPECT_FALSE(shown(*tab, "soundOffButton"));
        EXPECT_TRUE(shown(*tab, "soundOnButton"));
        EXPECT_FALSE(QORLogic::onGetSoundStatus(kCookie));
        EXPECT_TRUE(raised.empty()) << "the switch raises no screen code";
    }
    // The first panel leaves the stage so that the second is tapped alone. What carries over
    // between them is the saved flag.
    stage->removeChildren();
    {
        // The next panel (a new sign-in) starts muted.
        sound.playAllSound();
        // Sound has just been allowed again, so the muted state found below must come from the
        // saved flag and not from the sound command.
        auto tab = makeTab();
        EXPECT_FALSE(tab->isSoundOn);
        EXPECT_FALSE(sound.soundPlayAllow());
        EXPECT_TRUE(shown(*tab, "soundOnButton"));
        tapPart(*tab, "soundOnButton");
        EXPECT_TRUE(tab->isSoundOn);
        EXPECT_TRUE(sound.soundPlayAllow());
        EXPECT_TRUE(QORLogic::onGetSoundStatus(kCookie));
    }
}

TEST_F(CharacterTabTest, ListenerThatDropsThePanelDuringItsCodeIsSafe) {
    auto tab = makeTab();
    // Lets the test follow the panel without keeping it alive, since the listener below gives up
    // both the stage's reference and the test's own while the event is still being raised.
    std::weak_ptr<CharacterTab> weak = tab;
    auto drop = tab->addEventListener(CharacterTab::GAME_SCREEN_CHANGE, [&](qor::Event&) {
        stage->removeChildren();
        tab.reset();
    });
    // The pressed button is held here through the whole tap, even after the panel has been
    // dropped.
    auto hunt = weak.lock()->artPart("huntButton");
    tap(*hunt);
    EXPECT_EQ(raised, std::vector<std::string>{"hunt"});
    drop = {};
    // Once the listener is gone nothing may still own the panel. Holding one of its buttons must
    // not keep it alive either.
    EXPECT_TRUE(weak.expired());
}

// Buttons are selected by calling setCurrentBtn() instead of by tapping, since the box is not on
// the display.
TEST_F(CharacterTabTest, LeftButtonBoxSelectionRaisesTheButtonsCodeAndRestoresThePreviousOne) {
    auto tab = makeTab();
    const auto& box = tab->leftButtonBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->parent(), nullptr) << "made but never shown";
    EXPECT_EQ(box->y(), CharacterTab::LEFT_BOX_Y);
    // Looks in the box's own content, where the part names differ from those on the panel: huntBtn
    // here, huntButton there.
    auto button = [&](const char* part) { return std::dynamic_pointer_cast<qor::Sprite>(box->content->findByPath(part)); };

    for (const auto& b : ScreenLeftButtonBox::BUTTONS) {
        SCOPED_TRACE(b.part);
        raised.clear();
        tab->setCurrentBtn(button(b.part));
        EXPECT_EQ(raised, std::vector<std::string>{b.code});
    }
    // The list above ended with some button selected. Choosing the first one anew gives the checks
    // below a known selection.
    auto first = button("profileBtn"), second = button("huntBtn");
    tab->setCurrentBtn(first);
    ASSERT_EQ(first->filters().size(), 1u);
    const auto* grey = std::get_if<qor::ColorMatrixFilter>(&first->filters()[0]);
    ASSERT_TRUE(grey);
    // Each colour output is the plain average of the three inputs; alpha is kept.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) EXPECT_NEAR(grey->matrix[row * 5 + col], 1.0 / 3.0, 1e-9);
    }
    // The matrix has rows of five values, so index 18 is row 3, column 3: the share of the input
    // alpha in the output alpha.
    EXPECT_EQ(grey->matrix[18], 1.0);
    EXPECT_FALSE(first->buttonMode());
    EXPECT_EQ(first->findByPath("overlay")->alpha(), 1.0);

    // Selecting another button must undo all marks on the previous one: the grey filter, the lost
    // button mode and the overlay.
    tab->setCurrentBtn(second);
    EXPECT_TRUE(first->filters().empty());
    EXPECT_TRUE(first->buttonMode());
    EXPECT_EQ(first->findByPath("overlay")->alpha(), 0.0);
    EXPECT_EQ(tab->currentBtn(), second);

    raised.clear();
    // Null is a valid selection. It restores the last button in the same way but has no code to
    // raise.
    tab->setCurrentBtn(nullptr);
    EXPECT_TRUE(raised.empty()) << "clearing the selection raises nothing";
    EXPECT_TRUE(second->filters().empty());
    EXPECT_TRUE(second->buttonMode());
    EXPECT_EQ(tab->currentBtn(), nullptr);
}

TEST_F(CharacterTabTest, PanelStartsWithAnEmptyCardAtItsOrigin) {
    auto tab = makeTab();
    ASSERT_TRUE(tab->uInfo);
    EXPECT_EQ(tab->uInfo->parent(), tab.get());
    EXPECT_EQ(tab->uInfo->x(), 0);
    EXPECT_EQ(tab->uInfo->y(), 0);
    EXPECT_EQ(tab->uInfo->uData().name, "");
    EXPECT_FALSE(tab->uInfo->characterProVisible()) << "the empty record's flag is false";
    // An empty log means that making the panel reported nothing, such as a missing part. The first
    // line is read only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

}  // namespace
