#include "view/screen/HomeFightLink.h"

#include <memory>

#include "control/fightMonster/FightMonsterCommand.h"
#include "engine/utils/ClassRegistry.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/combat/CombatHost.h"
#include "model/combat/EngageMonsterData.h"
#include "model/combat/GetLobbyInfoData.h"
#include "model/combat/GetPartyInformationData.h"
#include "model/home/HomeData.h"
#include "model/login/LoginData.h"
#include "platform/core/Log.h"
#include "platform/dialog/NativeDialogs.h"
#include "platform/display/DisplayEvent.h"
#include "view/board/MonsterListBoardRenderEvents.h"
#include "view/board/PartyListRendererEvents.h"
#include "view/board/partyListBoard/PartyReplyNotice.h"
#include "view/screen/CombatStatusScreenEvents.h"
#include "view/screen/HomeNavigation.h"
#include "view/screen/HomeRequests.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/LobbyToPartyScreenEvents.h"
#include "view/screen/MinesScreenEvents.h"
#include "view/screen/SummaryScreenEvents.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/CreatePartyWindow.h"
#include "view/window/NativeTextInputWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

MainData& store() { return MainData::getInstance(); }

std::string trimmed(const Text& value) { return QORLogic::removeWhiteSpace(value.value_or("")); }

std::string respondOf(const FieldMapPtr& reply) {
    return reply ? QORLogic::removeWhiteSpace(reply->textOr("respond")) : std::string();
}

bool isLogoutCode(const std::string& code) { return code == "L" || code == "H"; }

// A subscription to the object's own leaving of the display (not a child's).
template <typename Fn>
qor::Subscription onLeaving(qor::DisplayObject& object, Fn fn) {
    const qor::DisplayObject* raw = &object;
    return object.addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [raw, fn](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        if (de && de->target() == raw) fn();
    });
}

}  // namespace

HomeFightLink::HomeFightLink(HomeScreen& home, HomeRequests& requests) : home_(home), requests_(requests) {}

HomeFightLink::~HomeFightLink() { release(); }

void HomeFightLink::subscribe() {
    auto& s = store();
    // Raw this: every subscription is a member and ends with this object or at release().
    storeSubs_ += s.subscribe(MainData::UPDATE_FIGHT_MONSTER_SUMMARY_DATA,
                              [this](qor::Event&) { onUpdateFightMonsterSummaryData(); });
    storeSubs_ += s.subscribe(EngageMonsterData::GET_DATA_COMPLETE, [this](qor::Event&) { onGetEngageMonsterData(); });
    storeSubs_ += s.subscribe(MainData::UPDATE_GET_PARTY_INFO_DATA, [this](qor::Event&) { onUpdateGetPartyInfoData(); });
    storeSubs_ += s.subscribe(MainData::UPDATE_JOIN_PARTY_DATA, [this](qor::Event&) { onUpdateJoinPartyData(); });
    storeSubs_ += s.subscribe(PartyListRendererEvents::JOIN_PUBLIC_PARTY,
                              [this](qor::Event& e) { onJoinPublicParty(e); });
    storeSubs_ += s.subscribe(PartyListRendererEvents::JOIN_PRIVATE_PARTY,
                              [this](qor::Event& e) { onJoinPrivateParty(e); });
    storeSubs_ += s.subscribe(MonsterListBoardRenderEvents::CREATE_PARTY, [this](qor::Event& e) { onCreateParty(e); });
    storeSubs_ += s.subscribe(MainData::UPDATE_CREATE_PARTY_DATA, [this](qor::Event&) { onUpdateCreatePartyData(); });
}

void HomeFightLink::onMinesOpened() {
    if (released_) return;
    // Raw this: the subscription is a member.
    minesFightSub_ = store().subscribe(MinesScreenEvents::HUNT_MONSTER_FROM_MINING,
                                       [this](qor::Event&) { onFightMonsterFromMining(); });
}

void HomeFightLink::release() {
    released_ = true;
    storeSubs_.clear();
    minesFightSub_.reset();
    promptSubs_.clear();
    lobbySubs_.clear();
    fightSubs_.clear();
    summarySubs_.clear();
    statusSubs_.clear();
}

void HomeFightLink::alert(const std::string& message) {
    if (!message.empty()) WindowLayer::getInstance()->openAlertWindow(message);
}

std::string HomeFightLink::ownId() {
    auto login = store().loginData();
    return login->realmId.value_or("") + login->pCharId.value_or("");
}

// ---- parties ----

void HomeFightLink::onCreateParty(qor::Event& event) {
    if (released_) return;
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    std::string combatId;
    if (data) {
        if (const auto* map = data->dataAs<FieldMap>()) combatId = map->textOr("_monsterCombatID");
        if (const auto* shared = data->dataAs<std::shared_ptr<FieldMap>>(); shared && *shared)
            combatId = (*shared)->textOr("_monsterCombatID");
    }
    // A copy: the earlier map may be a party row that a list still shows.
    auto lobby = store().lobbyData() ? std::make_shared<FieldMap>(*store().lobbyData()) : std::make_shared<FieldMap>();
    lobby->set("combatID", combatId);
    lobby->set("partyLeaderID", ownId());
    store().setLobbyData(lobby);
    askPassword(CREATE_PASSWORD_HINT, &HomeFightLink::onCreatePartyCmd);
}

void HomeFightLink::takeRow(qor::Event& event) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    if (!data) return;
    if (const auto* shared = data->dataAs<std::shared_ptr<FieldMap>>(); shared && *shared) {
        store().setLobbyData(*shared);
    } else if (const auto* map = data->dataAs<FieldMap>()) {
        store().setLobbyData(std::make_shared<FieldMap>(*map));
    }
}

void HomeFightLink::onJoinPublicParty(qor::Event& event) {
    if (released_) return;
    takeRow(event);
    if (store().isUsingPickAxe) {
        askPickAxe(&HomeFightLink::onConfirmUsePickAxeToJoinPublicParty);
        return;
    }
    onConfirmUsePickAxeToJoinPublicParty();
}

void HomeFightLink::onConfirmUsePickAxeToJoinPublicParty() {
    if (released_) return;
    // A public party has no password: the field travels blank, and no loading window waits for it.
    requests_.joinParty(FightMonsterCommand::partyPassword(""));
}

void HomeFightLink::onJoinPrivateParty(qor::Event& event) {
    if (released_) return;
    takeRow(event);
    if (store().isUsingPickAxe) {
        askPickAxe(&HomeFightLink::onConfirmUsePickAxeToJoinPrivateParty);
        return;
    }
    onConfirmUsePickAxeToJoinPrivateParty();
}

void HomeFightLink::onConfirmUsePickAxeToJoinPrivateParty() {
    if (released_) return;
    askPassword(JOIN_PASSWORD_HINT, &HomeFightLink::onJoinPrivatePartyCmd);
}

void HomeFightLink::askPickAxe(void (HomeFightLink::*then)()) {
    auto confirm = std::make_shared<ConfirmWindow>();
    promptSubs_.clear();
    // Raw this: the subscription is a member.
    promptSubs_ += confirm->addEventListener(ConfirmWindow::CONFIRM, [this, then](qor::Event&) { (this->*then)(); });
    confirm->setNotice(WindowText::get("confirmWindow", PICK_AXE_KEY, PICK_AXE_QUESTION));
    WindowLayer::getInstance()->openWindow(confirm);
}

void HomeFightLink::askPassword(const char* hint, void (HomeFightLink::*then)(const std::string&)) {
    promptSubs_.clear();
    if (qor::NativeDialogs::available()) {
        auto prompt = NativeTextInputWindow::create(PASSWORD_TITLE, {{PASSWORD_FIELD, true, true, hint}});
        if (prompt) {
            // Raw this: the subscription is a member.
            promptSubs_ += prompt->addEventListener(NativeTextInputWindow::SUBMIT, [this, then](qor::Event&) {
                auto texts = store().textInputDialogData();
                (this->*then)(texts && !texts->empty() ? texts->front() : std::string());
            });
            WindowLayer::getInstance()->openWindow(prompt);
            return;
        }
    }
    auto window = std::make_shared<CreatePartyWindow>();
    std::weak_ptr<CreatePartyWindow> weak = window;
    promptSubs_ += window->addEventListener(ConfirmWindow::CONFIRM, [this, then, weak](qor::Event&) {
        auto self = weak.lock();
        (this->*then)(self ? self->passwordText() : std::string());
    });
    WindowLayer::getInstance()->openWindow(window);
}

void HomeFightLink::onCreatePartyCmd(const std::string& password) {
    if (released_) return;
    requests_.createParty(FightMonsterCommand::partyPassword(password));
    WindowLayer::getInstance()->openLoadingWindow();
}

void HomeFightLink::onJoinPrivatePartyCmd(const std::string& password) {
    if (released_) return;
    requests_.joinParty(FightMonsterCommand::partyPassword(password));
    WindowLayer::getInstance()->openLoadingWindow();
}

void HomeFightLink::onUpdateCreatePartyData() {
    if (released_) return;
    WindowLayer::getInstance()->closeAllWindow();
    const std::string code = respondOf(store().createPartyData());
    if (code == "0") {
        showLobby(false);
        return;
    }
    alert(PartyReplyNotice::createNotice(code));
}

void HomeFightLink::onUpdateJoinPartyData() {
    if (released_) return;
    WindowLayer::getInstance()->closeAllWindow();
    const std::string code = respondOf(store().joinPartyData());
    if (code == "0") {
        showLobby(false);
        return;
    }
    alert(PartyReplyNotice::joinNotice(code));
}

// ---- lobby ----

void HomeFightLink::showLobby(bool resumed) {
    // The earlier lobby leaves first, through its own leaving handler.
    home_.removeScreen(HomeScreen::lobbyToPartyScreenInfo);
    lobbySubs_.clear();
    auto lobby = home_.addScreen(HomeScreen::lobbyToPartyScreenInfo);
    if (!lobby) return;
    lobbyResumed_ = resumed;
    lobbyStarted_ = false;
    home_.setIsOnLobby(true);
    // Raw this: the subscriptions are members. The start events come from every lobby: the
    // creator's as well as a resumed leader's lobby goes when its fight starts.
    lobbySubs_ += lobby->addEventListener(LobbyToPartyScreenEvents::START_PARTY, [this](qor::Event&) { onStartParty(); });
    lobbySubs_ += lobby->addEventListener(LobbyToPartyScreenEvents::START_PARTY_LEADER,
                                          [this](qor::Event&) { onStartPartyLeader(); });
    lobbySubs_ += onLeaving(*lobby, [this] { onLobbyScreenRemovedFromStage(); });
}

void HomeFightLink::onStartParty() {
    if (released_) return;
    lobbyStarted_ = true;
    auto lobby = store().lobbyData();
    const Text combatId = lobby ? Text(lobby->textOr("combatID")) : Text(std::string());
    const Text leaderId = lobby ? Text(lobby->textOr("partyLeaderID")) : Text(std::string());
    const auto host = store().getLobbyInfoData()->combatHost();
    // The party has started: its lobby goes whether or not the fight can be joined.
    home_.removeScreen(HomeScreen::lobbyToPartyScreenInfo);
    if (!host) {
        refuseFight("party");
        return;
    }
    openFight("party", host, combatId, leaderId, Parent::Home);
}

void HomeFightLink::onStartPartyLeader() {
    if (released_) return;
    lobbyStarted_ = true;
    home_.removeScreen(HomeScreen::lobbyToPartyScreenInfo);
}

void HomeFightLink::onLobbyScreenRemovedFromStage() {
    if (released_) return;
    lobbySubs_.clear();
    home_.setIsOnLobby(false);
    if (lobbyResumed_ && !lobbyStarted_ && !fightOpen()) {
        // A resumed lobby that ended before its fight (abandoned, closed by the server): the hub
        // is no longer resuming anything, so the next home data draws the figure again.
        lobbyResumed_ = false;
        home_.setIsContinueCombat(false);
        requests_.getHomeInfo();
    }
}

// ---- fights ----

void HomeFightLink::onUpdateGetPartyInfoData() {
    if (released_) return;
    WindowLayer::getInstance()->closeAllWindow();
    auto info = store().getPartyInfoData();
    const std::string code = trimmed(info->respond());
    // "L" and "H": the record has started the forced logout.
    if (isLogoutCode(code)) return;
    if (code != "0") {
        alert(PARTY_INFO_FAILED);
        return;
    }
    const std::string status = trimmed(store().homeData()->combatStatus);
    if (status == "S" || status == "G") {
        const auto host = info->combatHost();
        if (!host) {
            refuseFight("resumed");
            return;
        }
        openFight("resumed", host, info->combatId, info->partyLeaderId, Parent::Home);
    } else if (status == "P") {
        auto lobby =
            store().lobbyData() ? std::make_shared<FieldMap>(*store().lobbyData()) : std::make_shared<FieldMap>();
        lobby->set("combatID", info->combatId.value_or(""));
        lobby->set("partyLeaderID", info->partyLeaderId.value_or(""));
        store().setLobbyData(lobby);
        showLobby(true);
    }
}

void HomeFightLink::onGetEngageMonsterData() {
    if (released_) return;
    auto engage = store().engageMonsterData();
    const std::string code = trimmed(engage->respond());
    if (code == "0") {
        const auto host = engage->combatHost();
        if (!host) {
            refuseFight("engaged");
            return;
        }
        // The combat id was stored when the engage request was sent. The fight screen closes the
        // loading window itself when it is built.
        openFight("engaged", host, std::nullopt, ownId(), Parent::BigScreenLayer);
        return;
    }
    if (isLogoutCode(code)) return;
    WindowLayer::getInstance()->closeAllWindow();
    if (code == "1") {
        alert(ENGAGE_FAILED);
    } else if (code == "2") {
        alert(NOT_PARTY_LEADER);
    } else {
        // No reply, or a code without a notice of its own: the player is not left waiting for the
        // loading window's time-out.
        qor::logWarn("HomeScreen: the engage reply came with the code \"", code,
                     "\"; no fight opens (check the game server's engage entry)");
        alert(WindowText::get("alertWindow", ENGAGE_NO_ANSWER_KEY, ENGAGE_NO_ANSWER));
    }
}

void HomeFightLink::onFightMonsterFromMining() {
    minesFightSub_.reset();
    if (released_) return;
    home_.removeScreen(HomeScreen::mineScreenInfo);
    // The dig reply has already stored the fight's server (checked there) and combat id.
    if (!CombatHost::address(store().combatServerIp(), "combatServerIp")) {
        refuseFight("mines");
        return;
    }
    openFight("mines", std::nullopt, std::nullopt, ownId(), Parent::Home);
}

bool HomeFightLink::openFight(const char* road, const std::optional<std::string>& host,
                              const std::optional<Text>& combatId, const Text& partyLeaderId, Parent parent) {
    const auto& descriptor = HomeScreen::fightMonsterScreenInfo;
    if (!ClassRegistry<BaseScreen>::instance().contains(descriptor.className)) {
        qor::logWarn("HomeScreen: the ", road, " fight cannot open: this build has no \"", descriptor.className,
                     "\"; the hub stays as it is");
        return false;
    }
    // The context first: the fight screen sends its first status request when it is built. (There
    // is no cross-domain policy file to fetch on the desktop.)
    auto& s = store();
    if (host) s.setCombatServerIp(*host);
    if (combatId) s.combatID = *combatId;
    s.partyLeaderId = partyLeaderId;
    // A fight screen replaced by a new one is not a fight that ended.
    fightSubs_.clear();
    home_.removeScreen(descriptor);
    std::shared_ptr<qor::DisplayObjectContainer> target;
    if (parent == Parent::Home) {
        target = std::static_pointer_cast<qor::DisplayObjectContainer>(home_.shared_from_this());
    } else {
        target = home_.bigScreenLayer;
    }
    auto fight = home_.addScreen(descriptor, qor::Point{0, 0}, target);
    if (!fight) return false;
    summarySinceFight_ = false;
    fightSubs_ += onLeaving(*fight, [this] { onFightMonsterScreenRemovedFromStage(); });
    home_.stopTimeGetRecovery();
    return true;
}

void HomeFightLink::refuseFight(const char* road) {
    qor::logWarn("HomeScreen: the ", road,
                 " fight is refused: its combat server is not a host[:port]; no fight screen opens");
    WindowLayer::getInstance()->closeAllWindow();
    alert(NO_COMBAT_SERVER);
}

bool HomeFightLink::fightOpen() const {
    auto fight = home_.screenIn(HomeScreen::fightMonsterScreenInfo);
    return fight && fight->parent();
}

void HomeFightLink::onFightMonsterScreenRemovedFromStage() {
    if (released_) return;
    fightSubs_.clear();
    home_.setIsContinueCombat(false);
    // A fight that ends with a summary restarts the polling when its status screen closes; one
    // that left without (a successful run) must not leave the hub without it.
    if (!summarySinceFight_) home_.startTimeGetRecovery();
}

// ---- after the fight ----

void HomeFightLink::onUpdateFightMonsterSummaryData() {
    if (released_) return;
    summarySubs_.clear();
    home_.removeScreen(HomeScreen::summaryScreenInfo);
    auto summary = home_.addScreen(HomeScreen::summaryScreenInfo, qor::Point{0, 0}, home_.bigScreenLayer);
    if (!summary) return;
    summarySinceFight_ = true;
    // Raw this: the subscription is a member.
    summarySubs_ += summary->addEventListener(SummaryScreenEvents::OPEN_COMBAT_STATUS_SCREEN,
                                              [this](qor::Event&) { onOpenCombatStatusScreen(); });
}

void HomeFightLink::onOpenCombatStatusScreen() {
    if (released_) return;
    summarySubs_.clear();
    // A status screen replaced by a new one is not a close: the polling restarts once, later.
    statusSubs_.clear();
    home_.removeScreen(HomeScreen::combatStatusScreenInfo);
    auto status = home_.addScreen(HomeScreen::combatStatusScreenInfo, qor::Point{0, 0}, home_.bigScreenLayer);
    if (!status) return;
    // Raw this: the subscriptions are members.
    statusSubs_ += status->addEventListener(CombatStatusScreenEvents::MARKET_CLICK,
                                            [this](qor::Event&) { home_.navigation().onMarketClick(); });
    statusSubs_ += onLeaving(*status, [this] { onCloseCombatStatusScreen(); });
}

void HomeFightLink::onCloseCombatStatusScreen() {
    if (released_) return;
    statusSubs_.clear();
    requests_.getHomeInfo();
    home_.startTimeGetRecovery();
    home_.showUnderLayer();
    home_.chatTabLayer->setVisible(true);
}
