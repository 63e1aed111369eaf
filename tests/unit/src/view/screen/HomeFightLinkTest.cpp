// The home screen's party, fight and mines hand-offs: the password and pick-axe prompts of the
// create and join roads and what they send, the lobby and its flag, every road into a fight (the
// combat context the fight screen sees when it is built, the layer it lands in, the refused combat
// hosts), the engage and party-information codes, the summary and status screens and the polling
// around a fight, and a home screen that leaves in the middle of a road.
#include <functional>
#include <optional>

#include "unit/src/view/screen/HomeScreenFixture.h"
#include "unit/src/view/WindowArtFixture.h"

#include "engine/utils/ClassRegistry.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/combat/EngageMonsterData.h"
#include "model/combat/GetLobbyInfoData.h"
#include "model/combat/GetPartyInformationData.h"
#include "model/login/LoginData.h"
#include "platform/dialog/NativeDialogs.h"
#include "platform/display/DisplayEvent.h"
#include "view/board/MonsterListBoardRenderEvents.h"
#include "view/board/PartyListRendererEvents.h"
#include "view/homeComp/CharacterTab.h"
#include "view/screen/CombatStatusScreenEvents.h"
#include "view/screen/HomeFightLink.h"
#include "view/screen/HomeHudLink.h"
#include "view/screen/HomePolling.h"
#include "view/screen/LobbyToPartyScreenEvents.h"
#include "view/screen/MinesScreenEvents.h"
#include "view/screen/SummaryScreenEvents.h"
#include "view/window/AlertWindow.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/CreatePartyWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/NativeTextInputWindow.h"

namespace {

// The store is one instance for the whole process, so values written by a test or table row stay
// until something overwrites them.
MainData& store() { return MainData::getInstance(); }

const char* const OWN_ID = "SG1000042";

// A feature screen of the test that raises its events on itself and can take itself off.
class RoadProbe : public BaseScreen {
public:
    // A listener may take this screen off and drop the last reference while the event is still
    // being dispatched; the local shared pointer keeps it alive until the call ends. The probe
    // must therefore be owned by a shared pointer.
    void raise(const std::string& name) {
        auto self = shared_from_this();
        qor::DisplayEvent e(name);
        dispatchEvent(e);
    }
    // Removal can release the reference held by the parent, so the probe holds itself until
    // removeFromParent has returned.
    void leave() {
        auto self = shared_from_this();
        removeFromParent();
    }
    // The lobby count in the small-screen layer recognises probes by this text. FightProbe
    // inherits it and reports the same name.
    const char* kindName() const override { return "RoadProbe"; }
};

// What a fight screen finds in the model store when it is built.
struct SeenContext {
    std::string combatServerIp, combatID, partyLeaderId;
};

// The snapshot is taken in the constructor, so a road that fills the store only after creating the
// fight screen shows up as empty or stale values.
class FightProbe : public RoadProbe {
public:
    // The list is static because the tests never build the probe themselves. It outlives the
    // probes, so it is cleared before a count that has to start at zero.
    static inline std::vector<SeenContext> built;
    FightProbe() {
        // An id that was never set is recorded as an empty string, so it can be compared like any
        // other value.
        built.push_back({mainData.combatServerIp(), mainData.combatID.value_or(""), mainData.partyLeaderId.value_or("")});
    }
};

using D = HomeScreen::ScreenDescriptor;

// The probes stand in for the screens of these roads while a test runs; the real classes are put
// back afterwards.
struct ProbeClasses {
    std::vector<std::string> names;
    // Screens are created through the registry by class name, so registering a probe under a real
    // screen's name makes the hub build the probe without knowing it. This has to happen before a
    // road opens its screen.
    ProbeClasses() {
        auto& registry = ClassRegistry<BaseScreen>::instance();
        registry.add<FightProbe>(HomeScreen::fightMonsterScreenInfo.className);
        names.push_back(HomeScreen::fightMonsterScreenInfo.className);
        for (const D* d : {&HomeScreen::lobbyToPartyScreenInfo, &HomeScreen::summaryScreenInfo,
                           &HomeScreen::combatStatusScreenInfo, &HomeScreen::mineScreenInfo,
                           &HomeScreen::marketScreenInfo}) {
            registry.add<RoadProbe>(d->className);
            names.push_back(d->className);
        }
        FightProbe::built.clear();
    }
    // The probe entries are removed first and the real classes registered again after that, so the
    // next test starts from the ordinary registry.
    ~ProbeClasses() {
        for (const auto& n : names) ClassRegistry<BaseScreen>::instance().remove(n);
        HomeScreen::registerScreenClasses();
    }
};

// The map holds the response code and nothing else; ids and hosts reach the store by other ways,
// such as setLobbyData.
FieldMapPtr reply(const std::string& code) {
    auto map = std::make_shared<FieldMap>();
    map->set("respond", code);
    return map;
}

}  // namespace

class HomeFightLinkTest : public HomeScreenFixture {
public:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "home.xml", "hud.xml", "nav.xml", "inventory.xml",
                         "party.xml"});
        // These texts are what the notices and the pick-axe question are compared with, so
        // changing a text here means changing the expected string in the tables too.
        auto doc = std::make_shared<pugi::xml_document>();
        doc->load_string(
            "<data><dbfile>home_test.db</dbfile><gameNumberInfo><weaponTotalNumber>10</weaponTotalNumber>"
            "</gameNumberInfo><gameDescription><window>"
            "<alertWindow><onParty>Leave the party lobby first.</onParty><fullSlots>This party is full.</fullSlots>"
            "<wrongPassword>Wrong password.</wrongPassword><fightNotStarted>No fight this time.</fightNotStarted>"
            "</alertWindow><confirmWindow><confirmButton>OK</confirmButton><closeButton>Cancel</closeButton>"
            "<confirmUsePickAxe>Pick axe in hand, go on?</confirmUsePickAxe></confirmWindow>"
            "</window></gameDescription></data>");
        store().setInit(doc);
        // Realm and character id joined give the player's own id: "SG1" and "000042" make
        // "SG1000042", the value of OWN_ID.
        auto login = store().loginData();
        login->realmId = "SG1";
        login->pCharId = "000042";
        probes.emplace();
    }
    void TearDown() override {
        // The provider is global, so it is cleared to keep the fake from serving a later test.
        qor::NativeDialogs::setProvider(nullptr);
        HomeScreenFixture::TearDown();
        // The probes go last: the base teardown still runs with them registered, and resetting the
        // optional runs the destructor that brings the real classes back.
        probes.reset();
    }

    // A signed-in hub whose gate has passed: both polling timers run.
    void signIn() {
        // A new recorder is put in place before the gate, so its counts belong to this hub alone.
        // A failed ASSERT in here ends this helper, not the calling test.
        requests = std::make_shared<RecordingHomeRequests>();
        passGate();
        ASSERT_TRUE(home->polling().running());
    }
    void useNativeDialogs() {
        // The fixture keeps its own reference so that a test can inspect and answer the dialogs
        // that the code under test opens through the provider.
        dialogs = std::make_shared<FakeDialogProvider>();
        qor::NativeDialogs::setProvider(dialogs);
    }

    // Gives the first open window that is a W or derives from it, or null when there is none, so
    // it also serves to check that a kind of window is absent.
    template <typename W>
    std::shared_ptr<W> openWindow() const {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto found = std::dynamic_pointer_cast<W>(w)) return found;
        }
        return nullptr;
    }
    // Searches from the back of the window list, so the alert added last wins. An empty string
    // means that no alert is open, which the tables use for rows without a notice.
    std::string lastAlert() const {
        const auto windows = WindowLayer::getInstance()->windows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(*it)) return alert->notice()->text();
        }
        return "";
    }
    std::shared_ptr<RoadProbe> probe(const D& d) const { return std::dynamic_pointer_cast<RoadProbe>(home->screenIn(d)); }
    // A screen can still be known to the hub after it was taken off, so having a parent is what
    // counts as shown; probe() leaves that check out.
    std::shared_ptr<RoadProbe> shown(const D& d) const {
        auto p = probe(d);
        return p && p->parent() ? p : nullptr;
    }

    // A listener gets the payload only by asking for the exact type stored in the std::any: a
    // FieldMap by value for a create, a shared pointer to one for a join.
    void raiseOnStore(const char* name, std::any data) {
        ObjectDataEvent e(name, false, false, std::move(data));
        store().raise(e);
    }
    static std::shared_ptr<FieldMap> partyRow(const std::string& combatId, const std::string& leaderId) {
        auto row = std::make_shared<FieldMap>();
        row->set("combatID", combatId);
        row->set("partyLeaderID", leaderId);
        row->set("partyLeaderName", std::string("Ysolde"));
        return row;
    }
    // A lobby from a join reply "0" of the given party.
    void joinLobby(const std::string& combatId = "0000000777", const std::string& leaderId = "SG1000099") {
        // The party goes into the store before the reply, because the reply carries no ids and the
        // lobby's party can only come from this row.
        store().setLobbyData(partyRow(combatId, leaderId));
        store().setJoinPartyData(reply("0"));
        ASSERT_TRUE(shown(HomeScreen::lobbyToPartyScreenInfo));
    }
    void engageReply(const std::string& code, const std::string& host) {
        auto engage = store().engageMonsterData();
        // Host and code are filled in before the event is raised, since a listener reads them from
        // this record while handling the event.
        engage->serverIP = host;
        engage->setRespond(code);
        store().raise(EngageMonsterData::GET_DATA_COMPLETE);
    }
    void partyInfoReply(const std::string& code, const std::string& host, const std::string& combatId,
                        const std::string& leaderId) {
        // The store's own record is filled and handed back to its setter, so fields from an
        // earlier reply are overwritten, with empty strings as well.
        auto info = store().getPartyInfoData();
        info->serverIp = host;
        info->combatId = combatId;
        info->partyLeaderId = leaderId;
        info->setRespond(code);
        store().setGetPartyInfoData(info);
    }
    void openMines() {
        // The payload is made a std::string on purpose: a plain char pointer would be stored in
        // the std::any under another type.
        ObjectDataEvent e(CharacterTab::GAME_SCREEN_CHANGE, false, false, std::string(CharacterTab::MINE));
        home->characterTab().panel()->dispatchEvent(e);
        ASSERT_TRUE(shown(HomeScreen::mineScreenInfo));
    }
    void monsterInTheMines(const std::string& host, const std::string& combatId) {
        // On this road the context is written to the store before the event goes out, and the
        // event itself carries no data.
        store().setCombatServerIp(host);
        store().combatID = combatId;
        store().raise(MinesScreenEvents::HUNT_MONSTER_FROM_MINING);
    }
    int recoveryRequestsOver(int64_t ms) {
        // Returns only what the elapsed time adds. One set of timers asks once per 1000 ms, so
        // 3000 ms give 3; a second set running beside it would give 6.
        const int before = requests->count("getRecoveryInfo");
        loop.advance(ms);
        return requests->count("getRecoveryInfo") - before;
    }

    // An optional lets SetUp and TearDown decide when the probes are registered and removed,
    // instead of the construction of the fixture.
    std::optional<ProbeClasses> probes;
    std::shared_ptr<FakeDialogProvider> dialogs;
    // The lobby of a home screen that has left, for what still arrives at it.
    std::shared_ptr<RoadProbe> lobbyLeft;
};

// ---- prompts and what they send ----

TEST_F(HomeFightLinkTest, CreateAndJoinAskForTheRightPromptsAndSendThePaddedPassword) {
    enum class Road { Create, JoinPublic, JoinPrivate };
    // A row describes the way in, the dialogs expected on it and the single request that must come
    // out at the end.
    struct Case {
        const char* name;
        Road road;
        bool native;
        bool pickAxe;
        std::optional<std::string> typed;  // none: no password prompt expected
        bool pickAxeAsked;
        const char* hint;
        const char* sent;
        bool loading;
    };
    // Short entries are filled with blanks to four characters and longer ones cut, as with "k"
    // plus three blanks or "secr" from "secret". Only joins ask about the pick axe; a create with
    // it in hand goes straight to the password.
    const Case cases[] = {
        {"create in the window, two characters", Road::Create, false, false, "ab", false, "", "createParty:[ab  ]", true},
        {"create with the pick axe asks no confirmation", Road::Create, false, true, "wxyz", false, "",
         "createParty:[wxyz]", true},
        {"create natively, blank: a public party", Road::Create, true, false, "", false,
         HomeFightLink::CREATE_PASSWORD_HINT, "createParty:[    ]", true},
        {"create natively, longer than the field: cut", Road::Create, true, false, "secret", false,
         HomeFightLink::CREATE_PASSWORD_HINT, "createParty:[secr]", true},
        {"public join: four blanks, no loading window", Road::JoinPublic, false, false, std::nullopt, false, "",
         "joinParty:[    ]", false},
        {"public join with the pick axe: confirmed first", Road::JoinPublic, true, true, std::nullopt, true, "",
         "joinParty:[    ]", false},
        {"private join in the window", Road::JoinPrivate, false, false, "k", false, "", "joinParty:[k   ]", true},
        {"private join with the pick axe: confirmation, then password", Road::JoinPrivate, true, true, "7a", true,
         HomeFightLink::JOIN_PASSWORD_HINT, "joinParty:[7a  ]", true},
        {"private join with the pick axe, in-game windows", Road::JoinPrivate, false, true, "qq", true, "",
         "joinParty:[qq  ]", true},
    };
    // Collects what is logged during the rows so that the end of a row can check that the typed
    // password was not written out.
    std::vector<std::string> logged;
    auto previousSink = qor::Log::setSink([&](qor::LogLevel, std::string_view line) { logged.emplace_back(line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leaveHome();
        // Windows survive the hub that opened them, and a loading window from the row before would
        // spoil the check for one at the end of this row.
        WindowLayer::getInstance()->closeAllWindow();
        qor::NativeDialogs::setProvider(nullptr);
        dialogs.reset();
        if (c.native) useNativeDialogs();
        signIn();
        store().isUsingPickAxe = c.pickAxe;
        auto row = partyRow("0000000777", "SG1000099");
        if (c.road == Road::Create) {
            FieldMap party;
            // The monster's combat id is the one value a create is given; the leader is expected
            // to be filled in from the signed-in player.
            party.set("_monsterCombatID", std::string("0000000321"));
            raiseOnStore(MonsterListBoardRenderEvents::CREATE_PARTY, party);
        } else {
            raiseOnStore(c.road == Road::JoinPublic ? PartyListRendererEvents::JOIN_PUBLIC_PARTY
                                                    : PartyListRendererEvents::JOIN_PRIVATE_PARTY,
                         row);
        }
        // The pick-axe question, when asked, comes before anything is sent.
        if (c.pickAxeAsked) {
            EXPECT_EQ(requests->count("joinParty"), 0);
            if (c.native) {
                // On a private join a second dialog here would mean that the password was asked
                // for before the pick axe was agreed to.
                ASSERT_EQ(dialogs->shown.size(), 1u);
                EXPECT_EQ(dialogs->shown[0].alert.message, "Pick axe in hand, go on?");
                dialogs->answerAlert(0, 0);
            } else {
                auto confirm = openWindow<ConfirmWindow>();
                ASSERT_TRUE(confirm);
                EXPECT_EQ(confirm->notice()->text(), "Pick axe in hand, go on?");
                confirm->onConfirm();
            }
        } else {
            EXPECT_FALSE(openWindow<ConfirmWindow>());
        }
        // A blank entry still counts as typed: the optional holds "", the prompt is expected, and
        // the outcome is a public party.
        if (c.typed) {
            EXPECT_EQ(requests->count("createParty") + requests->count("joinParty"), 0) << "nothing before the password";
            if (c.native) {
                const auto& prompt = dialogs->shown.back().textInput;
                EXPECT_EQ(prompt.title, HomeFightLink::PASSWORD_TITLE);
                ASSERT_EQ(prompt.fields.size(), 1u);
                EXPECT_EQ(prompt.fields[0].name, "password");
                EXPECT_TRUE(prompt.fields[0].password);
                EXPECT_EQ(prompt.fields[0].prompt, c.hint);
                // The index of the last dialog is used because the pick-axe question, when there
                // was one, holds index 0.
                dialogs->answerText(dialogs->shown.size() - 1, NativeTextInputWindow::SUBMIT_ANSWER, {*c.typed});
            } else {
                auto window = openWindow<CreatePartyWindow>();
                ASSERT_TRUE(window);
                window->password()->setText(*c.typed);
                window->onConfirm();
            }
        }
        // One request in total over both roads: neither a repeat nor a create sent in place of a
        // join.
        EXPECT_EQ(requests->count("createParty") + requests->count("joinParty"), 1);
        EXPECT_EQ(requests->count(c.sent), 1) << requests->calls.back();
        EXPECT_EQ(bool(openWindow<LoadingWindow>()), c.loading);
        if (c.road == Road::Create) {
            EXPECT_EQ(store().lobbyData()->textOr("combatID"), "0000000321");
            EXPECT_EQ(store().lobbyData()->textOr("partyLeaderID"), OWN_ID);
        } else {
            // Pointer equality is meant here; a copied row would not pass.
            EXPECT_EQ(store().lobbyData(), row) << "a join keeps the tapped row itself";
        }
        // The blank password is skipped since an empty string is found in any line.
        if (c.typed && !c.typed->empty()) {
            for (const auto& line : logged) EXPECT_EQ(line.find(*c.typed), std::string::npos) << line;
        }
    }
    // The collecting sink points at a local vector, so the earlier sink is put back before the
    // vector goes.
    qor::Log::setSink(std::move(previousSink));
}

TEST_F(HomeFightLinkTest, ACancelledPromptOrRefusedPickAxeSendsNothing) {
    struct Case {
        const char* name;
        bool native;
        const char* event;
        std::function<void(HomeFightLinkTest&)> cancel;
    };
    // The rows cover both kinds of prompt and both kinds of refusal. In the native create row a
    // text comes along with answer 0, which must still count as a cancel.
    const Case cases[] = {
        {"create window cancelled", false, MonsterListBoardRenderEvents::CREATE_PARTY,
         [](HomeFightLinkTest& t) { t.openWindow<CreatePartyWindow>()->onCancel(); }},
        {"native create prompt cancelled", true, MonsterListBoardRenderEvents::CREATE_PARTY,
         [](HomeFightLinkTest& t) { t.dialogs->answerText(0, 0, {"ab"}); }},
        {"pick axe refused before a public join", false, PartyListRendererEvents::JOIN_PUBLIC_PARTY,
         [](HomeFightLinkTest& t) { t.openWindow<ConfirmWindow>()->onClosePopUpHandler(); }},
        {"native pick-axe question dismissed", true, PartyListRendererEvents::JOIN_PRIVATE_PARTY,
         [](HomeFightLinkTest& t) { t.dialogs->answerAlert(0, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leaveHome();
        WindowLayer::getInstance()->closeAllWindow();
        qor::NativeDialogs::setProvider(nullptr);
        if (c.native) useNativeDialogs();
        signIn();
        store().isUsingPickAxe = true;
        // The text of the event name is compared, not the pointer, and decides which payload type
        // is sent.
        if (std::string(c.event) == MonsterListBoardRenderEvents::CREATE_PARTY) {
            FieldMap party;
            party.set("_monsterCombatID", std::string("0000000321"));
            raiseOnStore(c.event, party);
        } else {
            raiseOnStore(c.event, partyRow("0000000777", "SG1000099"));
        }
        c.cancel(*this);
        EXPECT_EQ(requests->count("createParty") + requests->count("joinParty"), 0);
        // On the dismissed native question of a private join this also shows that no password
        // window follows the refusal.
        EXPECT_EQ(windowsOpen(), 0);
        EXPECT_TRUE(store().lobbyData()) << "only the lobby data changed";
    }
}

// ---- replies and the lobby ----

TEST_F(HomeFightLinkTest, CreateAndJoinRepliesShowOneLobbyOrTheirNotice) {
    signIn();
    struct Case {
        bool create;
        const char* code;
        bool lobby;
        const char* notice;
    };
    // A reply is judged by its code alone: "0" opens the lobby, "3" means different notices for a
    // create and a join, and an unlisted join code such as "9" closes the loading window without a
    // word.
    const Case cases[] = {
        {true, "0", true, ""},   {true, "3", false, "Create party failed"}, {true, " ", false, "Create party failed"},
        {false, "0", true, ""},  {false, "3", false, "This party is full."}, {false, "4", false, "Wrong password."},
        {false, "9", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.create ? "create " : "join ") + c.code);
        // The hub is shared by the rows, so a lobby opened by one must be gone before the next can
        // prove that its code opens none.
        home->removeScreen(HomeScreen::lobbyToPartyScreenInfo);
        ASSERT_FALSE(home->isOnLobby());
        // Opened by hand so that the row can see the reply close it.
        WindowLayer::getInstance()->openLoadingWindow();
        auto before = probe(HomeScreen::lobbyToPartyScreenInfo);
        if (c.create) store().setCreatePartyData(reply(c.code));
        else store().setJoinPartyData(reply(c.code));
        EXPECT_FALSE(openWindow<LoadingWindow>()) << "every reply closes the windows";
        EXPECT_EQ(lastAlert(), c.notice);
        EXPECT_EQ(bool(shown(HomeScreen::lobbyToPartyScreenInfo)), c.lobby);
        EXPECT_EQ(home->isOnLobby(), c.lobby);
        WindowLayer::getInstance()->closeAllWindow();
    }
    // A second "0" replaces the lobby: one lobby, a new one, in the small-screen layer at the origin.
    store().setJoinPartyData(reply("0"));
    // The reference outlasts the replacement, so the old lobby can be checked for having lost its
    // parent.
    auto first = shown(HomeScreen::lobbyToPartyScreenInfo);
    store().setCreatePartyData(reply("0"));
    auto second = shown(HomeScreen::lobbyToPartyScreenInfo);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(second->parent(), home->smallScreenLayer.get());
    EXPECT_EQ(second->x(), 0);
    EXPECT_EQ(second->y(), 0);
    int lobbies = 0;
    // Each child whose name reads "RoadProbe" adds one; the name is compared as text because one
    // side is a std::string.
    for (const auto& child : home->smallScreenLayer->children()) lobbies += child->kindName() == std::string("RoadProbe");
    EXPECT_EQ(lobbies, 1);
    EXPECT_TRUE(home->isOnLobby());
    EXPECT_EQ(home->currentChatSelected(), HomeScreen::ChatChannel::Party);
}

TEST_F(HomeFightLinkTest, TheLobbyFlagFollowsTheLobbyAndPicksTheChatChannelThePollAsksFor) {
    signIn();
    loop.advance(HomePolling::CHAT_DELAY_MS);
    EXPECT_EQ(requests->count("getPartyChat:"), 0);
    joinLobby();
    EXPECT_EQ(home->currentChatSelected(), HomeScreen::ChatChannel::Party);
    // World requests made before the lobby opened are in this number, so an unchanged count one
    // delay later means that the poll has switched channel.
    const int world = requests->count("getWorldChat:");
    loop.advance(HomePolling::CHAT_DELAY_MS);
    EXPECT_EQ(requests->count("getPartyChat:"), 1) << "the party channel is the one polled in a lobby";
    EXPECT_EQ(requests->count("getWorldChat:"), world);
    // Whoever takes the lobby off (here the lobby itself, as on "D" or an accepted abandon).
    probe(HomeScreen::lobbyToPartyScreenInfo)->leave();
    // No time passes between the removal and these checks, so the hub must notice the removal
    // directly.
    EXPECT_FALSE(home->isOnLobby());
    EXPECT_EQ(home->currentChatSelected(), HomeScreen::ChatChannel::World);
    loop.advance(HomePolling::CHAT_DELAY_MS);
    EXPECT_EQ(requests->count("getWorldChat:"), world + 1);
    EXPECT_EQ(requests->count("getPartyChat:"), 1);
}

// ---- roads into a fight ----

TEST_F(HomeFightLinkTest, EveryRoadSetsTheContextBeforeTheFightIsBuiltAndPutsItInItsLayer) {
    // The expected context is compared with what the fight probe saw while it was being built, not
    // with the store after the road has ended.
    struct Case {
        const char* name;
        std::function<void(HomeFightLinkTest&)> go;
        SeenContext seen;
        bool inBigScreenLayer;
        const D* gone;  // the screen the road takes off first, or null
    };
    const Case cases[] = {
        {"a member's start",
         [](HomeFightLinkTest& t) {
             t.joinLobby("0000000777", "SG1000099");
             ::store().getLobbyInfoData()->serverIp = "10.0.0.5:8080";
             t.probe(HomeScreen::lobbyToPartyScreenInfo)->raise(LobbyToPartyScreenEvents::START_PARTY);
         },
         {"http://10.0.0.5:8080", "0000000777", "SG1000099"}, false, &HomeScreen::lobbyToPartyScreenInfo},
        {"a resumed fight, status S",
         [](HomeFightLinkTest& t) {
             ::store().homeData()->combatStatus = "S";
             // A resumed fight takes all three values from the party information reply, so nothing
             // has to be in the store beforehand except the combat status.
             t.partyInfoReply("0", "fight.example:9100", "0000000888", "SG1000077");
         },
         {"http://fight.example:9100", "0000000888", "SG1000077"}, false, nullptr},
        {"a resumed fight, status G",
         [](HomeFightLinkTest& t) {
             ::store().homeData()->combatStatus = "G";
             // A bracketed IPv6 address counts as a host too: the colons inside the brackets are
             // not taken for the one before port 9101.
             t.partyInfoReply("0", "[::1]:9101", "0000000889", "SG1000042");
         },
         {"http://[::1]:9101", "0000000889", "SG1000042"}, false, nullptr},
        {"an engage reply",
         [](HomeFightLinkTest& t) {
             ::store().combatID = "0000004711";  // as the engage request leaves it
             ::store().partyLeaderId = "SG1000099";
             // The store names SG1000099 as leader before this reply, yet the fight must see the
             // player's own id, so this road has to overwrite the leader before building the
             // screen.
             t.engageReply("0", "127.0.0.1:9001");
         },
         {"http://127.0.0.1:9001", "0000004711", OWN_ID}, true, nullptr},
        {"a monster in the mines",
         [](HomeFightLinkTest& t) {
             // The mines must be opened first: that is what makes the hub watch for a monster, and
             // the mine screen is the one this road has to take off.
             t.openMines();
             t.monsterInTheMines("127.0.0.1:9002", "0000000555");
         },
         {"http://127.0.0.1:9002", "0000000555", OWN_ID}, false, &HomeScreen::mineScreenInfo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leaveHome();
        // Cleared after the previous hub has gone, so the count of one below belongs to this row.
        FightProbe::built.clear();
        signIn();
        c.go(*this);
        // This is an ASSERT because the next lines read element 0. A count above one would mean
        // that the road built the fight twice.
        ASSERT_EQ(FightProbe::built.size(), 1u);
        EXPECT_EQ(FightProbe::built[0].combatServerIp, c.seen.combatServerIp);
        EXPECT_EQ(FightProbe::built[0].combatID, c.seen.combatID);
        EXPECT_EQ(FightProbe::built[0].partyLeaderId, c.seen.partyLeaderId);
        auto fight = shown(HomeScreen::fightMonsterScreenInfo);
        ASSERT_TRUE(fight);
        EXPECT_EQ(fight->x(), 0);
        EXPECT_EQ(fight->y(), 0);
        if (c.inBigScreenLayer) {
            // Of these roads only the engage reply puts the fight in the big-screen layer; the
            // others add it as the last child of the home screen itself.
            EXPECT_EQ(fight->parent(), home->bigScreenLayer.get());
        } else {
            EXPECT_EQ(home->children().back(), fight) << "directly on the home screen, above every layer";
        }
        if (c.gone) EXPECT_FALSE(shown(*c.gone));
        EXPECT_FALSE(home->isOnLobby());
        // Checked twice: the flag says that polling stopped, and the 6000 ms below, worth six
        // requests with a running timer, show that nothing is sent.
        EXPECT_FALSE(home->polling().running());
        EXPECT_EQ(recoveryRequestsOver(6000), 0) << "no polling while the fight is open";
    }
}

TEST_F(HomeFightLinkTest, ACombatServerThatIsNotHostAndPortOpensNoFight) {
    // The hosts are a path with a query, an address that already has a scheme, a port above the
    // limit of 65535, text with a space, and nothing at all. Only a plain host and port may lead
    // to a fight.
    const char* const hosts[] = {"evil.example/steal?x=1", "http://10.0.0.5:80", "10.0.0.5:99999", "two words", ""};
    struct Road {
        const char* name;
        std::function<void(HomeFightLinkTest&, const std::string&)> go;
    };
    const Road roads[] = {
        {"member's start",
         [](HomeFightLinkTest& t, const std::string& host) {
             t.joinLobby();
             ::store().getLobbyInfoData()->serverIp = host;
             // The lobby is taken off even though the host is refused, so the player ends up on
             // the hub with a notice and no lobby.
             t.probe(HomeScreen::lobbyToPartyScreenInfo)->raise(LobbyToPartyScreenEvents::START_PARTY);
             EXPECT_FALSE(t.shown(HomeScreen::lobbyToPartyScreenInfo)) << "the started lobby goes all the same";
         }},
        {"resume",
         [](HomeFightLinkTest& t, const std::string& host) {
             ::store().homeData()->combatStatus = "G";
             t.partyInfoReply("0", host, "0000000888", "SG1000077");
         }},
        {"engage", [](HomeFightLinkTest& t, const std::string& host) { t.engageReply("0", host); }},
        {"mines",
         [](HomeFightLinkTest& t, const std::string& host) {
             // Without opening the mines the event would be ignored, and the row would never reach
             // the host check.
             t.openMines();
             // The store's setter puts the scheme in front of whatever it is given.
             t.monsterInTheMines(host, "0000000555");
         }},
    };
    for (const Road& road : roads) {
        for (const char* host : hosts) {
            // The dig reply checks its own server before storing it with the scheme in front.
            if (std::string(road.name) == "mines" && std::string(host).rfind("http://", 0) == 0) continue;
            SCOPED_TRACE(std::string(road.name) + " with \"" + host + "\"");
            leaveHome();
            WindowLayer::getInstance()->closeAllWindow();
            FightProbe::built.clear();
            signIn();
            // Cleared after signing in, so that the refusal counted below was logged by the road
            // and not on the way to it.
            logLines.clear();
            // A known context is stored first, so that a road which writes the refused host before
            // checking it is caught.
            store().setCombatServerIp("127.0.0.1:7000");
            store().combatID = "0000000001";
            // The value is read back instead of being written out, because the setter stores it
            // with the scheme in front.
            const std::string before = store().combatServerIp();
            road.go(*this, host);
            EXPECT_TRUE(FightProbe::built.empty());
            EXPECT_FALSE(shown(HomeScreen::fightMonsterScreenInfo));
            EXPECT_EQ(lastAlert(), HomeFightLink::NO_COMBAT_SERVER);
            EXPECT_GE(logCount("refused"), 1);
            // On the mines road the test itself writes the host to the store before the event, so
            // the earlier value is already gone.
            if (std::string(road.name) != "mines") {
                EXPECT_EQ(store().combatServerIp(), before) << "the context is left as it was";
            }
            EXPECT_TRUE(home->polling().running()) << "no fight: the hub keeps polling";
        }
    }
}

TEST_F(HomeFightLinkTest, EngageCodesWithoutAFightCloseTheLoadingWindowWithANotice) {
    struct Case {
        const char* code;
        const char* notice;
    };
    // "1" and "2" have fixed notices of their own; any other code here, an empty one included,
    // falls to the text for a fight that did not start.
    const Case cases[] = {
        {"1", HomeFightLink::ENGAGE_FAILED},
        {"2", HomeFightLink::NOT_PARTY_LEADER},
        {"7", "No fight this time."},
        {"", "No fight this time."},  // no reply at all
    };
    signIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("code \"") + c.code + "\"");
        // The notice of the row before is closed first, so that lastAlert cannot pick it up in
        // place of this row's.
        WindowLayer::getInstance()->closeAllWindow();
        WindowLayer::getInstance()->openLoadingWindow();
        // The host is a valid one, so it is the code alone that keeps the fight from opening.
        engageReply(c.code, "127.0.0.1:9001");
        EXPECT_FALSE(openWindow<LoadingWindow>());
        EXPECT_EQ(lastAlert(), c.notice);
        EXPECT_TRUE(FightProbe::built.empty());
    }
    // "L": the record logs the player out; the hand-off adds nothing of its own.
    int logouts = 0;
    // The handle is declared after the counter its callback refers to, and locals are destroyed in
    // reverse order, so the counter outlives it.
    auto sub = store().subscribe(HomeScreen::ON_LOGOUT, [&](qor::Event&) { ++logouts; });
    WindowLayer::getInstance()->closeAllWindow();
    WindowLayer::getInstance()->openLoadingWindow();
    engageReply("L", "127.0.0.1:9001");
    EXPECT_EQ(logouts, 1);
    // With no alert from the hand-off, the single logout event is the whole outcome of this code.
    EXPECT_EQ(lastAlert(), "");
    EXPECT_FALSE(home->polling().running()) << "the forced logout stops the polling";
}

TEST_F(HomeFightLinkTest, PartyInformationCodesAndStatuses) {
    showHome();
    setHome(tenItems(), "W", "M", "A", "N", "P");
    // The home data just set ends in "P", which makes the hub resume and ask once for the party
    // information; the replies below are then played in by hand.
    ASSERT_TRUE(home->isContinueCombat());
    EXPECT_EQ(requests->count("getPartyInformationData"), 1);

    WindowLayer::getInstance()->openLoadingWindow();
    // A code other than "0" is answered with a notice whatever the rest of the reply says.
    partyInfoReply("5", "127.0.0.1:9001", "0000000888", "SG1000077");
    EXPECT_FALSE(openWindow<LoadingWindow>());
    EXPECT_EQ(lastAlert(), HomeFightLink::PARTY_INFO_FAILED);
    WindowLayer::getInstance()->closeAllWindow();

    // With code "0" the combat status decides what opens: "S" and "G" lead to the fight, "P" to
    // the lobby, and "N" to nothing, without a notice.
    store().homeData()->combatStatus = "N";
    partyInfoReply("0", "127.0.0.1:9001", "0000000888", "SG1000077");
    EXPECT_EQ(windowsOpen(), 0);
    EXPECT_FALSE(shown(HomeScreen::lobbyToPartyScreenInfo));
    EXPECT_TRUE(FightProbe::built.empty());

    // "P": the lobby of the reply's party, with the ids the lobby polls with.
    store().setLobbyData(nullptr);
    store().homeData()->combatStatus = "P";
    // The lobby data was emptied just before, so the ids checked below can only have come from
    // this reply.
    partyInfoReply("0", "127.0.0.1:9001", "0000000888", "SG1000077");
    EXPECT_TRUE(shown(HomeScreen::lobbyToPartyScreenInfo));
    EXPECT_TRUE(home->isOnLobby());
    EXPECT_EQ(store().lobbyData()->textOr("combatID"), "0000000888");
    EXPECT_EQ(store().lobbyData()->textOr("partyLeaderID"), "SG1000077");

    int logouts = 0;
    auto sub = store().subscribe(HomeScreen::ON_LOGOUT, [&](qor::Event&) { ++logouts; });
    // This code forces a logout even with the other fields empty, so they must not be needed to
    // handle it.
    partyInfoReply("H", "", "", "");
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(lastAlert(), "") << "the forced logout has its own notice";
}

// ---- lobby endings and the resume flag ----

TEST_F(HomeFightLinkTest, LobbiesGoOnTheLeadersStartAndAResumedOneEndingWithoutAFightStopsResuming) {
    // The creator's lobby also goes when the creator's fight starts.
    signIn();
    store().setCreatePartyData(reply("0"));
    auto lobby = shown(HomeScreen::lobbyToPartyScreenInfo);
    ASSERT_TRUE(lobby);
    // The engage reply brings no combat id, so the one that the request would have left is stored
    // by hand.
    store().combatID = "0000000321";
    engageReply("0", "127.0.0.1:9001");
    auto fight = shown(HomeScreen::fightMonsterScreenInfo);
    ASSERT_TRUE(fight);
    // The fight is already open at this point, so the leader's start has only the lobby left to
    // take off; the checks below make sure that the fight is neither closed nor built again.
    lobby->raise(LobbyToPartyScreenEvents::START_PARTY_LEADER);
    EXPECT_FALSE(lobby->parent());
    EXPECT_FALSE(home->isOnLobby());
    EXPECT_EQ(home->currentChatSelected(), HomeScreen::ChatChannel::World);
    EXPECT_TRUE(fight->parent()) << "the leader's fight stays";
    EXPECT_EQ(FightProbe::built.size(), 1u);

    struct Case {
        const char* name;
        bool fightFirst;  // the leader's engage opened the fight before the lobby went
        bool stillResuming;
    };
    for (const Case& c : {Case{"abandoned", false, false}, Case{"the leader's fight started", true, true}}) {
        SCOPED_TRACE(c.name);
        leaveHome();
        // This part shows the hub without signIn, so the recorder is renewed here to start
        // counting from zero for the row.
        requests = std::make_shared<RecordingHomeRequests>();
        showHome();
        setHome(tenItems(), "W", "M", "A", "N", "P");
        partyInfoReply("0", "127.0.0.1:9001", "0000000888", OWN_ID);
        auto resumed = shown(HomeScreen::lobbyToPartyScreenInfo);
        ASSERT_TRUE(resumed);
        ASSERT_TRUE(home->isContinueCombat());
        // Requests made while the hub was coming up are in this number; the check below looks at
        // what the end of the lobby adds.
        const int homeRequests = requests->count("getHomeInfo");
        if (c.fightFirst) {
            // The fight has to open before the lobby goes. Taken the other way round, the hub
            // would see a resumed lobby end without a fight and stop resuming, as in the first
            // row.
            engageReply("0", "127.0.0.1:9001");
            resumed->raise(LobbyToPartyScreenEvents::START_PARTY_LEADER);
        } else {
            resumed->leave();
        }
        EXPECT_FALSE(resumed->parent());
        EXPECT_FALSE(home->isOnLobby());
        EXPECT_EQ(home->isContinueCombat(), c.stillResuming);
        // No longer resuming: the hub asks for its home data again, so the figure is drawn.
        EXPECT_EQ(requests->count("getHomeInfo") - homeRequests, c.stillResuming ? 0 : 1);
        if (c.fightFirst) {
            // Resuming then lasts exactly as long as the fight, so the flag falls when the fight
            // screen leaves.
            shown(HomeScreen::fightMonsterScreenInfo)->leave();
            EXPECT_FALSE(home->isContinueCombat()) << "until the fight screen leaves";
        }
    }
}

// ---- after the fight ----

TEST_F(HomeFightLinkTest, PollingStopsAtAFightAndRestartsOnceWhenItIsOver) {
    signIn();
    // Sets the scale for the rest of the test: 3000 ms with one set of timers give three requests.
    EXPECT_EQ(recoveryRequestsOver(3000), 3);

    // A fight with a summary: polling comes back when the status screen closes, and only then.
    engageReply("0", "127.0.0.1:9001");
    auto fight = shown(HomeScreen::fightMonsterScreenInfo);
    ASSERT_TRUE(fight);
    // Handing the store its own summary record is enough, because it is the setter that makes the
    // hub open the summary screen.
    store().setFightMonsterSummaryData(store().fightMonsterSummaryData());
    auto summary = shown(HomeScreen::summaryScreenInfo);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->parent(), home->bigScreenLayer.get());
    // The summary is already up when the fight leaves, and that is what holds the polling back; in
    // the second part the fight leaves without one and polling restarts at once.
    fight->leave();
    EXPECT_FALSE(home->polling().running()) << "a summary follows: not yet";
    EXPECT_EQ(recoveryRequestsOver(3000), 0);
    // The status screen is asked for while the summary is still there, and the summary then takes
    // itself off; the status screen must not go with it.
    summary->raise(SummaryScreenEvents::OPEN_COMBAT_STATUS_SCREEN);
    summary->leave();
    auto status = shown(HomeScreen::combatStatusScreenInfo);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->parent(), home->bigScreenLayer.get());
    // The market opens beneath the status screen, which stays.
    status->raise(CombatStatusScreenEvents::MARKET_CLICK);
    EXPECT_TRUE(shown(HomeScreen::marketScreenInfo));
    EXPECT_TRUE(status->parent());
    // Opening the market does not end the fight's aftermath; only the closing of the status screen
    // does.
    EXPECT_FALSE(home->polling().running());
    // Taken right before the status screen closes, so that the one request expected next is the
    // one caused by the closing.
    const int homeData = requests->count("getHomeInfo");
    status->leave();
    EXPECT_EQ(requests->count("getHomeInfo"), homeData + 1);
    EXPECT_TRUE(home->polling().running());
    EXPECT_TRUE(home->characterLayer->visible());
    EXPECT_TRUE(home->chatTabLayer->visible());
    // A restart on top of timers that are still running would show as six requests.
    EXPECT_EQ(recoveryRequestsOver(3000), 3) << "one timer set";

    // A successful run: the fight leaves with no summary, and polling comes back at once. The
    // summary that a run during the summary delay still hands over adds no second set.
    engageReply("0", "127.0.0.1:9001");
    fight = shown(HomeScreen::fightMonsterScreenInfo);
    ASSERT_TRUE(fight);
    ASSERT_FALSE(home->polling().running());
    fight->leave();
    EXPECT_TRUE(home->polling().running());
    EXPECT_FALSE(home->isContinueCombat());
    // Polling is already running when this late summary arrives, so closing its status screen must
    // not start the timers a second time.
    store().setFightMonsterSummaryData(store().fightMonsterSummaryData());
    shown(HomeScreen::summaryScreenInfo)->raise(SummaryScreenEvents::OPEN_COMBAT_STATUS_SCREEN);
    shown(HomeScreen::combatStatusScreenInfo)->leave();
    EXPECT_EQ(recoveryRequestsOver(3000), 3) << "still one timer set";
}

TEST_F(HomeFightLinkTest, AMonsterInTheMinesOpensAFightOnlyOncePerOpeningOfTheMines) {
    signIn();
    openMines();
    // Opening the mines arms a watch that a single monster uses up; the three different combat ids
    // below tell which of the events got through.
    EXPECT_TRUE(home->fightLink().watchingMinesFight());
    monsterInTheMines("127.0.0.1:9002", "0000000555");
    EXPECT_EQ(FightProbe::built.size(), 1u);
    EXPECT_FALSE(home->fightLink().watchingMinesFight());
    shown(HomeScreen::fightMonsterScreenInfo)->leave();
    // The watch ended with the first fight, so this event must pass unheeded even though that
    // fight screen has left.
    monsterInTheMines("127.0.0.1:9002", "0000000556");
    EXPECT_EQ(FightProbe::built.size(), 1u) << "the mines were not opened again";
    openMines();
    monsterInTheMines("127.0.0.1:9002", "0000000557");
    ASSERT_EQ(FightProbe::built.size(), 2u);
    // The second fight carries 557, so 556 was dropped and not kept for the next opening of the
    // mines.
    EXPECT_EQ(FightProbe::built[1].combatID, "0000000557");
}

// ---- leaving mid-road ----

TEST_F(HomeFightLinkTest, AHomeScreenThatLeftMidRoadIsReachedByNothing) {
    // The first callback runs while the hub is shown, the second after it has been released, so
    // the second must not touch home.
    struct Case {
        const char* name;
        std::function<void(HomeFightLinkTest&)> before;  // the road up to where the hub leaves
        std::function<void(HomeFightLinkTest&)> after;   // what still arrives
    };
    const Case cases[] = {
        {"password window open",
         [](HomeFightLinkTest& t) {
             FieldMap party;
             party.set("_monsterCombatID", std::string("0000000321"));
             t.raiseOnStore(MonsterListBoardRenderEvents::CREATE_PARTY, party);
         },
         [](HomeFightLinkTest& t) {
             // Leaving may have closed the window already, so it is confirmed only if it is still
             // there; the create reply comes in either case.
             if (auto w = t.openWindow<CreatePartyWindow>()) w->onConfirm();
             ::store().setCreatePartyData(reply("0"));
         }},
        {"native prompt open",
         [](HomeFightLinkTest& t) {
             t.useNativeDialogs();
             t.raiseOnStore(PartyListRendererEvents::JOIN_PRIVATE_PARTY, partyRow("0000000777", "SG1000099"));
         },
         [](HomeFightLinkTest& t) {
             // The dialog belongs to the provider and not to the hub, so an answer can still
             // arrive after the hub has gone and must lead to no join.
             t.dialogs->answerText(0, NativeTextInputWindow::SUBMIT_ANSWER, {"ab"});
             ::store().setJoinPartyData(reply("0"));
         }},
        {"lobby shown",
         [](HomeFightLinkTest& t) { t.joinLobby(); },
         [](HomeFightLinkTest& t) {
             ::store().getLobbyInfoData()->serverIp = "10.0.0.5:8080";
             // The lobby is reached through the reference saved before the hub left, since the
             // lookup by screen goes through the hub.
             t.lobbyLeft->raise(LobbyToPartyScreenEvents::START_PARTY);
             t.partyInfoReply("0", "127.0.0.1:9001", "0000000888", "SG1000077");
         }},
        {"fight open",
         [](HomeFightLinkTest& t) { t.engageReply("0", "127.0.0.1:9001"); },
         [](HomeFightLinkTest& t) {
             ::store().setFightMonsterSummaryData(::store().fightMonsterSummaryData());
             // The hub was watching for both an engage reply and a monster in the mines, so both
             // are sent with valid hosts that would open a fight on a live hub.
             t.engageReply("0", "127.0.0.1:9001");
             t.monsterInTheMines("127.0.0.1:9002", "0000000555");
         }},
        {"status screen open",
         [](HomeFightLinkTest& t) {
             ::store().setFightMonsterSummaryData(::store().fightMonsterSummaryData());
             t.shown(HomeScreen::summaryScreenInfo)->raise(SummaryScreenEvents::OPEN_COMBAT_STATUS_SCREEN);
         },
         [](HomeFightLinkTest& t) { t.engageReply("1", ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leaveHome();
        WindowLayer::getInstance()->closeAllWindow();
        qor::NativeDialogs::setProvider(nullptr);
        FightProbe::built.clear();
        signIn();
        // The mines are opened in all rows, so the watch for a monster is armed too, unless the
        // road itself uses it up.
        openMines();
        c.before(*this);
        // This has to come before the hub is released, because probe() asks the hub for the
        // screen. It is null in the rows without a lobby.
        lobbyLeft = probe(HomeScreen::lobbyToPartyScreenInfo);
        leaveHome();
        // Gone for good: whatever still arrives finds only ended subscriptions.
        home.reset();
        // The counts start after the hub has left, so requests or windows caused by the leaving
        // itself are not held against the late events.
        const size_t calls = requests->calls.size();
        const size_t fights = FightProbe::built.size();
        const int windows = windowsOpen();
        c.after(*this);
        // Six seconds are enough for six recovery requests, so a timer left running would be
        // noticed.
        loop.advance(6000);
        EXPECT_EQ(requests->calls.size(), calls) << "no request from a hub that left";
        EXPECT_EQ(FightProbe::built.size(), fights) << "no fight opened for it";
        // Fewer windows are fine, since confirming the password window may close it; only an
        // additional one is an error.
        EXPECT_LE(windowsOpen(), windows) << "no window opened for it";
        // Dropped so that the next row does not start with a lobby from this hub.
        lobbyLeft.reset();
    }
}

TEST_F(HomeFightLinkTest, WithoutAFightScreenInThisBuildARoadLogsOneLineAndTheHubGoesOn) {
    // Removed after SetUp has registered the probe, so no class at all stands under this name and
    // the hub cannot build a fight screen.
    ClassRegistry<BaseScreen>::instance().remove(HomeScreen::fightMonsterScreenInfo.className);
    signIn();
    logLines.clear();
    // The code and the host are both good, so the road runs up to the building of the screen and
    // stops there.
    engageReply("0", "127.0.0.1:9001");
    EXPECT_EQ(logCount(HomeScreen::fightMonsterScreenInfo.className), 1);
    openMines();
    monsterInTheMines("127.0.0.1:9002", "0000000555");
    // The lines are counted from one clearing, so the mines road adds exactly one to the one from
    // the engage reply.
    EXPECT_EQ(logCount(HomeScreen::fightMonsterScreenInfo.className), 2);
    EXPECT_FALSE(home->screenIn(HomeScreen::fightMonsterScreenInfo));
    // Polling must go on here: it stops for an open fight and would have no closing screen to
    // start it again.
    EXPECT_TRUE(home->polling().running());
    EXPECT_EQ(recoveryRequestsOver(2000), 2);
}
