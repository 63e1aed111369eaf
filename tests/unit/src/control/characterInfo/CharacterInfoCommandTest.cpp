/*
 * Runs the profile and recovery requests against a test server and checks what reaches the model
 * store, in which order, and what survives a failure. A profile request raises its update event
 * twice, at once with a cleared record and again when the reply or its failure is in, so most
 * tests wait for the second entry in profileSeen. A recovery request raises its event only for a
 * reply that arrives, so the failure test waits on isPending() instead. Delays on the server open
 * the gap in which a logout, a second poll or the command's destruction can fall.
 */
#include "control/characterInfo/CharacterInfoCommand.h"

#include "unit/src/control/game/HomeHubFixture.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/home/RecoveryData.h"
#include "request/MainRequest.h"
#include "view/screen/HomeScreenEvents.h"

class CharacterInfoCommandTest : public HomeHubFixture {
protected:
    // Every "updateProfileAndInventoryData": the record then held and its code.
    struct Seen {
        // The pointer tells which object the store held at that moment; the code is copied beside
        // it because the object can be refilled later.
        std::shared_ptr<ProfileAndInventoryData> record;
        std::optional<std::string> respond;
    };
    void watchProfile() {
        subs.push_back(store().subscribe(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA, [this](qor::Event&) {
            auto r = store().profileAndInventoryData();
            profileSeen.push_back({r, r->respond()});
        }));
    }
    std::vector<Seen> profileSeen;
    // Each subscription lasts as long as its entry here, so clearing the list ends the watching.
    std::vector<qor::Subscription> subs;
};

TEST_F(CharacterInfoCommandTest, ProfileEmptiesAtOnceThenFillsWithBagAndAllyRows) {
    watchProfile();
    CharacterInfoCommand command;
    command.getProfileAndInventory();
    ASSERT_EQ(profileSeen.size(), 1u);  // at once, before any reply
    // No value means that no reply has been taken in yet; a lost first reply leaves empty text
    // instead, so the two states can be told apart.
    EXPECT_EQ(profileSeen[0].respond, std::nullopt);
    EXPECT_FALSE(store().profileAndInventoryData()->numItems);
    ASSERT_TRUE(runUntil([&] { return profileSeen.size() == 2; }));
    const auto p = store().profileAndInventoryData();
    EXPECT_EQ(p->respond(), "0");
    EXPECT_EQ(p->pCharName, "Elowen");
    EXPECT_EQ(p->numOfSlots, "40");
    EXPECT_EQ(p->guildName, "Silver Oaks");
    const auto bag = p->bagRows();
    ASSERT_EQ(bag.size(), 7u);
    EXPECT_EQ(bag[0]->itemTempId, "FF201");
    EXPECT_EQ(bag[0]->itemQuantity, "5");  // trimmed
    EXPECT_EQ(bag[0]->itemId->size(), 9u);
    EXPECT_EQ(bag[6]->itemTempId, "TR601");
    const auto allies = p->allyRows();
    ASSERT_EQ(allies.size(), 2u);
    EXPECT_EQ(allies[0]->allyId->size(), 13u);
    EXPECT_FALSE(command.isPending(CharacterInfoCommand::PROFILE_ENTRY));
}

// 26 rows travel as 1A, a count that cannot be read as a decimal number. With 00 the list must be
// present but empty, which differs from the record before a reply, where numItems holds no value.
TEST_F(CharacterInfoCommandTest, BagCountsAreHexadecimal) {
    struct Case {
        size_t rows;
        const char* countOnWire;
    };
    for (const Case& c : {Case{0, "00"}, Case{26, "1A"}}) {
        standin::ReplyFields f;
        f.set("respond", "0");
        // Naming the group creates it, so the case without rows still has one.
        f.groups["numItems"];
        for (size_t i = 0; i < c.rows; ++i) {
            // The remainder keeps every id at nine characters. Row 10 thus repeats the id of row
            // 0, and all 26 rows must still come through, so rows are not merged by id.
            f.groups["numItems"].push_back({{"itemId", "10000000" + std::to_string(i % 10)}, {"itemTempId", "FF201"}});
        }
        record("profileAndInventoryData", f);
        profileSeen.clear();
        watchProfile();
        CharacterInfoCommand command;
        command.getProfileAndInventory();
        ASSERT_TRUE(runUntil([&] { return profileSeen.size() == 2; }));
        const auto p = store().profileAndInventoryData();
        ASSERT_TRUE(p->numItems) << c.countOnWire;
        EXPECT_EQ(p->numItems->size(), c.rows) << c.countOnWire;
        EXPECT_EQ(p->bagRows().size(), c.rows);
        // A watcher left over from this round would double the entries of the next: the first
        // event alone would make two, and the wait would end before the reply.
        subs.clear();
    }
}

// The request clears the shown record at once, so a failure has to bring the earlier one back: the
// second event must find the very object that was held before.
TEST_F(CharacterInfoCommandTest, LostGarbledOrRefusedProfileKeepsThePreviousStatistics) {
    CharacterInfoCommand command;
    watchProfile();
    command.getProfileAndInventory();
    ASSERT_TRUE(runUntil([&] { return profileSeen.size() == 2; }));
    const auto good = store().profileAndInventoryData();
    const std::string attack = good->physicAttackDerived.value_or("");
    // With an empty value here, the comparison after each failure could not tell kept statistics
    // from emptied ones.
    ASSERT_FALSE(attack.empty());
    struct Case {
        const char* what;
        std::function<void()> breakIt;
    };
    const Case cases[] = {
        {"no reply", [this] { server().makeDead("profileAndInventoryData"); }},
        {"an empty reply", [this] {
             useDocument([](pugi::xml_document& d) {
                 d.child("data").child("dataConfig").child("profileAndInventoryData").child("requestLink").text().set(
                     "/nowhere");
             });
         }},
        {"refused", [this] { server().forceReply("profileAndInventoryData", "9"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.breakIt();
        profileSeen.clear();
        command.getProfileAndInventory();
        ASSERT_TRUE(runUntil([&] { return profileSeen.size() == 2; }));
        EXPECT_EQ(profileSeen[1].record, good);
        EXPECT_EQ(store().profileAndInventoryData()->physicAttackDerived, attack);
        EXPECT_EQ(store().profileAndInventoryData()->bagRows().size(), 7u);
        // The server override and the changed link are both undone after each round, so the next
        // case fails for its own reason alone.
        server().clearOverride("profileAndInventoryData");
        useDocument([](pugi::xml_document&) {});
    }
    EXPECT_EQ(logCount("the previous statistics stay shown"), 3);
}

// With no earlier record to bring back, the fields become empty text, and the bag has no list
// rather than one with zero rows.
TEST_F(CharacterInfoCommandTest, FirstProfileLostShowsAnEmptyRecordNotZeros) {
    server().makeDead("profileAndInventoryData");
    watchProfile();
    CharacterInfoCommand command;
    command.getProfileAndInventory();
    ASSERT_TRUE(runUntil([&] { return profileSeen.size() == 2; }));
    const auto p = store().profileAndInventoryData();
    EXPECT_EQ(p->respond(), "");
    EXPECT_EQ(p->physicAttackDerived, "");
    EXPECT_FALSE(p->numItems);
}

TEST_F(CharacterInfoCommandTest, ProfileReplyAfterLogoutDoesNotReachTheNextSession) {
    // The delay keeps the request open while the logout and the teardown below take place.
    server().delayReply("profileAndInventoryData", 150);
    watchProfile();
    CharacterInfoCommand command;
    command.getProfileAndInventory();
    store().raise(HomeScreenEvents::ON_LOGOUT);
    store().setProfileAndInventoryData(nullptr);  // the home screen's teardown
    // The log line shows that the late reply did arrive and was dropped; checking the event count
    // earlier would prove nothing.
    ASSERT_TRUE(runUntil([&] { return logCount("earlier session") == 1; }));
    EXPECT_EQ(profileSeen.size(), 2u);  // the request's own clearing and the teardown's
    // After being set to null the store still hands out a record, one without a code.
    EXPECT_EQ(store().profileAndInventoryData()->respond(), std::nullopt);
}

TEST_F(CharacterInfoCommandTest, ProfileRequestStopsThePendingBagPictureRequests) {
    server().delayReply("recoveryData", 200);
    bool called = false;
    auto bagRequest = std::make_shared<MainRequest>();
    // Any slow request serves as a pending picture request, and the delayed recovery entry
    // provides one.
    bagRequest->sendRequest_Post(CommandSender::gameServerAddress() + "/qor/recovery.php",
                                 CharacterInfoCommand::recoveryFrame(), [&](const ReplyValue&) { called = true; });
    store().allInventoryItemRequest()->push_back(bagRequest);
    store().setCountLoadInventoryComplete(4);
    CharacterInfoCommand command;
    command.getProfileAndInventory();
    EXPECT_TRUE(store().allInventoryItemRequest()->empty());
    // Emptying the list is not enough: the test holds its own pointer, so the request object lives
    // on and must have been stopped itself.
    EXPECT_FALSE(bagRequest->holdsRequest());
    EXPECT_EQ(store().countLoadInventoryComplete(), 0);
    // Waits well past the 200 of the delay, so a request that was still running would have called
    // back by then.
    runFor(400);
    EXPECT_FALSE(called);
}

TEST_F(CharacterInfoCommandTest, RecoveryPollIsNotStackedOnAnUnansweredOne) {
    server().delayReply("recoveryData", 150);
    int updates = 0;
    auto sub = store().subscribe(MainData::UPDATE_RECOVERY_DATA, [&](qor::Event&) { ++updates; });
    int requests = 0;
    // Count the stand-in's log lines of the entry.
    server().setLogSink([&requests](const std::string& line) {
        if (line.rfind("GameRole recoveryData", 0) == 0) ++requests;
    });
    CharacterInfoCommand command;
    // Three ticks fall within the 150 of the delay. The first sends, the other two find the entry
    // pending and send nothing; the call after the answer makes the second request, hence 2 in
    // all.
    for (int tick = 0; tick < 3; ++tick) command.getRecoveryInfo();
    EXPECT_TRUE(command.isPending(CharacterInfoCommand::RECOVERY_ENTRY));
    ASSERT_TRUE(runUntil([&] { return updates == 1; }));
    EXPECT_FALSE(command.isPending(CharacterInfoCommand::RECOVERY_ENTRY));
    command.getRecoveryInfo();
    ASSERT_TRUE(runUntil([&] { return updates == 2; }));
    // The sink writes to a local counter, so it is replaced before that counter goes out of scope.
    server().setLogSink([](const std::string&) {});
    EXPECT_EQ(requests, 2);
    const auto r = store().recoveryData();
    EXPECT_EQ(r->hpDerived, "1000");
    EXPECT_EQ(r->status, "A");
    EXPECT_EQ(r->secondToRecovery->empty(), false);
}

TEST_F(CharacterInfoCommandTest, LostRecoveryReplyLeavesTheRecordAndRaisesNothing) {
    auto r = store().recoveryData();
    // Values set by hand stand for an earlier reply, so the test can see whether a lost one
    // touches them.
    r->hpCurrent = std::string("500");
    r->hpDerived = std::string("900");
    server().makeDead("recoveryData");
    int updates = 0;
    auto sub = store().subscribe(MainData::UPDATE_RECOVERY_DATA, [&](qor::Event&) { ++updates; });
    CharacterInfoCommand command;
    command.getRecoveryInfo();
    // There is no event to wait for here; the end of the pending state is the sign that the
    // failure has been handled.
    ASSERT_TRUE(runUntil([&] { return !command.isPending(CharacterInfoCommand::RECOVERY_ENTRY); }));
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(store().recoveryData()->hpCurrent, "500");
    EXPECT_EQ(logCount("the recovery reply was lost"), 1);
}

TEST_F(CharacterInfoCommandTest, ReplyAfterTheCommandIsGoneReachesNothing) {
    server().delayReply("recoveryData", 100);
    int updates = 0;
    auto sub = store().subscribe(MainData::UPDATE_RECOVERY_DATA, [&](qor::Event&) { ++updates; });
    auto command = std::make_unique<CharacterInfoCommand>();
    command->getRecoveryInfo();
    // Destroyed with its request still open, the command must take the callback with it, so the
    // reply after 100 finds nothing to fill.
    command.reset();
    runFor(400);
    EXPECT_EQ(updates, 0);
}

// Unlike the profile, a recovery reply is not tied to the session that asked for it: it fills the
// record and raises the event after a logout too.
TEST_F(CharacterInfoCommandTest, RecoveryReplyAfterLogoutStillFillsTheRecord) {
    server().delayReply("recoveryData", 100);
    int updates = 0;
    auto sub = store().subscribe(MainData::UPDATE_RECOVERY_DATA, [&](qor::Event&) { ++updates; });
    CharacterInfoCommand command;
    command.getRecoveryInfo();
    store().raise(HomeScreenEvents::ON_LOGOUT);
    ASSERT_TRUE(runUntil([&] { return updates == 1; }));
    EXPECT_EQ(store().recoveryData()->hpDerived, "1000");
}
