// The arena fight screen with its shipped art on the manual clock and a recording of its calls:
// the poll (one request in flight, none once the fight is over or the screen has gone), the
// cards and the target, the power bar's presses and what the attacks carry, the Druid's special,
// the action replies and their notices, the messages, the end on a finished status and the
// hand-over of the summary, the run, a refused combat server, and replies that reach a screen that
// has gone. One case sends through the real fight command to a recording transport.
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/combat/CombatStatusPayload.h"
#include "control/MainCommand.h"
#include "engine/utils/ClassRegistry.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/combat/GetCombatStatusData.h"
#include "model/home/HomeData.h"
#include "platform/display/TextField.h"
#include "tests_support/ManualLoop.h"
#include "unit/src/view/characterInfo/CombatCardsFixture.h"
#include "view/characterInfo/CharacterInfo.h"
#include "view/combatArena/ArenaFightLog.h"
#include "view/combatArena/ArenaFightRequests.h"
#include "view/combatArena/ArenaPowerBar.h"
#include "view/screen/CombatArenaScreen.h"
#include "view/screen/HomeScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/ConfirmWindow.h"

namespace {

// Equals the realm "SG1" and the character "0000000001" that SetUp puts into the login data,
// joined. A fighter or message with this id counts as the player's own.
constexpr const char* kMe = "SG10000000001";
// SetUp also makes this the party leader's id, so in the last test it appears twice in one frame:
// once as leader and once as target.
constexpr const char* kFoe = "SG10000000007";
constexpr const char* kFoe2 = "SG10000000008";

// Writes each call down as one line of text and answers nothing. A request therefore stays in
// flight until the test itself delivers a reply through the store, which lets a test choose when
// replies come and in what order.
struct RecordingArenaRequests : ArenaFightRequests {
    std::vector<std::string> calls;
    void getCombatStatus() override { calls.push_back("status"); }
    void stopCombatStatus() override { calls.push_back("stopStatus"); }
    void physicAttack(const std::string& id, const std::string& target, const std::string& power) override {
        calls.push_back("physic " + id + " " + target + " " + power);
    }
    void magicAttack(const std::string& id, const std::string& target, const std::string& power) override {
        calls.push_back("magic " + id + " " + target + " " + power);
    }
    // Empty arguments still leave their separators, so an empty target and an empty power are
    // recorded as "special" followed by two spaces.
    void specialAttack(const std::string& target, const std::string& power) override {
        calls.push_back("special " + target + " " + power);
    }
    void useItem(const std::string& id) override { calls.push_back("useItem " + id); }
    void runAway() override { calls.push_back("runAway"); }
    void getProfileAndInventory() override { calls.push_back("profileAndInventory"); }
    void openHuntSelectionBoard() override { calls.push_back("openHuntSelectionBoard"); }
    // Compares whole lines: "status" does not match "stopStatus", and an attack would have to be
    // given with its id, target and power.
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
    // The calls other than the status poll.
    std::vector<std::string> actions() const {
        // Drops just the exact line "status". "stopStatus" and the calls made on leaving stay in,
        // in the order they were made.
        std::vector<std::string> out;
        for (const auto& c : calls) {
            if (c != "status") out.push_back(c);
        }
        return out;
    }
};

// A fighter of stats/player.
std::string fighter(const std::string& id, const std::string& name, const std::string& hp = "300",
                    const std::string& cls = "W") {
    // The defaults give bars that are easy to check: hp 300 of 600 draws at 0.5. The level is
    // written with a leading zero and must read as 12, and class W with sex M makes the type
    // "W-M". The values go in unescaped, so callers must not pass quotes or angle brackets.
    return "<player pID=\"" + id + "\" name=\"" + name + "\" lvl=\"012\" class=\"" + cls +
           "\" sex=\"M\" maxHp=\"600\" hp=\"" + hp + "\" maxEn=\"200\" en=\"50\"/>";
}

// A status document: root status, time left, fighters, messages (count given), summary.
std::string document(const std::string& status, const std::vector<std::string>& players,
                     const std::vector<std::string>& messages = {}, const std::string& summary = "",
                     const std::string& timeLeft = "125") {
    // The count attribute is taken from the messages passed in, so the two agree. The default time
    // left of 125 seconds is shown as 02:05.
    std::ostringstream out;
    out << "<?xml version=\"1.0\"?><combat status=\"" << status << "\" timeLeft=\"" << timeLeft
        << "\"><stats>";
    for (const auto& p : players) out << p;
    out << "</stats><msgList count=\"" << messages.size() << "\">";
    for (const auto& m : messages) out << m;
    out << "</msgList>" << summary << "</combat>";
    return out.str();
}

std::string msg(const std::string& attributes) { return "<msg " + attributes + "/>"; }

// kSummary reads this string while it is being initialised itself, so this definition has to stay
// above it.
const std::string kSpecials = CombatStatusPayload::SPECIALS_ATTRIBUTE;
const std::string kSummary =
    "<summary><char pID=\"SG10000000001\" name=\"Aria\" dI=\"120\" dS=\"40\" att=\"3\" cast=\"1\" " +
    kSpecials + "=\"0\"/>"
    "<char pID=\"SG10000000007\" name=\"Borin\" dI=\"40\" dS=\"120\" att=\"2\" cast=\"0\" " +
    kSpecials + "=\"1\"/></summary>";

// A test drives the screen from three sides: taps on the real stage, replies set on the store, and
// time moved by hand. The results are read from the recorded calls, the windows, the log and the
// store. Nothing happens between two clock steps except what a tap or a reply sets off directly.
class CombatArenaScreenTest : public CombatCardsFixture {
  protected:
    void SetUp() override {
        CombatCardsFixture::SetUp();
        // The art must be in place before a screen is built, because the tests look up its parts
        // by name on the finished screen.
        ShippedArt::use(
            {"foundation.xml", "windows.xml", "hud.xml", "lists.xml", "combatCards.xml", "fight.xml"});
        store().loginData()->realmId = std::string("SG1");
        store().loginData()->pCharId = std::string("0000000001");
        // Has the plain host and port form that the screen insists on. With another form it
        // refuses the fight and never polls.
        store().setCombatServerIp("combat.test:9000");
        store().partyLeaderId = std::string(kFoe);
        store().combatID = std::string("A000000031");
        store().homeData()->className = std::string("W");
        // The layer goes on the stage first and show() later inserts the screen below it, so
        // windows lie above the fight.
        stage->addChild(WindowLayer::getInstance());
    }
    // The screen leaves the stage while it is still alive, so its own leaving code runs, and only
    // then is it released. The minute on the clock afterwards lets timers that are still pending
    // fire with the screen gone, before the base fixture is taken down.
    void TearDown() override {
        stage->removeChildren();
        screen.reset();
        clock.advance(60000);
        CombatCardsFixture::TearDown();
    }

    // The new screen replaces the one held in the member. A test that shows several screens has to
    // take the old one off the stage itself, as the loops below do.
    std::shared_ptr<CombatArenaScreen> show() {
        screen = std::make_shared<CombatArenaScreen>(requests);
        stage->addChildAt(screen, 0);
        return screen;
    }
    // Only fills the record. The screen learns of it when the caller hands the record back to the
    // store through its setter.
    static void fill(const std::shared_ptr<GetCombatStatusData>& record, const std::string& payload,
                     const std::string& code) {
        record->setRespond(code);
        record->payLoad = payload;
    }
    // Plays the server's answer to the poll: the store's own record is filled and set again, and
    // the screen has reacted by the time this returns. A code other than "0" stands for a refused
    // request, whatever the payload says.
    void status(const std::string& payload, const std::string& code = "0") {
        auto r = store().getCombatStatusData();
        fill(r, payload, code);
        store().setGetCombatStatusData(r);
    }
    void physicReply(const std::string& payload, const std::string& code = "0") {
        auto r = store().physicAttackMonsterData();
        fill(r, payload, code);
        store().setPhysicAttackMonsterData(r);
    }
    void runReply(const std::string& payload, const std::string& code = "0") {
        auto r = store().runFromCombatData();
        fill(r, payload, code);
        store().setRunFromCombatData(r);
    }
    // A running fight: me and the opponents, the buttons enabled.
    void fighting(std::vector<std::string> foes = {kFoe}) {
        show();
        std::vector<std::string> players{fighter(kMe, "Aria")};
        for (const auto& id : foes) players.push_back(fighter(id, "Foe " + id.substr(id.size() - 1)));
        status(document("1", players));
    }
    void pick(size_t card) {
        // A fatal assertion leaves just this helper. The calling test carries on, without a tap.
        ASSERT_LT(card, screen->otherCharacterArray().size());
        tap(*screen->otherCharacterArray()[card]);
    }
    // Goes through a tap on the clip instead of calling a handler, so something lying over the
    // button or a disabled button shows up in the test.
    void press(FightButtons::Button b) { tap(*screen->buttons().clip(b)); }
    // Puts the runner where its place reads exactly percent (the nearest such x).
    void runnerAt(double percent) {
        ArenaPowerBar& bar = screen->powerBar();
        const double x0 = bar.travel() * percent / 100;
        for (int ulps = 0; ulps < 8; ++ulps) {
            // The sign only tells the direction: the positive entry steps upwards and the negative
            // one downwards, both starting from the same absolute x. With zero steps both try x0
            // itself, and later rounds go up to seven representable values away on either side.
            for (double x : {x0, -x0}) {
                double at = std::abs(x);
                for (int i = 0; i < ulps; ++i) at = std::nextafter(at, x > 0 ? 1e9 : -1e9);
                bar.runner()->setX(at);
                // Exact equality is meant here; a tolerance would defeat the search.
                if (bar.place() == percent) return;
            }
        }
        FAIL() << "no runner place reads " << percent << " % of " << bar.travel();
    }
    // Windows that do not cast to AlertWindow, or that have no notice, are passed over. The texts
    // come in the layer's window order.
    std::vector<std::string> alerts() const {
        std::vector<std::string> out;
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto a = std::dynamic_pointer_cast<AlertWindow>(w); a && a->notice())
                out.push_back(a->notice()->text());
        }
        return out;
    }
    void closeWindows() { WindowLayer::getInstance()->closeAllWindow(); }
    std::vector<std::string> logTexts() const {
        std::vector<std::string> out;
        for (const auto& line : screen->log().lines()) out.push_back(line->text());
        return out;
    }
    int frameOf(FightButtons::Button b) const { return screen->buttons().clip(b)->currentFrame(); }
    // Walks the button table, so a button added there is checked without a change here.
    bool allReady() const {
        for (const FightButtons::Info& b : FightButtons::table()) {
            if (!screen->buttons().ready(b.button)) return false;
        }
        return true;
    }

    // Members are destroyed in reverse order, so the clock outlives both the screen and the
    // recorder.
    ManualMainLoop clock;
    std::shared_ptr<RecordingArenaRequests> requests = std::make_shared<RecordingArenaRequests>();
    std::shared_ptr<CombatArenaScreen> screen;
};

TEST_F(CombatArenaScreenTest, BuiltFromTheShippedArtWaitingForTheFirstStatus) {
    HomeScreen::registerScreenClasses();
    EXPECT_TRUE(ClassRegistry<BaseScreen>::instance().contains(CombatArenaScreen::CLASS_NAME));
    auto profile = store().profileAndInventoryData();
    FieldList bag;
    // Potions are split over two rows that must be added up: FF201 gives 3 + 2 = 5. FF301 gives
    // one dragon ball, FF300 written "0004" gives 4 crystals, and AA100 belongs to none of the
    // three counts.
    for (auto [id, qty] : std::vector<std::pair<const char*, const char*>>{
             {"FF201", "3"}, {"FF301", "1"}, {"FF201", "2"}, {"FF300", "0004"}, {"AA100", "9"}}) {
        FieldMap row;
        row.set("itemTempId", std::string(id));
        row.set("itemQuantity", std::string(qty));
        bag.push_back(row);
    }
    profile->numItems = bag;
    // A win left over from an earlier fight. Showing the screen must clear it, or the next fight
    // would start as won.
    store().isWinCombat = true;

    show();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    EXPECT_EQ(requests->calls, std::vector<std::string>{"status"});
    EXPECT_TRUE(screen->isOnCombat());
    EXPECT_TRUE(screen->isWaiting());
    EXPECT_FALSE(store().isWinCombat);
    EXPECT_EQ(screen->potionsNumber(), 5);
    EXPECT_EQ(screen->dragonBallsNumber(), 1);
    EXPECT_EQ(screen->crystalsNumber(), 4);
    EXPECT_EQ(screen->buttons().label(FightButtons::Button::Potion)->text(), "x5");
    EXPECT_EQ(screen->buttons().label(FightButtons::Button::Crystal)->text(), "x4");
    // The disabled frame depends on the button: 3 for the attack buttons, 2 for run and the items.
    // Frame 1 is the ready state, as the item test shows.
    EXPECT_EQ(frameOf(FightButtons::Button::Attack), 3);
    EXPECT_EQ(frameOf(FightButtons::Button::Run), 2);
    EXPECT_EQ(frameOf(FightButtons::Button::Potion), 2);
    for (const char* hidden : {"textInfo1", "monsterHealthBar", "myCharaterPosition", "point1", "point7"}) {
        EXPECT_FALSE(screen->artPart(hidden)->visible()) << hidden;
    }
    EXPECT_TRUE(screen->artPart("powerBar")->visible());
    EXPECT_TRUE(screen->artPart("textInfo2")->visible());
    EXPECT_EQ(screen->shown("arenaEndTime"), "");
    // The player's own card exists before the first status, placed at its marker in the art while
    // the marker itself is hidden. Opponents' cards come only with a status.
    ASSERT_TRUE(screen->myCharacterInfo());
    EXPECT_EQ(screen->myCharacterInfo()->x(), screen->artPart("myCharaterPosition")->x());
    EXPECT_FALSE(screen->myCharacterInfo()->background->visible());
    EXPECT_TRUE(screen->otherCharacterArray().empty());
}

TEST_F(CombatArenaScreenTest, PollsBackToBackUntilTheStatusSaysTheFightIsOver) {
    show();
    // The payload says the fight is over, but the code is not "0", so the payload must not be
    // acted on. One request from showing the screen and one after each of the two useless replies
    // make the three counted below.
    status(document("0", {fighter(kMe, "Aria")}), "5");  // refused: nothing changes, ask again
    EXPECT_TRUE(screen->isWaiting());
    status("not a document at all");  // unreadable: the same
    EXPECT_EQ(requests->count("status"), 3);
    status(document("1", {fighter(kMe, "Aria"), fighter(kFoe, "Borin")}, {}, "", "125"));
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_TRUE(allReady());
    // 125 seconds are 2 × 60 + 5.
    EXPECT_EQ(screen->shown("arenaEndTime"), "02:05");
    EXPECT_EQ(requests->count("status"), 4);

    // Starts the count afresh, so a single further poll would show as 1.
    requests->calls.clear();
    status(document("0", {fighter(kMe, "Aria"), fighter(kFoe, "Borin")}, {}, kSummary));
    EXPECT_FALSE(screen->isOnCombat());
    EXPECT_EQ(requests->count("status"), 0) << "no status request after the last one";
    // A running status after the end must not bring the fight, or the poll, back to life.
    status(document("1", {fighter(kMe, "Aria")}));
    EXPECT_EQ(requests->count("status"), 0);
}

TEST_F(CombatArenaScreenTest, FirstFinishedStatusLeavesTheButtonsDisabled) {
    show();
    // The buttons are enabled by the first status of a running fight. Here the first readable one
    // is already the last, so they keep the frames they were built with.
    status(document("0", {fighter(kMe, "Aria")}));
    EXPECT_FALSE(screen->isOnCombat());
    EXPECT_EQ(frameOf(FightButtons::Button::Attack), 3);
    EXPECT_EQ(frameOf(FightButtons::Button::Potion), 2);
}

TEST_F(CombatArenaScreenTest, CardsFollowTheListedFightersAndARebuildForgetsTheTarget) {
    fighting({kFoe, kFoe2});
    ASSERT_EQ(screen->otherCharacterArray().size(), 2u);
    const auto first = screen->otherCharacterArray()[0];
    EXPECT_EQ(first->pId, kFoe);
    EXPECT_EQ(first->characterName(), "Foe 7");
    EXPECT_EQ(first->level(), 12);
    EXPECT_EQ(first->type(), "W-M");
    EXPECT_EQ(first->x(), screen->artPart("point1")->x());
    EXPECT_EQ(screen->otherCharacterArray()[1]->y(), screen->artPart("point2")->y());
    EXPECT_EQ(screen->myCharacterInfo()->pId, kMe);
    // 300 of 600 hp.
    EXPECT_DOUBLE_EQ(screen->myCharacterInfo()->hpMask()->scaleX(), 0.5);
    EXPECT_EQ(screen->myCharacterInfo()->pictureCount(), 0u);
    EXPECT_TRUE(fetched.empty()) << "arena cards fetch no pictures";

    pick(1);
    EXPECT_EQ(screen->target(), kFoe2);
    pick(0);
    EXPECT_EQ(screen->target(), kFoe);
    // Choosing another card takes the mark off the former one.
    EXPECT_FALSE(screen->otherCharacterArray()[1]->background->visible());

    // Same number of fighters: the cards stay, the bars move.
    status(document("1", {fighter(kMe, "Aria", "150"), fighter(kFoe, "Borin", "0"), fighter(kFoe2, "Cato")}));
    EXPECT_EQ(screen->otherCharacterArray()[0], first);
    EXPECT_DOUBLE_EQ(first->hpMask()->scaleX(), 0);
    EXPECT_DOUBLE_EQ(screen->myCharacterInfo()->hpMask()->scaleX(), 0.25);
    EXPECT_EQ(screen->target(), kFoe);

    // A maximum that is zero or missing draws an empty bar, never a bar of no number.
    status(document("1",
                    {fighter(kMe, "Aria"), "<player pID=\"SG10000000007\" maxHp=\"0\" hp=\"50\" en=\"20\"/>",
                     fighter(kFoe2, "Cato")}));
    EXPECT_EQ(first->hpMask()->scaleX(), 0);
    EXPECT_EQ(first->energyMask()->scaleX(), 0);

    // One leaves: every card is new and no target is chosen.
    const auto oldMine = screen->myCharacterInfo();
    // Three fighters become two, which rebuilds the cards. The chosen target was the one who left,
    // and it must not linger as the target of the next attack.
    status(document("1", {fighter(kMe, "Aria"), fighter(kFoe2, "Cato")}));
    ASSERT_EQ(screen->otherCharacterArray().size(), 1u);
    EXPECT_NE(screen->myCharacterInfo(), oldMine);
    EXPECT_FALSE(oldMine->parent());
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(screen->target(), "");
    press(FightButtons::Button::Attack);
    EXPECT_EQ(alerts().size(), 1u) << "an attack asks for a target again";
}

TEST_F(CombatArenaScreenTest, OpponentsPastTheSeventhPlaceFollowTheFightUndrawn) {
    show();
    std::vector<std::string> players{fighter(kMe, "Aria")};
    // A single digit appended to the twelve characters gives ids of the same length as the others.
    // Nine opponents are two more than the places point1 to point7.
    for (int i = 1; i <= 9; ++i)
        players.push_back(fighter("SG1000000010" + std::to_string(i), "F" + std::to_string(i)));
    status(document("1", players));
    ASSERT_EQ(screen->otherCharacterArray().size(), 9u);
    int drawn = 0;
    // Having a parent is what tells a drawn card from one that is merely kept in the array.
    for (const auto& card : screen->otherCharacterArray()) drawn += card->parent() != nullptr;
    EXPECT_EQ(drawn, 7);
    EXPECT_EQ(logCount("opponent number 8"), 1);
    EXPECT_EQ(logCount("opponent number 9"), 1);
    // The next reply with the same fighters neither rebuilds nor logs again.
    const auto eighth = screen->otherCharacterArray()[7];
    status(document("1", players));
    EXPECT_EQ(screen->otherCharacterArray()[7], eighth);
    EXPECT_EQ(logCount("opponent number 8"), 1);
    // Everyone falls: the undrawn cards count as well, and one message ends the fight.
    status(document("1", players, {msg("type=\"7\" value=\"All have fallen\"")}));
    EXPECT_TRUE(eighth->isDead());
    EXPECT_EQ(screen->countDead(), 10);
    EXPECT_FALSE(screen->isOnCombat());
}

// Goes through the whole cycle for each case: the first press starts the runner and sends nothing,
// and the second stops it, sends the attack with the power for that place and disables the
// buttons.
TEST_F(CombatArenaScreenTest, PowerBarPressesStartTheRunnerThenFireAtItsPlace) {
    struct Case {
        FightButtons::Button button;
        const char* cls;
        double percent;
        const char* sent;
    };
    // Attack sends id 308 and Cast 309. The power at 50 % equals 50 / 68.9 × 100, and from 68.9 to
    // 71.3 the cases expect 150. At 90 % it has fallen to 100 − 60 × 18.7 / 28.7. The special
    // carries the same power cut to two decimals, not rounded: 72.568… is sent as 72.56 and
    // 60.905… as 60.90. The class changes none of this for W and R.
    const Case cases[] = {
        {FightButtons::Button::Attack, "W", 0, "physic 308 SG10000000007 0"},
        {FightButtons::Button::Attack, "W", 50, "physic 308 SG10000000007 72.56894049346879"},
        {FightButtons::Button::Cast, "R", 68.9, "magic 309 SG10000000007 150"},
        {FightButtons::Button::Attack, "W", 70, "physic 308 SG10000000007 150"},
        {FightButtons::Button::Cast, "W", 71.3, "magic 309 SG10000000007 150"},
        {FightButtons::Button::Attack, "R", 90, "physic 308 SG10000000007 60.90592334494773"},
        {FightButtons::Button::Cast, "W", 90, "magic 309 SG10000000007 60.90592334494773"},
        {FightButtons::Button::Special, "W", 50, "special SG10000000007 72.56"},
        {FightButtons::Button::Special, "R", 70, "special SG10000000007 150"},
        {FightButtons::Button::Special, "W", 90, "special SG10000000007 60.90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        store().homeData()->className = std::string(c.cls);
        fighting();
        pick(0);
        press(c.button);
        EXPECT_TRUE(screen->powerBar().isMoving());
        EXPECT_TRUE(allReady()) << "starting the runner leaves the buttons ready";
        EXPECT_TRUE(requests->actions().empty());
        runnerAt(c.percent);
        press(c.button);
        EXPECT_FALSE(screen->powerBar().isMoving());
        EXPECT_EQ(requests->actions(), std::vector<std::string>{c.sent});
        EXPECT_EQ(frameOf(FightButtons::Button::Attack), 3);
        EXPECT_EQ(frameOf(FightButtons::Button::Run), 2);
        // Removing the children makes the old screen leave, so it no longer listens when the next
        // pass sets its status. The window layer goes with them and has to be put back. Leaving
        // records calls of its own, so the list is cleared last.
        stage->removeChildren();
        stage->addChild(WindowLayer::getInstance());
        requests->calls.clear();
    }
}

// The press that fires decides which attack is sent. Cast merely started the runner here, so the
// call is physical with id 308, not magic with 309.
TEST_F(CombatArenaScreenTest, OnePressStartsTheRunnerAndAnotherAttackFiresAtIt) {
    fighting();
    pick(0);
    press(FightButtons::Button::Cast);
    runnerAt(50);
    press(FightButtons::Button::Attack);
    EXPECT_EQ(requests->actions(), std::vector<std::string>{"physic 308 SG10000000007 72.56894049346879"});
}

TEST_F(CombatArenaScreenTest, PressesReachTheButtonsWhileTheBlowOnThisPlayerFlashes) {
    fighting();
    pick(0);
    // A hit from the other side, src M, is what starts the flash over the player's part of the
    // screen.
    status(document("1", {fighter(kMe, "Aria"), fighter(kFoe, "Borin")},
                    {msg("type=\"2\" src=\"M\" hit=\"1\" value=\"Borin strikes\"")}));
    auto flash = std::dynamic_pointer_cast<qor::MovieClip>(screen->artPart("attackOnMeAnim"));
    ASSERT_TRUE(flash);
    // Far enough to be inside the animation, which the assertion below confirms before the press
    // is tried.
    clock.advance(70);
    ASSERT_TRUE(flash->isPlaying());
    press(FightButtons::Button::Attack);
    EXPECT_TRUE(screen->powerBar().isMoving());
    clock.advance(1000);
    EXPECT_FALSE(flash->isPlaying()) << "the flash plays once and rests";
    EXPECT_EQ(flash->currentFrame(), 1) << "on its empty first frame";
}

TEST_F(CombatArenaScreenTest, RunnerThatReachedTheEndStartsAgainAndSendsNothing) {
    fighting();
    pick(0);
    press(FightButtons::Button::Attack);
    clock.advance(3000);  // the runner crosses the bar on the stage's frames and stops at its end
    ArenaPowerBar& bar = screen->powerBar();
    EXPECT_FALSE(bar.isMoving());
    EXPECT_DOUBLE_EQ(bar.runner()->x(), bar.travel());
    // A stopped runner counts as not started, even at the end of the bar. This press begins a new
    // run from 0 instead of firing at 100 %.
    press(FightButtons::Button::Attack);
    EXPECT_TRUE(bar.isMoving());
    EXPECT_EQ(bar.runner()->x(), 0);
    EXPECT_TRUE(requests->actions().empty());
    clock.advance(100);
    EXPECT_GT(bar.runner()->x(), 0) << "it moves on the frames";
}

// The Druid's special skips the power bar: a single press sends it. The target check still comes
// first, although the target is then left out of the call.
TEST_F(CombatArenaScreenTest, DruidSpecialNeedsATargetButSendsNeitherTargetNorPower) {
    store().homeData()->className = std::string("D");
    fighting();
    press(FightButtons::Button::Special);
    EXPECT_EQ(alerts(), std::vector<std::string>{"Choose an opponent to attack first: tap a fighter card."});
    EXPECT_TRUE(requests->actions().empty());
    closeWindows();
    pick(0);
    press(FightButtons::Button::Special);
    // Both arguments are empty, so just the two separating spaces follow the word.
    EXPECT_EQ(requests->actions(), std::vector<std::string>{"special  "});
    EXPECT_FALSE(screen->powerBar().isMoving());
    EXPECT_EQ(frameOf(FightButtons::Button::Special), 3);
}

// Without a target the press ends at the notice: the runner does not start, so a later press
// cannot fire at it, and no button is used up.
TEST_F(CombatArenaScreenTest, AttacksWithoutATargetShowTheNoticeAndSendNothing) {
    fighting();
    for (auto b : {FightButtons::Button::Attack, FightButtons::Button::Cast, FightButtons::Button::Special}) {
        press(b);
        EXPECT_FALSE(screen->powerBar().isMoving());
        closeWindows();
    }
    EXPECT_TRUE(requests->actions().empty());
    EXPECT_TRUE(allReady());
}

TEST_F(CombatArenaScreenTest, ActionRepliesShowTheirFailuresAndRestartTheCoolDowns) {
    // Member function pointers let one body run against the three attack records, each with its
    // own getter, setter and failure text.
    struct Case {
        FightButtons::Button button;
        void (MainData::*set)(std::shared_ptr<GetCombatStatusData>);
        std::shared_ptr<GetCombatStatusData> (MainData::*get)();
        const char* notice;
    };
    const Case cases[] = {
        {FightButtons::Button::Attack, &MainData::setPhysicAttackMonsterData, &MainData::physicAttackMonsterData,
         "Physical Attack Failed"},
        {FightButtons::Button::Cast, &MainData::setMagicAttackMonsterData, &MainData::magicAttackMonsterData,
         "Magic Attack Failed"},
        {FightButtons::Button::Special, &MainData::setSpecialAttackMonsterData, &MainData::specialAttackMonsterData,
         "Use Special Failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        fighting();
        pick(0);
        // Takes the same route as the fixture's status(): fill the store's record, then set it so
        // the screen is told.
        auto reply = [&](const std::string& code, const std::string& payload) {
            auto r = (store().*c.get)();
            fill(r, payload, code);
            (store().*c.set)(r);
        };
        // The screen acts on an attack reply only if it has sent that attack itself. Without this
        // rule a stray failure would raise a notice and start a cool-down.
        reply("3", "");  // not this screen's: it sent no attack yet
        EXPECT_TRUE(alerts().empty());
        // The first press starts the runner, the second fires, and from then on a reply is
        // expected.
        press(c.button);
        press(c.button);
        reply("3", "");
        EXPECT_EQ(alerts(), std::vector<std::string>{c.notice});
        EXPECT_TRUE(screen->buttons().clip(c.button)->isPlaying()) << "cool-down";
        EXPECT_TRUE(screen->isOnCombat()) << "the fight goes on";
        closeWindows();
        // Long enough for the cool-down to finish, so the next press meets a ready button.
        clock.advance(3000);
        // A successful reply whose fight still runs writes nothing.
        press(c.button);
        press(c.button);
        // The attack's reply repeats a message, but while the fight runs the log is left to the
        // poll. Writing it here as well could show the same blow twice.
        reply("0", document("1", {fighter(kMe, "Aria")},
                            {msg("type=\"2\" src=\"P\" hit=\"1\" sty=\"PHY\" value=\"Hit\"")}));
        EXPECT_TRUE(alerts().empty());
        EXPECT_TRUE(logTexts().empty());
        clock.advance(3000);
        for (auto b : {FightButtons::Button::Attack, FightButtons::Button::Cast, FightButtons::Button::Special, FightButtons::Button::Run}) {
            EXPECT_TRUE(screen->buttons().ready(b)) << "the cool-downs bring the button back";
        }
        EXPECT_EQ(frameOf(FightButtons::Button::Potion), 2) << "no potions: it stays down";
        stage->removeChildren();
        stage->addChild(WindowLayer::getInstance());
    }
}

TEST_F(CombatArenaScreenTest, ItemButtonsUseTheirItemsAndAnEmptyOneStaysDownAfterItsCoolDown) {
    auto profile = store().profileAndInventoryData();
    FieldMap potion;
    potion.set("itemTempId", std::string("FF201"));
    potion.set("itemQuantity", std::string("2"));
    profile->numItems = FieldList{potion};
    // The bag is filled before this call because the screen counts its items when it is shown.
    fighting();
    press(FightButtons::Button::Crystal);  // "x0" but ready: still asked
    press(FightButtons::Button::Potion);
    // The crystal button asks for FF300 and the potion button for FF201, the same ids the counts
    // go by.
    EXPECT_EQ(requests->actions(), (std::vector<std::string>{"useItem FF300", "useItem FF201"}));
    EXPECT_TRUE(allReady()) << "the buttons stay as they are";
    auto used = store().useItemOnCombatData();
    fill(used, "", "0");
    // It is the reply, not the press, that starts the cool-down. When that ends each button is
    // enabled according to its count: crystal 0 goes to frame 2, potion 2 to frame 1.
    store().setUseItemOnCombatData(used);
    clock.advance(3000);
    EXPECT_EQ(frameOf(FightButtons::Button::Crystal), 2) << "x0 stays disabled";
    EXPECT_EQ(frameOf(FightButtons::Button::Potion), 1);
    EXPECT_EQ(frameOf(FightButtons::Button::Attack), 1);

    // Two inventory updates count as one; a potion used in the fight lowers its count.
    store().setProfileAndInventoryData(profile);
    store().setProfileAndInventoryData(profile);
    EXPECT_EQ(screen->potionsNumber(), 2);
    // Of the four messages only the first changes a count: 2 − 1 = 1 potion. The second belongs to
    // another fighter, the third failed, and the fourth is for a crystal the player has none of,
    // so that count stays at 0 instead of going to −1.
    status(document(
        "1", {fighter(kMe, "Aria"), fighter(kFoe, "Borin")},
        {msg("type=\"10\" pID=\"SG10000000001\" success=\"1\" item=\"FF201\" value=\"Potion\""),
         msg("type=\"10\" pID=\"SG10000000007\" success=\"1\" item=\"FF201\" value=\"Theirs\""),
         msg("type=\"10\" pID=\"SG10000000001\" success=\"0\" item=\"FF201\" value=\"Failed\""),
         msg("type=\"10\" pID=\"SG10000000001\" success=\"1\" item=\"FF300\" value=\"None left\"")}));
    EXPECT_EQ(screen->potionsNumber(), 1);
    EXPECT_EQ(screen->crystalsNumber(), 0) << "a count never goes below nothing";
    EXPECT_EQ(screen->buttons().label(FightButtons::Button::Potion)->text(), "x1");
}

TEST_F(CombatArenaScreenTest, MessagesLogInTheirColoursAndFillTheSummary) {
    fighting({kFoe});
    store().isWinCombat = false;
    // One message of each kind, with rewards and finds for both fighters, so the checks below can
    // tell whose are taken into the summary.
    status(document(
        "1", {fighter(kMe, "Aria"), fighter(kFoe, "Borin")},
        {msg("type=\"1\" value=\"Combat Ended\""),
         msg("type=\"2\" src=\"P\" hit=\"0\" sty=\"PHY\" value=\"Miss\""),
         msg("type=\"2\" src=\"M\" value=\"Struck\""),
         msg("type=\"4\" pID=\"SG10000000001\" xp=\"450\" gold=\"1200\" lvlUp=\"1\" value=\"Rewards\""),
         msg("type=\"4\" pID=\"SG10000000007\" xp=\"9\" gold=\"9\" lvlUp=\"0\" value=\"Theirs\""),
         msg("type=\"5\" success=\"1\" value=\"Healed\""), msg("type=\"9\" value=\"Red line\""),
         msg("type=\"3\" value=\"Plain\""),
         msg("type=\"11\" pID=\"SG10000000001\" item=\"Gold\" qty=\"75\" pending=\"0\" value=\"Gold\""),
         msg("type=\"11\" pID=\"SG10000000007\" item=\"Sword\" qty=\"1\" pending=\"1\" value=\"Found\"")}));
    EXPECT_TRUE(screen->isOnCombat()) << "type 1 ends no arena fight";
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"Combat Ended", "Miss", "Struck", "Rewards", "Theirs",
                                                    "Healed", "Red line", "Plain", "Gold", "Found"}));
    const auto& lines = screen->log().lines();
    // The colour follows the message: the player's own blow is green even when it misses, a blow
    // from the other side orange, type 9 red, and type 3 white.
    EXPECT_EQ(lines[1]->textColor(), 0x66FF00u);
    EXPECT_EQ(lines[2]->textColor(), 0xFF9900u);
    EXPECT_EQ(lines[6]->textColor(), 0xFF0000u);
    EXPECT_EQ(lines[7]->textColor(), 0xFFFFFFu);
    const auto summary = store().fightMonsterSummaryData();
    EXPECT_EQ(summary->textOr("xpReward"), "450");
    // The later Gold find gives the result: neither the 1200 of the reward message nor the sum
    // 1275.
    EXPECT_EQ(summary->textOr("goldReward"), "75");
    EXPECT_EQ(summary->textOr("levelUp"), "1");
    EXPECT_EQ(summary->textOr("pending"), "1") << "every fighter's found item sets pending";
    // The only item besides gold went to the other fighter, so the player's list exists but is
    // empty, even though that item did set pending.
    EXPECT_TRUE(summary->list("foundItemNumber")->empty());
    EXPECT_TRUE(screen->myCharacterInfo()->isIncreaseHp());
    EXPECT_FALSE(screen->otherCharacterArray()[0]->isIncreaseHp())
        << "the heal shows on this player's card only";
    EXPECT_FALSE(store().isWinCombat);
}

TEST_F(CombatArenaScreenTest, FinishedStatusHandsTheSummaryOverAfterTheDelay) {
    fighting({kFoe});
    int handed = 0;
    auto sub = store().subscribe(MainData::UPDATE_FIGHT_MONSTER_SUMMARY_DATA, [&](qor::Event&) { ++handed; });
    // This reply answers the one poll that was in flight, so there is nothing left to stop. Its
    // message is still logged and its summary stored before the fight closes.
    status(document("0", {fighter(kMe, "Aria"), fighter(kFoe, "Borin")},
                    {msg("type=\"2\" src=\"P\" hit=\"1\" sty=\"MAG\" value=\"Last blow\"")}, kSummary));
    EXPECT_FALSE(screen->isOnCombat());
    EXPECT_EQ(logTexts(), std::vector<std::string>{"Last blow"});
    EXPECT_EQ(requests->count("stopStatus"), 0) << "no status was in flight";
    const FieldList* entries = store().fightMonsterSummaryData()->list("summary");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    // The second entry is Borin's from kSummary, which shows that the order and the attributes
    // survive the parsing.
    EXPECT_EQ((*entries)[1].textOr("dS"), "120");
    EXPECT_TRUE(screen->summaryDelayRunning());
    EXPECT_EQ(screen->summaryDelayMs(), 2000);
    EXPECT_FALSE(store().isWinCombat) << "no type-8 message, no win";
    // One millisecond short of the 2000 ms delay nothing may have moved; the last one triggers the
    // hand-over and takes the screen off the stage together.
    clock.advance(1999);
    EXPECT_EQ(handed, 0);
    EXPECT_TRUE(screen->parent());
    clock.advance(1);
    EXPECT_EQ(handed, 1);
    EXPECT_FALSE(screen->parent());
    ASSERT_TRUE(store().otherPlayerInfoArrayInLobby);
    ASSERT_EQ(store().otherPlayerInfoArrayInLobby->size(), 1u);
    // The player's own card is handed on as the same object, so it stays in use after the screen
    // has gone.
    EXPECT_EQ((*store().otherPlayerInfoArrayInLobby)[0], screen->myCharacterInfo());
    EXPECT_EQ(requests->count("profileAndInventory"), 1);
}

TEST_F(CombatArenaScreenTest, FinishedAttackReplyWritesItsMessagesAndEndsTheFight) {
    fighting({kFoe});
    pick(0);
    press(FightButtons::Button::Attack);
    press(FightButtons::Button::Attack);
    // Unlike the reply of a running fight, a finished one must write its messages itself, since no
    // further poll will bring them. The type 8 message with the player's id marks the win and
    // names the killer.
    physicReply(document("0", {fighter(kMe, "Aria"), fighter(kFoe, "Borin", "0")},
                         {msg("type=\"2\" src=\"P\" hit=\"1\" sty=\"PHY\" value=\"Final strike\""),
                          msg("type=\"8\" pID=\"SG10000000001\" value=\"Borin is slain\"")},
                         kSummary));
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"Final strike", "Borin is slain"}));
    EXPECT_FALSE(screen->isOnCombat());
    EXPECT_TRUE(store().isWinCombat);
    EXPECT_EQ(store().monsterKillerId.value_or(""), kMe);
    // The attack's reply ended the fight while a poll was still open, so that poll has to be
    // dropped, in contrast to an end that arrives through the poll.
    EXPECT_EQ(requests->count("stopStatus"), 1) << "the status in flight is dropped";
    EXPECT_EQ(store().fightMonsterSummaryData()->list("summary")->size(), 2u);
    // The poll's reply that was still on its way reaches nothing now.
    const size_t calls = requests->calls.size();
    status(document("1", {fighter(kMe, "Aria"), fighter(kFoe, "Borin")}, {msg("type=\"9\" value=\"late\"")}));
    EXPECT_EQ(requests->calls.size(), calls);
    EXPECT_EQ(logTexts().size(), 2u);
    // The end reached through an attack waits for the same two seconds before the screen leaves.
    clock.advance(2000);
    EXPECT_FALSE(screen->parent());
}

TEST_F(CombatArenaScreenTest, RunAsksFirstAndLeavesOnlyOnAFinishedRunReply) {
    fighting();
    press(FightButtons::Button::Run);
    auto windows = WindowLayer::getInstance()->windows();
    ASSERT_EQ(windows.size(), 1u);
    auto confirm = std::dynamic_pointer_cast<ConfirmWindow>(windows[0]);
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->notice()->text(), "Are you sure you want to quit the battle?");
    // Closing the window is the refusal: nothing is sent, and the next press opens a new window,
    // found again at index 0.
    confirm->onClosePopUpHandler();
    EXPECT_TRUE(requests->actions().empty());

    press(FightButtons::Button::Run);
    std::dynamic_pointer_cast<ConfirmWindow>(WindowLayer::getInstance()->windows()[0])->onConfirm();
    EXPECT_EQ(requests->actions(), std::vector<std::string>{"runAway"});
    EXPECT_EQ(frameOf(FightButtons::Button::Run), 2);
    runReply("", "4");
    EXPECT_EQ(alerts(), std::vector<std::string>{"Run failed"});
    closeWindows();
    // The run button was disabled when the request went out. Its cool-down must pass before it can
    // be pressed again.
    clock.advance(3000);

    press(FightButtons::Button::Run);
    std::dynamic_pointer_cast<ConfirmWindow>(WindowLayer::getInstance()->windows()[0])->onConfirm();
    // Code "0" means just that the request was served. The document's own status decides, and 1
    // means the fight goes on.
    runReply(document("1", {fighter(kMe, "Aria")}));
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(screen->parent()) << "a run the server did not finish changes nothing";
    clock.advance(3000);

    press(FightButtons::Button::Run);
    std::dynamic_pointer_cast<ConfirmWindow>(WindowLayer::getInstance()->windows()[0])->onConfirm();
    // A finished run takes the screen off at once, without the two seconds of delay that follow a
    // finished fight.
    runReply(document("0", {fighter(kMe, "Aria")}));
    EXPECT_EQ(alerts(), std::vector<std::string>{"You ran away from the fight."});
    EXPECT_FALSE(screen->isOnCombat());
    EXPECT_FALSE(screen->parent());
    const auto actions = requests->actions();
    // Looks at the tail alone, because the two earlier runs are in the list as well. The order
    // matters: the poll is stopped before the hunt board opens, and the profile is fetched as the
    // screen leaves.
    EXPECT_EQ(
        std::vector<std::string>(actions.end() - 4, actions.end()),
        (std::vector<std::string>{"runAway", "stopStatus", "openHuntSelectionBoard", "profileAndInventory"}));
}

TEST_F(CombatArenaScreenTest, LeavingMidRequestReachesNothingAfterwards) {
    fighting({kFoe});
    pick(0);
    press(FightButtons::Button::Attack);
    press(FightButtons::Button::Attack);
    press(FightButtons::Button::Potion);
    stage->removeChild(screen);  // the home screen goes (a logout) while replies are on their way
    EXPECT_EQ(requests->count("profileAndInventory"), 1);
    EXPECT_EQ(requests->count("stopStatus"), 1);
    // Taken after the leaving calls, so whatever a late reply sends shows up as a difference.
    const size_t calls = requests->calls.size();

    // Each of the following replies would have a visible effect on a live screen: the end of the
    // fight, a failure notice, a cool-down, and the way out after a run.
    status(document("0", {fighter(kMe, "Aria"), fighter(kFoe, "Borin")}, {msg("type=\"9\" value=\"x\"")},
                    kSummary));
    physicReply("", "3");
    auto used = store().useItemOnCombatData();
    fill(used, "", "0");
    store().setUseItemOnCombatData(used);
    runReply(document("0", {}));
    EXPECT_EQ(requests->calls.size(), calls);
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(logTexts().empty());
    EXPECT_TRUE(screen->isOnCombat()) << "nothing of the late replies was read";
    EXPECT_FALSE(screen->buttons().clip(FightButtons::Button::Attack)->isPlaying());

    // Released while a confirm window is still open: its answer reaches nothing either.
    screen.reset();
    clock.advance(5000);
}

TEST_F(CombatArenaScreenTest, ConfirmAnsweredAfterTheScreenLeftSendsNothing) {
    fighting();
    press(FightButtons::Button::Run);
    // The test keeps the window alive beyond the screen. Its confirm handler must therefore cope
    // with a screen that no longer exists.
    auto confirm = std::dynamic_pointer_cast<ConfirmWindow>(WindowLayer::getInstance()->windows()[0]);
    stage->removeChild(screen);
    screen.reset();
    confirm->onConfirm();
    EXPECT_EQ(requests->count("runAway"), 0);
}

TEST_F(CombatArenaScreenTest, CombatServerThatIsNotHostAndPortRefusesTheFight) {
    // None of these is just a host and a port: one is empty, one carries a path and a query, one
    // has a second host after an @, and one has a space in the name.
    for (const char* address :
         {"", "combat.test/../admin?x=1", "combat.test:9000@evil.test", "bad host:80"}) {
        SCOPED_TRACE(address);
        // Lines, calls and windows are cleared for each pass, since every address must give
        // exactly one log line and one notice of its own.
        logLines.clear();
        requests->calls.clear();
        store().setCombatServerIp(address);
        show();
        EXPECT_TRUE(screen->refused());
        EXPECT_FALSE(screen->isOnCombat());
        EXPECT_EQ(requests->count("status"), 0);
        EXPECT_EQ(alerts(), std::vector<std::string>{CombatArenaScreen::REFUSED_NOTICE});
        EXPECT_EQ(logCount("CombatArenaScreen: the arena fight A000000031 is refused"), 1);
        // The screen does not take itself off while it is being shown, but on the clock
        // afterwards, so time has to move before the check.
        clock.advance(1);
        EXPECT_FALSE(screen->parent()) << "the refused screen takes itself off";
        closeWindows();
    }
}

// Through the real fight command: the frames of the arena's attacks carry their own command ids and
// the target and power after the two fight ids.
TEST_F(CombatArenaScreenTest, AttackFramesCarryTheirCommandIdsTargetAndPower) {
    struct Sent {
        std::string address, frame;
    };
    std::vector<Sent> sent;
    // This is the shared command, not a copy, so the transport set here stays in place until the
    // end of the test puts it back.
    FightMonsterCommand& command = *MainCommand::getInstance().fightMonsterCommand;
    // The callback is ignored, so no request is ever answered by the transport. Replies still come
    // through the store.
    command.setPost([&](const std::string& address, const std::string& frame, HTTPRequest::Callback) {
        sent.push_back({address, frame});
        return [] {};
    });
    store().loginData()->hashKey = std::string("KEY9");
    // The fight command's own calls; the others go nowhere.
    struct ThroughTheCommand : ArenaFightRequests {
        void getProfileAndInventory() override {}
        void openHuntSelectionBoard() override {}
    };
    // Built by hand because show() would give the screen the recorder.
    screen = std::make_shared<CombatArenaScreen>(std::make_shared<ThroughTheCommand>());
    stage->addChildAt(screen, 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].address, "http://combat.test:9000/combat/status.php");
    EXPECT_EQ(sent[0].frame.substr(0, 3), "301");
    requests.reset();
    status(document("1", {fighter(kMe, "Aria"), fighter(kFoe, "Borin")}));
    pick(0);
    press(FightButtons::Button::Cast);
    runnerAt(90);
    press(FightButtons::Button::Cast);
    // The first poll, the poll that follows the status reply, and the attack, which is therefore
    // entry 2. The press that started the runner sent nothing.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].address, "http://combat.test:9000/combat/magic_attack.php");
    EXPECT_EQ(sent[2].frame.substr(0, 3), "309");
    // The leader's id, the combat id, the target and the power follow each other without
    // separators. Leader and target are the same id here because of SetUp.
    const std::string payload = std::string(kFoe) + "A000000031" + kFoe + "60.90592334494773";
    EXPECT_EQ(sent[2].frame.substr(sent[2].frame.size() - payload.size()), payload);
    // The screen leaves while the recording transport is still set, so whatever leaving causes
    // ends there as well.
    stage->removeChild(screen);
    // The transport refers to the local list of sent frames, so it must be gone from the shared
    // command before this function returns.
    command.setPost({});
    command.stopCombatStatus();
}

}  // namespace
