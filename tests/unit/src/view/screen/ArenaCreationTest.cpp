// The chooser, the create window, the arena list and its rows with their shipped art: the chooser's
// four events, the create form's start state, its ticks, its digits-only wagers and its results,
// the list's rows in reply order with their texts, a refused list, the join table and replies that
// reach a list that has gone.
#include <memory>
#include <string>
#include <vector>

#include "model/home/HomeData.h"
#include "unit/src/view/screen/ArenaFixture.h"
#include "view/arenaInfo/ArenaInfo.h"
#include "view/screen/ArenaListScreen.h"
#include "view/screen/SelectBattleOrArenaScreen.h"
#include "view/window/CreateArenaWindow.h"

using namespace arena;

namespace {

// One row of the list reply. The leader's id is made from the last two characters of the combat
// id, so "C0000000A1" gives "SG10000A1"; a combat id shorter than two characters would make substr
// throw. Numbers are padded with zeros, as in "0003", so that the tests can see the rows strip
// them.
FieldMap session(const std::string& combat, const std::string& leaderName, const std::string& letter,
                 const std::string& db, const std::string& people) {
    FieldMap m;
    m.set("combatId", combat);
    m.set("leaderId", std::string("SG10000") + combat.substr(combat.size() - 2));
    m.set("leaderName", leaderName);
    m.set("partyClass", letter);
    m.set("wagerDB", db);
    m.set("wagerCrystal", std::string("0003"));
    m.set("wagerGold", std::string("00000000001000"));
    m.set("peopleNum", people);
    return m;
}

}  // namespace

class ArenaCreationTest : public ArenaFixture {
protected:
    // Rows and code are filled in before the setter hands the object over, so whoever reacts to it
    // finds a complete reply.
    void listReply(const std::string& code, std::vector<FieldMap> rows) {
        auto list = store().getArenaListData();
        list->numOfSessions = std::move(rows);
        list->setRespond(code);
        store().setGetArenaListData(list);
    }
    // Index 0 places the screen beneath the window layer, which the fixture added first; windows
    // thus stay on top. By the time this returns the screen has sent its first list request.
    std::shared_ptr<ArenaListScreen> openList() {
        auto list = std::make_shared<ArenaListScreen>(requests);
        stage->addChildAt(list, 0);
        return list;
    }
};

TEST_F(ArenaCreationTest, ChooserButtonsRaiseTheirEvents) {
    auto chooser = std::make_shared<SelectBattleOrArenaScreen>();
    stage->addChildAt(chooser, 0);
    std::vector<std::string> heard;
    qor::SubscriptionBag subs;
    for (const char* name : {SelectBattleOrArenaScreen::CLICK_BATTLE_BUTTON, SelectBattleOrArenaScreen::CLICK_CREATE_ARENA_BUTTON,
                             SelectBattleOrArenaScreen::CLICK_JOIN_ARENA_BUTTON, SelectBattleOrArenaScreen::BACK_TO_HOME_SCREEN}) {
        // The name is captured by value because the loop variable changes with each pass.
        subs += chooser->addEventListener(name, [&heard, name](qor::Event&) { heard.push_back(name); });
    }
    for (const char* part : {"battleButton", "createArenaButton", "joinArenaButton", "homeButton"}) {
        tap(*chooser->content->findByPath(part));
    }
    // Written out as text rather than through the constants, so a changed event name fails here.
    EXPECT_EQ(heard, (std::vector<std::string>{"clickBattleButton", "clickCreateArenaButton", "clickJoinArenaButton",
                                               "backToHomeScreen"}));
}

TEST_F(ArenaCreationTest, CreateFormStartsOnAllClassesAndTheOwnClassName) {
    const std::pair<const char*, const char*> classes[] = {{"W", "Warrior"}, {"D", "Druid"}, {"R", "Rogue"}};
    for (const auto& [letter, name] : classes) {
        // Set before the window is built, because the expected class text is checked straight
        // after construction.
        store().homeData()->className = std::string(letter);
        CreateArenaWindow window;
        auto classText = std::dynamic_pointer_cast<qor::TextField>(window.artPart("classText"));
        EXPECT_EQ(classText->text(), name);
        // The child of a check box is its tick mark, shown or hidden with the choice.
        EXPECT_TRUE(window.artPart("allCheckBox.child")->visible());
        EXPECT_FALSE(window.artPart("warriorCheckBox.child")->visible());
        EXPECT_EQ(window.input("dragonBallNumber")->text(), "");
        EXPECT_EQ(window.input("crystalNumber")->text(), "");
        EXPECT_EQ(window.input("goldNumber")->text(), "1000");
        EXPECT_EQ(window.input("dragonBallNumber")->maxChars(), 4);
        EXPECT_EQ(window.input("crystalNumber")->maxChars(), 4);
        EXPECT_EQ(window.input("goldNumber")->maxChars(), 14);
    }
}

TEST_F(ArenaCreationTest, EveryTapOnEitherBoxFlipsTheChoice) {
    auto window = std::make_shared<CreateArenaWindow>();
    WindowLayer::getInstance()->openWindow(window);
    // The form starts on all classes. The first tap selects the own class, the second on the same
    // box goes back to all, and the third, on the box ticked by then, selects the own class again.
    // The two boxes act as one switch, not as a pair where tapping the ticked one does nothing.
    tap(*window->artPart("warriorCheckBox"));
    EXPECT_FALSE(window->allClassTicked());
    EXPECT_TRUE(window->artPart("warriorCheckBox.child")->visible());
    EXPECT_FALSE(window->artPart("allCheckBox.child")->visible());
    tap(*window->artPart("warriorCheckBox"));
    EXPECT_TRUE(window->allClassTicked());
    tap(*window->artPart("allCheckBox"));
    EXPECT_FALSE(window->allClassTicked()) << "a tap on the ticked box changes the choice too";
}

TEST_F(ArenaCreationTest, WagerInputsTakeDigitsOnly) {
    CreateArenaWindow window;
    auto gold = window.input("goldNumber");
    EXPECT_TRUE(gold->allows(U'7'));
    for (char32_t c : {U'-', U'.', U'e', U' ', U'x'}) EXPECT_FALSE(gold->allows(c)) << char(c);
    // A text is read whole or not at all: "12a" gives 0, not 12, and a minus sign gives 0 as well.
    // The largest value has 14 digits, as many as the gold input takes, and a double still holds
    // it exactly.
    const std::pair<const char*, double> reads[] = {{"", 0}, {"0005", 5}, {"12a", 0}, {"-3", 0}, {"99999999999999", 99999999999999.0}};
    for (const auto& [text, value] : reads) EXPECT_EQ(CreateArenaWindow::wagerOf(text), value) << text;
}

TEST_F(ArenaCreationTest, CreateReadsTheResultsRaisesAndClosesCancelRaisesNothing) {
    auto window = std::make_shared<CreateArenaWindow>();
    WindowLayer::getInstance()->openWindow(window);
    int raised = 0;
    // The fields are checked inside the handler, so the window must have read its inputs before it
    // raises the event. The untouched dragon ball input is empty and reads as 0, the crystals are
    // the 12 typed below, and the gold is the 1000 the form starts with.
    auto sub = window->addEventListener(CreateArenaWindow::CREATE_ARENA_CLICK, [&](qor::Event&) {
        ++raised;
        EXPECT_EQ(window->dragonBallNumber, 0);
        EXPECT_EQ(window->crystalNumber, 12);
        EXPECT_EQ(window->goldNumber, 1000);
        EXPECT_TRUE(window->isChoosedAllClass);
    });
    window->input("crystalNumber")->setText("12");
    tap(*window->artPart("createButton"));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(window->isClosed());

    auto other = std::make_shared<CreateArenaWindow>();
    WindowLayer::getInstance()->openWindow(other);
    int otherRaised = 0;
    auto sub2 = other->addEventListener(CreateArenaWindow::CREATE_ARENA_CLICK, [&](qor::Event&) { ++otherRaised; });
    tap(*other->artPart("cancelButton"));
    EXPECT_EQ(otherRaised, 0);
    EXPECT_TRUE(other->isClosed());
}

TEST_F(ArenaCreationTest, ListRowsInReplyOrderWithTheirTexts) {
    auto list = openList();
    EXPECT_EQ(requests->calls, std::vector<std::string>{"list"});
    EXPECT_TRUE(loading());
    // Each row covers another class letter: W names a class, A stands for all, and Q is a letter
    // without a class, whose row must still appear with its leader.
    listReply("0", {session("C0000000A1", "Ysolde", "W", "0012", "05"), session("C0000000A2", "Brannoc", "A", "0", "1"),
                    session("C0000000A3", "Odd", "Q", "7", "20")});
    EXPECT_FALSE(loading());
    const auto& rows = list->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->shown("leadeName"), "Ysolde");
    EXPECT_EQ(rows[0]->shown("classType"), "For Warrior class");
    EXPECT_EQ(rows[0]->shown("dragonBallNumber"), "x12");
    EXPECT_EQ(rows[0]->shown("crystalNumber"), "x3");
    EXPECT_EQ(rows[0]->shown("goldNumber"), "1000");
    // The "05" of the reply loses its zero, and the 20 after the slash is not part of the reply.
    EXPECT_EQ(rows[0]->shown("totalPlayer"), "Total players: 5/20");
    EXPECT_EQ(rows[1]->shown("classType"), "For All class");
    EXPECT_EQ(rows[2]->shown("leadeName"), "Odd");
    // Each row starts where the one above ends; half a unit is allowed for rounding.
    EXPECT_GE(rows[1]->y(), rows[0]->y() + rows[0]->height() - 0.5);
    // A refused list: its notice, the rows stay.
    listReply("1", {});
    // The code is appended to the notice. The reply carried no rows, so the three still listed are
    // those of the earlier reply.
    EXPECT_EQ(lastAlert(), "get ArenaList fail 1");
    EXPECT_EQ(list->rows().size(), 3u);
    // Refresh asks again without a loading window; Join sends the row's leader and combat id.
    WindowLayer::getInstance()->closeAllWindow();
    tap(*list->artPart("refreshButton"));
    EXPECT_EQ(requests->calls.back(), "list");
    EXPECT_FALSE(loading());
    tap(*rows[1]->artPart("joinButton"));
    EXPECT_EQ(requests->calls.back(), "join SG10000A2 C0000000A2");
    EXPECT_TRUE(loading());
}

TEST_F(ArenaCreationTest, JoinRepliesByCode) {
    // The texts for codes 1 to 8 are those of the fixture's XML. For "9" and the empty code no
    // text is expected.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "Few dragon balls."}, {"2", "Few crystals."}, {"3", "Little gold."}, {"4", "Full."},
        {"5", "Gone."},             {"6", "Wrong class."},  {"7", "At war."},      {"8", "Too low."},
        {"9", ""},                  {"", ""}};
    auto list = openList();
    int joined = 0;
    auto sub = list->addEventListener(ArenaListScreen::JOIN_ARENA_SUCCESS, [&](qor::Event&) { ++joined; });
    for (const auto& [code, notice] : cases) {
        SCOPED_TRACE(code);
        // Closes the alert of the previous case so that its text cannot be read again, then opens
        // a loading window so that the reply has one to close.
        WindowLayer::getInstance()->closeAllWindow();
        WindowLayer::getInstance()->openLoadingWindow();
        mapReply(&MainData::setJoinArenaData, code);
        EXPECT_FALSE(loading());
        EXPECT_EQ(lastAlert(), notice);
    }
    // Checked before the reply with code 0, which shows that none of the refusals raised the
    // event.
    EXPECT_EQ(joined, 0);
    mapReply(&MainData::setJoinArenaData, "0");
    EXPECT_EQ(joined, 1);
}

TEST_F(ArenaCreationTest, RepliesAfterTheListLeftReachNothing) {
    auto list = openList();
    // The local pointer keeps the screen alive, so its silence must come from leaving the stage
    // and not from being destroyed.
    list->removeFromParent();
    // Starts the count of alerts from nothing and removes the loading window that the list request
    // opened.
    WindowLayer::getInstance()->closeAllWindow();
    int joined = 0;
    auto sub = list->addEventListener(ArenaListScreen::JOIN_ARENA_SUCCESS, [&](qor::Event&) { ++joined; });
    listReply("0", {session("C0000000A1", "Ysolde", "W", "1", "1")});
    mapReply(&MainData::setJoinArenaData, "0");
    EXPECT_TRUE(list->rows().empty());
    EXPECT_EQ(joined, 0);
    EXPECT_EQ(alerts(), 0);
}
