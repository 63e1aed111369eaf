// The party lobby with its shipped art on the manual clock: the poll's pace (one request in
// flight, none after the screen has left), the cards per player and their places, the leader's and
// a member's controls, the start events, kick, start and abandon with their replies, and replies
// that reach a lobby that has gone.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/utils/ClassRegistry.h"
#include "model/combat/GetLobbyInfoData.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "tests_support/ManualLoop.h"
#include "unit/src/view/characterInfo/CombatCardsFixture.h"
#include "view/characterInfo/CharacterInfo.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/LobbyRequests.h"
#include "view/screen/LobbyToPartyScreen.h"
#include "view/window/AlertWindow.h"

namespace {

constexpr const char* kMe = "SG10000000001";
constexpr const char* kOther = "SG10000000007";
constexpr const char* kCombat = "C000000099";

// Each override appends one string to calls and sends nothing, so a request stays unanswered until
// a test plays the answer with reply, kickReply or abadonReply. One object serves each lobby a
// test shows, so counts add up across repeated show() calls.
struct RecordingLobbyRequests : LobbyRequests {
    std::vector<std::string> calls;
    void getLobbyInfo() override { calls.push_back("getLobbyInfo"); }
    void kickPlayerFromLobby(const std::string& id) override { calls.push_back("kick " + id); }
    void abadonParty() override { calls.push_back("abadonParty"); }
    void getEngageMonsterDataByID(const std::string& id) override { calls.push_back("engage " + id); }
    void openHuntSelectionBoard() override { calls.push_back("openHuntSelectionBoard"); }
    int count(const std::string& call) const {
        int n = 0;
        // Adds 1 for each entry equal to the whole string, so a request with an argument must be
        // counted with it, as in "kick " followed by the id.
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

// One row of a lobby reply, with the numbers as text the way the screen has to parse them: level
// "012" must come out as 12. The default bars are 250 of 500 hp and 100 of 400 energy, so an
// energy bar filled from this row scales to 0.25.
FieldMap player(const std::string& id, const std::string& name, const std::string& hp = "250") {
    FieldMap m;
    m.set("realmPlayerId", id);
    m.set("class", std::string("W"));
    m.set("gender", std::string("M"));
    m.set("helmTempId", std::string("HL001"));
    m.set("bodyAmourTempId", std::string("BA001"));
    m.set("pCharName", name);
    m.set("level", std::string("012"));
    m.set("hpMax", std::string("500"));
    m.set("hpCurrent", hp);
    m.set("energyMax", std::string("400"));
    m.set("energyCurrent", std::string("100"));
    return m;
}

class LobbyToPartyScreenTest : public CombatCardsFixture {
protected:
    void SetUp() override {
        CombatCardsFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "hud.xml", "lists.xml", "combatCards.xml", "lobby.xml"});
        // The realm id followed by the character id gives this player's realm player id: "SG1" +
        // "0000000001" is kMe. Change one and kMe must follow, or the leader tests turn into
        // member tests.
        store().loginData()->realmId = std::string("SG1");
        store().loginData()->pCharId = std::string("0000000001");
        // Default lobby: this player leads. Tests of the member's view call lobbyOf(kOther) again
        // before show().
        lobbyOf(kMe);
        stage->addChild(WindowLayer::getInstance());
    }
    void TearDown() override {
        // The order matters: the screen leaves the stage first, then the last handle is dropped,
        // and then a minute passes on the manual clock so that timers still pending run out while
        // the fixture's members and the base fixture are still there.
        stage->removeChildren();
        lobby.reset();
        clock.advance(60000);
        CombatCardsFixture::TearDown();
    }

    // Puts a new lobby record into the store, with the leader's id and the fight's id. Call it
    // before show(), so that the screen starts out with the leader the test wants. The start
    // button's engage request is expected to carry this combatID.
    void lobbyOf(const std::string& leader) {
        auto data = std::make_shared<FieldMap>();
        data->set("partyLeaderID", leader);
        data->set("combatID", std::string(kCombat));
        store().setLobbyData(data);
    }
    // Puts a new lobby on the stage; when it returns, the first poll is already recorded. It
    // replaces the handle but does not take an earlier lobby off the stage, so a test that loops
    // must call removeFromParent() on the old one first.
    std::shared_ptr<LobbyToPartyScreen> show() {
        lobby = std::make_shared<LobbyToPartyScreen>(requests);
        stage->addChild(lobby);
        events += lobby->addEventListener(LobbyToPartyScreen::START_PARTY, [this](qor::Event&) {
            raised.push_back("startParty");
        });
        events += lobby->addEventListener(LobbyToPartyScreen::START_PARTY_LEADER, [this](qor::Event&) {
            raised.push_back("startPartyLeader");
        });
        return lobby;
    }
    // One lobby reply as the command stores it.
    void reply(const std::string& status, FieldList rows, const std::string& seconds = "65",
               const std::string& respond = "0") {
        // The stored record is changed in place and then handed back through the setter, which is
        // the step the tests rely on to make the lobby react. Respond "0" is the good answer and
        // an empty one stands for a failed request.
        auto info = store().getLobbyInfoData();
        info->setRespond(respond);
        info->status = status;
        // The blanks around the id are deliberate: the picture's address is expected to hold the
        // bare M0042.
        info->monsterTemplateId = std::string(" M0042 ");
        info->monsterName = std::string("Cave Troll");
        info->monsterLevel = std::string("012");
        info->secondsToCountDown = seconds;
        // The rows came in by value, so moving them out leaves the caller's own list whole; two
        // tests pass the same rows twice.
        info->numPlayers = std::move(rows);
        store().setGetLobbyInfoData(info);
    }
    void kickReply(const std::string& code) {
        auto m = std::make_shared<FieldMap>();
        m->set("respond", code);
        store().setKickPlayerData(m);
    }
    void abadonReply(const std::string& code) {
        auto m = std::make_shared<FieldMap>();
        m->set("respond", code);
        store().setAbadonPartyData(m);
    }
    // A part missing from the art counts as not visible. EXPECT_TRUE(visible(...)) therefore
    // proves that the part exists and shows, while EXPECT_FALSE passes in either case.
    bool visible(const char* part) const {
        auto p = lobby->artPart(part);
        return p && p->visible();
    }
    // Texts of the open alert windows in window order. Other windows, such as the loading window,
    // are skipped, so tests that care about those look at windows() itself.
    std::vector<std::string> alerts() const {
        std::vector<std::string> out;
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto a = std::dynamic_pointer_cast<AlertWindow>(w); a && a->notice()) out.push_back(a->notice()->text());
        }
        return out;
    }
    std::vector<std::string> cardIds() const {
        std::vector<std::string> out;
        for (const auto& c : lobby->otherCards()) out.push_back(c->pId);
        return out;
    }
    void expectAt(const CharacterInfo& card, const char* marker) const {
        auto m = lobby->artPart(marker);
        // Stops a missing marker from being dereferenced. ASSERT leaves just this helper, so the
        // calling test goes on after the failure.
        ASSERT_TRUE(m) << marker;
        EXPECT_EQ(card.x(), m->x()) << marker;
        EXPECT_EQ(card.y(), m->y()) << marker;
    }

    // Declared first, so it is built before the other members here and destroyed after them. Time
    // moves in these tests when advance() is called.
    ManualMainLoop clock;
    std::shared_ptr<RecordingLobbyRequests> requests = std::make_shared<RecordingLobbyRequests>();
    std::shared_ptr<LobbyToPartyScreen> lobby;
    // Holds the listeners of each lobby shown until the fixture goes, including lobbies a loop has
    // already replaced. They all write to raised.
    qor::SubscriptionBag events;
    std::vector<std::string> raised;
};

TEST_F(LobbyToPartyScreenTest, RegisteredAndBuiltFromTheShippedArtWithItsPartsReset) {
    // The registry is looked up by class name, so the screen classes have to be registered before
    // contains() can find this one.
    HomeScreen::registerScreenClasses();
    EXPECT_TRUE(ClassRegistry<BaseScreen>::instance().contains("view.screen.LobbyToPartyScreen"));
    show();
    EXPECT_TRUE(logLines.empty()) << (logLines.empty() ? "" : logLines.front());
    for (const char* part : {"point1", "point4", "point7", "leaderPosition", "startButton", "startButtonDisable",
                             "abadonButton"}) {
        EXPECT_FALSE(visible(part)) << part;
    }
    for (const char* part : {"monsterName", "monsterLevel", "abadonTime", "playerNumber"}) {
        EXPECT_EQ(lobby->shown(part), "") << part;
    }
    EXPECT_EQ(requests->calls, std::vector<std::string>{"getLobbyInfo"}) << "the first poll leaves at once";
}

TEST_F(LobbyToPartyScreenTest, PollEverySecondWithOneInFlightAndNoneAfterLeaving) {
    show();
    // Trace of the steps: show() sent poll 1. The ticks at 1000 and 2000 ms find it unanswered and
    // send nothing. The answer at 2000 lets the tick at 3000 send poll 2, and the answer at 3000
    // lets the tick at 4000 send poll 3; 3999 is still too early.
    struct Step {
        int64_t advance;
        bool answer;  // a reply arrives before the clock moves
        int polls;
    };
    // Unanswered, the ticks send nothing; each answer lets the next tick send one.
    for (const Step& s : {Step{999, false, 1}, Step{1, false, 1}, Step{1000, false, 1}, Step{0, true, 1},
                          Step{1000, false, 2}, Step{0, true, 2}, Step{999, false, 2}, Step{1, false, 3}}) {
        // Steps that advance by 0 show that an answer does not send a poll by itself; the next one
        // waits for the tick.
        if (s.answer) reply("W", {player(kMe, "Aldra")});
        clock.advance(s.advance);
        EXPECT_EQ(requests->count("getLobbyInfo"), s.polls) << "after " << s.advance;
    }
    // A poll that never gets an answer stops holding back the next one after the stale limit.
    clock.advance(LobbyToPartyScreen::POLL_STALE_MS);
    EXPECT_EQ(requests->count("getLobbyInfo"), 4);
    EXPECT_TRUE(lobby->polling());
    // Leaving the stage has to stop the timer by itself: the test still holds the lobby, so its
    // destructor has not run.
    lobby->removeFromParent();
    EXPECT_FALSE(lobby->polling());
    clock.advance(10000);
    EXPECT_EQ(requests->count("getLobbyInfo"), 4) << "no lobby request after the screen has left";
    // A reply after leaving reaches nothing.
    reply("G", {player(kMe, "Aldra"), player(kOther, "Brom")});
    // Status "G" in a lobby this player leads would raise startPartyLeader on a lobby still
    // listening, so the empty list proves that the store's news no longer reaches it.
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(lobby->otherCards().size(), 0u);
}

TEST_F(LobbyToPartyScreenTest, LeaderViewCardsTextsAndPublishedCards) {
    show();
    // The leader's row is placed second on purpose: Brom's card is made before it and Cara's after
    // it, which is what the kick button checks below tell apart. Three rows give "(3/8)", and 65
    // seconds are 1 * 60 + 5, shown as 01:05.
    reply("W", {player(kOther, "Brom"), player(kMe, "Aldra"), player("SG10000000009", "Cara")});
    EXPECT_EQ(lobby->shown("playerNumber"), "(3/8)");
    EXPECT_EQ(lobby->shown("abadonTime"), "Abadon in 01:05");
    EXPECT_EQ(lobby->shown("monsterLevel"), "Level 12");
    EXPECT_EQ(lobby->shown("monsterName"), "Cave Troll");
    ASSERT_TRUE(lobby->monsterLoader());
    EXPECT_EQ(lobby->monsterLoader()->url(), "http://download.test/monster/M0042/image2.jpg");
    ASSERT_TRUE(lobby->leaderCard());
    EXPECT_TRUE(lobby->leaderIsMe());
    expectAt(*lobby->leaderCard(), "leaderPosition");
    EXPECT_EQ(lobby->leaderCard()->characterName(), "Aldra");
    EXPECT_EQ(lobby->leaderCard()->level(), 12);
    // The type is the class and the gender joined by a dash, "W" and "M" from the row.
    EXPECT_EQ(lobby->leaderCard()->type(), "W-M");
    ASSERT_EQ(cardIds(), (std::vector<std::string>{kOther, "SG10000000009"}));
    expectAt(*lobby->otherCards()[0], "point1");
    expectAt(*lobby->otherCards()[1], "point2");
    // Brom's card was made before the leader's row showed this player leads: no kick button until a rebuild.
    EXPECT_FALSE(lobby->otherCards()[0]->kickButton->visible());
    EXPECT_TRUE(lobby->otherCards()[1]->kickButton->visible());
    EXPECT_TRUE(visible("startButton"));
    EXPECT_FALSE(visible("startButtonDisable"));
    EXPECT_TRUE(visible("abadonButton"));
    ASSERT_TRUE(store().otherPlayerInfoArrayInLobby);
    // Keeps the first array alive past the next reply. The reference below needs that, and so does
    // the final comparison: as long as this array exists, a new one cannot have the same address.
    const auto publishedArray = store().otherPlayerInfoArrayInLobby;
    const auto& published = *publishedArray;
    ASSERT_EQ(published.size(), 3u);
    EXPECT_EQ(published[0], lobby->otherCards()[0]);
    EXPECT_EQ(published[2], lobby->leaderCard()) << "the leader's card comes last";
    // The next reply fills the bars of the cards it keeps; the monster is asked for once.
    clock.advance(1000);
    reply("W", {player(kOther, "Brom", "100"), player(kMe, "Aldra", "250"), player("SG10000000009", "Cara")}, "125");
    EXPECT_EQ(lobby->shown("abadonTime"), "Abadon in 02:05");
    // Bars are current over maximum: 250 / 500 for the leader's hp, 100 / 500 for Brom's hp and
    // 100 / 400 for his energy.
    EXPECT_DOUBLE_EQ(lobby->leaderCard()->hpMask()->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(lobby->otherCards()[0]->hpMask()->scaleX(), 0.2);
    EXPECT_DOUBLE_EQ(lobby->otherCards()[0]->energyMask()->scaleX(), 0.25);
    EXPECT_NE(store().otherPlayerInfoArrayInLobby, publishedArray) << "a new array per reply";
}

TEST_F(LobbyToPartyScreenTest, MemberSeesTheDisabledStartAndNoKickButtons) {
    lobbyOf(kOther);
    show();
    reply("W", {player(kOther, "Brom"), player(kMe, "Aldra"), player("SG10000000009", "Cara")});
    EXPECT_FALSE(lobby->leaderIsMe());
    EXPECT_FALSE(visible("startButton"));
    EXPECT_TRUE(visible("startButtonDisable"));
    EXPECT_TRUE(visible("abadonButton"));
    for (const auto& card : lobby->otherCards()) EXPECT_FALSE(card->kickButton->visible()) << card->pId;
    // The disabled button is a visible part that can be tapped, so the test taps it to prove that
    // a member cannot start the fight that way.
    tap(*lobby->artPart("startButtonDisable"));
    EXPECT_EQ(requests->count("engage " + std::string(kCombat)), 0);
}

TEST_F(LobbyToPartyScreenTest, StatusLettersEndTheLobby) {
    struct Case {
        const char* name;
        std::string leader;
        bool firstReplyShowsCards;
        const char* status;
        std::vector<std::string> events;
        bool staysOnStage;
    };
    // "D" takes the lobby off the stage without an event; "G" keeps it there and raises one event,
    // chosen by who leads. In the third case no earlier reply has built a card, so the leader's
    // event must not depend on the leader's card being there.
    const Case cases[] = {
        {"gone on the first reply", kMe, false, "D", {}, false},
        {"started, own lobby with its card", kMe, true, "G", {"startPartyLeader"}, true},
        {"started, the creator's lobby before any card", kMe, false, "G", {"startPartyLeader"}, true},
        {"started, a member's lobby", kOther, true, "G", {"startParty"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An old lobby left on the stage would answer this case's replies too and add its own
        // events to raised.
        if (lobby) lobby->removeFromParent();
        WindowLayer::getInstance()->closeAllWindow();
        raised.clear();
        lobbyOf(c.leader);
        show();
        if (c.firstReplyShowsCards) {
            reply("W", {player(c.leader, "Lead"), player(kMe == c.leader ? kOther : kMe, "Other")});
            clock.advance(1000);
        }
        // Empty if no reply came before, "(2/8)" after the two-row reply. The closing reply has
        // one row, so a lobby that still filled its texts would show "(1/8)" and fail the
        // comparison below.
        const std::string before = lobby->shown("playerNumber");
        reply(c.status, {player(c.leader, "Lead")}, "5");
        EXPECT_EQ(raised, c.events);
        EXPECT_EQ(lobby->stage() != nullptr, c.staysOnStage);
        EXPECT_EQ(lobby->shown("playerNumber"), before) << "nothing else changes on that reply";
        EXPECT_TRUE(alerts().empty());
    }
}

TEST_F(LobbyToPartyScreenTest, CardsRebuiltWhenTheCountChangesAndAppendedWhenItDoesNot) {
    show();
    reply("W", {player(kMe, "Aldra"), player("SG1A", "A"), player("SG1B", "B"), player("SG1C", "C")});
    ASSERT_EQ(cardIds(), (std::vector<std::string>{"SG1A", "SG1B", "SG1C"}));
    // B leaves: every card is rebuilt in reply order at point1, point2.
    clock.advance(1000);
    reply("W", {player(kMe, "Aldra"), player("SG1C", "C"), player("SG1A", "A")});
    ASSERT_EQ(cardIds(), (std::vector<std::string>{"SG1C", "SG1A"}));
    expectAt(*lobby->otherCards()[0], "point1");
    expectAt(*lobby->otherCards()[1], "point2");
    EXPECT_TRUE(lobby->otherCards()[0]->kickButton->visible()) << "the rebuild made them after the leader's card";
    // C leaves and D joins between two replies: D takes the next place.
    clock.advance(1000);
    // Three cards stand (leader, C, A) and three rows arrive, so the counts match and nothing is
    // rebuilt. C's card stays although its row is gone, and D is added at point3, which makes four
    // cards.
    reply("W", {player(kMe, "Aldra"), player("SG1A", "A"), player("SG1D", "D")});
    ASSERT_EQ(cardIds(), (std::vector<std::string>{"SG1C", "SG1A", "SG1D"}));
    expectAt(*lobby->otherCards()[2], "point3");
    // The next reply's count no longer matches: all rebuilt.
    clock.advance(1000);
    // Four cards now stand against three rows, and that difference triggers the rebuild that
    // finally drops C.
    reply("W", {player(kMe, "Aldra"), player("SG1A", "A"), player("SG1D", "D")});
    ASSERT_EQ(cardIds(), (std::vector<std::string>{"SG1A", "SG1D"}));
    EXPECT_EQ(lobby->leaderCard()->parent(), lobby->content.get());
}

TEST_F(LobbyToPartyScreenTest, MoreThanSevenOthersFillTheSevenPlacesOnly) {
    show();
    FieldList rows{player(kMe, "Aldra")};
    // Nine others and the leader make ten rows. The player text counts rows and is not capped,
    // hence "(10/8)", while the cards stop at the seven places.
    for (int i = 0; i < 9; ++i) rows.push_back(player("SG1P" + std::to_string(i), "P"));
    reply("W", rows);
    EXPECT_EQ(lobby->shown("playerNumber"), "(10/8)");
    ASSERT_EQ(lobby->otherCards().size(), 7u);
    // Holding the card keeps its address in use, so the comparison after the second reply cannot
    // match a new card by chance. Eight cards for ten rows must not count as a change that
    // rebuilds them on each reply.
    auto first = lobby->otherCards()[0];
    clock.advance(1000);
    reply("W", rows);
    EXPECT_EQ(lobby->otherCards()[0], first) << "the same rows keep their cards";
}

TEST_F(LobbyToPartyScreenTest, FailedPollKeepsWhatIsShown) {
    show();
    reply("W", {player(kMe, "Aldra"), player(kOther, "Brom")});
    clock.advance(1000);
    reply("", {}, "", "");  // a transport failure: empty respond, no rows
    EXPECT_EQ(lobby->otherCards().size(), 1u);
    EXPECT_EQ(lobby->shown("playerNumber"), "(2/8)");
    clock.advance(1000);
    // One poll from show(), one after the good reply and one after the failed one. The failure
    // must therefore count as an answer; if it left the poll in flight, this tick would send
    // nothing.
    EXPECT_EQ(requests->count("getLobbyInfo"), 3) << "polling goes on";
}

TEST_F(LobbyToPartyScreenTest, KickFromTheLeadersCardAndItsReplies) {
    show();
    // The leader's row comes first here, so Brom's card is made when the lobby already knows who
    // leads and gets its kick button at once.
    reply("W", {player(kMe, "Aldra"), player(kOther, "Brom")});
    auto card = lobby->otherCards().at(0);
    tap(*card->kickButton);
    EXPECT_EQ(requests->count("kick " + std::string(kOther)), 1);
    kickReply("3");
    EXPECT_EQ(alerts(), std::vector<std::string>{"kick player fail 3"});
    WindowLayer::getInstance()->closeAllWindow();
    // A second kick has to be sent before the next reply: the first was used up by the refusal,
    // and a reply with no kick waiting is ignored, as the last step shows.
    tap(*card->kickButton);
    kickReply("0");
    EXPECT_TRUE(alerts().empty());
    kickReply("9");  // no kick of this lobby is unanswered
    EXPECT_TRUE(alerts().empty());
}

TEST_F(LobbyToPartyScreenTest, LeaderStartSendsTheEngageOfTheLobbysFight) {
    show();
    // A leader alone in the lobby can start; no second player is needed.
    reply("W", {player(kMe, "Aldra")});
    tap(*lobby->artPart("startButton"));
    EXPECT_EQ(requests->count("engage " + std::string(kCombat)), 1);
    EXPECT_TRUE(WindowLayer::getInstance()->windows().empty()) << "no loading window for the start";
}

TEST_F(LobbyToPartyScreenTest, AbandonRefusedKeepsTheLobbyAndAcceptedBringsBackTheHuntChoices) {
    lobbyOf(kOther);
    show();
    reply("W", {player(kOther, "Brom"), player(kMe, "Aldra")});
    tap(*lobby->artPart("abadonButton"));
    EXPECT_EQ(requests->count("abadonParty"), 1);
    EXPECT_EQ(WindowLayer::getInstance()->windows().size(), 1u) << "the loading window";
    abadonReply("2");
    EXPECT_EQ(alerts(), std::vector<std::string>{"abadon party fail 2"});
    // The count is 1 before and after, but the window differs: alerts() has just found the
    // refusal's alert, so the loading window must be the one that went.
    EXPECT_EQ(WindowLayer::getInstance()->windows().size(), 1u) << "the loading window closed";
    EXPECT_TRUE(lobby->stage());
    EXPECT_TRUE(lobby->polling());
    // Clears the alert, so that the empty window list expected after the accepted abandon speaks
    // for the loading window alone.
    WindowLayer::getInstance()->closeAllWindow();
    tap(*lobby->artPart("abadonButton"));
    abadonReply("0");
    EXPECT_FALSE(lobby->stage());
    EXPECT_EQ(requests->count("openHuntSelectionBoard"), 1);
    EXPECT_TRUE(WindowLayer::getInstance()->windows().empty());
    abadonReply("0");
    EXPECT_EQ(requests->count("openHuntSelectionBoard"), 1) << "a reply after leaving reaches nothing";
}

TEST_F(LobbyToPartyScreenTest, LeaderAndMemberViewsRender) {
    const char* chosen = std::getenv("QOR_PICTURE_DIR");
    // An empty variable counts as unset, and the pictures then go to a folder under the system's
    // temporary directory.
    const std::filesystem::path folder = chosen && *chosen ? std::filesystem::path(chosen)
                                                           : std::filesystem::temp_directory_path() / "qor_lobby_pictures";
    std::filesystem::create_directories(folder);
    for (const std::string leader : {kMe, kOther}) {
        if (lobby) lobby->removeFromParent();
        lobbyOf(leader);
        show();
        FieldList rows{player(leader, "Aldra"), player(leader == kMe ? kOther : kMe, "Brom", "120")};
        for (int i = 0; i < 3; ++i) rows.push_back(player("SG1P000000" + std::to_string(i), "Cara " + std::to_string(i)));
        reply("W", rows, "342");
        clock.advance(1000);
        // The first reply makes the cards and the second fills their bars, so the picture needs
        // both. The text goes from 342 to 341 seconds, 05:41.
        reply("W", rows, "341");
        clock.advance(10);
        ASSERT_TRUE(lobby->monsterLoader()->loaded());
        auto picture = lobby->artPart("monsterContainer.monsterPicture");
        ASSERT_TRUE(picture) << "the monster picture is stretched into its container";
        EXPECT_DOUBLE_EQ(picture->width(), 80);
        qor::Renderer renderer;
        renderer.render(*stage, true);
        const std::string name = leader == kMe ? "lobby_leader.png" : "lobby_member.png";
        // Checks that the picture can be written, not what it shows; the files are there to be
        // looked at.
        EXPECT_TRUE(renderer.savePng((folder / name).string()));
    }
}

}  // namespace
