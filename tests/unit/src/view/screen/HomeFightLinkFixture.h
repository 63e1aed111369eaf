// HomeFightLinkFixture: a signed-in home screen whose fight, lobby, summary, status, mines and
// market screens are probes (the fight probe records the combat context it finds when it is built),
// a sign-in record with the own id "SG1000042", the party art, the texts the hand-offs read, an
// optional recording native-dialog provider, and the steps of the roads: the replies of the create,
// join, engage and party-information requests and a monster met in the mines.
#pragma once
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

namespace fightlink {

inline MainData& store() { return MainData::getInstance(); }

inline constexpr const char* OWN_ID = "SG1000042";

// A feature screen of the test that raises its events on itself and can take itself off.
class RoadProbe : public BaseScreen {
public:
    void raise(const std::string& name) {
        auto self = shared_from_this();
        qor::DisplayEvent e(name);
        dispatchEvent(e);
    }
    void leave() {
        auto self = shared_from_this();
        removeFromParent();
    }
    const char* kindName() const override { return "RoadProbe"; }
};

// What a fight screen finds in the model store when it is built.
struct SeenContext {
    std::string combatServerIp, combatID, partyLeaderId;
};

class FightProbe : public RoadProbe {
public:
    static inline std::vector<SeenContext> built;
    FightProbe() {
        built.push_back({mainData.combatServerIp(), mainData.combatID.value_or(""), mainData.partyLeaderId.value_or("")});
    }
};

using D = HomeScreen::ScreenDescriptor;

// The probes stand in for the screens of these roads while a test runs; the real classes are put
// back afterwards.
struct ProbeClasses {
    std::vector<std::string> names;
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
    ~ProbeClasses() {
        for (const auto& n : names) ClassRegistry<BaseScreen>::instance().remove(n);
        HomeScreen::registerScreenClasses();
    }
};

inline FieldMapPtr reply(const std::string& code) {
    auto map = std::make_shared<FieldMap>();
    map->set("respond", code);
    return map;
}

}  // namespace fightlink

using namespace fightlink;

class HomeFightLinkTest : public HomeScreenFixture {
public:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        ShippedArt::use({"foundation.xml", "chat.xml", "lists.xml", "windows.xml", "home.xml", "hud.xml", "nav.xml", "inventory.xml",
                         "party.xml"});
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
        auto login = store().loginData();
        login->realmId = "SG1";
        login->pCharId = "000042";
        probes.emplace();
    }
    void TearDown() override {
        qor::NativeDialogs::setProvider(nullptr);
        HomeScreenFixture::TearDown();
        probes.reset();
    }

    // A signed-in hub whose gate has passed: both polling timers run.
    void signIn() {
        requests = std::make_shared<RecordingHomeRequests>();
        passGate();
        ASSERT_TRUE(home->polling().running());
    }
    void useNativeDialogs() {
        dialogs = std::make_shared<FakeDialogProvider>();
        qor::NativeDialogs::setProvider(dialogs);
    }

    template <typename W>
    std::shared_ptr<W> openWindow() const {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto found = std::dynamic_pointer_cast<W>(w)) return found;
        }
        return nullptr;
    }
    std::string lastAlert() const {
        const auto windows = WindowLayer::getInstance()->windows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(*it)) return alert->notice()->text();
        }
        return "";
    }
    std::shared_ptr<RoadProbe> probe(const D& d) const { return std::dynamic_pointer_cast<RoadProbe>(home->screenIn(d)); }
    std::shared_ptr<RoadProbe> shown(const D& d) const {
        auto p = probe(d);
        return p && p->parent() ? p : nullptr;
    }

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
        store().setLobbyData(partyRow(combatId, leaderId));
        store().setJoinPartyData(reply("0"));
        ASSERT_TRUE(shown(HomeScreen::lobbyToPartyScreenInfo));
    }
    void engageReply(const std::string& code, const std::string& host) {
        auto engage = store().engageMonsterData();
        engage->serverIP = host;
        engage->setRespond(code);
        store().raise(EngageMonsterData::GET_DATA_COMPLETE);
    }
    void partyInfoReply(const std::string& code, const std::string& host, const std::string& combatId,
                        const std::string& leaderId) {
        auto info = store().getPartyInfoData();
        info->serverIp = host;
        info->combatId = combatId;
        info->partyLeaderId = leaderId;
        info->setRespond(code);
        store().setGetPartyInfoData(info);
    }
    void openMines() {
        ObjectDataEvent e(CharacterTab::GAME_SCREEN_CHANGE, false, false, std::string(CharacterTab::MINE));
        home->characterTab().panel()->dispatchEvent(e);
        ASSERT_TRUE(shown(HomeScreen::mineScreenInfo));
    }
    void monsterInTheMines(const std::string& host, const std::string& combatId) {
        store().setCombatServerIp(host);
        store().combatID = combatId;
        store().raise(MinesScreenEvents::HUNT_MONSTER_FROM_MINING);
    }
    int recoveryRequestsOver(int64_t ms) {
        const int before = requests->count("getRecoveryInfo");
        loop.advance(ms);
        return requests->count("getRecoveryInfo") - before;
    }

    std::optional<ProbeClasses> probes;
    std::shared_ptr<FakeDialogProvider> dialogs;
    // The lobby of a home screen that has left, for what still arrives at it.
    std::shared_ptr<RoadProbe> lobbyLeft;
};
