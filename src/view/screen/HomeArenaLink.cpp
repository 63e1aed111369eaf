/*
 * Chains the arena roads through listeners: the chooser's clicks open the create window or the
 * arena list, an accepted create or join ends in showLobby, and the lobby's start opens the fight.
 * onCreateArena only sends the stakes; the answer comes back through the model store to
 * onUpdateCreateArenaData. Each opened screen or window has its own subscription bag, cleared
 * before it is refilled, so a repeated visit does not run a handler twice. The named handlers test
 * released_ before they touch the home screen.
 */
#include "view/screen/HomeArenaLink.h"

#include <cmath>

#include "engine/utils/ClassRegistry.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Point.h"
#include "view/BaseScreen.h"
#include "view/board/BattlePageBoardEvents.h"
#include "view/screen/ArenaListScreenEvents.h"
#include "view/screen/ArenaRequests.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/LobbyToArenaScreenEvents.h"
#include "view/screen/SelectBattleOrArenaScreenEvents.h"
#include "view/window/CreateArenaWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

MainData& store() { return MainData::getInstance(); }

// A subscription to the object's own leaving of the display (not a child's).
template <typename Fn>
qor::Subscription onLeaving(qor::DisplayObject& object, Fn fn) {
    // The address is only compared with the event's target, never followed, so the listener has no
    // hold on the object's lifetime.
    const qor::DisplayObject* raw = &object;
    return object.addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [raw, fn](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        if (de && de->target() == raw) fn();
    });
}

// The alertWindow key of a create reply's code, or none for "0" and codes without a notice.
const char* createNoticeKey(const std::string& code) {
    static const char* const keys[] = {"notEnoughDragonBall", "notEnoughCrystal", "notEnoughGold",
                                       "tooLitteResource",    "wrongPartyClass",  "playerInGuildWar",
                                       "notEnoughLevel"};
    // Accepts one character from 1 to 7, matching the seven keys: "3" gives index 2,
    // notEnoughGold, while "", "0", "8" and "12" give null. A new key needs the upper bound raised
    // with it.
    if (code.size() != 1 || code[0] < '1' || code[0] > '7') return nullptr;
    return keys[code[0] - '1'];
}

// NaN, infinity, zero and negative stakes become 0, and a fraction is cut off, so 12.9 is sent as
// 12. The finite test must come before the cast, because converting NaN or infinity to an integer
// is undefined.
int64_t wager(double value) { return std::isfinite(value) && value > 0 ? int64_t(value) : 0; }

}  // namespace

HomeArenaLink::HomeArenaLink(HomeScreen& home, std::shared_ptr<ArenaRequests> requests)
    : home_(home), requests_(requests ? std::move(requests) : std::make_shared<ArenaRequests>()) {}

HomeArenaLink::~HomeArenaLink() { release(); }

void HomeArenaLink::setRequests(std::shared_ptr<ArenaRequests> requests) {
    requests_ = requests ? std::move(requests) : std::make_shared<ArenaRequests>();
}

void HomeArenaLink::subscribe() {
    // Raw this: the subscription lives in storeSubs_, ended by release().
    storeSubs_ += store().subscribe(MainData::UPDATE_CREATE_ARENA_DATA, [this](qor::Event&) { onUpdateCreateArenaData(); });
}

void HomeArenaLink::release() {
    // Nothing sets this back to false, so a released link cannot be put to use again by another
    // subscribe().
    released_ = true;
    storeSubs_.clear();
    chooserSubs_.clear();
    windowSubs_.clear();
    listSubs_.clear();
    lobbySubs_.clear();
    battleSubs_.clear();
    fightSubs_.clear();
}

void HomeArenaLink::alert(const std::string& message) {
    if (!message.empty()) WindowLayer::getInstance()->openAlertWindow(message);
}

// ---- the lobby ----

bool HomeArenaLink::resumeArena() { return showLobby(); }

bool HomeArenaLink::showLobby() {
    if (released_) return false;
    const auto& descriptor = HomeScreen::lobbyToArenaScreenInfo;
    if (!ClassRegistry<BaseScreen>::instance().contains(descriptor.className)) {
        qor::logWarn("HomeScreen: the arena lobby cannot open: this build has no \"", descriptor.className,
                     "\"; staying home");
        return false;
    }
    auto lobby = home_.addScreen(descriptor);
    if (!lobby) return false;
    // One start subscription whatever the number of resumes that reach the same lobby.
    lobbySubs_.clear();
    lobbySubs_ += lobby->addEventListener(LobbyToArenaScreenEvents::START_ARENA, [this](qor::Event&) { onStartArena(); });
    lobbySubs_ += onLeaving(*lobby, [this, raw = lobby.get()] { onLobbyRemovedFromStage(raw); });
    return true;
}

void HomeArenaLink::onLobbyRemovedFromStage(const BaseScreen* lobby) {
    lobbySubs_.clear();
    if (released_) return;
    // A lobby that closed itself has stopped polling: its slot must not hand it out again.
    if (home_.screenIn(HomeScreen::lobbyToArenaScreenInfo).get() == lobby) {
        // Reached only while the slot still holds the lobby that left. If another lobby has taken
        // the slot by then, the old one's leaving must not remove it.
        home_.removeScreen(HomeScreen::lobbyToArenaScreenInfo);
    }
}

void HomeArenaLink::onStartArena() {
    if (released_) return;
    home_.removeAllScreen();
    const auto& descriptor = HomeScreen::combatArenaScreenInfo;
    if (!ClassRegistry<BaseScreen>::instance().contains(descriptor.className)) {
        qor::logWarn("HomeScreen: the arena fight cannot open: this build has no \"", descriptor.className,
                     "\"; the hub stays as it is");
        return;
    }
    // Dropped before the old fight is removed, so that removal is not heard as a fight ending and
    // does not set isContinueCombat to false.
    fightSubs_.clear();
    home_.removeScreen(descriptor);
    // shared_from_this needs the home screen to be owned by a shared_ptr at this moment, so this
    // must not run during its construction or destruction.
    auto target = std::static_pointer_cast<qor::DisplayObjectContainer>(home_.shared_from_this());
    auto fight = home_.addScreen(descriptor, qor::Point{0, 0}, target);
    if (!fight) return;
    fightSubs_ += onLeaving(*fight, [this] { onArenaFightRemovedFromStage(); });
}

void HomeArenaLink::onArenaFightRemovedFromStage() {
    fightSubs_.clear();
    if (released_) return;
    home_.setIsContinueCombat(false);
}

// ---- chooser, create and list ----

void HomeArenaLink::watchChooser(BaseScreen& chooser) {
    chooserSubs_.clear();
    // Raw this: the subscriptions live in chooserSubs_, ended by release().
    chooserSubs_ += chooser.addEventListener(SelectBattleOrArenaScreenEvents::CLICK_BATTLE_BUTTON,
                                             [this](qor::Event&) { onShowBattelScreen(); });
    chooserSubs_ += chooser.addEventListener(SelectBattleOrArenaScreenEvents::CLICK_CREATE_ARENA_BUTTON,
                                             [this](qor::Event&) { onShowCreateArenaWindow(); });
    chooserSubs_ += chooser.addEventListener(SelectBattleOrArenaScreenEvents::CLICK_JOIN_ARENA_BUTTON,
                                             [this](qor::Event&) { onJoinArenaLobby(); });
}

void HomeArenaLink::onShowBattelScreen() {
    if (released_) return;
    home_.removeAllScreen();
    battleSubs_.clear();
    auto battle = home_.addScreen(HomeScreen::battleScreenInfo);
    if (!battle) return;
    battleSubs_ += battle->addEventListener(BattlePageBoardEvents::BACK_TO_SELECT_BATTLE_OR_ARENA_SCREEN,
                                            [this](qor::Event&) { home_.removeAllScreen(); });
    battleSubs_ += battle->addEventListener(BattlePageBoardEvents::OPEN_MARKET_SCREEN, [this](qor::Event&) {
        home_.removeAllScreen();
        home_.addScreen(HomeScreen::marketScreenInfo);
    });
    battleSubs_ += onLeaving(*battle, [this] { battleSubs_.clear(); });
}

void HomeArenaLink::onShowCreateArenaWindow() {
    if (released_) return;
    windowSubs_.clear();
    // Each opening gets a fresh window, after the previous one's listener is dropped. The member
    // stays set once the window has closed, so a non-null pointer does not mean that it is
    // showing.
    createArenaWindow_ = std::make_shared<CreateArenaWindow>();
    windowSubs_ += createArenaWindow_->addEventListener(CreateArenaWindow::CREATE_ARENA_CLICK,
                                                        [this](qor::Event&) { onCreateArena(); });
    WindowLayer::getInstance()->openWindow(createArenaWindow_);
}

void HomeArenaLink::onCreateArena() {
    if (released_ || !createArenaWindow_) return;
    const auto& window = *createArenaWindow_;
    // "A" stands for all classes; otherwise the arena is limited to the player's own class letter
    // from the home data.
    const std::string letter =
        window.isChoosedAllClass ? std::string("A") : QORLogic::removeWhiteSpace(store().homeData()->className);
    // Opened before the request goes out, because the reply handler closes all windows; opened
    // after an immediate reply, it would stay up.
    WindowLayer::getInstance()->openLoadingWindow();
    requests_->createArena(wager(window.dragonBallNumber), wager(window.crystalNumber), wager(window.goldNumber),
                           letter);
}

void HomeArenaLink::onUpdateCreateArenaData() {
    if (released_) return;
    // Closing comes first, since it would also take away the notice opened below. A null reply
    // gives an empty code, which opens neither the lobby nor a notice; "0" opens the lobby and "2"
    // alerts notEnoughCrystal.
    WindowLayer::getInstance()->closeAllWindow();
    const auto reply = store().createArenaData();
    const std::string code = reply ? QORLogic::removeWhiteSpace(reply->textOr("respond")) : std::string();
    if (code == "0") {
        home_.removeAllScreen();
        showLobby();
        return;
    }
    if (const char* key = createNoticeKey(code)) alert(WindowText::get("alertWindow", key, key));
}

void HomeArenaLink::onJoinArenaLobby() {
    if (released_) return;
    home_.removeAllScreen();
    listSubs_.clear();
    auto list = home_.addScreen(HomeScreen::arenaListScreenInfo);
    if (!list) return;
    listSubs_ += list->addEventListener(ArenaListScreenEvents::JOIN_ARENA_SUCCESS,
                                        [this](qor::Event&) { onJoinArenaSuccess(); });
    listSubs_ += onLeaving(*list, [this] { listSubs_.clear(); });
}

void HomeArenaLink::onJoinArenaSuccess() {
    if (released_) return;
    WindowLayer::getInstance()->closeAllWindow();
    // Must come before showLobby, or it would take the new lobby away as well.
    home_.removeAllScreen();
    showLobby();
}
