// Another player's allies: the home screen's opening and closing of the screen, the read-only rows
// in reply order, the counter, the failure notice, and that only the answer to the screen's own
// request is taken (the allies record is shared with the own allies screen).
#include <gtest/gtest.h>

#include "event/ObjectDataEvent.h"
#include "model/social/GetAlliesInfoData.h"
#include "unit/src/view/screen/HomeScreenFixture.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"
#include "view/allyInfo/AllyInfo.h"
#include "view/board/BattleOtherPlayerProfileEvents.h"
#include "view/screen/HomeAllyLink.h"
#include "view/screen/OtherAllyScreen.h"
#include "view/window/AlertWindow.h"

namespace {

// Class and level are parameters because the tests compare the text built from them; the other
// fields have the same values in all rows.
FieldMap allyRow(const std::string& id, const std::string& name, const std::string& cls, const std::string& level) {
    FieldMap row;
    row.set("realPlayerId", id);
    row.set("pCharName", name);
    row.set("classAllowed", cls);
    row.set("level", level);
    row.set("dragonBall", std::string("000012"));
    row.set("gold", std::string("000000001500"));
    return row;
}

// Drives the screen through the home screen: an event on the store opens it, and it is then looked
// up in its slot there. Requests end in a list of ids, and the tests write the replies into the
// store.
class OtherAllyScreenTest : public HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "home.xml", "hud.xml", "nav.xml", "inventory.xml",
                         "allies.xml", "otherallies.xml"});
        showHome();
        // Replaces the request with a recorder, so nothing is sent and the test can see whose
        // allies were asked for. It has to follow showHome(), which creates the home screen
        // holding the link.
        home->allyLink().setAlliesRequest([this](const std::string& id) { asked.push_back(id); });
    }

    void openAllies(const std::string& id) {
        // The player's id travels as the event's data; the home screen has no other source for it
        // here.
        ObjectDataEvent event(BattleOtherPlayerProfileEvents::OPEN_ALLIES_BOARD, false, false, id);
        store().raise(event);
    }
    // Looked up anew on each call, because opening a second player replaces the object. Gives null
    // when the slot is empty or holds another type of screen.
    std::shared_ptr<OtherAllyScreen> screen() {
        return std::dynamic_pointer_cast<OtherAllyScreen>(home->screenIn(HomeScreen::otherAllyScreenInfo));
    }
    // Stores a new record for each reply. Passing nullopt means a reply without a list, which
    // differs from a list with no rows.
    void reply(const std::string& code, std::optional<FieldList> rows) {
        auto record = std::make_shared<GetAlliesInfoData>();
        record->setRespond(code);
        record->numAllies = std::move(rows);
        store().setGetAlliesInfoData(record);
    }
    // Collects the alerts and skips other windows such as the loading window. An alert without a
    // notice still adds an empty entry, so an empty result means that no alert is open.
    std::vector<std::string> alerts() {
        std::vector<std::string> texts;
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(w))
                texts.push_back(alert->notice() ? alert->notice()->text() : "");
        return texts;
    }

    std::vector<std::string> asked;
};

TEST_F(OtherAllyScreenTest, OpensOverTheProfileAndListsTheRowsReadOnlyInReplyOrder) {
    // Hidden beforehand, so that finding it visible below can only be the effect of opening the
    // screen.
    home->chatTabLayer->setVisible(false);
    openAllies("SG10000000007");
    ASSERT_TRUE(screen());
    EXPECT_EQ(screen()->parent(), home->smallScreenLayer.get());
    EXPECT_TRUE(home->chatTabLayer->visible());
    EXPECT_EQ(asked, std::vector<std::string>{"SG10000000007"});
    EXPECT_EQ(windowsOpen(), 1) << "the loading window";

    // The rows come back in the order of the reply, not sorted by name: Wren, Ash, Brannoc. Level
    // "012" loses its zero in the text, and the letter A gives no text.
    reply("0", FieldList{allyRow("SG10000000011", "Wren                          ", "R", "012"),
                         allyRow("SG10000000012", "Ash", "A", "003"), allyRow("SG10000000013", "Brannoc", "W", "7")});
    EXPECT_EQ(windowsOpen(), 0);
    EXPECT_EQ(screen()->alliesNumberText(), "3");
    const auto& rows = screen()->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->pId(), "SG10000000011");
    EXPECT_EQ(rows[0]->classAndLevel(), "Rogue - Level 12");
    EXPECT_EQ(rows[1]->classAndLevel(), "") << "no class letter of the three";
    EXPECT_EQ(rows[2]->pId(), "SG10000000013");
    for (const auto& row : rows) {
        // The button may be missing from the row or be there but hidden; both count as read-only,
        // and the null test also keeps visible() from being called on nothing.
        EXPECT_FALSE(row->dropButton && row->dropButton->visible());
        EXPECT_FALSE(row->hireButton && row->hireButton->visible());
        EXPECT_FALSE(row->mouseChildren()) << "a row reacts to no press";
    }
}

TEST_F(OtherAllyScreenTest, RepliesByCode) {
    struct Case {
        const char* what;
        const char* code;
        bool rows;
        const char* counter;
        std::vector<std::string> alerts;
    };
    // Code "0" without a list is a good reply that means zero allies, so it raises no alert. Any
    // alert comes from the code: both "1" and the empty code give the same failure notice.
    const Case cases[] = {
        {"no allies", "0", false, "0", {}},
        {"refused", "1", false, "0", {OtherAllyScreen::LIST_FAILED}},
        {"lost: no code", "", false, "0", {OtherAllyScreen::LIST_FAILED}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openAllies("SG10000000007");
        reply(c.code, std::nullopt);
        EXPECT_EQ(screen()->rows().size(), 0u);
        EXPECT_EQ(screen()->alliesNumberText(), c.counter);
        EXPECT_EQ(alerts(), c.alerts);
        // Removes this case's alert, since the next case opens the screen again in the same home
        // screen and compares the full list of alerts.
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(OtherAllyScreenTest, OnlyTheAnswerToItsOwnRequestIsTaken) {
    openAllies("SG10000000007");
    reply("0", FieldList{allyRow("SG10000000011", "Wren", "R", "012")});
    ASSERT_EQ(screen()->rows().size(), 1u);
    // The own allies screen's replies and its clearing reach the record too: not for this screen.
    reply("1", std::nullopt);
    store().setGetAlliesInfoData(nullptr);
    EXPECT_EQ(screen()->rows().size(), 1u);
    EXPECT_TRUE(alerts().empty());
}

TEST_F(OtherAllyScreenTest, ASecondPlayerReplacesTheScreen) {
    openAllies("SG10000000007");
    // Keeping the first screen alive makes the comparison below sound: a new object cannot take
    // over the address of one that still exists.
    auto first = screen();
    openAllies("SG10000000008");
    EXPECT_NE(screen(), first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"SG10000000007", "SG10000000008"}));
    // Only the second screen is waiting now, so the row goes to it; D and "040" become "Druid -
    // Level 40".
    reply("0", FieldList{allyRow("SG10000000021", "Ysolde", "D", "040")});
    ASSERT_EQ(screen()->rows().size(), 1u);
    EXPECT_EQ(screen()->rows()[0]->classAndLevel(), "Druid - Level 40");
}

TEST_F(OtherAllyScreenTest, HomeButtonTellsTheProfileAndTheHomeScreenRemovesIt) {
    int heard = 0;
    auto sub = store().subscribe(OtherAllyScreen::HOME_BUTTON_CLICK, [&](qor::Event&) { ++heard; });
    openAllies("SG10000000007");
    // Held by the test because screen() returns null once the home screen has removed it, and its
    // parent is still checked after that.
    auto shown = screen();
    auto button = ArtLibrary::part<qor::DisplayObject>(shown->content, "homeBtn", OtherAllyScreen::ART_CLASS);
    ASSERT_TRUE(button);
    qor::MouseEvent click(qor::MouseEvent::CLICK, true, 0, 0, 0, 0);
    button->dispatchEvent(click);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(screen());
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_FALSE(home->chatTabLayer->visible());
    // A reply after the screen left calls nothing on it.
    reply("1", std::nullopt);
    EXPECT_TRUE(alerts().empty());
    // The close was one-shot: a later event removes nothing and hides nothing.
    home->chatTabLayer->setVisible(true);
    store().raise(OtherAllyScreen::HOME_BUTTON_CLICK);
    EXPECT_TRUE(home->chatTabLayer->visible());
}

TEST_F(OtherAllyScreenTest, LeavingTheHomeScreenMidRequestLeavesNothingBehind) {
    openAllies("SG10000000007");
    // The shared pointer returned by screen() ends with this statement, so the test itself does
    // not keep the screen alive.
    std::weak_ptr<OtherAllyScreen> weak = screen();
    leaveHome();
    home.reset();
    // Reply and close event both arrive after the home screen is gone; they must reach no handler
    // that still points to it, and the screen must have been released.
    reply("0", FieldList{allyRow("SG10000000011", "Wren", "R", "012")});
    store().raise(OtherAllyScreen::HOME_BUTTON_CLICK);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
