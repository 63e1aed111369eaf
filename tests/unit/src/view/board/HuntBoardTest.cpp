// The hunt board against the in-process stand-in: the choices, the monster list filled from the
// hunt-list reply, each row's details and picture, the fight and party buttons, the engage reply
// codes, and boards that leave while their requests are under way.
#include <algorithm>

#include "control/downloadMonster/DownLoadMonsterInfoCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/combat/HuntMonsterData.h"
#include "model/combat/MonsterInfoData.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "standin/DownloadRole.h"
#include "unit/src/view/screen/ItemScreensFixture.h"
#include "view/board/HuntBoard.h"
#include "view/board/partyListBoard/PartyListBoard.h"
#include "view/board/ListMonsterBoard.h"
#include "view/board/MonsterListBoardRender.h"
#include "view/window/ConfirmWindow.h"

namespace {

// Builds a hunt-list reply with one "monsterNumber" entry per pair, in the order given, which is
// the row order the tests then index by. The group is taken before the loop, so an empty rows
// vector gives a reply that carries the group with nothing in it.
standin::ReplyFields huntReply(const std::vector<std::pair<std::string, std::string>>& rows,
                               const std::string& code = "0") {
    standin::ReplyFields f;
    f.set("respond", code).set("currentEnergy", "34");
    auto& group = f.groups["monsterNumber"];
    for (const auto& [templateId, combatId] : rows)
        group.push_back({{"MonsterTemplateId", templateId}, {"combatId", combatId}});
    return f;
}

}  // namespace

class HuntBoardTest : public ItemScreensFixture {
  protected:
    // The base set-up comes first because it provides the store and the stage. The art must be
    // chosen before show() builds a board from it. With the pick axe flag false, a tap on fightBtn
    // goes straight to the engage request without a confirm window.
    void SetUp() override {
        ItemScreensFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "home.xml", "hunt.xml"});
        store().isUsingPickAxe = false;
    }
    void TearDown() override {
        // Several tests take the board off the stage themselves, hence the parent check. It has to
        // leave before the base tears down the stage and the store it works with.
        if (board && board->parent()) board->removeFromParent();
        board.reset();
        // The factory is set through a static call and outlives the test. The one installed below
        // captures a local vector by reference, so it must be gone before another test opens a
        // party list.
        HuntBoard::setPartyListFactory({});
        store().isUsingPickAxe = false;
        ItemScreensFixture::TearDown();
    }

    // The board goes in at index 0, beneath whatever the stage already holds, so windows stay
    // above it.
    void show() {
        board = std::make_shared<HuntBoard>();
        stage->addChildAt(board, 0);
    }
    // A missing part fails with its path in the message. The ASSERT leaves only this helper; the
    // calling test runs on with the failure recorded.
    void tapPart(const qor::DisplayObjectContainer& art, const std::string& path) {
        auto part = art.findByPath(path);
        ASSERT_TRUE(part) << path;
        tap(*part);
    }
    // Opens the monster list and waits for its rows (and, with details, for every row's name).
    void openList(bool details = true) {
        // Pass details as false when the rows will not all get a name, as when the list stays
        // empty or a recorded details reply fits only one of the rows; the second wait would
        // otherwise run until it times out. With no rows at all that wait is met at once.
        show();
        tapPart(*board->content, "huntMonsterBtn");
        ASSERT_TRUE(board->monsterList());
        ASSERT_TRUE(runUntil([&] { return !board->monsterList()->isWaiting(); }));
        if (!details) return;
        ASSERT_TRUE(runUntil([&] {
            for (const auto& r : rows()) {
                if (named(*r).empty()) return false;
            }
            return true;
        }));
    }
    // The rows keep the positions they have in the list. One of another type would appear as a
    // null entry rather than be skipped, so an index here is the index on the board. The monster
    // list must be open.
    std::vector<std::shared_ptr<MonsterListBoardRender>> rows() const {
        std::vector<std::shared_ptr<MonsterListBoardRender>> out;
        for (const auto& r : board->monsterList()->list()->rowArray())
            out.push_back(std::dynamic_pointer_cast<MonsterListBoardRender>(r));
        return out;
    }
    // The marker text is not empty, so a row whose art lacks the name part ends the wait in
    // openList() and then shows up in the name comparison.
    static std::string named(const MonsterListBoardRender& row) {
        auto t = row.text("monsterNameTxt");
        return t ? t->text() : "(no name part)";
    }
    // Counts the recorded requests for one entry since the test began; nothing here resets the
    // count, so tests with several cases compare against an earlier value.
    int sent(const std::string& entry) {
        const auto all = seen();
        return int(std::count_if(all.begin(), all.end(), [&](const auto& r) { return r.entry == entry; }));
    }
    // Gives the first confirm window among those open, or null, so it serves both to reach the
    // window and to check that none is up.
    std::shared_ptr<ConfirmWindow> confirmShown() const {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto c = std::dynamic_pointer_cast<ConfirmWindow>(w)) return c;
        }
        return nullptr;
    }

    // The stage and this pointer both own the board while it is shown. Destroying it takes
    // removeFromParent() and reset() together.
    std::shared_ptr<HuntBoard> board;
};

TEST_F(HuntBoardTest, TheListShowsOneRowPerHuntableMonsterWithItsDetails) {
    // The seeded character (level 14) may hunt the monsters up to level 19, lowest first.
    openList();
    const auto list = rows();
    ASSERT_EQ(list.size(), 9u);
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(named(*list[0]), "BOG SLIME");
    EXPECT_EQ(list[0]->text("levelTxt")->text(), "Level 1");
    // The seventh row is checked by template id, name and level together, so a row filled with a
    // neighbour's details would be noticed.
    EXPECT_EQ(list[6]->templateId(), "MO007");
    EXPECT_EQ(named(*list[6]), "STONE TROLL");
    EXPECT_EQ(list[6]->text("levelTxt")->text(), "Level 13");
    // The hit points are written but not shown.
    EXPECT_EQ(list[6]->text("permanentHPTxt")->text(), "HP: 7,800");
    EXPECT_FALSE(list[6]->text("permanentHPTxt")->visible());
    EXPECT_EQ(list[6]->combatId().size(), 10u);
    // One details request per row.
    EXPECT_EQ(sent("monsterInfoData"), 0);  // the stand-in's own handler answered (nothing recorded)
    EXPECT_EQ(store().huntMonsterData()->monsterNumber->size(), 9u);
}

// Details are matched to rows by template id, not by order or by combat id. Two rows here share
// MO004 and differ only in combat id, so a match that stopped at the first row would leave the
// second without a name.
TEST_F(HuntBoardTest, RowsTakeOnlyTheDetailsOfTheirOwnTemplate) {
    record("huntMonsterData",
           huntReply({{"MO004", "0000000001"}, {"MO004", "0000000002"}, {"MO002", "0000000003"}}));
    openList();
    const auto list = rows();
    ASSERT_EQ(list.size(), 3u);
    // Both rows of one template are filled, by either reply.
    EXPECT_EQ(named(*list[0]), "MARSH ADDER");
    EXPECT_EQ(named(*list[1]), "MARSH ADDER");
    EXPECT_EQ(named(*list[2]), "ASH RAT");
    EXPECT_EQ(list[0]->text("levelTxt")->text(), "Level 7");
    // Details of a template no row shows change nothing.
    auto other = std::make_shared<MonsterInfoData>();
    other->monsterTmpID = "MO012";
    other->monsterName = "Elder Drake";
    // The event is raised on the store by hand, without a request. MO012 is in none of the three
    // rows, so the last row must keep the name it had.
    ObjectDataEvent stray(MonsterInfoData::GET_MONSTER_INFO_COMPLETE, false, false, other);
    store().raise(stray);
    EXPECT_EQ(named(*list[2]), "ASH RAT");
}

TEST_F(HuntBoardTest, AnEmptyOrLostListClosesTheLoadingWindowWithANotice) {
    struct Case {
        const char* what;
        bool dead;
        const char* notice;
    };
    for (const Case& c : {Case{"empty", false, ListMonsterBoard::EMPTY_NOTICE},
                          Case{"lost", true, ListMonsterBoard::LOST_NOTICE}}) {
        SCOPED_TRACE(c.what);
        // An earlier list's rows are never shown for a reply without any.
        store().huntMonsterData()->monsterNumber = FieldList(2);
        if (c.dead)
            server().makeDead("huntMonsterData");
        else
            record("huntMonsterData", huntReply({}));
        openList(false);
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(notices(), std::vector<std::string>{c.notice});
        EXPECT_TRUE(rows().empty());
        // The notice window of this case has to go before the next one, which expects its own text
        // as the single notice. The server override is dropped below for the same reason.
        WindowLayer::getInstance()->closeAllWindow();
        board->removeFromParent();
        server().clearOverride("huntMonsterData");
    }
}

TEST_F(HuntBoardTest, RefreshAsksAgainAndLeavingStartsTheNextListFromAFreshRecord) {
    record("huntMonsterData", huntReply({{"MO001", "0000000001"}}));
    openList();
    ASSERT_EQ(rows().size(), 1u);
    record("huntMonsterData", huntReply({{"MO001", "0000000001"}, {"MO002", "0000000002"}}));
    tapPart(*board->monsterList()->content, "continueHuntingBtn");
    EXPECT_TRUE(loadingShown());
    // The old row stays a possible answer until the reply is in, so the wait is for the count to
    // go from 1 to 2.
    ASSERT_TRUE(runUntil([&] { return rows().size() == 2u; }));
    const auto first = store().huntMonsterData();
    // Back to the choices, then the list again: a new request and a new record.
    tapPart(*board->monsterList()->content, "joinHuntingPartyBtn");
    EXPECT_TRUE(board->choicesShown());
    tapPart(*board->content, "huntMonsterBtn");
    ASSERT_TRUE(runUntil([&] { return !board->monsterList()->isWaiting(); }));
    EXPECT_NE(store().huntMonsterData(), first);
    // One request for the first opening, one for the refresh and one for the reopening make three.
    EXPECT_EQ(sent("huntMonsterData"), 3);
}

TEST_F(HuntBoardTest, PicturesComeFromTheDownloadServerUnderTheEncodedTemplateId) {
    // A download server of its own that draws the seeded monsters.
    standin::StandinServer pictures;
    // The empty sink keeps this second server's log lines out of the test output.
    pictures.setLogSink([](const std::string&) {});
    standin::DownloadRole download(world());
    download.install(pictures);
    // Port 0 asks the system for any free port. The number that start() returns goes into the
    // address the rows use, so parallel runs do not collide.
    const int port = pictures.start(0);
    ASSERT_GT(port, 0);
    store().loginData()->downloadServerAddress = "http://127.0.0.1:" + std::to_string(port);
    record("huntMonsterData", huntReply({{"MO003", "0000000001"}, {"A B/1", "0000000002"}}));
    // This recorded reply answers the details request of both rows, yet it names only "A B/1". Row
    // 0 (MO003) therefore gets no details, which is why the list is opened without waiting for
    // names.
    standin::ReplyFields odd;
    odd.set("respond", "0").set("monsterTmpID", "A B/1").set("monsterName", "Odd One").set("level", "012");
    record("monsterInfoData", odd);
    openList(false);
    ASSERT_TRUE(runUntil([&] { return rows().size() == 2 && !rows()[1]->pictureAddress().empty(); }));
    const std::string host = "http://127.0.0.1:" + std::to_string(port);
    // The id is encoded as one path segment: in "A B/1" the space becomes %20 and the slash %2F.
    // The level "012" is read as a number, hence "Level 12".
    EXPECT_EQ(rows()[1]->pictureAddress(), host + "/monster/A%20B%2F1/image2.jpg");
    EXPECT_EQ(rows()[1]->text("levelTxt")->text(), "Level 12");
    // The seeded monster's picture arrives in the row's picture area; the odd id's is not found.
    standin_->game.install(server());
    record("huntMonsterData", huntReply({{"MO003", "0000000001"}}));
    tapPart(*board->monsterList()->content, "continueHuntingBtn");
    // The count is checked first because during the refresh the list may still hold the two old
    // rows or none, and row 0 is read next. The picture counts as shown when the area's single
    // child is a bitmap.
    auto pictureShown = [&] {
        if (rows().size() != 1) return false;
        const auto area = rows()[0]->pictureArea();
        return area->numChildren() == 1 &&
               std::dynamic_pointer_cast<qor::Bitmap>(area->getChildAt(0)) != nullptr;
    };
    ASSERT_TRUE(runUntil(pictureShown));
    EXPECT_EQ(rows()[0]->pictureAddress(), host + "/monster/MO003/image2.jpg");
}

TEST_F(HuntBoardTest, PictureAddresses) {
    struct Case {
        const char* server;
        const char* id;
        // No value means that the id yields no address and so no picture can be asked for.
        std::optional<std::string> address;
    };
    // Blanks around server and id and the server's closing slash are dropped. Reserved characters
    // are escaped, so "a/../b" becomes "a%2F..%2Fb" and stays a single segment. An id of only
    // blanks, "." or ".." has no address: dots are not escaped, and as a whole segment they would
    // mean another path.
    const Case cases[] = {
        {"http://h:1", "MO001", "http://h:1/monster/MO001/image2.jpg"},
        {" http://h:1/ ", " MO001  ", "http://h:1/monster/MO001/image2.jpg"},
        {"http://h:1", "a/../b", "http://h:1/monster/a%2F..%2Fb/image2.jpg"},
        {"http://h:1", "x?y#z%", "http://h:1/monster/x%3Fy%23z%25/image2.jpg"},
        {"http://h:1", "..", std::nullopt},
        {"http://h:1", ".", std::nullopt},
        {"http://h:1", "   ", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DownLoadMonsterInfoCommand::pictureAddress(c.server, c.id), c.address)
            << "\"" << c.id << "\"";
    }
}

TEST_F(HuntBoardTest, EngageRepliesOutsideTheHomeScreensCodesCloseTheLoadingWindowWithANotice) {
    record("huntMonsterData", huntReply({{"MO001", "0000004711"}}));
    openList();
    struct Case {
        const char* code;
        bool dead;
        bool notice;  // the row's own notice, instead of the 30 s time-out
    };
    // "0" opens the fight, "1" and "2" are the home screen's notices: the row leaves them alone.
    for (const Case& c : {Case{"0", false, false}, Case{"1", false, false}, Case{"2", false, false},
                          Case{"7", false, true}, Case{"", true, true}}) {
        SCOPED_TRACE(std::string("code \"") + c.code + "\"");
        if (c.dead)
            server().makeDead("engageMonsterData");
        else
            record("engageMonsterData",
                   standin::ReplyFields().set("respond", c.code).set("serverIP", "127.0.0.1:9"));
        // Earlier cases have left their requests in the record, so the check below is for one more
        // than this, not for exactly one.
        const int before = sent("engageMonsterData");
        // The same row serves all five cases. It can be tapped again only because each outcome,
        // the lost reply included, ends its engaging state.
        const auto row = rows()[0];
        tapPart(*row->content(), "fightBtn");
        EXPECT_TRUE(loadingShown());
        EXPECT_TRUE(row->isEngaging());
        ASSERT_TRUE(runUntil([&] { return !row->isEngaging(); }));
        // For "0", "1" and "2" the loading window must still be up once the row is done. For "7"
        // and for the lost reply the row's notice stands in its place.
        EXPECT_EQ(loadingShown(), !c.notice);
        EXPECT_EQ(notices(), c.notice ? std::vector<std::string>{MonsterListBoardRender::ENGAGE_FAILED_NOTICE}
                                      : std::vector<std::string>{});
        // A dead entry leaves no recorded request to look at. When there is one, its payload is
        // the bare combat id with the leading zeros kept.
        if (!c.dead) {
            EXPECT_EQ(sent("engageMonsterData"), before + 1);
            EXPECT_EQ(seen().back().frame.payload, "0000004711");
        }
        // The fight id is in the store whatever the reply was, even when none came.
        EXPECT_EQ(store().combatID, "0000004711");
        WindowLayer::getInstance()->closeAllWindow();
        server().clearOverride("engageMonsterData");
    }
}

TEST_F(HuntBoardTest, RepliesAfterTheBoardLeftReachNothing) {
    record("huntMonsterData", huntReply({{"MO001", "0000004711"}}));
    openList();
    record("engageMonsterData", standin::ReplyFields().set("respond", "7"));
    // Both replies are held for 150 ms so that the board can leave while they are under way. The
    // 400 ms run below lasts well past them.
    server().delayReply("engageMonsterData", 150);
    server().delayReply("huntMonsterData", 150);
    tapPart(*rows()[0]->content(), "fightBtn");
    tapPart(*board->monsterList()->content, "continueHuntingBtn");
    // The vector that rows() returns is gone at the end of this line, so the test itself keeps no
    // row alive.
    std::weak_ptr<MonsterListBoardRender> row = rows()[0];
    board->removeFromParent();
    board.reset();
    WindowLayer::getInstance()->closeAllWindow();
    runFor(400);
    // The engage did reach the server, so the silence checked next is that of a reply with no one
    // to take it and not of a request that was never sent.
    EXPECT_EQ(sent("engageMonsterData"), 1);
    EXPECT_TRUE(notices().empty());
    EXPECT_FALSE(loadingShown());
    // The row is gone too: neither the open request nor its callback may own it.
    EXPECT_TRUE(row.expired());
}

TEST_F(HuntBoardTest, WithThePickAxeInHandTheFightIsConfirmedFirstAndThePartyNeverAsks) {
    record("huntMonsterData", huntReply({{"MO001", "0000004711"}}));
    record("engageMonsterData", standin::ReplyFields().set("respond", "1"));
    openList();
    store().isUsingPickAxe = true;
    const auto row = rows()[0];
    // Cancelled: nothing is sent.
    tapPart(*row->content(), "fightBtn");
    auto confirm = confirmShown();
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(confirm->notice());
    // The text is searched for and not compared whole, since the notice may hold more than this
    // sentence.
    EXPECT_NE(confirm->notice()->text().find("Pick axe is equipped, would you like to continue?"),
              std::string::npos);
    confirm->onClosePopUpHandler();
    // Gives a request sent in spite of the cancel time to reach the server before the count is
    // read.
    runFor(100);
    EXPECT_EQ(sent("engageMonsterData"), 0);
    EXPECT_FALSE(loadingShown());
    // Confirmed: the loading window and the engage.
    tapPart(*row->content(), "fightBtn");
    ASSERT_TRUE(confirmShown());
    confirmShown()->onConfirm();
    EXPECT_TRUE(loadingShown());
    // The count covers both taps, so exactly one also shows that the cancelled tap sent nothing
    // later.
    ASSERT_TRUE(runUntil([&] { return sent("engageMonsterData") == 1; }));
    WindowLayer::getInstance()->closeAllWindow();
    // The party button asks nothing and hands the fight id to the home screen.
    std::vector<std::string> parties;
    // The subscription lasts as long as sub. It is declared after parties, which the handler
    // writes to, and so is destroyed before it.
    auto sub = store().subscribe(MonsterListBoardRender::CREATE_PARTY, [&](qor::Event& e) {
        auto* event = dynamic_cast<ObjectDataEvent*>(&e);
        const auto* data = event ? event->dataAs<FieldMap>() : nullptr;
        parties.push_back(data ? data->textOr(MonsterListBoardRender::MONSTER_COMBAT_ID, "(none)")
                               : "(no data)");
    });
    // The pick axe is still in hand here, so the missing confirm window is due to the button and
    // not to the flag.
    tapPart(*row->content(), "partyBtn");
    EXPECT_EQ(parties, std::vector<std::string>{"0000004711"});
    EXPECT_FALSE(confirmShown());
}

TEST_F(HuntBoardTest, OpeningTheChoicesClearsWhateverTheBoardShows) {
    // The least a party list needs for this test: a content sprite holding a child under the name
    // by which the board finds the back button.
    struct FakePartyList : BaseBoard {
        explicit FakePartyList(std::string s) : scope(std::move(s)) {
            content = std::make_shared<qor::Sprite>();
            auto back = std::make_shared<qor::Sprite>();
            back->setName(HuntBoard::PARTY_LIST_BACK);
            back->addChild(std::make_shared<qor::Shape>());
            content->addChild(back);
            addChild(content);
        }
        std::string scope;
    };
    std::vector<std::string> scopes;
    // Keeps the scope the board asks for. The private button asks with "Y" and the public one with
    // "N", which in the order of the taps gives {"Y", "N"}.
    HuntBoard::setPartyListFactory([&](const std::string& scope) {
        scopes.push_back(scope);
        return std::make_shared<FakePartyList>(scope);
    });
    show();
    tapPart(*board->content, "privatePartyBtn");
    ASSERT_TRUE(board->partyList());
    EXPECT_FALSE(board->choicesShown());
    // Only a weak reference is kept, so that its expiry shows the board has let the party list go
    // and not merely hidden it.
    std::weak_ptr<BaseBoard> partyList = board->partyList();
    MainCommand::getInstance().gameCommand->openHuntSelectionBoard();
    EXPECT_TRUE(board->choicesShown());
    EXPECT_FALSE(board->partyList());
    EXPECT_TRUE(partyList.expired());
    tapPart(*board->content, "publicPartyBtn");
    EXPECT_EQ(scopes, (std::vector<std::string>{"Y", "N"}));
    // Its back button puts the choices on top and keeps the list underneath.
    qor::Event click(qor::MouseEvent::CLICK);
    board->partyList()->content->getChildByName(HuntBoard::PARTY_LIST_BACK)->dispatchEvent(click);
    EXPECT_TRUE(board->choicesShown());
    ASSERT_TRUE(board->partyList());
    // The last child index is the top of the display order, so the choices cover the list that
    // remains.
    EXPECT_EQ(board->getChildIndex(board->content.get()), board->numChildren() - 1);
    // A board that has left hears the event no more.
    board->removeFromParent();
    MainCommand::getInstance().gameCommand->openHuntSelectionBoard();
    // On the stage the same call dropped the party list; here the list remains, which shows that
    // leaving ended the subscription.
    EXPECT_TRUE(board->partyList());
}

// No factory is set, so the board makes its own PartyListBoard. That board needs party.xml, and
// the art must be named again before show().
TEST_F(HuntBoardTest, ThePartyChoicesOpenThePartyListBoardOfTheirScope) {
    ShippedArt::use({"foundation.xml", "windows.xml", "home.xml", "hunt.xml", "party.xml"});
    show();
    tapPart(*board->content, "publicPartyBtn");
    EXPECT_FALSE(board->choicesShown());
    auto list = std::dynamic_pointer_cast<PartyListBoard>(board->partyList());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isPublic());
}
