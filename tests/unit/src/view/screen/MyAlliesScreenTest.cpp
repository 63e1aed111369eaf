// MyAlliesScreen with its shipped art on the manual main clock: opening, the list and vault
// replies, drop with its confirmation and notice, collection, replies that belong to another
// screen's request, and leaving mid-request.
#include "view/screen/MyAlliesScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/social/CollectVaultData.h"
#include "model/social/DropAllyData.h"
#include "model/social/GetAlliesInfoData.h"
#include "model/social/GetVaultInfoData.h"
#include "platform/dialog/NativeDialogs.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "scrollControl/ScrollViewVosk.h"
#include "tests_support/ManualLoop.h"
#include "unit/src/view/ArtFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "unit/src/view/WindowArtFixture.h"
#include "view/allyInfo/AllyInfo.h"
#include "view/MyButton.h"
#include "view/screen/MyAlliesRequests.h"
#include "view/window/AlertWindow.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"

namespace {

// Test double that logs each request as one string and answers nothing. Tests compare the whole
// log to check both which requests went out and in which order, and inject the replies themselves
// through the fixture's reply helpers.
struct RecordingAllyRequests : MyAlliesRequests {
    std::vector<std::string> calls;
    void getAlliesInfo() override { calls.push_back("allies"); }
    void getVaultInfo() override { calls.push_back("vault"); }
    void collectVault() override { calls.push_back("collect"); }
    void dropAlly(const std::string& id) override { calls.push_back("drop " + id); }
    // Adds each comparison as 0 or 1 and matches whole entries only. A drop is logged together
    // with its id, so count("drop") gives 0 even after a drop was sent.
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

// Builds a reply row with its numbers as zero-padded strings, so the row view has to strip the
// zeros itself: level "012" is expected on screen as "Level 12".
FieldMap allyRow(const std::string& id, const std::string& name, const std::string& letter = "W") {
    FieldMap row;
    row.set("realPlayerId", id);
    row.set("pCharName", name);
    row.set("classAllowed", letter);
    row.set("level", std::string("012"));
    row.set("dragonBall", std::string("000003"));
    row.set("gold", std::string("000000001500"));
    return row;
}

// Works for typed buttons and for plain art parts alike. The ASSERT inside returns from this
// helper only, so after a null button the calling test is marked failed but keeps running.
template <typename T>
void press(const std::shared_ptr<T>& button) {
    ASSERT_TRUE(button);
    qor::MouseEvent e(qor::MouseEvent::CLICK, true, 0, 0, 0, 0);
    // The click is dispatched on the button itself, not sent through a position on the stage, so a
    // window lying over the screen does not stop it.
    button->dispatchEvent(e);
}

}  // namespace

// Puts the screen and the window layer on one stage and plays the server by writing replies into
// the store. The members are public for two reasons: table tests call SetUp and TearDown again for
// each case, and the lambdas of the mid-request test reach them through a plain MyAlliesScreenTest
// reference, which protected access would not allow from a derived test class.
class MyAlliesScreenTest : public ArtFixture {
public:
    void SetUp() override {
        ArtFixture::SetUp();
        // The window layer is a shared instance, so it is reset here and again in TearDown; a
        // window left from an earlier case would otherwise be found by window() and lastAlert().
        WindowLayer::resetForTests();
        ShippedArt::use({"foundation.xml", "windows.xml", "lists.xml", "allies.xml"});
        auto doc = std::make_shared<pugi::xml_document>();
        doc->load_string(
            "<data><gameDescription><window><confirmWindow><dropAlly>Drop this ally</dropAlly></confirmWindow>"
            "<alertWindow><dropAllySuccess>Dropped.</dropAllySuccess><collectVaultSuccess>Collected."
            "</collectVaultSuccess><emptyVault>Empty.</emptyVault><insufficientSlot>No room.</insufficientSlot>"
            "</alertWindow></window></gameDescription></data>");
        // The screen's texts come from this document, so it has to be in place before a test opens
        // the screen. The alert texts are short and distinct, which lets a test tell from the text
        // alone which outcome was reported.
        store().setInit(doc);
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        // The window layer goes on the stage first; open() then inserts the screen at index 0,
        // which places it below the windows.
        stage->addChild(WindowLayer::getInstance());
        requests = std::make_shared<RecordingAllyRequests>();
    }
    void TearDown() override {
        // Drops the fixture's own reference only. A screen still on the stage is held by its
        // parent until removeChildren takes it off in the next step.
        screen.reset();
        stage->removeChildren();
        WindowLayer::resetForTests();
        // The dialog provider is set globally, so a fake installed by one test has to be taken out
        // here, or the notices of later tests would go to it and not to the window layer.
        qor::NativeDialogs::setProvider(nullptr);
        ArtFixture::TearDown();
    }

    MainData& store() { return MainData::getInstance(); }

    void open() {
        screen = std::make_shared<MyAlliesScreen>(requests);
        stage->addChildAt(screen, 0);
    }
    // Takes the screen off the stage but keeps it alive through the fixture's pointer. Tests about
    // late replies also call screen.reset(), so that the object is really released.
    void leave() { stage->removeChild(screen); }

    // Edits the record already in the store and hands it back through the setter, which is what
    // announces the reply to listeners. An empty code stands for a lost reply. An empty vector
    // still counts as a list that is present, unlike the cleared record, whose numAllies holds
    // nothing.
    void alliesReply(const std::string& code, std::vector<FieldMap> rows) {
        auto record = store().getAlliesInfoData();
        record->numAllies = std::move(rows);
        record->setRespond(code);
        store().setGetAlliesInfoData(record);
    }
    void vaultReply(const std::string& code, const std::string& dragonBall = "000000",
                    const std::string& crystal = "000000") {
        auto record = store().getVaultInfoData();
        record->dragonBall = dragonBall;
        record->crystal = crystal;
        record->setRespond(code);
        store().setGetVaultInfoData(record);
    }
    // The gold given here is the amount collected, not the new balance; the screen adds it to the
    // gold in the home data.
    void collectReply(const std::string& code, const std::string& gold) {
        auto record = store().collectVaultData();
        record->gold = gold;
        record->setRespond(code);
        store().setCollectVaultData(record);
    }
    void dropReply(const std::string& code) {
        auto record = store().dropAllyData();
        record->setRespond(code);
        store().setDropAllyData(record);
    }
    // Opens the screen with three allies listed and the vault answered.
    void openWithThree() {
        open();
        // The list has to be answered before the vault: the vault is asked for only after a good
        // list reply, and a vault reply nobody asked for is ignored.
        alliesReply("0", {allyRow("SG1000000001", "Ash"), allyRow("SG1000000002", "Brannoc"),
                          allyRow("SG1000000003", "Wren")});
        vaultReply("0", "001234", "000005");
        // Forgets the two opening requests, so the tests can compare the log with just what their
        // own steps send.
        requests->calls.clear();
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& row : screen->rows()) out.push_back(row->allyName());
        return out;
    }
    // Returns the first open window that is a W or derives from it, or null if there is none. With
    // two alerts open it would give the earlier one in the layer's order.
    template <typename W>
    std::shared_ptr<W> window() const {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto typed = std::dynamic_pointer_cast<W>(w)) return typed;
        }
        return nullptr;
    }
    // Reads in-app alerts only. An empty string means that no alert is open, or that the open one
    // has no text; when a dialog provider is set, the notice has to be read from that provider.
    std::string lastAlert() const {
        auto alert = window<AlertWindow>();
        return alert ? alert->notice()->text() : "";
    }

    // Declared before the stage and the screen, so it is built before them and destroyed after
    // them; the stage is given the main loop when it is created.
    ManualMainLoop loop;
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<RecordingAllyRequests> requests;
    std::shared_ptr<MyAlliesScreen> screen;
};

TEST_F(MyAlliesScreenTest, OpeningAsksForTheOwnAlliesBehindTheLoadingWindow) {
    open();
    EXPECT_EQ(requests->calls, std::vector<std::string>{"allies"});
    EXPECT_TRUE(window<LoadingWindow>());
    for (const char* counter : {"dragonBallNumber", "crystalNumber", "alliesNumber"}) EXPECT_EQ(screen->shown(counter), "0");
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(MyAlliesScreenTest, AListedReplyFillsRowsInOrderThenAsksForTheVault) {
    open();
    // The three rows cover three things: trailing blanks in a name are kept by allyName(), the
    // letter R gives "Rogue", and A matches no class, which leaves the class and level text empty.
    alliesReply("0", {allyRow("SG1000000001", "Ash  ", "R"), allyRow("SG1000000002", "Brannoc", "A"),
                      allyRow("SG1000000003", "Wren")});
    EXPECT_EQ(names(), (std::vector<std::string>{"Ash  ", "Brannoc", "Wren"}));
    EXPECT_EQ(screen->shown("alliesNumber"), "3");
    EXPECT_EQ(screen->rows()[0]->classAndLevel(), "Rogue - Level 12");
    EXPECT_EQ(screen->rows()[1]->classAndLevel(), "");
    for (const auto& row : screen->rows()) {
        EXPECT_TRUE(row->dropButton->visible());
        EXPECT_FALSE(row->hireButton->visible());
        EXPECT_EQ(row->parent(), screen->list()->containerChild().get());
    }
    // One loading window spans both requests: it stays open after the list reply, because the
    // vault request follows at once, and closes with the vault's answer.
    EXPECT_EQ(requests->calls, (std::vector<std::string>{"allies", "vault"}));
    EXPECT_TRUE(window<LoadingWindow>());

    vaultReply("0", "001234", "000005");
    EXPECT_FALSE(window<LoadingWindow>());
    EXPECT_EQ(screen->shown("dragonBallNumber"), "1,234");
    EXPECT_EQ(screen->shown("crystalNumber"), "5");
}

TEST_F(MyAlliesScreenTest, ListAndVaultOutcomes) {
    struct Case {
        const char* what;
        std::string listCode;
        bool withRows;
        std::string vaultCode;  // empty: no vault reply
        std::vector<std::string> calls;
        std::string alert;
        std::string allies, dragonBalls;
    };
    // Counters show which replies were applied. The refused list carries a row, yet the counter
    // stays "0" and no vault request follows. With vault code "3" the list has already been taken,
    // so the allies counter reads "1" while the dragon balls stay at "0" although the reply says
    // 000009.
    const Case cases[] = {
        {"a player without allies still asks for the vault", "0", false, "0", {"allies", "vault"}, "", "0", "9"},
        {"a refused list asks for nothing and leaves the counters", "1", true, "", {"allies"}, "Get Allies Failed",
         "0", "0"},
        {"a lost list reply is a failure too", "", true, "", {"allies"}, "Get Allies Failed", "0", "0"},
        {"a refused vault keeps its counters", "0", true, "3", {"allies", "vault"}, "Get Vault Failed", "1", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once and runs TearDown once more at the end, so both
        // must bear being called twice in a row.
        SetUp();
        open();
        alliesReply(c.listCode, c.withRows ? std::vector<FieldMap>{allyRow("SG1000000001", "Ash")} : std::vector<FieldMap>{});
        if (!c.vaultCode.empty()) vaultReply(c.vaultCode, "000009", "000001");
        EXPECT_EQ(requests->calls, c.calls);
        EXPECT_EQ(lastAlert(), c.alert);
        EXPECT_EQ(screen->shown("alliesNumber"), c.allies);
        EXPECT_EQ(screen->shown("dragonBallNumber"), c.dragonBalls);
        EXPECT_FALSE(window<LoadingWindow>());
        TearDown();
    }
}

TEST_F(MyAlliesScreenTest, DroppingTheMiddleOfThreeKeepsTheOthersInOrderAndRefreshesTheVaultAfterTheNotice) {
    openWithThree();
    press(screen->rows()[1]->dropButton);
    auto confirm = window<ConfirmWindow>();
    ASSERT_TRUE(confirm);
    // The init document holds the text without a question mark; the screen adds it.
    EXPECT_EQ(confirm->notice()->text(), "Drop this ally?");
    // The id is stored when the button is pressed, before the player confirms, and the request
    // sent on confirmation carries it.
    EXPECT_EQ(screen->currentAllyId(), "SG1000000002");
    EXPECT_TRUE(requests->calls.empty());
    confirm->onConfirm();
    EXPECT_EQ(requests->calls, std::vector<std::string>{"drop SG1000000002"});
    EXPECT_TRUE(window<LoadingWindow>());

    dropReply("0");
    // The drop reply carries a code and no new list, so the screen removes the row itself and
    // counts again: three rows become two.
    EXPECT_EQ(names(), (std::vector<std::string>{"Ash", "Wren"}));
    EXPECT_EQ(screen->shown("alliesNumber"), "2");
    EXPECT_EQ(lastAlert(), "Dropped.");
    EXPECT_EQ(requests->count("vault"), 0);  // not before the notice is closed
    EXPECT_FALSE(window<LoadingWindow>());

    // Closing the notice is what triggers the vault refresh, and the loading window comes back for
    // it.
    press(window<AlertWindow>()->closeButton());
    EXPECT_EQ(requests->count("vault"), 1);
    EXPECT_TRUE(window<LoadingWindow>());
    // The remaining rows still drop themselves.
    press(screen->rows()[1]->dropButton);
    // Wren has moved from index 2 to index 1. Getting her id shows that a button belongs to its
    // row and not to the position the row had when the list was filled.
    EXPECT_EQ(screen->currentAllyId(), "SG1000000003");
}

TEST_F(MyAlliesScreenTest, CancellingSendsNothingAndARefusedDropKeepsTheList) {
    openWithThree();
    press(screen->rows()[0]->dropButton);
    window<ConfirmWindow>()->onClosePopUpHandler();
    EXPECT_TRUE(requests->calls.empty());

    // The same row is pressed again after the cancel, so this also shows that cancelling leaves
    // the drop usable.
    press(screen->rows()[0]->dropButton);
    window<ConfirmWindow>()->onConfirm();
    dropReply("1");
    EXPECT_EQ(names(), (std::vector<std::string>{"Ash", "Brannoc", "Wren"}));
    EXPECT_EQ(screen->shown("alliesNumber"), "3");
    EXPECT_EQ(lastAlert(), "Drop Ally Failed");
}

TEST_F(MyAlliesScreenTest, WithNativeDialogsTheDropNoticeIsTheDevicesAlertAndItsAnswerRefreshesTheVault) {
    auto dialogs = std::make_shared<FakeDialogProvider>();
    qor::NativeDialogs::setProvider(dialogs);
    openWithThree();
    press(screen->rows()[2]->dropButton);
    window<ConfirmWindow>()->onConfirm();
    // Counts the dialogs shown so far, which makes this number the index of the next one;
    // answerAlert below uses it to answer the drop notice and no earlier dialog.
    const size_t before = dialogs->shown.size();
    dropReply("0");
    ASSERT_EQ(dialogs->shown.size(), before + 1);
    EXPECT_EQ(dialogs->shown.back().alert.title, "Allies");
    EXPECT_EQ(dialogs->shown.back().alert.message, "Dropped.");
    EXPECT_EQ(dialogs->shown.back().alert.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(requests->count("vault"), 0);
    dialogs->answerAlert(before, 0);
    EXPECT_EQ(requests->count("vault"), 1);
}

TEST_F(MyAlliesScreenTest, CollectCodes) {
    struct Case {
        std::string code;
        std::string gold, collected;
        std::string goldAfter, notice, title, dragonBalls;
    };
    // Only code "0" pays out and empties the counter: 500 + 250 = 750, and an empty balance counts
    // as 0. The third case adds two twelve-digit amounts to 1999999999998, which needs thirteen
    // digits and more than 32 bits. With the other codes the gold and the "1,234" stay, and the
    // title changes from VAULT to ALLIES.
    const Case cases[] = {
        {"0", "500", "000000000250", "750", "Collected.", "VAULT", "0"},
        {"0", "", "000000000250", "250", "Collected.", "VAULT", "0"},
        {"0", "999999999999", "999999999999", "1999999999998", "Collected.", "VAULT", "0"},
        {"1", "500", "", "500", "Empty.", "ALLIES", "1,234"},
        {"2", "500", "", "500", "No room.", "ALLIES", "1,234"},
        {"7", "500", "", "500", "Collect Vault Failed", "ALLIES", "1,234"},
        {"", "500", "", "500", "Collect Vault Failed", "ALLIES", "1,234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " " + c.gold + " + " + c.collected);
        SetUp();
        auto dialogs = std::make_shared<FakeDialogProvider>();
        // Set after SetUp in each case, because the TearDown of the case before removed the
        // provider. The fake dialog also exposes the title, which the cases compare.
        qor::NativeDialogs::setProvider(dialogs);
        store().homeData()->gold = c.gold;
        openWithThree();
        press(screen->artPart("collectButton"));
        EXPECT_EQ(requests->calls, std::vector<std::string>{"collect"});
        collectReply(c.code, c.collected);
        EXPECT_EQ(store().homeData()->gold, c.goldAfter);
        // An assertion and not an expectation, since back() on an empty vector in the next lines
        // would be undefined.
        ASSERT_FALSE(dialogs->shown.empty());
        EXPECT_EQ(dialogs->shown.back().alert.message, c.notice);
        EXPECT_EQ(dialogs->shown.back().alert.title, c.title);
        EXPECT_EQ(screen->shown("dragonBallNumber"), c.dragonBalls);
        EXPECT_FALSE(window<LoadingWindow>());
        TearDown();
    }
}

TEST_F(MyAlliesScreenTest, RepliesToAnotherScreensRequestsAreNotAnswered) {
    openWithThree();
    // At this point the screen has no request open, so each reply below has to pass without effect
    // although it arrives in the same records the screen uses.
    store().homeData()->gold = std::string("500");
    // Another player's allies list, an auction-vault collection and a stray drop or vault reply.
    alliesReply("0", {allyRow("SG1000000077", "Stranger")});
    alliesReply("1", {});
    collectReply("0", "000000000250");
    dropReply("0");
    vaultReply("0", "000099", "000099");
    EXPECT_EQ(names(), (std::vector<std::string>{"Ash", "Brannoc", "Wren"}));
    EXPECT_EQ(screen->shown("alliesNumber"), "3");
    EXPECT_EQ(screen->shown("dragonBallNumber"), "1,234");
    EXPECT_EQ(store().homeData()->gold, "500");
    EXPECT_TRUE(WindowLayer::getInstance()->windows().empty());
    EXPECT_TRUE(requests->calls.empty());
    // Its own next request is answered again.
    press(screen->artPart("collectButton"));
    // 500 + 250 gives 750. Had the stray collection above been counted as well, the result would
    // be 1000.
    collectReply("0", "000000000250");
    EXPECT_EQ(store().homeData()->gold, "750");
}

TEST_F(MyAlliesScreenTest, ButtonsRaiseTheirEventsAndSendNothing) {
    openWithThree();
    int home = 0, hire = 0;
    auto a = screen->addEventListener(MyAlliesScreen::HOME_BUTTON_CLICK, [&](qor::Event&) { ++home; });
    auto b = screen->addEventListener(MyAlliesScreen::HIRE_ALLY_BUTTON_CLICK, [&](qor::Event&) { ++hire; });
    press(screen->artPart("homeBtn"));
    press(screen->artPart("hireAllyButton"));
    EXPECT_EQ(home, 1);
    EXPECT_EQ(hire, 1);
    EXPECT_TRUE(requests->calls.empty());
}

TEST_F(MyAlliesScreenTest, LeavingClearsTheFourRecordsAfterUnsubscribing) {
    openWithThree();
    // Leaves a code in the collection record, so that the check for an empty record after leaving
    // has something to detect.
    collectReply("5", "");  // not asked for: stays in the record
    int raised = 0;
    qor::SubscriptionBag subs;
    for (const char* event : {MainData::UPDATE_DROP_ALLY_DATA, MainData::UPDATE_GET_VAULT_INFO_DATA,
                              MainData::UPDATE_COLLECT_VAULT_DATA, MainData::UPDATE_GET_ALLIES_INFO_DATA}) {
        subs += store().subscribe(event, [&](qor::Event&) { ++raised; });
    }
    // Clearing a record raises its update event, hence exactly four. The screen must have stopped
    // listening before that, or it would hear its own clearing as replies; the empty window layer
    // at the end shows that it raised no notice.
    leave();
    EXPECT_EQ(raised, 4);
    EXPECT_FALSE(store().getAlliesInfoData()->respond());
    EXPECT_FALSE(store().getAlliesInfoData()->numAllies);
    EXPECT_FALSE(store().collectVaultData()->respond());
    EXPECT_FALSE(store().getVaultInfoData()->respond());
    EXPECT_FALSE(store().dropAllyData()->respond());
    EXPECT_TRUE(WindowLayer::getInstance()->windows().empty());
}

// Each case has two steps: pending brings the screen to the point where one request is unanswered,
// and late delivers the answer after the screen has gone.
TEST_F(MyAlliesScreenTest, AScreenThatLeftMidRequestHearsNoLateReply) {
    struct Case {
        const char* what;
        std::function<void(MyAlliesScreenTest&)> pending;
        std::function<void(MyAlliesScreenTest&)> late;
    };
    const Case cases[] = {
        {"the list", [](auto&) {}, [](auto& t) { t.alliesReply("0", {allyRow("SG1000000001", "Ash")}); }},
        {"the vault", [](auto& t) { t.alliesReply("0", {}); }, [](auto& t) { t.vaultReply("0", "000001"); }},
        {"a drop",
         [](auto& t) {
             t.alliesReply("0", {allyRow("SG1000000001", "Ash"), allyRow("SG1000000002", "Brannoc")});
             t.vaultReply("0");
             press(t.screen->rows()[0]->dropButton);
             // The parameter is declared auto, so its type is dependent and the template keyword
             // is needed for the call to parse.
             t.template window<ConfirmWindow>()->onConfirm();
         },
         [](auto& t) { t.dropReply("0"); }},
        {"a collection",
         [](auto& t) {
             t.alliesReply("0", {});
             press(t.screen->artPart("collectButton"));
         },
         [](auto& t) { t.collectReply("0", "000000000250"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        open();
        c.pending(*this);
        // A known balance makes a wrongly counted late collection visible: it would turn 100 into
        // 350.
        store().homeData()->gold = std::string("100");
        leave();
        // Cleared after leaving, so the requests made by the pending step drop out and only one
        // caused by the late reply would show up.
        requests->calls.clear();
        screen.reset();  // the home screen drops a removed screen
        c.late(*this);
        EXPECT_EQ(store().homeData()->gold, "100");
        EXPECT_TRUE(requests->calls.empty());
        EXPECT_FALSE(window<AlertWindow>());  // the loading window closes itself on its time-out
        TearDown();
    }
}

TEST_F(MyAlliesScreenTest, AnOpenDropNoticeThatOutlivesTheScreenRefreshesNothing) {
    openWithThree();
    press(screen->rows()[0]->dropButton);
    window<ConfirmWindow>()->onConfirm();
    dropReply("0");
    // Held by the test so that the window can still be pressed after the screen has been released.
    // Its close handler must then do nothing, where with a living screen it would ask for the
    // vault.
    auto notice = window<AlertWindow>();
    ASSERT_TRUE(notice);
    leave();
    screen.reset();
    requests->calls.clear();
    press(notice->closeButton());
    EXPECT_TRUE(requests->calls.empty());
}
