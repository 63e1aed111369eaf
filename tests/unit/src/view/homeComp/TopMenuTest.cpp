// The header menu: its choices, hover frames, its own sound switch and the player search field.
#include <gtest/gtest.h>

#include "control/MainCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "unit/src/view/homeComp/NavArtFixture.h"
#include "view/TextFocusInput.h"
#include "view/homeComp/TopMenu.h"

// Puts a live menu on the stage and collects its two outputs separately: names handed to the
// constructor's callback land in `sent`, and button names carried by MENU_SELECTED events land in
// `chosen`.
class TopMenuTest : public NavArtFixture {
protected:
    void SetUp() override {
        NavArtFixture::SetUp();
        menu = std::make_shared<TopMenu>([this](const std::string& name) { sent.push_back(name); });
        stage->addChildAt(menu, 0);
        sub = menu->addEventListener(TopMenu::MENU_SELECTED, [this](qor::Event& e) {
            auto* d = dynamic_cast<ObjectDataEvent*>(&e);
            const FieldMap* data = d ? d->dataAs<FieldMap>() : nullptr;
            // An event without a FieldMap payload is recorded as "?", so it shows up as a wrong
            // name in the comparison instead of vanishing.
            chosen.push_back(data ? data->textOr("menuName") : "?");
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so the subscription goes first; the menu then leaves
        // the stage before the base class takes its own things down.
        sub.reset();
        menu->removeFromParent();
        menu.reset();
        NavArtFixture::TearDown();
    }
    std::shared_ptr<qor::TextField> soundText() {
        auto button = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(menu->button(TopMenu::SELECT_SOUND_OFF));
        return std::dynamic_pointer_cast<qor::TextField>(button->findByPath(TopMenu::SOUND_TEXT));
    }
    void rollOn(const std::string& name, const char* type) {
        qor::MouseEvent e(type, false, 0, 0, 0, 0);
        menu->button(name)->dispatchEvent(e);
    }

    std::shared_ptr<TopMenu> menu;
    std::vector<std::string> sent;
    std::vector<std::string> chosen;
    qor::Subscription sub;
};

TEST_F(TopMenuTest, EachButtonRaisesItsNameAndHoverShowsItsSecondFrame) {
    for (const char* name : TopMenu::BUTTONS) {
        // The sound button is left out because a tap on it also switches the shared sound command;
        // its event is checked in the next test.
        if (std::string(name) != TopMenu::SELECT_SOUND_OFF) tap(*menu->button(name));
    }
    EXPECT_EQ(chosen, (std::vector<std::string>{"guildBtn", "forumBtn", "leadeBoardBtn", "logOutBtn"}));
    auto guild = std::dynamic_pointer_cast<qor::MovieClip>(menu->button(TopMenu::GUILD));
    ASSERT_TRUE(guild);
    rollOn(TopMenu::GUILD, qor::MouseEvent::ROLL_OVER);
    EXPECT_EQ(guild->currentFrame(), 2);
    rollOn(TopMenu::GUILD, qor::MouseEvent::ROLL_OUT);
    EXPECT_EQ(guild->currentFrame(), 1);
    // The sound button marks hovering by the colour of its text, not by a second frame.
    rollOn(TopMenu::SELECT_SOUND_OFF, qor::MouseEvent::ROLL_OVER);
    EXPECT_EQ(soundText()->textColor(), TopMenu::HOVER_COLOR);
    rollOn(TopMenu::SELECT_SOUND_OFF, qor::MouseEvent::ROLL_OUT);
    EXPECT_EQ(soundText()->textColor(), TopMenu::TEXT_COLOR);
}

TEST_F(TopMenuTest, TwoSoundClicksReturnToSoundOffWithSoundPlaying) {
    auto& sound = *MainCommand::getInstance().soundCommand;
    // The sound command belongs to a singleton that outlives a test, so playback is switched on
    // first to give both clicks a known start.
    sound.playAllSound();
    tap(*menu->button(TopMenu::SELECT_SOUND_OFF));
    EXPECT_EQ(menu->clickState(TopMenu::SELECT_SOUND_OFF), "true");
    // The label names what the next click does: once the first click has silenced the sound it
    // reads "Sound On".
    EXPECT_EQ(soundText()->text(), "Sound On");
    EXPECT_FALSE(sound.soundPlayAllow());
    tap(*menu->button(TopMenu::SELECT_SOUND_OFF));
    EXPECT_EQ(menu->clickState(TopMenu::SELECT_SOUND_OFF), "false");
    EXPECT_EQ(soundText()->text(), "Sound Off");
    EXPECT_TRUE(sound.soundPlayAllow());
    EXPECT_EQ(chosen, (std::vector<std::string>{"soundOffBtn", "soundOffBtn"}));
    // Click states are kept per button, so two sound clicks leave the guild button's state alone.
    EXPECT_EQ(menu->clickState(TopMenu::GUILD), "false");
}

TEST_F(TopMenuTest, EnterSendsTheNameInItsThirtyCharacterFieldUnlessThePlaceholderShows) {
    const auto& field = menu->searchInput()->inputTxt();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), TopMenu::SEARCH_PLACEHOLDER);
    // The placeholder: nothing is sent and no window opens.
    stage->setFocus(menu.get());
    stage->keyDown(qor::Keyboard::ENTER);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(windowsOpen(), 0);

    struct Case {
        const char* what;
        std::string typed;
        std::string field;
    };
    // Ten characters more than the field holds, so the last case shows the name cut to 30. A short
    // name is padded instead: "Vessa" has 5 characters and gets 25 spaces.
    const std::string longName(40, 'q');
    const Case cases[] = {
        {"empty box", "", std::string(30, ' ')},
        {"a name", "Vessa", "Vessa" + std::string(25, ' ')},
        {"thirty exactly", std::string(30, 'w'), std::string(30, 'w')},
        {"longer than the field", longName, std::string(30, 'q')},
    };
    for (const Case& c : cases) {
        sent.clear();
        // The field takes the focus before its text is set. The empty case is therefore a box the
        // player emptied, which sends 30 spaces, and not the placeholder, which sends nothing.
        stage->setFocus(field.get());
        field->setText(c.typed);
        stage->keyDown(qor::Keyboard::ENTER);
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0], c.field) << c.what;
        EXPECT_EQ(sent[0].size(), 30u) << c.what;
        EXPECT_EQ(field->text(), "") << c.what << ": the box is emptied";
        EXPECT_EQ(windowsOpen(), 1) << c.what << ": the loading window";
        // Closing the loading window here lets the next round expect a window count of exactly 1
        // again.
        WindowLayer::getInstance()->closeAllWindow();
    }
    // Typing stops at the field's 30 characters.
    stage->setFocus(field.get());
    // This goes through the keyboard input path, unlike the setText calls above, and offers 40
    // characters.
    stage->textInput(longName);
    EXPECT_EQ(field->text().size(), 30u);
}
