// The monster fight screen with its shipped art on the manual clock, its combat requests going
// through the real command to a recording transport: the pace of the status poll (one in flight
// through success, failure, time-out and leaving), the buttons' frames and cool-downs, the item
// counts, the monster panel, the cards, the log, the runs, both endings and the summary delay, and
// answers that reach a screen that has gone.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/combat/CombatStatusPayload.h"
#include "engine/outer/ImageLoader.h"
#include "model/character/EquipmentData.h"
#include "model/character/ProfileAndInventoryData.h"
#include "platform/display/TextField.h"
#include "unit/src/view/screen/FightScreenFixture.h"
#include "view/fightMonster/FightMessageLog.h"
#include "view/fightMonster/FightMonsterPanel.h"

namespace {

using B = FightButtons::Button;

constexpr const char* kOther = "SG10000000007";

// A bag row holds just an item id and a quantity. Several rows may carry the same id and their
// quantities add up, as in the count test where FF201 with 2 and again with 3 shows x5.
FieldMap bagRow(const std::string& id, const std::string& quantity) {
    FieldMap row;
    row.set("itemTempId", id);
    row.set("itemQuantity", quantity);
    return row;
}

}  // namespace

class FightMonsterScreenTest : public FightScreenFixture {
protected:
    // Gives an empty string for a missing field as well as for an empty one, so an expectation of
    // "" does not show that the field exists.
    std::string text(const char* part) const {
        auto field = screen->content->findAs<qor::TextField>(part);
        return field ? field->text() : std::string();
    }
    // Grows only after countSummaries() has subscribed, and is not set back by it; a test that
    // loops has to zero it itself.
    int summaryEvents = 0;
    // Holds the subscription whose callback captures this test. Clearing the bag ends the
    // counting.
    qor::SubscriptionBag events;
    void countSummaries() {
        events += store().subscribe(MainData::UPDATE_FIGHT_MONSTER_SUMMARY_DATA, [this](qor::Event&) { ++summaryEvents; });
    }
};

// ---- the status poll ----

TEST_F(FightMonsterScreenTest, OneStatusRequestIsInFlightThroughSuccessFailureAndTimeOut) {
    show();
    EXPECT_EQ(statusCount(), 1u) << "building the screen sends the first status";
    // Answering runs the whole chain at once: reply, store, screen, next request. The counts can
    // therefore be checked without moving the clock.
    status(solo());
    EXPECT_EQ(statusCount(), 2u) << "the next leaves as soon as a reply is handled";
    EXPECT_EQ(openStatus(), 1u);
    status("", "5");
    EXPECT_EQ(statusCount(), 3u) << "a refused status also asks again at once";

    // "IO" makes answer() deliver a transport failure instead of a reply code. Here the next
    // request waits for the clock, while the refused code "5" above asked again at once.
    status("", "IO");
    EXPECT_EQ(openStatus(), 0u) << "after a transport failure the next status waits";
    // Stops one millisecond short of the delay and then adds the last one, which pins the exact
    // boundary: still 3 requests before it, 4 on it.
    clock.advance(FightMonsterCommand::STATUS_RETRY_DELAY_MS - 1);
    EXPECT_EQ(statusCount(), 3u);
    clock.advance(1);
    EXPECT_EQ(statusCount(), 4u);
    EXPECT_EQ(openStatus(), 1u);

    // Unanswered: stopped as failed after the time-out, then asked again after the wait.
    clock.advance(FightMonsterCommand::STATUS_TIMEOUT_MS);
    // The flag is set by the stop function that the recording transport handed back. A stopped
    // request no longer counts as open, so openStatus() falls to 0 although nobody answered it.
    EXPECT_TRUE(*sent[sentTo("/combat/status.php").back()].stopped);
    EXPECT_EQ(openStatus(), 0u);
    clock.advance(FightMonsterCommand::STATUS_RETRY_DELAY_MS);
    EXPECT_EQ(statusCount(), 5u);
    EXPECT_EQ(openStatus(), 1u);

    // A status update this screen did not ask for (another reader's) sends nothing.
    status(solo());
    // Taken after the reply above, so the poll that reply set off is already included and whatever
    // is added later comes from the store update alone.
    const size_t before = statusCount();
    store().setGetCombatStatusData(store().getCombatStatusData());
    EXPECT_EQ(statusCount(), before + 0);
    EXPECT_EQ(openStatus(), 1u);
}

// Documents the reader refuses (a document type with an entity, broken XML) change nothing on
// screen, and the poll goes on.
TEST_F(FightMonsterScreenTest, RefusedStatusDocumentsChangeNothingAndThePollGoesOn) {
    show();
    // The first document declares an entity and uses it in a message; the second breaks off inside
    // an attribute value. Both would have written a log line had they been read.
    const std::string refused[] = {
        "<!DOCTYPE c [<!ENTITY x \"Boom\">]><combat status=\"1\"><msgList count=\"1\"><msg type=\"9\" value=\"&x;\"/>"
        "</msgList></combat>",
        "<combat status=\"1\"><msgList count=\"1\"><msg type=\"9\" value=\"cut",
    };
    // Starts at 1, the request sent by the opening, and is raised before each comparison: 2 after
    // the first document, 3 after the second. Each refused document thus leads to exactly one new
    // poll.
    size_t polls = statusCount();
    for (const auto& payload : refused) {
        // The reply code is the default "0", so the request itself succeeds and it is the document
        // alone that is refused.
        status(payload);
        EXPECT_EQ(screen->log().lineCount(), 0u);
        EXPECT_TRUE(screen->isWaiting()) << "the buttons stay disabled";
        EXPECT_EQ(statusCount(), ++polls);
    }
}

TEST_F(FightMonsterScreenTest, LeavingMidRequestStopsThePollAndLateAnswersReachNothing) {
    show();
    status(solo());
    ASSERT_EQ(openStatus(), 1u);
    // An index stays valid while later requests are appended to the list; a reference into the
    // vector might not.
    const size_t inFlight = sentTo("/combat/status.php").back();
    // The callback is copied so that it can be called after the stop. answer() would not do,
    // because it looks for open requests and a stopped one no longer counts as open.
    auto late = sent[inFlight].reply;
    press(B::Attack);  // an attack in flight too
    ASSERT_EQ(sentTo("/combat/physic_attack.php").size(), 1u);
    auto lateAttack = sent.back().reply;

    // Leaving the stage is what ends the poll and asks for the fresh profile; destroying the
    // object comes later and is checked on its own.
    stage->removeChild(screen.get());
    EXPECT_TRUE(*sent[inFlight].stopped);
    EXPECT_EQ(requests->count("getProfileAndInventory"), 1) << "leaving asks for the profile and inventory";
    // Expires only if the stage, the timers, the store subscriptions and the pending callbacks
    // hold no shared pointer to the screen. The two late answers below are delivered after that
    // has been shown.
    std::weak_ptr<FightMonsterScreen> gone = screen;
    screen.reset();
    EXPECT_TRUE(gone.expired()) << "nothing holds the screen once it has left";

    // Built by hand in the shape answer() uses for code "0". With the screen alive, this reply
    // would send the next status at once.
    late(ReplyValue::reply("301W553F10000000" + solo()));
    lateAttack(ReplyValue::reply("303W553F10000000"));
    // Gives a delayed retry time to show itself. The total of 2 is the request sent on opening
    // plus the one after the first reply.
    clock.advance(5000);
    EXPECT_EQ(statusCount(), 2u) << "no status leaves after the screen has gone";
}

// ---- buttons ----

TEST_F(FightMonsterScreenTest, ButtonsFollowTheFrameTableAndCountOnlyOnTheirReadyFrame) {
    show();
    // Pairs each button with the frame it rests on while disabled: 3 for the three attacks, 2 for
    // the items and the run. Frame 1 is the ready frame of them all.
    struct Row {
        B button;
        int disabled;
    };
    const Row rows[] = {{B::Attack, 3}, {B::Cast, 3}, {B::Special, 3}, {B::Potion, 2},
                        {B::DragonBall, 2}, {B::Crystal, 2}, {B::Run, 2}};
    for (const Row& r : rows) EXPECT_EQ(frameOf(r.button), r.disabled) << "disabled while waiting";
    for (B item : {B::Potion, B::DragonBall, B::Crystal}) EXPECT_EQ(screen->buttons().label(item)->text(), "x0");

    // The press really reaches the clip; it is the button's frame that makes it count for nothing.
    press(B::Attack);
    EXPECT_TRUE(sentTo("/combat/physic_attack.php").empty()) << "a press off frame 1 counts for nothing";
    status(doc("0", fighter(kMe)));
    EXPECT_EQ(frameOf(B::Attack), 3) << "a status \"0\" before any \"1\" leaves them disabled";
    status(solo());
    for (const Row& r : rows) EXPECT_EQ(frameOf(r.button), 1) << "enabled, the items also at x0";

    press(B::Potion);
    EXPECT_EQ(sentTo("/combat/use_item.php").size(), 1u) << "an item at x0 still sends while enabled";
    EXPECT_EQ(frameOf(B::Attack), 1) << "an item use leaves the buttons as they are";
    // Unlike the item use just before, an attack puts all seven buttons on their disabled frames
    // until the reply arrives.
    press(B::Cast);
    EXPECT_EQ(sentTo("/combat/magic_attack.php").size(), 1u);
    for (const Row& r : rows) EXPECT_EQ(frameOf(r.button), r.disabled);

    answer("/combat/magic_attack.php", "3");  // a failed cast restarts the cool-downs all the same
    for (const Row& r : rows) {
        // A playing clip is a cool-down under way. The counts are all 0 here, so the three items
        // stay put while the attacks and the run start playing.
        auto clip = screen->buttons().clip(r.button);
        const bool item = FightButtons::info(r.button).item;
        EXPECT_EQ(clip->isPlaying(), !item) << FightButtons::info(r.button).name << ": x0 stays disabled";
    }
    // Long enough for the cool-downs to finish. The clips must then have stopped by themselves,
    // the attacks and the run back on frame 1.
    clock.advance(3000);  // the cool-downs run out on the stage's frames and end on frame 1
    for (const Row& r : rows) {
        const bool item = FightButtons::info(r.button).item;
        EXPECT_EQ(frameOf(r.button), item ? r.disabled : 1) << FightButtons::info(r.button).name;
        EXPECT_FALSE(screen->buttons().clip(r.button)->isPlaying());
    }
}

TEST_F(FightMonsterScreenTest, ItemCountsComeFromTheInventoryAndDropOnTheOwnItemUse) {
    auto profile = store().profileAndInventoryData();
    // The two FF201 rows add up to 5 potions, FF301 gives 1 dragon ball, no FF300 row means 0
    // crystals, and A0001 belongs to none of the three buttons.
    profile->numItems = FieldList{bagRow("FF201", "2"), bagRow("FF301", "1"), bagRow("FF201", "3"), bagRow("A0001", "9")};
    show();
    // Reads the labels afresh on each call, in the order potion, dragon ball, crystal.
    auto labels = [&] {
        return screen->buttons().label(B::Potion)->text() + " " + screen->buttons().label(B::DragonBall)->text() + " " +
               screen->buttons().label(B::Crystal)->text();
    };
    EXPECT_EQ(labels(), "x5 x1 x0");
    // FF301 is absent now, so its count has to fall back to 0 rather than keep the 1 from the
    // previous bag.
    profile->numItems = FieldList{bagRow("FF300", "4"), bagRow("FF201", "1")};
    store().setProfileAndInventoryData(profile);
    store().setProfileAndInventoryData(profile);
    EXPECT_EQ(labels(), "x1 x0 x4") << "a recount replaces the counts; two in a row give the same";

    // Traced from x1 x0 x4: the first use is another player's and the second failed, so crystals
    // stay at 4. The third takes them to 3, the fourth takes potions from 1 to 0, and the fifth
    // finds nothing left to take.
    status(solo({msg(R"(type="10" pID="SG10000000007" success="1" item="FF300" value="Bo drinks")"),
                 msg(R"(type="10" pID="SG10000000001" success="0" item="FF300" value="nothing")"),
                 msg(R"(type="10" pID="SG10000000001" success="1" item="FF300" value="You use a crystal")"),
                 msg(R"(type="10" pID="SG10000000001" success="1" item="FF201" value="You drink")"),
                 msg(R"(type="10" pID="SG10000000001" success="1" item="FF201" value="You drink again")")}));
    EXPECT_EQ(labels(), "x0 x0 x3") << "only this player's successful uses count, never below 0";
}

TEST_F(FightMonsterScreenTest, AFightOpenedBeforeTheBagWasLoadedAsksForItOnceAndCountsFromIt) {
    // An unset list means the bag has not been loaded, which differs from the empty list the
    // fixture sets up: that one counts as loaded and asks for nothing.
    store().profileAndInventoryData()->numItems.reset();
    show();
    EXPECT_EQ(requests->count("getProfileAndInventory"), 1) << "a resumed fight asks for the bag";
    EXPECT_EQ(screen->buttons().label(B::Potion)->text(), "x0");
    auto profile = store().profileAndInventoryData();
    profile->numItems = FieldList{bagRow("FF201", "12"), bagRow("FF300", "300")};
    // Storing the profile stands for the arrival of the answer; the screen that is already open
    // has to recount from it.
    store().setProfileAndInventoryData(profile);
    EXPECT_EQ(screen->potionsNumber(), 12);
    EXPECT_EQ(screen->crystalsNumber(), 300);
    EXPECT_EQ(screen->buttons().label(B::Crystal)->text(), "x300");

    // With the bag loaded, opening asks for nothing; only the leaving does.
    stage->removeChild(screen.get());
    // One call came from opening without a bag and one from leaving. The second opening must leave
    // the total at 2.
    EXPECT_EQ(requests->count("getProfileAndInventory"), 2);
    show();
    EXPECT_EQ(requests->count("getProfileAndInventory"), 2);
    EXPECT_EQ(screen->potionsNumber(), 12);
}

// ---- the monster, the cards and the log ----

TEST_F(FightMonsterScreenTest, MonsterPanelShowsFiguresAndAnEmptyBarForAMissingMaximum) {
    show();
    // Before the first status there are no figures, and the panel's captions are hidden rather
    // than shown with empty values.
    EXPECT_EQ(text("monsterLevel"), "");
    EXPECT_FALSE(screen->content->findByPath("textInfo1")->visible());
    status(solo());
    // The default document carries lvl "07", hp 250 of 1000 and 65 seconds. They appear as level 7
    // without the leading zero, 25.0% and 01:05.
    EXPECT_EQ(text("monsterLevel"), "Level 7");
    EXPECT_EQ(text("monsterHealthTxt"), "250 / 1,000");
    EXPECT_EQ(text("monsterHealthPercent"), "25.0%");
    EXPECT_EQ(text("timeRemain"), "01:05");
    EXPECT_TRUE(screen->content->findByPath("textInfo1")->visible());
    // The bar is drawn by scaling its mask across, so the scale is the plain fraction 250 / 1000 =
    // 0.25.
    EXPECT_DOUBLE_EQ(screen->content->findByPath("monsterHealthBar.mcMask")->scaleX(), 0.25);
    ASSERT_FALSE(fetched.empty());
    // The document gives the id with a space on either side, and the picture address must not
    // contain them.
    EXPECT_EQ(fetched.back(), "http://download.test/monster/M0042/image2.jpg");

    struct Case {
        const char* maxHp;
        const char* hp;
        const char* percent;
    };
    // The first screen has to go before the loop, in which each case adds a screen and removes it
    // again.
    stage->removeChild(screen.get());
    // A zero or empty maximum and negative health all give an empty bar, and 33.35 of 100 shows
    // with one decimal as 33.4%.
    const Case cases[] = {{"0", "40", "0.0%"}, {"", "40", "0.0%"}, {"100", "-5", "0.0%"}, {"100", "33.35", "33.4%"}};
    for (const Case& c : cases) {
        show();  // a new screen reads the maximum from its first status
        status(doc("1", fighter(kMe), {},
                   std::string("<monster dID=\"M1\" lvl=\"1\" maxHp=\"") + c.maxHp + "\" hp=\"" + c.hp + "\"/>"));
        EXPECT_EQ(text("monsterHealthPercent"), c.percent) << c.maxHp << " " << c.hp;
        const double scale = screen->content->findByPath("monsterHealthBar.mcMask")->scaleX();
        // Dividing 40 by a maximum of 0 would give infinity, which a mask cannot be scaled by. The
        // negative health is caught by the check for at least 0.
        EXPECT_TRUE(std::isfinite(scale));
        EXPECT_GE(scale, 0.0);
        stage->removeChild(screen.get());
    }
}

TEST_F(FightMonsterScreenTest, AMonsterPictureThatFailsShowsTheNotice) {
    // Set before the status arrives, because the first status is what makes the panel ask for the
    // picture.
    failingPictures["http://download.test/monster/M0042/image2.jpg"] = true;
    show();
    status(solo());
    // The failed load is reported on the clock, so a few milliseconds must pass before the notice
    // can be there.
    clock.advance(10);
    EXPECT_EQ(alerts(), std::vector<std::string>{FightMonsterScreen::PICTURE_FAILED_NOTICE});
}

TEST_F(FightMonsterScreenTest, CardsAreBuiltOncePerFighterListAndExtraFightersAreNotDrawn) {
    // A stored helm gives the own card something to draw, so a card filled again by each status
    // would show up as more than one picture.
    auto helm = loadedPicture();
    store().equipmentData()->setHelmImage(helm);
    show();
    // Three equal fighter lists in a row must leave the card as the first one built it.
    for (int i = 0; i < 3; ++i) status(solo());
    auto mine = screen->myCharacterInfo();
    EXPECT_EQ(mine->pictureCount(), 1u) << "a solo fight shows the own picture once";
    EXPECT_EQ(mine->characterName(), "Ayla");
    // The document says "012"; the card keeps the number 12.
    EXPECT_EQ(mine->level(), 12);
    auto marker = screen->content->findByPath("myCharaterPosition");
    EXPECT_EQ(mine->x(), marker->x());

    // The party grows: every card is made anew, without the dead look of the old ones.
    status(solo({msg(R"(type="7" value="You fall")")}));
    ASSERT_TRUE(mine->isDead());
    stage->removeChild(screen.get());
    show();
    // The new screen starts with one fighter, so the next status is a real change of the list from
    // one to ten.
    status(doc("1", fighter(kMe)));
    std::string party = fighter(kMe);
    // Nine companions with 100 health each, more than there are places for. The own fighter keeps
    // the helper's default of 250.
    for (int k = 1; k <= 9; ++k) party += fighter("SG1000000010" + std::to_string(k), "F" + std::to_string(k), "100");
    status(doc("1", party));
    EXPECT_FALSE(screen->myCharacterInfo()->isDead());
    ASSERT_EQ(screen->otherCharacterArray().size(), size_t(FightMonsterScreen::maxOtherPlayer));
    // The markers are numbered from point1 while the array starts at 0, hence k - 1.
    for (int k = 1; k <= FightMonsterScreen::maxOtherPlayer; ++k) {
        auto point = screen->content->findByPath("point" + std::to_string(k));
        EXPECT_EQ(screen->otherCharacterArray()[k - 1]->x(), point->x());
        EXPECT_EQ(screen->otherCharacterArray()[k - 1]->y(), point->y());
    }
    // The first card carries a companion's 100 and not the own 250, so the own fighter was left
    // out of the others.
    EXPECT_DOUBLE_EQ(screen->otherCharacterArray()[0]->hp(), 100);

    // The fall of the whole listed party ends the fight, the undrawn fighters included.
    status(doc("1", party, {msg(R"(type="7" value="All fall")")}));
    // The own fighter plus nine companions make 10, although the array of drawn cards is shorter.
    // Counting drawn cards alone would miss the rest.
    EXPECT_EQ(screen->countDead(), 10);
    EXPECT_FALSE(screen->isOnCombat());
}

TEST_F(FightMonsterScreenTest, EveryMessageWritesOnePlainLineInItsColour) {
    show();
    // One message for each colour case: an own miss, a hit by the monster, a warning of type 9 and
    // two plain types. The escaped tags in the third test that text is not taken as markup.
    status(solo({msg(R"(type="2" src="P" hit="0" sty="PHY" value="You miss")"),
                 msg(R"(type="2" src="M" value="The troll hits you")"), msg(R"(type="9" value="&lt;b&gt;Beware&lt;/b&gt;")"),
                 msg(R"(type="3" value="A plain line")"), msg(R"(type="1" value="Combat Ending soon")")}));
    const auto& log = screen->log();
    ASSERT_EQ(log.lineCount(), 5u);
    // Colour follows the side that struck for type 2 and the type for the others. The third line
    // shows its tags as typed: the XML reader turns &lt; into < once and nothing interprets it
    // after that.
    const std::pair<const char*, uint32_t> lines[] = {
        {"You miss", 0x66FF00}, {"The troll hits you", 0xFF9900}, {"<b>Beware</b>", 0xFF0000},
        {"A plain line", 0xFFFFFF}, {"Combat Ending soon", 0xFFFFFF}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(log.lineText(i), lines[i].first);
        EXPECT_EQ(log.lineColour(i), lines[i].second);
    }
    EXPECT_TRUE(screen->isOnCombat()) << "only \"Combat Ended\" ends the fight";
    EXPECT_FALSE(screen->content->findAs<qor::MovieClip>("attackAnim")->isPlaying()) << "a miss plays nothing";
    // The monster's blow has no hit attribute and still plays the animation on the player's side.
    EXPECT_TRUE(screen->content->findAs<qor::MovieClip>("attackOnMeAnim")->isPlaying());
}

// ---- runs ----

TEST_F(FightMonsterScreenTest, RunAsksFirstAndOnlyAReportedEscapeLeaves) {
    show();
    status(solo());
    press(B::Run);
    auto confirm = openConfirm();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->notice()->text(), "Are you sure you want to quit the battle?");
    // Closing the window is the cancelling path; onConfirm() further down is the one that sends.
    confirm->onClosePopUpHandler();
    EXPECT_TRUE(sentTo("/combat/run.php").empty()) << "cancelling sends nothing";

    struct Case {
        const char* code;
        std::string payload;
        bool failedNotice;
    };
    // The one document that counts as an escape needs both parts: root status "0" and a type-6
    // message with success "1".
    const std::string escaped = "<r status=\"0\"><msgList count=\"1\">" + msg(R"(type="6" success="1")") + "</msgList></r>";
    // Each row spoils one thing: the reply code, the whole document, the root status, the success
    // flag. Only the failed code brings up a notice; the others keep the player in the fight
    // silently.
    const Case stays[] = {
        {"2", "", true},
        {"0", "", false},
        {"0", "<r status=\"1\"><msgList count=\"1\">" + msg(R"(type="6" success="1")") + "</msgList></r>", false},
        {"0", "<r status=\"0\"><msgList count=\"1\">" + msg(R"(type="6" success="0")") + "</msgList></r>", false},
    };
    for (const Case& c : stays) {
        // Removes the notice of the case before, so the number of alerts belongs to this case
        // alone.
        WindowLayer::getInstance()->closeAllWindow();
        // The previous answer restarted the cool-downs, and a press counts only once the run
        // button is back on frame 1.
        clock.advance(3000);  // cool-downs over
        press(B::Run);
        openConfirm()->onConfirm();
        EXPECT_EQ(frameOf(B::Attack), 3) << "confirming disables the buttons";
        answer("/combat/run.php", c.code, c.payload);
        EXPECT_EQ(alerts().size(), c.failedNotice ? 1u : 0u) << c.code << " " << c.payload;
        EXPECT_TRUE(screen->buttons().clip(B::Attack)->isPlaying()) << "the cool-downs restart";
        EXPECT_TRUE(screen->parent()) << c.payload;
    }
    EXPECT_EQ(alerts(), std::vector<std::string>{});

    clock.advance(3000);
    press(B::Run);
    openConfirm()->onConfirm();
    // The fight is left when this answer is handled, without any wait on the clock.
    answer("/combat/run.php", "0", escaped);
    EXPECT_FALSE(screen->parent());
    EXPECT_EQ(alerts(), std::vector<std::string>{"You ran away from the fight."});
    EXPECT_EQ(requests->count("openHuntSelectionBoard"), 1);
    EXPECT_EQ(requests->count("getHomeInfo"), 1);
    // The single profile request comes from this escape, which also shows that the four failed
    // runs asked for nothing.
    EXPECT_EQ(requests->count("getProfileAndInventory"), 1);
    const size_t polls = statusCount();
    // Covers a delayed retry too: once the run has succeeded, no further status may leave.
    clock.advance(5000);
    EXPECT_EQ(statusCount(), polls);
}

// ---- the end ----

TEST_F(FightMonsterScreenTest, BothEndingsFillTheSummaryAndHandItOverAfterTheDelay) {
    struct Case {
        const char* what;
        std::string ending;
        bool keepsListening;
    };
    const Case cases[] = {
        {"type 1", msg(R"(type="1" value="Combat Ended")"), false},
        {"type 7", msg(R"(type="7" value="You have fallen")"), true},
    };
    for (const Case& c : cases) {
        // Subscribes once per round and is undone by the clear() at the end of the round.
        countSummaries();
        summaryEvents = 0;
        // Emptied so that the list found after the delay must have been filled in this round.
        store().otherPlayerInfoArrayInLobby.reset();
        // The first round leaves six potions in the shared profile; without a fresh bag the second
        // would open with 6 instead of 0.
        store().profileAndInventoryData()->numItems = FieldList{};
        show();
        status(solo());
        const std::string summary = R"(<summary><char pID="SG10000000001" name="Ayla" dI="40" dS="5" att="3" cast="0" )" +
                                    std::string(CombatStatusPayload::SPECIALS_ATTRIBUTE) + R"(="1"/></summary>)";
        // The closing document has everything at once: type 8 names the killer, type 4 the
        // rewards, type 11 the finds. The solo status before it is needed, since a root status of
        // "0" has no effect on the buttons until a "1" has been seen.
        status(doc("0", fighter(kMe),
                   {c.ending, msg(R"(type="8" pID="SG10000000001" value="Slain")"),
                    msg(R"(type="4" pID="SG10000000001" xp="1500" gold="20" lvlUp="1" value="Rewards")"),
                    msg(R"(type="11" pID="SG10000000001" item="Sword" pending="1" value="Found")"),
                    msg(R"(type="11" pID="SG10000000007" item="Axe" pending="0" value="Found")")},
                   R"(<monster dID="M1" lvl="1" maxHp="10" hp="0"/>)", summary));
        EXPECT_FALSE(screen->isOnCombat()) << c.what;
        EXPECT_EQ(openStatus(), 0u) << c.what << ": polling stops";
        EXPECT_EQ(frameOf(B::Attack), 3) << c.what;
        EXPECT_TRUE(store().isWinCombat);
        EXPECT_EQ(store().monsterKillerId.value_or(""), kMe);
        auto record = store().fightMonsterSummaryData();
        ASSERT_TRUE(record->list("summary")) << c.what;
        EXPECT_EQ(record->list("summary")->at(0).textOr("dI"), "40");
        EXPECT_EQ(record->textOr("xpReward"), "1500");
        EXPECT_EQ(record->textOr("goldReward"), "20");
        EXPECT_EQ(record->textOr("levelUp"), "1");
        EXPECT_EQ(record->textOr("pending"), "1");
        ASSERT_EQ(record->list("foundItemNumber")->size(), 1u) << "another fighter's find is not this player's";
        // The record stores finds as numbered lines ready for display, counted from 1.
        EXPECT_EQ(record->list("foundItemNumber")->at(0).textOr("line"), "1. Sword");

        // Listening after the end: a type-7 ending still hears inventory updates, a type-1 one not.
        auto profile = store().profileAndInventoryData();
        profile->numItems = FieldList{bagRow("FF201", "6")};
        store().setProfileAndInventoryData(profile);
        // Both rounds store 6 potions. The type-7 screen shows 6, the type-1 screen stays at the 0
        // it opened with.
        EXPECT_EQ(screen->potionsNumber(), c.keepsListening ? 6 : 0) << c.what;

        // The delay is 2000 ms: nothing at 1999, then the event and the removal together on the
        // next millisecond.
        clock.advance(1999);
        EXPECT_EQ(summaryEvents, 0) << c.what;
        EXPECT_TRUE(screen->parent());
        clock.advance(1);
        EXPECT_EQ(summaryEvents, 1) << c.what;
        EXPECT_FALSE(screen->parent()) << c.what;
        ASSERT_TRUE(store().otherPlayerInfoArrayInLobby);
        ASSERT_EQ(store().otherPlayerInfoArrayInLobby->size(), 1u);
        // The same card object is handed over, not a copy, so it can outlive the screen in the
        // summary.
        EXPECT_EQ(store().otherPlayerInfoArrayInLobby->at(0), screen->myCharacterInfo());
        EXPECT_EQ(requests->count("openHuntSelectionBoard"), 0) << "the summary, not the screen, leads home";
        // Without this the second round would have two subscriptions and count 2 events for one
        // summary.
        events.clear();
    }
}

TEST_F(FightMonsterScreenTest, ASuccessfulRunDuringTheSummaryDelayLeavesAtOnceAndTheSummaryStillFollows) {
    countSummaries();
    show();
    status(solo());
    press(B::Run);  // asked before the end, answered during the delay
    // The request has to leave before the ending, because the ending disables the buttons.
    openConfirm()->onConfirm();
    status(solo({msg(R"(type="7" value="You have fallen")")}));
    ASSERT_TRUE(screen->summaryDelayRunning());
    // Cleared after the ending, so the list checked below was filled by the run or by the end of
    // the delay.
    store().otherPlayerInfoArrayInLobby.reset();
    answer("/combat/run.php", "0",
           "<r status=\"0\"><msgList count=\"1\">" + msg(R"(type="6" success="1")") + "</msgList></r>");
    EXPECT_FALSE(screen->parent()) << "the run removes the screen at once";
    EXPECT_EQ(requests->count("openHuntSelectionBoard"), 0) << "the summary follows; it leads home";
    std::weak_ptr<FightMonsterScreen> gone = screen;
    screen.reset();
    // With the screen destroyed, the rest of the delay must work without it and still deliver the
    // own card.
    EXPECT_TRUE(gone.expired());
    clock.advance(2000);
    EXPECT_EQ(summaryEvents, 1);
    ASSERT_TRUE(store().otherPlayerInfoArrayInLobby);
    ASSERT_EQ(store().otherPlayerInfoArrayInLobby->size(), 1u) << "the own card reaches the summary";
    // Compared by id because the screen that could give the card's pointer is gone.
    EXPECT_EQ(std::dynamic_pointer_cast<CharacterInfo>(store().otherPlayerInfoArrayInLobby->at(0))->pId, kMe);
}

TEST_F(FightMonsterScreenTest, LeavingDuringTheSummaryDelayOrBeforeThePictureArrivesReachesNothing) {
    countSummaries();
    show();
    // The very first status both asks for the picture and ends the fight, and the clock has not
    // moved since, so the picture and the summary delay are pending together.
    status(solo({msg(R"(type="1" value="Combat Ended")")}));  // the picture is still on its way
    ASSERT_TRUE(screen->summaryDelayRunning());
    // A removal that no run caused also cancels the summary, unlike the escape in the test before.
    stage->removeChild(screen.get());  // the home screen went (logout)
    std::weak_ptr<FightMonsterScreen> gone = screen;
    screen.reset();
    EXPECT_TRUE(gone.expired());
    // Well past the 2000 ms delay; neither the summary nor a picture notice may turn up.
    clock.advance(5000);
    EXPECT_EQ(summaryEvents, 0);
    EXPECT_EQ(alerts(), std::vector<std::string>{});
}
