// The party-list board against the in-process stand-in, with the shipped art: titles and scopes, rows
// from a reply, the join hand-offs to the home screen, the empty list, a board released before its
// reply, and the row's monster details.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/MainCommand.h"
#include "control/game/GameCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/MainDataTypes.h"
#include "model/combat/MonsterInfoData.h"
#include "model/combat/PartyListBoardData.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/control/game/HomeHubFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/board/partyListBoard/PartyListBoard.h"
#include "view/board/partyListBoard/PartyListRenderer.h"
#include "view/window/LoadingWindow.h"

class PartyListBoardTest : public HomeHubFixture {
protected:
    void SetUp() override {
        HomeHubFixture::SetUp();
        ShippedArt::use({"windows.xml", "foundation.xml", "party.xml"});
    }
    void TearDown() override {
        // Leaving the stage comes before dropping the reference, so the board gets to clean up
        // while it is still whole.
        if (board) board->removeFromParent();
        board.reset();
        runFor(50);  // replies still on their way land before the next test
        HomeHubFixture::TearDown();
    }

    std::shared_ptr<PartyListBoard> show(const std::string& scope) {
        board = std::make_shared<PartyListBoard>(scope);
        stage->addChildAt(board, 0);
        return board;
    }
    std::vector<std::shared_ptr<PartyListRenderer>> rows() const {
        std::vector<std::shared_ptr<PartyListRenderer>> out;
        // A row of another type becomes null in its place, so positions still match the list.
        for (const auto& r : board->list()->rowArray()) out.push_back(std::dynamic_pointer_cast<PartyListRenderer>(r));
        return out;
    }
    // Looks only for loading windows; an open notice does not make this true.
    bool loadingOpen() const {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (std::dynamic_pointer_cast<LoadingWindow>(w)) return true;
        }
        return false;
    }
    void tap(const std::shared_ptr<qor::DisplayObject>& part) {
        const auto b = part->getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }

    std::shared_ptr<PartyListBoard> board;
};

TEST_F(PartyListBoardTest, EachScopeAsksForItsOwnPartiesUnderItsTitle) {
    struct Case {
        const char* scope;
        const char* title;
        std::vector<std::string> leaders;
    };
    const std::vector<Case> cases = {
        {"N", "PUBLIC PARTY ", {"Brannoc", "Vessa", "Ulfar"}},
        {"Y", "PRIVATE PARTY ", {"Tamsin", "Mirelle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scope);
        show(c.scope);
        EXPECT_EQ(board->partyScropeTxt()->text(), c.title);
        EXPECT_TRUE(loadingOpen());
        // The loading window must be up before this wait and gone right after it: unlike a timed
        // close, it ends together with the wait for the list.
        ASSERT_TRUE(runUntil([&] { return !board->awaitingList(); }));
        EXPECT_FALSE(loadingOpen());
        std::vector<std::string> shown;
        // The label may carry blanks after the name, so only the part before the first blank is
        // compared. Without a blank, find() gives npos and the whole text is kept.
        for (const auto& row : rows()) shown.push_back(row->partyLeader()->text().substr(0, row->partyLeader()->text().find(' ')));
        EXPECT_EQ(shown, c.leaders);
        board->removeFromParent();
    }
}

TEST_F(PartyListBoardTest, ThePayloadIsTheOneScopeLetter) {
    record("partyListData");
    for (const char* scope : {"N", "Y"}) {
        show(scope);
        ASSERT_TRUE(runUntil([&] { return !board->awaitingList(); }));
        board->removeFromParent();
    }
    // These two skip the board and test the command's own rule for odd scopes: an empty scope is
    // sent as "Y" and "NY" as "N". Waiting for the count after each call keeps the frames in the
    // order compared below.
    MainCommand::getInstance().gameCommand->getPartyListDataByScope("");
    ASSERT_TRUE(runUntil([&] { return seenCount() == 3; }));
    MainCommand::getInstance().gameCommand->getPartyListDataByScope("NY");
    ASSERT_TRUE(runUntil([&] { return seenCount() == 4; }));
    std::vector<std::string> payloads;
    for (const auto& r : seen()) payloads.push_back(r.frame.payload);
    EXPECT_EQ(payloads, (std::vector<std::string>{"N", "Y", "Y", "N"}));
}

TEST_F(PartyListBoardTest, JoinsRaiseTheScopesEventWithTheVeryRowObject) {
    for (const char* scope : {"N", "Y"}) {
        SCOPED_TRACE(scope);
        show(scope);
        ASSERT_TRUE(runUntil([&] { return !board->awaitingList(); }));
        std::vector<std::string> names;
        std::vector<std::shared_ptr<FieldMap>> carried;
        // Declared after the two lists its handlers write to, so it is destroyed first and no
        // handler outlives them.
        qor::SubscriptionBag subs;
        // Listens for both join events whatever the scope, so a join raised under the wrong name,
        // or under both names, breaks the count of one.
        for (const char* name : {PartyListRenderer::JOIN_PUBLIC_PARTY, PartyListRenderer::JOIN_PRIVATE_PARTY}) {
            // The name is captured by value because the loop variable changes on each pass; the
            // rest is shared by reference.
            subs += store().subscribe(name, [&, name](qor::Event& e) {
                auto* event = dynamic_cast<ObjectDataEvent*>(&e);
                const auto* row = event ? event->dataAs<std::shared_ptr<FieldMap>>() : nullptr;
                names.push_back(name);
                carried.push_back(row ? *row : nullptr);
            });
        }
        // The second row is used so that a board handing over its first row every time would fail.
        // For scope "N" that row is combat C000000202.
        const auto second = rows().at(1);
        tap(second->joinBtn());
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0], std::string(scope) == "N" ? "joinPublicParty" : "joinPrivateParty");
        EXPECT_EQ(carried[0], second->party());
        EXPECT_EQ(carried[0]->textOr("combatID"), std::string(scope) == "N" ? "C000000202" : "C000000205");
        board->removeFromParent();
    }
}

TEST_F(PartyListBoardTest, AnEmptyListClosesTheLoadingWindowAndGoesBackToTheHuntChoices) {
    // Two shapes of an empty list: the group is present with no rows, or the reply has no such
    // group. The board must treat both alike.
    for (const char* count : {"00", "no group at all"}) {
        SCOPED_TRACE(count);
        standin::ReplyFields reply;
        reply.set("respond", "0");
        if (std::string(count) == "00") reply.groups["numOfSession"] = {};
        record("partyListData", reply);
        int backToChoices = 0;
        auto sub = store().subscribe("openHuntSlectionBoard", [&](qor::Event&) { ++backToChoices; });
        show("N");
        ASSERT_TRUE(runUntil([&] { return !board->awaitingList(); }));
        EXPECT_FALSE(loadingOpen());
        EXPECT_EQ(notices(), (std::vector<std::string>{"No Party Combat. Please try again later"}));
        // Counted, so that going back twice for one reply would fail as well.
        EXPECT_EQ(backToChoices, 1);
        EXPECT_TRUE(rows().empty());
        board->removeFromParent();
        // Closes the notice, since the next pass expects to find exactly one.
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(PartyListBoardTest, TenRowsFromAHexadecimalCount) {
    standin::ReplyFields reply;
    reply.set("respond", "0");
    // Ten is the first count whose hexadecimal form, 0A, differs from the decimal one, so a
    // decimal reading would lose rows. Starting the ids at 100 and 300 keeps them at a fixed
    // width; the tenth row, i = 9, ends in 309.
    for (int i = 0; i < 10; ++i) {
        reply.groups["numOfSession"].push_back({{"partyLeaderName", "Leader" + std::to_string(i)},
                                                {"monsterTmpID", "MO001"},
                                                {"numParty", "01"},
                                                {"partyLeaderID", "SG10000000" + std::to_string(100 + i)},
                                                {"combatID", "C000000" + std::to_string(300 + i)}});
    }
    record("partyListData", reply);
    show("N");
    ASSERT_TRUE(runUntil([&] { return !board->awaitingList(); }));
    ASSERT_EQ(rows().size(), 10u);
    EXPECT_EQ(rows().back()->party()->textOr("combatID"), "C000000309");
}

TEST_F(PartyListBoardTest, ABoardThatLeftBeforeItsReplyIsReachedByNothing) {
    // Holds the reply back for 150 ms, so the board is gone before it lands. The 400 ms run below
    // leaves time for it to arrive.
    server().delayReply("partyListData", 150);
    show("N");
    board->removeFromParent();
    EXPECT_FALSE(board->awaitingList());
    ASSERT_FALSE(store().partyListBoardData() == nullptr) << "a read creates a fresh record";
    int joins = 0;
    auto sub = store().subscribe(PartyListRenderer::JOIN_PUBLIC_PARTY, [&](qor::Event&) { ++joins; });
    runFor(400);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(notices().empty());
    // A row click still in the store's event stream is not turned into a join either.
    ObjectDataEvent click(PartyListRenderer::JOIN_PARTY_CLICK, false, false, std::make_shared<FieldMap>());
    // Raised by hand on the store. A board still listening would answer this click with a public
    // join, so zero joins shows that its handler went when it left.
    store().raise(click);
    EXPECT_EQ(joins, 0);
}

TEST_F(PartyListBoardTest, LeavingEmptiesTheStoresPartyList) {
    show("Y");
    ASSERT_TRUE(runUntil([&] { return !board->awaitingList(); }));
    // Holding the old record keeps its memory in use, so a new record cannot get the same address
    // and the pointer comparison below means something.
    auto held = store().partyListBoardData();
    ASSERT_TRUE(held->numOfSession.has_value());
    board->removeFromParent();
    EXPECT_NE(store().partyListBoardData(), held);
    EXPECT_FALSE(store().partyListBoardData()->numOfSession.has_value());
}

TEST_F(PartyListBoardTest, ARowShowsTheDetailsOfItsOwnMonsterOnly) {
    show("N");
    ASSERT_TRUE(runUntil([&] { return !board->awaitingList(); }));
    const auto row = rows().at(0);  // Brannoc's party of 2 on MO001
    // Publishes monster details on the store as a finished lookup would, so the test decides which
    // monster's details arrive and when.
    auto raise = [&](const std::string& id, const std::string& name, const std::string& level, const std::string& hp) {
        auto info = std::make_shared<MonsterInfoData>();
        info->monsterTmpID = id;
        info->monsterName = name;
        info->level = level;
        info->permanentHP = hp;
        ObjectDataEvent e(MonsterInfoData::GET_MONSTER_INFO_COMPLETE, false, false, info);
        store().raise(e);
    };
    // These details belong to another monster. The row compares ids and leaves every label and the
    // picture empty, including the player count, which waits for the row's own details.
    raise("MO002", "Frost Wyrm", "045", "98000");
    EXPECT_EQ(row->monsterNameTxt()->text(), "");
    EXPECT_EQ(row->totalPlayersTxt()->text(), "");
    EXPECT_TRUE(row->pictureAddress().empty());
    // The name loses its trailing blank and goes to capitals, "012" shows as 12, and 12500 is
    // grouped as 12,500. The party of 2 becomes "2 / 8".
    raise("MO001", "Cave Troll ", "012", "12500");
    EXPECT_EQ(row->monsterNameTxt()->text(), "CAVE TROLL");
    EXPECT_EQ(row->levelTxt()->text(), "Level 12");
    EXPECT_EQ(row->permanentHPTxt()->text(), "HP: 12,500");
    EXPECT_EQ(row->totalPlayersTxt()->text(), "2 / 8");
    EXPECT_EQ(row->pictureAddress(), store().loginData()->downloadServerAddress.value() + "/monster/MO001/image2.jpg");
    // A row that has left the list hears no more details.
    board->removeFromParent();
    // Same monster id as the row's, so only the end of listening can keep the old name in place.
    raise("MO001", "Other", "001", "1");
    EXPECT_EQ(row->monsterNameTxt()->text(), "CAVE TROLL");
}

TEST_F(PartyListBoardTest, AHandOffThatTakesTheBoardDownMidEventIsSafe) {
    // The home screen answers a join by removing the hunt board; the hunt board answers an empty list
    // by removing this board. Either drops the last reference while the board's handler runs.
    show("N");
    ASSERT_TRUE(runUntil([&] { return !board->awaitingList(); }));
    int joins = 0;
    auto joinSub = store().subscribe(PartyListRenderer::JOIN_PUBLIC_PARTY, [&](qor::Event&) {
        ++joins;
        board->removeFromParent();
        // The fixture holds the last lasting reference, so the board may be destroyed here while
        // its own click handler is still on the call stack. The handler has to keep itself alive
        // until it returns.
        board.reset();
    });
    // The button is held on its own, so it lives through the tap even though the board and its
    // rows go away in the middle of it.
    auto button = rows().at(0)->joinBtn();
    tap(button);
    EXPECT_EQ(joins, 1);
    EXPECT_FALSE(board);

    standin::ReplyFields empty;
    empty.set("respond", "0");
    record("partyListData", empty);
    int back = 0;
    // Subscribed before the board is shown, so the hand-off cannot be missed when the empty reply
    // comes in.
    auto backSub = store().subscribe("openHuntSlectionBoard", [&](qor::Event&) {
        ++back;
        board->removeFromParent();
        board.reset();
    });
    show("Y");
    // Waits on the counter and not on awaitingList(), because the member is null once the handler
    // has run.
    ASSERT_TRUE(runUntil([&] { return back == 1; }));
    EXPECT_FALSE(board);
    // The store's party list must be emptied even when the board went away in the middle of
    // handling its reply.
    EXPECT_FALSE(store().partyListBoardData()->numOfSession.has_value());
}
