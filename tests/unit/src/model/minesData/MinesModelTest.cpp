#include <map>
#include <string>
#include <vector>

#include "control/MainCommand.h"
#include "control/game/GameCommand.h"
#include "event/MinesEvent.h"
#include "logic/QORLogic.h"
#include "model/character/InventoryItem.h"
#include "model/home/HomeData.h"
#include "model/minesData/DiggingController.h"
#include "model/minesData/MinesConsts.h"
#include "model/minesData/MinesController.h"
#include "unit/src/control/game/HomeHubFixture.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/screen/MinesScreenEvents.h"

namespace {

// Builds one row of the mines list. The description ends in a blank on purpose, so that a test can
// see whether fields are trimmed, and the download id is the mine id with an "m" in front.
FieldMap mineRow(const std::string& level, const std::string& id, const std::string& name = "Mine") {
    FieldMap row;
    row.set("BaseLevel", level);
    row.set("IsAvailable", std::string("Y"));
    row.set("MineDescription", std::string("below "));
    row.set("MineDownloadID", std::string("m") + id);
    row.set("MineID", id);
    row.set("MineName", name);
    return row;
}

FieldMap found(const std::string& name, const std::string& id, const std::string& templateId) {
    FieldMap row;
    row.set("item_Name", name);
    row.set("itemID", id);
    row.set("itemTemplateID", templateId);
    return row;
}

// Builds a dig reply that carries every field whatever the code is, including reward and combat
// host. The outcome a test sees therefore depends on the code and not on which fields are there.
FieldMap digReply(const std::string& code, FieldList items = {}, const std::string& hasLevel = "N") {
    FieldMap reply;
    reply.set("respond", code);
    reply.set("xpReward", std::string("1500"));
    reply.set("hasLevel", hasLevel);
    reply.set("level", std::string("7"));
    reply.set("combatServerIP", std::string(" 127.0.0.1:4711 "));
    reply.set("combatID", std::string("0000000101"));
    reply.set("numItems", FieldValue(std::move(items)));
    return reply;
}

std::shared_ptr<InventoryItem> itemOfType(const std::string& type, const std::string& id) {
    auto item = std::make_shared<InventoryItem>();
    item->itemType = type;
    item->itemId = id;
    return item;
}

}  // namespace

// Fixture that adds event counting to the home hub. raised counts by event name, order keeps the
// sequence of names, and failCode starts as "(none)" so that a failure with an empty code can be
// told from no failure at all.
class MinesModelTest : public HomeHubFixture {
protected:
    // Counts the raises of the mines events and keeps the last DIGGING_FAIL code.
    void listen() {
        for (const char* name : {MinesEvent::GET_MINES_DATA_COMPLETE, MinesEvent::DIGGING_COMPLETE, MinesEvent::DIGGING_FAIL,
                                 MinesEvent::DONT_HAVE_PICK, MinesEvent::DONT_USING_PICK, MinesEvent::START_DIGGING,
                                 MinesScreenEvents::HUNT_MONSTER_FROM_MINING}) {
            // name is captured by value because the loop variable changes with each turn, while
            // the handler runs later.
            subs.push_back(store().subscribe(name, [this, name](qor::Event& e) {
                ++raised[name];
                order.push_back(name);
                // An event that is no MinesEvent, or carries no string, leaves failCode as it was.
                // This is why a monster hand-over still shows "(none)".
                if (auto* m = dynamic_cast<MinesEvent*>(&e); m && m->dataAs<std::string>()) failCode = *m->dataAs<std::string>();
            }));
        }
    }
    // Lists the kinds of the open windows in the order in which the window layer holds them.
    std::vector<std::string> windowKinds() const {
        std::vector<std::string> kinds;
        for (const auto& w : WindowLayer::getInstance()->windows()) kinds.push_back(w->kindName());
        return kinds;
    }
    MinesController& mines() { return *store().minesController(); }
    DiggingController& digging() { return *store().diggingController(); }
    GameCommand& command() { return *MainCommand::getInstance().gameCommand; }

    std::vector<qor::Subscription> subs;
    std::map<std::string, int> raised;
    std::vector<std::string> order;
    std::string failCode = "(none)";
};

TEST_F(MinesModelTest, ListIsSortedByLevelAsNumbersAndKeyedByMineId) {
    listen();
    EXPECT_FALSE(mines().minesDataArray().has_value());
    // Six rows with five different ids: 00003 comes twice at the same level 40, and one level is
    // not a number.
    mines().setMinesData({mineRow("60", "00004"), mineRow(" 5", "00001"), mineRow("20", "00002"),
                          mineRow("abc", "00009"), mineRow("40", "00003", "First"), mineRow("40", "00003", "Second")});
    ASSERT_TRUE(mines().minesDataArray().has_value());
    std::vector<std::string> levels;
    for (const auto& m : *mines().minesDataArray()) levels.push_back(m->BaseLevel);
    // A level that is no number goes last; the fields are kept as cut, blanks included.
    EXPECT_EQ(levels, (std::vector<std::string>{" 5", "20", "40", "40", "60", "abc"}));
    EXPECT_EQ(mines().minesDataArray()->front()->MineDescription, "below ");
    // The array keeps both rows of one id; the map holds the later one.
    EXPECT_EQ(mines().dicMinesData().size(), 5u);
    EXPECT_EQ(mines().dicMinesData().at("00003")->MineName, "Second");
    EXPECT_EQ(raised[MinesEvent::GET_MINES_DATA_COMPLETE], 1);

    // An empty group is a loaded, empty list.
    mines().setMinesData({});
    ASSERT_TRUE(mines().minesDataArray().has_value());
    EXPECT_TRUE(mines().minesDataArray()->empty());
    EXPECT_TRUE(mines().dicMinesData().empty());
    EXPECT_EQ(raised[MinesEvent::GET_MINES_DATA_COMPLETE], 2);
}

TEST_F(MinesModelTest, ListFromTheStandinArrivesThroughTheRequestAndLogoutDropsIt) {
    listen();
    command().getMinesList();
    ASSERT_TRUE(runUntil([&] { return raised[MinesEvent::GET_MINES_DATA_COMPLETE] == 1; }));
    ASSERT_TRUE(mines().minesDataArray().has_value());
    ASSERT_EQ(mines().minesDataArray()->size(), 4u);
    EXPECT_EQ(QORLogic::removeWhiteSpace(mines().minesDataArray()->front()->BaseLevel), "5");
    EXPECT_EQ(mines().minesDataArray()->back()->IsAvailable, "N");
    // The pointer is kept from before the logout, so that the comparison below proves the
    // controller was not replaced.
    const auto controller = store().minesController();
    store().raise(HomeScreenEvents::ON_LOGOUT);
    // The same controller, without a list: the next character's mines screen asks again.
    EXPECT_EQ(store().minesController(), controller);
    EXPECT_FALSE(mines().minesDataArray().has_value());
    EXPECT_TRUE(mines().dicMinesData().empty());
}

TEST_F(MinesModelTest, AListRequestWithoutReplyLeavesTheListUnloadedWithANotice) {
    listen();
    // The server never answers this entry, so the request has to end by itself. The failure shows
    // as a notice and not as a completion, and the list stays unset rather than empty.
    server().makeDead("miningData");
    command().getMinesList();
    ASSERT_TRUE(runUntil([&] { return !notices().empty(); }));
    EXPECT_EQ(notices(), (std::vector<std::string>{MinesConsts::NO_REPLY}));
    EXPECT_FALSE(mines().minesDataArray().has_value());
    EXPECT_EQ(raised[MinesEvent::GET_MINES_DATA_COMPLETE], 0);
}

TEST_F(MinesModelTest, PickChecksOfTheDigRequest) {
    // Item type "K" is the pick axe. The flag for the hand is looked at first: with it set the dig
    // starts whatever the bag holds, and without it the bag decides between "have none" and "not
    // using it".
    struct Case {
        const char* what;
        std::vector<std::string> bagTypes;
        bool inHand;
        const char* event;
    };
    const Case cases[] = {
        {"empty bag, nothing in hand", {}, false, MinesEvent::DONT_HAVE_PICK},
        {"no pick axe in the bag", {"2", "H"}, false, MinesEvent::DONT_HAVE_PICK},
        {"a pick axe in the bag only", {"2", "K"}, false, MinesEvent::DONT_USING_PICK},
        {"a pick axe in hand, none in the bag", {"2"}, true, MinesEvent::START_DIGGING},
        {"a pick axe in hand and one in the bag", {"K"}, true, MinesEvent::START_DIGGING},
    };
    listen();
    server().delayReply("diggingData", 10000);  // the dig itself is not the point here
    for (const Case& c : cases) {
        // Counts from the case before would otherwise add up and break the checks for exactly one
        // event.
        raised.clear();
        auto bag = std::make_shared<InventoryItemList>();
        int n = 0;
        // The counter makes each id different, as in 100000001 and 100000002.
        for (const std::string& type : c.bagTypes) bag->push_back(itemOfType(type, "10000000" + std::to_string(++n)));
        store().setInventoryItems(bag);
        store().isUsingPickAxe = c.inHand;
        command().digging("00001");
        EXPECT_EQ(raised[c.event], 1) << c.what;
        // The sum over the three events proves that the expected one came alone.
        EXPECT_EQ(raised[MinesEvent::DONT_HAVE_PICK] + raised[MinesEvent::DONT_USING_PICK] + raised[MinesEvent::START_DIGGING], 1)
            << c.what;
    }
    // The look-ups the mines screen uses: the first pick axe of the bag, and any pick in a list.
    auto bag = std::make_shared<InventoryItemList>(
        InventoryItemList{itemOfType("A", "100000001"), itemOfType("K", "100000002"), itemOfType("K", "100000003")});
    store().setInventoryItems(bag);
    ASSERT_NE(mines().getPickFromInventory(), nullptr);
    // The bag holds A, K, K, so the first match is the second item and not the last one.
    EXPECT_EQ(*mines().getPickFromInventory()->itemId, "100000002");
    EXPECT_TRUE(MinesController::isHoldingPick(*bag));
    EXPECT_FALSE(MinesController::isHoldingPick({itemOfType("A", "1")}));
}

TEST_F(MinesModelTest, DigRepliesOfEveryCode) {
    // One row for each reply code. event is the one event expected, failCode the text it carries,
    // and notices the messages the player gets.
    struct Case {
        const char* what;
        const char* code;
        const char* event;
        const char* failCode;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {"success", "0", MinesEvent::DIGGING_COMPLETE, "(none)", {}},
        {"insufficient energy", "1", MinesEvent::DIGGING_FAIL, "1", {}},
        {"insufficient level", "2", MinesEvent::DIGGING_FAIL, "2", {}},
        {"unsuccessful", "3", MinesEvent::DIGGING_FAIL, "3", {}},
        {"no space", "4", MinesEvent::DIGGING_FAIL, "4", {}},
        {"no pick", "5", MinesEvent::DIGGING_FAIL, "5", {}},
        {"a monster", "6", MinesScreenEvents::HUNT_MONSTER_FROM_MINING, "(none)", {}},
        {"an unknown code", "9", MinesEvent::DIGGING_FAIL, "9", {}},
        {"in use elsewhere: reported, nobody logged out", "H", MinesEvent::DIGGING_FAIL, "H", {}},
        {"no reply at all", "", MinesEvent::DIGGING_FAIL, "", {MinesConsts::NO_REPLY}},
        {"only blanks", " ", MinesEvent::DIGGING_FAIL, "", {MinesConsts::NO_REPLY}},
    };
    listen();
    int logouts = 0;
    subs.push_back(store().subscribe(HomeScreenEvents::ON_LOGOUT, [&](qor::Event&) { ++logouts; }));
    for (const Case& c : cases) {
        // Counts, the last code and open windows outlive a reply, so each case starts by clearing
        // all three.
        raised.clear();
        failCode = "(none)";
        WindowLayer::getInstance()->closeAllWindow();
        digging().setDiggingData(digReply(c.code));
        EXPECT_EQ(raised[c.event], 1) << c.what;
        EXPECT_EQ(raised[MinesEvent::DIGGING_COMPLETE] + raised[MinesEvent::DIGGING_FAIL] +
                      raised[MinesScreenEvents::HUNT_MONSTER_FROM_MINING], 1) << c.what;
        // The code is trimmed before it is reported: a reply of one blank counts as no reply and
        // gives "", while lastReply() below still holds the blank as received.
        EXPECT_EQ(failCode, c.failCode) << c.what;
        EXPECT_EQ(notices(), c.notices) << c.what;
        EXPECT_EQ(digging().lastReply().textOr("respond"), c.code) << c.what;
    }
    // Code "H" is among the cases, so a logout raised by it would be counted here.
    EXPECT_EQ(logouts, 0);
}

TEST_F(MinesModelTest, ASuccessKeepsTheFindsAndOnlyASuccessReplacesThem) {
    listen();
    EXPECT_EQ(digging().xpReward(), "");
    // Three finds of two templates: OR501 occurs twice, so the array has three entries and the map
    // two.
    digging().setDiggingData(digReply("0", {found("Iron Ore", "100000011", "OR501"), found("Faded Map", "100000012", "TR603"),
                                            found("Iron Ore", "100000013", "OR501")}));
    ASSERT_EQ(digging().itemsFoundArray().size(), 3u);
    EXPECT_EQ(digging().itemsLen(), 3u);
    EXPECT_EQ(digging().xpReward(), "1500");
    EXPECT_EQ(digging().itemsFoundArray()[1]->itemName, "Faded Map");
    EXPECT_EQ(digging().itemsFoundArray()[1]->itemImageSrc, "");
    // The reward of 1500 belongs to the reply as a whole; the single finds carry none.
    EXPECT_EQ(digging().itemsFoundArray()[1]->xpReward, "");
    // Both items of one template stand in the array; the key map holds the second.
    EXPECT_EQ(digging().dicItemTemplateId_ItemFoundData().size(), 2u);
    EXPECT_EQ(digging().dicItemTemplateId_ItemFoundData().at("OR501")->itemID, "100000013");

    // A monster, a full bag and a missing reply must all leave the earlier three finds in place.
    for (const char* code : {"6", "4", ""}) digging().setDiggingData(digReply(code));
    EXPECT_EQ(digging().itemsLen(), 3u);
    EXPECT_EQ(digging().itemsFoundArray()[0]->itemID, "100000011");

    // A success without items does replace the finds, so array, length and map are emptied
    // together.
    digging().setDiggingData(digReply("0"));
    EXPECT_TRUE(digging().itemsFoundArray().empty());
    EXPECT_EQ(digging().itemsLen(), 0u);
    EXPECT_TRUE(digging().dicItemTemplateId_ItemFoundData().empty());
    // Five replies were handled, but only the first and the last were successes.
    EXPECT_EQ(raised[MinesEvent::DIGGING_COMPLETE], 2);
}

TEST_F(MinesModelTest, ALevelUpOpensTheWindowAndAsksForTheSummaryBeforeTheCompletion) {
    record("homeData");
    listen();
    store().homeData()->className = std::string("W");
    std::vector<std::string> windowsAtCompletion;
    // The handler runs while the completion is being raised, so it captures the windows open at
    // that very moment. A window opened after the event would be missing from this list.
    subs.push_back(store().subscribe(MinesEvent::DIGGING_COMPLETE, [&](qor::Event&) { windowsAtCompletion = windowKinds(); }));
    // The reply without a level-up comes first and must find no window open at its completion.
    digging().setDiggingData(digReply("0", {}, "N"));
    EXPECT_TRUE(windowsAtCompletion.empty());
    digging().setDiggingData(digReply("0", {}, "Y"));
    EXPECT_EQ(windowsAtCompletion, (std::vector<std::string>{"LevelUpScreen"}));
    ASSERT_TRUE(runUntil([&] { return seenCount() == 1; }));
    EXPECT_EQ(seen()[0].entry, "homeData");
    // The extra time lets a second request show up if one was sent. Two replies were handled, and
    // only the one with hasLevel "Y" may ask for the summary.
    runFor(50);
    EXPECT_EQ(seenCount(), 1u);  // only the reply with the level asked
}

TEST_F(MinesModelTest, AMonsterHandsOverOnlyABareCombatHost) {
    // handedOver tells whether the host is accepted, and stored is the address expected in the
    // store when it is.
    struct Case {
        const char* what;
        const char* host;
        bool handedOver;
        const char* stored;
    };
    const Case cases[] = {
        {"host and port with blanks around", " 127.0.0.1:4711 ", true, "http://127.0.0.1:4711"},
        {"a host name", "combat.example", true, "http://combat.example"},
        {"a scheme already", "http://127.0.0.1:4711", false, ""},
        {"a path", "127.0.0.1:4711/x", false, ""},
        {"user info", "evil@127.0.0.1", false, ""},
        {"empty", "", false, ""},
    };
    listen();
    for (const Case& c : cases) {
        raised.clear();
        failCode = "(none)";
        store().setCombatServerIp("before");
        store().combatID = std::string("before");
        WindowLayer::getInstance()->closeAllWindow();
        FieldMap reply = digReply("6");
        // Replaces the valid default host from digReply, so that the host is the only difference
        // between the cases.
        reply.set("combatServerIP", std::string(c.host));
        digging().setDiggingData(reply);
        EXPECT_EQ(raised[MinesScreenEvents::HUNT_MONSTER_FROM_MINING], c.handedOver ? 1 : 0) << c.what;
        if (c.handedOver) {
            EXPECT_EQ(store().combatServerIp(), c.stored) << c.what;
            EXPECT_EQ(store().combatID, "0000000101") << c.what;
            EXPECT_TRUE(notices().empty()) << c.what;
        } else {
            // Refused: the dig window is told to close and the player reads why.
            EXPECT_EQ(store().combatServerIp(), "http://before") << c.what;
            EXPECT_EQ(store().combatID, "before") << c.what;
            // Code "6" normally raises no failure; it appears as a fail code only when the host is
            // refused.
            EXPECT_EQ(failCode, "6") << c.what;
            EXPECT_EQ(notices(), (std::vector<std::string>{MinesConsts::NO_COMBAT_SERVER})) << c.what;
        }
    }
}

TEST_F(MinesModelTest, ADigWithoutReplyFailsWithANoticeThroughTheRequest) {
    listen();
    // Without a pick axe in hand the check before the dig would end the attempt, and no request
    // would be sent.
    store().isUsingPickAxe = true;
    server().makeDead("diggingData");
    command().digging("00001");
    ASSERT_TRUE(runUntil([&] { return raised[MinesEvent::DIGGING_FAIL] == 1; }));
    // The empty code replaces the "(none)" marker, so the failure event did carry a string.
    EXPECT_EQ(failCode, "");
    EXPECT_EQ(raised[MinesEvent::DIGGING_COMPLETE], 0);
    EXPECT_EQ(notices(), (std::vector<std::string>{MinesConsts::NO_REPLY}));
}

TEST_F(MinesModelTest, ADigAgainstTheStandinEndsInOneOutcome) {
    // The signed-in character wears no pick axe in the stand-in world: the server refuses with "5".
    listen();
    // The flag only passes the check on this side; the server decides by its own data and may
    // still refuse.
    store().isUsingPickAxe = true;
    command().digging("00001");
    ASSERT_TRUE(runUntil([&] { return raised[MinesEvent::DIGGING_FAIL] == 1; }));
    EXPECT_EQ(failCode, "5");
}
