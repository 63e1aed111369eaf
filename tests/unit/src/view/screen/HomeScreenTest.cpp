// The home screen: its layers and screen table, the load gate, the polling on a manual clock, the
// logout on deactivation, and the figure it keeps.
#include "unit/src/view/screen/HomeScreenFixture.h"

#include <set>

#include "control/MainCommand.h"
#include "engine/utils/ClassRegistry.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/BaseQORData.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/social/MessageStatusData.h"
#include "platform/display/DisplayEvent.h"
#include "platform/driver/StageDriver.h"
#include "engine/outer/ImageLoader.h"
#include "view/character/FullCharacter.h"
#include "view/window/LoadingWindow.h"
#include "view/screen/HomeHudLink.h"
#include "view/screen/HomePolling.h"

namespace {

// A feature screen class of the test, registered under a name of the table.
class ProbeScreen : public BaseScreen {
public:
    // The kind name is fixed, whatever table name the class is registered under, so one probe
    // class can stand in for several feature screens.
    const char* kindName() const override { return "ProbeScreen"; }
};

// Registers the probe for the length of a scope. The registry is shared by the whole process, so
// the destructor takes the name out again even when a failed ASSERT leaves the test early.
// Otherwise later tests would find a class they expect to be absent.
struct RegisteredProbe {
    std::string name;
    explicit RegisteredProbe(std::string n) : name(std::move(n)) {
        ClassRegistry<BaseScreen>::instance().add<ProbeScreen>(name);
    }
    ~RegisteredProbe() { ClassRegistry<BaseScreen>::instance().remove(name); }
};

// Lists the direct children in child order, which is also the drawing order with the lowest first.
// Comparing the whole list therefore checks which layer lies above which, not just that the layers
// exist.
std::vector<std::string> layerNames(const HomeScreen& home) {
    std::vector<std::string> names;
    for (const auto& child : home.children()) names.push_back(child->name());
    return names;
}

}  // namespace

class HomeScreenTest : public HomeScreenFixture {};

// ---- structure and screen table ----

TEST_F(HomeScreenTest, BuildsItsArtNineLayersAndStartsItsRequestsInOrder) {
    showHome();
    const std::vector<std::string> expected = {"",
                                               "characterLayer",
                                               "topmenuLayer",
                                               "characterTabLayer",
                                               "logTabLayer",
                                               "smallScreenLayer",
                                               "partyTabLayer",
                                               "chatTabLayer",
                                               "otherProfileScreenLayer",
                                               "bigScreenLayer"};
    auto names = layerNames(*home);
    // The name of the art is not part of the expectation, so it is blanked here. What sits at
    // index 0 is checked by identity just below.
    names[0] = "";  // the art
    EXPECT_EQ(names, expected);
    EXPECT_EQ(home->getChildAt(0), home->content);
    ASSERT_TRUE(home->background);
    // Markers are objects in the art that only give a position. They have to be found by path but
    // stay hidden. One of them, characterPosition, is where the figure is expected further down.
    for (const char* marker : HomeScreen::MARKERS) {
        auto m = home->content->findByPath(marker);
        ASSERT_TRUE(m) << marker;
        EXPECT_FALSE(m->visible()) << marker;
    }
    // Whole lists are compared, so an extra, missing or reordered request fails. No slot or
    // profile request may appear yet, because no home data has arrived.
    EXPECT_EQ(requests->calls,
              (std::vector<std::string>{"playBackgroundSound", "openDatabase:home_test.db", "getHomeInfo"}));
    ASSERT_EQ(home->characterLayer->numChildren(), 1);
    EXPECT_EQ(home->characterLayer->getChildAt(0), home->character);
    EXPECT_DOUBLE_EQ(home->character->scaleX(), 1.1);
    auto marker = home->content->findByPath("characterPosition");
    EXPECT_EQ(home->character->x(), marker->x());
    EXPECT_EQ(home->character->y(), marker->y());
    EXPECT_FALSE(home->characterLayer->mouseChildren());
    // On the stage: the stage and the word filter in the store.
    EXPECT_EQ(store().stage.lock().get(), stage.get());
    ASSERT_TRUE(store().filterWord);
    EXPECT_EQ(*store().filterWord, (std::vector<std::string>{"ogre", "troll"}));
}

TEST_F(HomeScreenTest, TheTableHoldsTwentySevenDistinctSlots) {
    std::set<std::string> slots;
    // A set drops repeated names, so its size counts distinct slots. Two descriptors sharing a
    // varName would share a slot, and opening one screen would then hand back the other.
    for (const auto* d : HomeScreen::SCREEN_TABLE) slots.insert(d->varName);
    EXPECT_EQ(slots.size(), 27u);
    // Each descriptor in the removal order must also have its slot in the table, or
    // removeAllScreen would work on a slot the table does not know.
    for (const auto* d : HomeScreen::REMOVE_ALL_ORDER) EXPECT_TRUE(slots.count(d->varName)) << d->varName;
}

TEST_F(HomeScreenTest, AScreenClassThisBuildLacksLogsOneLineShowsNothingAndHidesNothing) {
    showHome();
    const int before = int(logLines.size());
    for (const auto* descriptor : {&HomeScreen::auctionBoardInfo, &HomeScreen::logScreenInfo}) {
        // Cuts the log back to its length before the loop, so each descriptor is measured from the
        // same start. Without this the second one would be charged with the line of the first.
        logLines.resize(size_t(before));
        EXPECT_EQ(home->addScreen(*descriptor), nullptr) << descriptor->varName;
        EXPECT_EQ(int(logLines.size()) - before, 1) << descriptor->varName;
        EXPECT_NE(logLines.back().find(descriptor->varName), std::string::npos) << logLines.back();
        EXPECT_EQ(home->smallScreenLayer->numChildren(), 0);
        EXPECT_TRUE(home->characterLayer->visible()) << "the hub stays usable";
        EXPECT_TRUE(home->partyTabLayer->visible());
        EXPECT_EQ(home->screenIn(*descriptor), nullptr);
    }
}

TEST_F(HomeScreenTest, AddScreenReusesTheSlotPlacesByDescriptorAndRemoveMakesItNew) {
    // The three names are registered for this test alone. They cover a descriptor with its own
    // position, one at the origin and one at 100, 100.
    RegisteredProbe profile(HomeScreen::profileScreenInfo.className);
    RegisteredProbe forum(HomeScreen::forumScreenInfo.className);
    RegisteredProbe arena(HomeScreen::lobbyToArenaScreenInfo.className);
    showHome();
    struct Case {
        const HomeScreen::ScreenDescriptor* descriptor;
        double x, y;
    };
    // No point or parent is passed here, so the position comes from the descriptor and the parent
    // is the small screen layer. The hub layers are hidden from the first screen on and stay
    // hidden while the others are added.
    for (const Case& c : {Case{&HomeScreen::profileScreenInfo, 249, 180}, Case{&HomeScreen::forumScreenInfo, 0, 0},
                          Case{&HomeScreen::lobbyToArenaScreenInfo, 100, 100}}) {
        auto first = home->addScreen(*c.descriptor);
        ASSERT_TRUE(first) << c.descriptor->varName;
        EXPECT_EQ(first->parent(), home->smallScreenLayer.get());
        EXPECT_EQ(first->x(), c.x) << c.descriptor->varName;
        EXPECT_EQ(first->y(), c.y) << c.descriptor->varName;
        EXPECT_FALSE(home->characterLayer->visible());
        EXPECT_FALSE(home->partyTabLayer->visible());
    }
    // The open profile again, elsewhere and on top of another parent: the same instance.
    auto profileScreen = home->screenIn(HomeScreen::profileScreenInfo);
    // A point and a parent given by the caller win over those of the descriptor. The slot is
    // already filled, so the instance is moved from the small to the big layer and not built
    // again.
    auto again = home->addScreen(HomeScreen::profileScreenInfo, qor::Point{5, 6}, home->bigScreenLayer);
    EXPECT_EQ(again, profileScreen);
    EXPECT_EQ(again->parent(), home->bigScreenLayer.get());
    EXPECT_EQ(again->x(), 5);
    home->removeScreen(HomeScreen::profileScreenInfo);
    EXPECT_EQ(profileScreen->parent(), nullptr);
    // profileScreen still holds the removed instance, so its address cannot be used again and a
    // different pointer really means a new object.
    EXPECT_NE(home->addScreen(HomeScreen::profileScreenInfo), profileScreen) << "a new instance after removal";
    // A screen that closed itself: removal only clears the slot.
    home->screenIn(HomeScreen::forumScreenInfo)->removeFromParent();
    home->removeScreen(HomeScreen::forumScreenInfo);
    EXPECT_EQ(home->screenIn(HomeScreen::forumScreenInfo), nullptr);
    // The new profile and the arena screen are still open at this point. Removing them both must
    // also bring the hub layers back, not just empty the small screen layer.
    home->removeAllScreen();
    EXPECT_EQ(home->smallScreenLayer->numChildren(), 0);
    EXPECT_TRUE(home->characterLayer->visible());
    EXPECT_TRUE(home->chatTabLayer->visible());
}

// The full view is the exception to removeAllScreen: it keeps its parent on the big screen layer
// while the feature screens are cleared.
TEST_F(HomeScreenTest, RemoveAllScreenLeavesTheFullViewOpen) {
    passGate();
    std::string error;
    qor::StageDriver driver(*stage);
    ASSERT_TRUE(driver.tap("*.characterLayer", error)) << error;
    auto view = home->screenIn(HomeScreen::fullCharacterInfo);
    ASSERT_TRUE(view);
    home->removeAllScreen();
    EXPECT_EQ(view->parent(), home->bigScreenLayer.get());
}

// ---- load gate ----

TEST_F(HomeScreenTest, LoadGateTable) {
    struct Case {
        const char* name;
        int leftOverCount;     // counts already there from an earlier sign-in's late chain
        int failedSlot;        // -1: none
        int lateDuringGate;    // extra counts arriving mid-gate
        bool logoutAfterFive;
        bool passes;
    };
    const Case cases[] = {
        {"ten loaded", 0, -1, 0, false, true},
        {"nine loaded and one failed", 0, 4, 0, false, true},
        {"a late chain of an earlier sign-in before the gate", 1, -1, 0, false, true},
        {"a late chain of an earlier sign-in during the gate", 0, -1, 1, false, true},
        {"logout in the middle of the gate", 0, -1, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store and the window layer are shared by all cases, so both start afresh here. The
        // recorder is replaced before the screen is shown, so the request counts of a case start
        // at zero.
        store().resetForTests();
        WindowLayer::resetForTests();
        stage->addChild(WindowLayer::getInstance());
        requests = std::make_shared<RecordingHomeRequests>();
        // Left-over counts are made before the screen exists, as a chain of an earlier sign-in
        // would make them.
        for (int i = 0; i < c.leftOverCount; ++i) count();
        showHome();
        setHome(tenItems());
        for (int i = 0; i < 10; ++i) EXPECT_EQ(requests->count("slot:" + std::to_string(i) + ":"), 1);
        EXPECT_EQ(windowsOpen(), 1) << "the loading window while the pictures come";
        for (int i = 0; i < 10; ++i) {
            // The logout comes before slot 5 finishes, so slots 0 to 4 are counted before it and
            // slots 5 to 9 after it.
            if (c.logoutAfterFive && i == 5) leaveHome();
            if (i == 3) {
                for (int k = 0; k < c.lateDuringGate; ++k) count();
            }
            // Checked just for the cases without extra counts. With one late count, nine finished
            // slots already bring the tally to ten, so the gate may pass before the last slot is
            // done.
            if (c.leftOverCount + c.lateDuringGate == 0) {
                EXPECT_EQ(requests->count("getProfileAndInventory"), 0) << "not before every slot counted, slot " << i;
            }
            finishSlot(i, i != c.failedSlot);
        }
        // One follow-up request of each kind when the gate passes and none when the player left.
        // The exact 1 is what catches a gate that fires again on an eleventh count.
        EXPECT_EQ(requests->count("getProfileAndInventory"), c.passes ? 1 : 0);
        EXPECT_EQ(requests->count("getMessageStatus"), c.passes ? 1 : 0);
        EXPECT_EQ(requests->count("getWorldChat:"), c.passes ? 1 : 0);
        EXPECT_EQ(requests->count("getGuildChat:SG1001200:"), c.passes ? 1 : 0);
        EXPECT_EQ(requests->count("getRecoveryInfo"), c.passes ? 1 : 0);
        EXPECT_EQ(home->isLoadCharacterComplete(), c.passes);
        EXPECT_EQ(home->polling().running(), c.passes);
        if (c.passes) {
            EXPECT_EQ(windowsOpen(), 0);
            // Further counts after the gate neither ask again nor reopen the loading window.
            count();
            EXPECT_EQ(requests->count("getProfileAndInventory"), 1);
            EXPECT_EQ(windowsOpen(), 0);
            if (c.failedSlot >= 0) {
                // Slot 4 is the boots and slot 0 the helm. A failed picture leaves its own layer
                // empty and does not disturb the others.
                EXPECT_EQ(home->character->layerOf(Character::BOOTS)->numChildren(), 0) << "the failed slot stays empty";
                EXPECT_EQ(home->character->layerOf(Character::HELM)->numChildren(), 1);
            }
        } else {
            // Leaving sets the count back to 0, and slots 5 to 9 then finish, which makes 5. That
            // is short of ten, and no home screen is listening any more either.
            EXPECT_EQ(store().countLoadWeaponComplete(), 5) << "counted by the chains still under way after logout";
            // Five seconds would be enough for five recovery requests if polling had been started
            // after all.
            loop.advance(5000);
            EXPECT_EQ(requests->count("getRecoveryInfo"), 0);
        }
        // The logout case already left at slot 5, so just the passing cases leave here. Leaving
        // must clear both counters, or the next sign-in would begin with the counts of this one.
        if (c.passes) {
            leaveHome();
            EXPECT_EQ(store().countLoadWeaponComplete(), 0);
            EXPECT_EQ(store().countLoadWeaponThumbnailComplete(), 0);
        }
        home.reset();
    }
}

TEST_F(HomeScreenTest, NothingEquippedPassesTheGateAtOnceWithTheBareBody) {
    showHome();
    // With nothing equipped there is no picture to wait for. All ten slots are counted inside this
    // call, so the gate has passed by the time it returns and no clock step is needed.
    setHome({}, "R", "F");
    EXPECT_EQ(requests->count("slot:"), 0);
    EXPECT_EQ(store().countLoadWeaponComplete(), 10);
    EXPECT_EQ(requests->count("getProfileAndInventory"), 1);
    EXPECT_EQ(home->character->type(), Character::ROUGE_FEMALE);
    EXPECT_EQ(windowsOpen(), 0);
    // A letter id is always asked for; an empty one counts at once.
    EXPECT_EQ(requests->count("getRecoveryInfo"), 1);
}

TEST_F(HomeScreenTest, ASlotPictureArrivingLaterReplacesItOnTheFigure) {
    passGate();
    // The picture is written on the store's record and not on the figure. The figure follows the
    // record, and the count of one shows that the old helm was replaced and not covered by the new
    // one.
    auto helm = std::make_shared<qor::Sprite>();
    store().equipmentData()->setHelmImage(helm);
    auto layer = home->character->layerOf(Character::HELM);
    ASSERT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(layer->getChildAt(0), helm);
}

TEST_F(HomeScreenTest, ProfileReplyZeroStartsTheBagPictures) {
    passGate();
    // Three replies go in and one request comes out. The codes "1" and "L" start nothing, and "0"
    // comes last so that the single request can be traced to it.
    for (const char* code : {"1", "L", "0"}) {
        auto record = store().profileAndInventoryData();
        record->setRespond(std::string(code));
        store().setProfileAndInventoryData(record);
    }
    EXPECT_EQ(requests->count("getDownloadInventoryItem"), 1);
}

// ---- resume ----

TEST_F(HomeScreenTest, ARunningFightWithoutItsScreensStaysHomeAndWithThemResumesWithoutPolling) {
    {
        // The same running fight is tried twice: first without a class for the fight screen, then
        // with one. Only when the screen can be built may the home screen give up loading the
        // figure.
        showHome();
        // The home screen registers the fight screen it knows; this part is about one it does not.
        ClassRegistry<BaseScreen>::instance().remove(HomeScreen::fightMonsterScreenInfo.className);
        setHome(tenItems(), "W", "M", "A", "N", "S");
        EXPECT_EQ(requests->count("getPartyInformationData"), 0);
        EXPECT_EQ(requests->count("slot:"), 10) << "stays home: the figure loads";
        EXPECT_FALSE(home->isContinueCombat());
        EXPECT_GE(logCount("staying home"), 1);
        leaveHome();
        // The ten slots of this part were never finished, so the loading window may still be open.
        // Closing it keeps it out of the window count in the second part.
        WindowLayer::getInstance()->closeAllWindow();
    }
    RegisteredProbe fight(HomeScreen::fightMonsterScreenInfo.className);
    requests = std::make_shared<RecordingHomeRequests>();
    showHome();
    setHome(tenItems(), "W", "M", "A", "N", "G");
    EXPECT_TRUE(home->isContinueCombat());
    EXPECT_EQ(requests->count("getPartyInformationData"), 1);
    // No picture is asked for on resume, so the gate is not run and the loading window has no
    // reason to open.
    EXPECT_EQ(requests->count("slot:"), 0);
    EXPECT_EQ(windowsOpen(), 0);
    // Six seconds cover several recovery ticks, so a count of zero means that polling is not
    // running and not merely that it is late.
    loop.advance(6000);
    EXPECT_EQ(requests->count("getRecoveryInfo"), 0) << "no polling while the fight is under way";
    // Later home data changes neither the figure nor asks again.
    setHome(tenItems(), "W", "M", "A", "N", "G");
    EXPECT_EQ(requests->count("getPartyInformationData"), 1);
}

// ---- polling ----

TEST_F(HomeScreenTest, PollingCadenceOnTheManualClock) {
    passGate();
    struct Step {
        int64_t advance;
        int recovery, status, world;
    };
    // At the gate: one of each; then a recovery and a status request a second, the world chat
    // every five seconds.
    for (const Step& s : {Step{0, 1, 1, 1}, Step{999, 1, 1, 1}, Step{1, 2, 2, 1}, Step{4000, 6, 6, 2},
                          Step{5000, 11, 11, 3}}) {
        loop.advance(s.advance);
        EXPECT_EQ(requests->count("getRecoveryInfo"), s.recovery) << "after +" << s.advance;
        EXPECT_EQ(requests->count("getMessageStatus"), s.status) << "after +" << s.advance;
        EXPECT_EQ(requests->count("getWorldChat:"), s.world) << "after +" << s.advance;
    }
    EXPECT_EQ(requests->count("getGuildChat:"), 1) << "the chat poll asks for the shown channel only";
}

TEST_F(HomeScreenTest, NoTickAfterLogoutOrAStopAndNoneWhileItsPreviousRequestIsInFlight) {
    passGate();
    // From here on the recorder keeps replies back. The next tick sends one recovery and one
    // status request, and both stay unanswered.
    requests->holdReplies = true;
    loop.advance(1000);
    const int afterHold = requests->count("getRecoveryInfo");
    loop.advance(3000);
    EXPECT_EQ(requests->count("getRecoveryInfo"), afterHold) << "no second request while one is unanswered";
    EXPECT_EQ(requests->count("getMessageStatus"), afterHold);
    // Setting the record again stands for the recovery reply arriving. It frees the recovery poll
    // alone: the two polls wait for their own replies separately, so the status count below stays
    // where it was.
    store().setRecoveryData(store().recoveryData());
    loop.advance(1000);
    EXPECT_EQ(requests->count("getRecoveryInfo"), afterHold + 1) << "answered: the next tick asks again";
    EXPECT_EQ(requests->count("getMessageStatus"), afterHold) << "the status reply is still out";
    // Waiting for a reply has a limit. Once STALE_MS has passed the request counts as lost and the
    // poll asks again, so a dropped reply cannot silence it for the rest of the session.
    loop.advance(HomePolling::STALE_MS);
    EXPECT_GT(requests->count("getMessageStatus"), afterHold) << "a reply lost for good does not stop the poll";

    requests->holdReplies = false;
    // The stop event raised on the store ends the recovery poll, and ten seconds without a new
    // request confirm it.
    store().raise(BaseQORData::STOP_TIMER_GET_RECOVERY);
    const int stopped = requests->count("getRecoveryInfo");
    loop.advance(10000);
    EXPECT_EQ(requests->count("getRecoveryInfo"), stopped);
    home->startTimeGetRecovery();
    // Starting asks at once and the two seconds add two ticks, which makes the three further
    // requests expected below.
    loop.advance(2000);
    EXPECT_EQ(requests->count("getRecoveryInfo"), stopped + 3);
    leaveHome();
    const int gone = int(requests->calls.size());
    loop.advance(20000);
    // A late reply and late home data arrive after the screen has left. Comparing the length of
    // the whole request list shows that neither these nor the clock cause a request of any kind.
    store().setRecoveryData(store().recoveryData());
    setHome(tenItems());
    EXPECT_EQ(int(requests->calls.size()), gone) << "nothing reaches a screen that left";
}

TEST_F(HomeScreenTest, DeactivationLogsOutUnlessAPurchaseIsUnderWay) {
    passGate();
    int logouts = 0, stops = 0;
    auto a = store().subscribe(HomeScreen::ON_LOGOUT, [&](qor::Event&) {
        ++logouts;
        leaveHome();  // what the shell does
    });
    auto b = store().subscribe(BaseQORData::STOP_TIMER_GET_RECOVERY, [&](qor::Event&) { ++stops; });
    // While a purchase is under way, losing the foreground belongs to the purchase and must not
    // end the session. The stage becomes active again below, so that the second deactivation is a
    // real change.
    store().isRecentPurchaseItem = true;
    stage->setActive(false);
    EXPECT_EQ(logouts, 0);
    stage->setActive(true);
    store().isRecentPurchaseItem = false;
    // An open alert shows that the logout also closes windows, which must not be left standing
    // over the next screen.
    WindowLayer::getInstance()->openAlertWindow("left open");
    stage->setActive(false);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(windowsOpen(), 0);
    const int calls = int(requests->calls.size());
    loop.advance(5000);
    // The stage outlives the home screen, so a second deactivation checks that the screen stopped
    // listening to it when it left. The logout count stays at 1.
    stage->setActive(true);
    stage->setActive(false);
    EXPECT_EQ(logouts, 1) << "a screen that left hears no more deactivations";
    EXPECT_EQ(int(requests->calls.size()), calls);
}

// ---- recovery, death and the card ----

TEST_F(HomeScreenTest, DeathAndRevivalEachAskForTheHomeDataOnceAndReopenNoLoadingWindow) {
    passGate();
    const int base = requests->count("getHomeInfo");
    auto recovery = store().recoveryData();
    // Three replies with the same status give one request, because it is the change of status that
    // asks for home data and not the status itself. Recovery replies come every second, so asking
    // on each would repeat the request for as long as the player is dead.
    for (const char* status : {"S", "S", "S"}) {
        recovery->status = std::string(status);
        store().setRecoveryData(recovery);
    }
    EXPECT_EQ(requests->count("getHomeInfo"), base + 1);
    // The server answers with spirit-mode home data: the tomb, and the slots asked for again.
    setHome(tenItems(), "W", "M", "S", "Y");
    EXPECT_EQ(home->character->type(), Character::RIP);
    // The first request for slot 0 was made at the gate and the second came with the spirit-mode
    // data. The loading window stays closed this time, because the gate has already been passed.
    EXPECT_EQ(requests->count("slot:0:"), 2);
    EXPECT_EQ(windowsOpen(), 0);
    // The pictures arrive while the tomb is shown. They are kept in the store but not put on the
    // figure, which is what makes the rebuild after revival possible without asking again.
    for (int i = 0; i < 10; ++i) finishSlot(i);
    EXPECT_EQ(home->character->layerOf(Character::HELM)->numChildren(), 0) << "the tomb carries no items";
    recovery->status = std::string("A");
    store().setRecoveryData(recovery);
    EXPECT_EQ(requests->count("getHomeInfo"), base + 2);
    setHome(tenItems());
    EXPECT_EQ(home->character->type(), Character::WARRIOR_MALE);
    EXPECT_EQ(home->character->layerOf(Character::HELM)->numChildren(), 1) << "rebuilt from the pictures held";
    EXPECT_EQ(windowsOpen(), 0) << "no loading window that nothing would close";
    // The same living home data once more: nothing has changed, so there is neither a window nor a
    // new slot request, and the count for slot 0 stays at 2.
    setHome(tenItems());
    EXPECT_EQ(windowsOpen(), 0);
    EXPECT_EQ(requests->count("slot:0:"), 2) << "revival asks for nothing again";
}

TEST_F(HomeScreenTest, SpiritModeAtSignInShowsTheTombWithTheKillerAndNoLoadingWindow) {
    showHome();
    // Spirit mode wins over class and sex: the "D" and "F" given here still lead to the tomb. The
    // ring slot is hidden along with the living figure.
    setHome(tenItems(), "D", "F", "S", "Y");
    EXPECT_EQ(home->character->type(), Character::RIP);
    EXPECT_EQ(home->character->displayName(), "Brannoc");
    EXPECT_EQ(home->character->killedBy(), "Grumbar");
    auto killer = home->character->art()->findAs<qor::TextField>("rip.killedBy");
    ASSERT_TRUE(killer);
    EXPECT_EQ(killer->text(), "Grumbar");
    EXPECT_EQ(windowsOpen(), 0);
    EXPECT_FALSE(home->character->ringSlot()->visible());
}

TEST_F(HomeScreenTest, UnreadCountersFromThePayload) {
    passGate();
    struct Case {
        const char* payload;
        int log, wall;
    };
    // The rows run in order on one card, and the order matters. The second row takes the log
    // counter from 3 back to 0, because an entry without an unread attribute counts as none. The
    // third row cannot be parsed and keeps the 0 and 2 of the row before.
    const Case cases[] = {
        {"<msgs><msg type=\"playerEvent\" unread=\"3\"/></msgs>", 3, 0},
        {"<msgs><msg type=\"playerWall\" unread=\"2\"/><msg type=\"playerEvent\"/></msgs>", 0, 2},
        {"<msgs><msg type=\"playerWall\" unread=", 0, 2},  // not well formed: unchanged
    };
    for (const Case& c : cases) {
        auto record = store().messageStatusData();
        record->payloadField = std::string(c.payload);
        store().setMessageStatusData(record);
        EXPECT_EQ(home->characterTab().totalLogNotify(), c.log) << c.payload;
        EXPECT_EQ(home->characterTab().totalWallNotify(), c.wall) << c.payload;
    }
}

TEST_F(HomeScreenTest, TheCardFollowsTheRecoveryReplies) {
    passGate();
    auto recovery = store().recoveryData();
    recovery->hpCurrent = "1200";
    recovery->hpDerived = "2400";
    recovery->energyCurrent = "10";
    recovery->energyDerived = "20";
    // The seconds are hexadecimal text: 5A is 90 seconds, shown as 01:30. Health and energy are
    // both below their maximum, so the line is a countdown and not the fully recovered text.
    recovery->secondToRecovery = "5A";
    recovery->status = "A";
    store().setRecoveryData(recovery);
    const UserData& card = home->characterTab().userData();
    EXPECT_EQ(card.timeRecharge, "Recharge in 01:30");
    EXPECT_EQ(card.hpString, "1,200 / 2,400");
    EXPECT_EQ(card.GP, "GP  12,500");
    // 1200 of 2400 gives a bar of 0.5. The bar is a fraction from 0 to 1, while the text beside it
    // keeps both numbers.
    EXPECT_DOUBLE_EQ(card.hp, 0.5);
}

// ---- unequip ----

TEST_F(HomeScreenTest, UnequipClearsTheSlotIdAndEmptiesItsLayer) {
    struct Case {
        const char* letter;
        std::string rRing;
        // A pointer to the member lets one loop both fill and check whichever id field the row
        // names.
        Text HomeData::*cleared;
        const char* slot;
    };
    // The letter names the position. "G" serves both rings: the right one is cleared if it is
    // worn, and the left one if the right holds NO_ITEM. "J" and "K" both clear the right weapon,
    // but "K" also ends the use of the pickaxe.
    const Case cases[] = {
        {"A", "100000007", &HomeData::bodyAmourId, Character::BODY_AMOUR},
        {"B", "100000007", &HomeData::helmId, Character::HELM},
        {"D", "100000007", &HomeData::BootsId, Character::BOOTS},
        {"G", "100000007", &HomeData::rRingId, Character::RIGHT_RING},
        {"G", NO_ITEM, &HomeData::lRingId, Character::LEFT_RING},
        {"J", "100000007", &HomeData::rWeaponId, Character::RIGHT_WEAPON},
        {"K", "100000007", &HomeData::rWeaponId, Character::RIGHT_WEAPON},
    };
    passGate();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + " right ring " + c.rRing);
        // Finishing the slots again refills the layer that the previous row emptied, so each row
        // starts from a full figure and an empty layer is the work of its own event.
        for (int i = 0; i < 10; ++i) finishSlot(i);
        // The right ring is set before the field under test. In the first "G" row both are the
        // same field, which then holds 123456789 and still counts as worn. In the second "G" row
        // the right ring stays at NO_ITEM and the left one gets the id.
        store().homeData()->rRingId = c.rRing;
        store().homeData().get()->*c.cleared = std::string("123456789");
        // Set for each row, because the "K" row has to be seen turning it off and the other rows
        // leaving it alone.
        store().isUsingPickAxe = true;
        FieldMap data;
        data.set("unequipItemPosition", FieldValue(std::string(c.letter)));
        ObjectDataEvent event("unequipItem", false, false, data);
        store().raise(event);
        // A cleared slot holds the NO_ITEM text and not an empty one, so code that reads the id
        // has one value to compare with.
        EXPECT_EQ(store().homeData().get()->*c.cleared, Text(std::string(NO_ITEM)));
        EXPECT_EQ(home->character->layerOf(c.slot)->numChildren(), 0);
        EXPECT_EQ(store().isUsingPickAxe, std::string(c.letter) != "K");
    }
}

// ---- figure and full view ----

TEST_F(HomeScreenTest, TappingTheFigureOpensTheFullViewAndTappingItBringsTheHubBack) {
    passGate();
    qor::StageDriver driver(*stage);
    std::string error;
    // Keeps the view of the first round alive, so the view of the second round cannot get the same
    // address and the comparison of pointers is reliable.
    std::shared_ptr<BaseScreen> previous;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(driver.tap("*.characterLayer", error)) << error;
        auto view = std::dynamic_pointer_cast<FullCharacter>(home->screenIn(HomeScreen::fullCharacterInfo));
        ASSERT_TRUE(view);
        EXPECT_NE(view, previous) << "a new full view each time";
        EXPECT_EQ(view->parent(), home->bigScreenLayer.get());
        EXPECT_FALSE(home->characterLayer->visible());
        EXPECT_FALSE(home->chatTabLayer->visible());
        ASSERT_TRUE(view->imgData());
        // The view shows a picture of the figure as it stands in its layer, so the size is
        // measured in that layer's coordinates and includes the 1.1 scale. One pixel of difference
        // is allowed because a bitmap has whole pixels.
        const auto shown = home->character->getBounds(home->characterLayer.get());
        EXPECT_NEAR(view->imgData()->width(), shown.width, 1.0);
        EXPECT_NEAR(view->imgData()->height(), shown.height, 1.0);
        ASSERT_TRUE(driver.tap("*.fullCharacter", error)) << error;
        EXPECT_EQ(view->parent(), nullptr);
        EXPECT_TRUE(home->characterLayer->visible());
        EXPECT_TRUE(home->chatTabLayer->visible());
        previous = view;
    }
}

TEST_F(HomeScreenTest, AnotherPlayersFullViewComesFromItsSnapshot) {
    passGate();
    auto bmp = std::make_shared<qor::BitmapData>(300, 400);
    // The snapshot travels as the data of the event. The view must show that very bitmap and not a
    // picture of the player's own figure.
    ObjectDataEvent event("onViewFullCharacter", false, false, std::shared_ptr<const qor::BitmapData>(bmp));
    store().raise(event);
    auto view = std::dynamic_pointer_cast<FullCharacter>(home->screenIn(HomeScreen::fullCharacterInfo));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->imgData(), bmp);
    EXPECT_FALSE(home->chatTabLayer->visible());
    // Without a snapshot: one line, nothing opened.
    home->removeScreen(HomeScreen::fullCharacterInfo);
    ObjectDataEvent empty("onViewFullCharacter");
    store().raise(empty);
    EXPECT_EQ(home->screenIn(HomeScreen::fullCharacterInfo), nullptr);
}

TEST_F(HomeScreenTest, LeavingTheStageEmptiesTheStoresFigureRecords) {
    passGate();
    // The two old records are held here so that they outlive the logout. Different pointers
    // afterwards then mean that the store really got new records.
    auto equipment = store().equipmentData();
    auto items = store().inventoryItems();
    leaveHome();
    EXPECT_NE(store().equipmentData(), equipment);
    EXPECT_NE(store().inventoryItems(), items);
    EXPECT_EQ(store().countLoadInventoryComplete(), 0);
    EXPECT_FALSE(home->polling().running());
    // A picture written on the old record reaches no figure.
    equipment->setHelmImage(std::make_shared<qor::Sprite>());
    EXPECT_EQ(home->character->layerOf(Character::HELM)->numChildren(), 0);
}

TEST_F(HomeScreenTest, GuildChatOnlyForAGuildNumberAboveZero) {
    struct Case {
        const char* realmGuildId;
        bool inGuild;
    };
    // The number follows the three characters of the realm. "SG1001200" gives 1200 and is a guild,
    // while "SG1000000" and "SG10000" give 0 and are not. With nothing after the realm, or letters
    // in place of digits, there is no number and so no request.
    for (const Case& c : {Case{"SG1000000", false}, Case{"SG1001200", true}, Case{"", false}, Case{"SG1", false},
                          Case{"SG1ABCDE0", false}, Case{"SG10000", false}, Case{"SG1000010", true}}) {
        SCOPED_TRACE(c.realmGuildId);
        requests = std::make_shared<RecordingHomeRequests>();
        guildId = c.realmGuildId;
        showHome();
        setHome({});  // nothing equipped: the gate passes at once
        EXPECT_EQ(requests->count("getProfileAndInventory"), 1);
        EXPECT_EQ(requests->count("getGuildChat:"), c.inGuild ? 1 : 0);
        leaveHome();
    }
}

TEST_F(HomeScreenTest, AnImageLoaderStillLoadingWaitsUnderTheLoadingWindowAndGlowsByQualityWhenItArrives) {
    passGate();
    const auto png = qor::BitmapData(4, 4, true, 0xFF336699u).encodePng();
    struct Case {
        int slot;
        const char* figureSlot;
        const char* glowLetter;  // "" : no glow for that slot
    };
    for (const Case& c : {Case{0, Character::HELM, "B"}, Case{9, Character::RIGHT_WEAPON, "H"},
                          Case{6, Character::RIGHT_RING, ""}}) {
        SCOPED_TRACE(c.figureSlot);
        auto equipment = store().equipmentData();
        // The quality goes in before the picture, because the glow that is read from it is applied
        // when the picture arrives. For "E" the colour has a red offset of 0xFF and a green one of
        // 0x32.
        equipment->setQuality(EquipmentData::slots()[size_t(c.slot)].slot, "E");
        auto loader = std::make_shared<ImageLoader>();
        // Decoding finishes only when the loop runs, so the loader is still empty when it is put
        // on the record below. That is the state this test is about.
        loader->loadBytes(std::string(png.begin(), png.end()));
        WindowLayer::getInstance()->openAlertWindow("a notice the picture closes");
        equipment->setImage(EquipmentData::slots()[size_t(c.slot)].slot, loader);
        ASSERT_EQ(windowsOpen(), 1);
        EXPECT_TRUE(std::dynamic_pointer_cast<LoadingWindow>(WindowLayer::getInstance()->windows()[0]))
            << "the alert closed, the loading window open";
        // The loader itself goes on the figure at once and fills in later, so nothing has to be
        // swapped when the picture is ready.
        EXPECT_EQ(home->character->layerOf(c.figureSlot)->getChildAt(0), loader);
        // One step of the clock lets the decoding finish. Smoothing and glow are checked after it
        // because they need the finished bitmap.
        loop.advance(1);
        ASSERT_TRUE(loader->loaded());
        EXPECT_TRUE(loader->bitmap()->smoothing());
        if (*c.glowLetter) {
            auto glow = home->character->art()->findByPath(std::string("itemGlow.") + c.glowLetter);
            EXPECT_TRUE(glow->visible());
            EXPECT_EQ(glow->colorTransform().redOffset, 0xFF);
            EXPECT_EQ(glow->colorTransform().greenOffset, 0x32);
        }
        // Leaves no window open, so the count of one in the next row is again the loading window
        // alone.
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(HomeScreenTest, HudCodesReachTheHomeScreenAndOpenWhatThisBuildHas) {
    // The guild board's list asks for the guilds: its frames go nowhere here.
    MainCommand::getInstance().guildCommand->setPost([](const std::string&, const std::string&, CommandSender::Handler) {});
    passGate();
    std::vector<std::string> heard;
    // The sink writes to a local vector, so the previous one must be put back before this test
    // ends. It keeps just the lines about screens this build does not have, and other log output
    // does not disturb the count.
    auto previous = qor::Log::setSink([&](qor::LogLevel, std::string_view line) {
        if (line.find("does not have yet") != std::string_view::npos) heard.emplace_back(line);
    });
    qor::StageDriver driver(*stage);
    std::string error;
    // EXPECT is used for the taps where an ASSERT would return at once and skip the lines that
    // restore the log sink and the guild command.
    EXPECT_TRUE(driver.tap("*.characterTab.*.auctionButton", error)) << error;
    EXPECT_EQ(home->smallScreenLayer->numChildren(), 0);
    EXPECT_TRUE(home->characterLayer->visible());
    EXPECT_TRUE(driver.tap("*.characterTab.*.guildButton", error)) << error;
    EXPECT_TRUE(home->screenIn(HomeScreen::guildScreenInfo)) << "the guild board opens";
    EXPECT_EQ(home->smallScreenLayer->numChildren(), 1);
    qor::Log::setSink(std::move(previous));
    // The command object is shared by the whole process, so the silent post function must not stay
    // behind for later tests.
    MainCommand::getInstance().guildCommand->setPost({});
    // Exactly one line: the auction button had no screen to open and said so, while the guild
    // button opened its board and logged nothing of the kind.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NE(heard[0].find("\"auctionHouseBtn\""), std::string::npos) << heard[0];
}
