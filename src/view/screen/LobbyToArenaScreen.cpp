/*
 * Shows an arena lobby by polling for its state and redrawing from each reply. A poll goes out at
 * construction and then on every timer tick, and the reply's status decides the next step: "J"
 * redraws the roster, "D" closes the lobby, and "K" stores the combat data and dispatches
 * START_ARENA. Ready, start and abandon requests are counted while in flight, so replies that the
 * screen did not ask for are ignored. Leaving the stage stops the timer and ends the
 * subscriptions, after which the screen stays inactive.
 */
#include "view/screen/LobbyToArenaScreen.h"

#include <algorithm>
#include <cmath>

#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/arena/GetLobbyArenaInfoData.h"
#include "model/combat/CombatHost.h"
#include "model/combat/CombatStatusPayload.h"
#include "model/login/LoginData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Rectangle.h"
#include "scrollControl/ScrollControlVosk.h"
#include "view/ArtLibrary.h"
#include "view/arenaCharacterInfo/ArenaCharacterInfo.h"
#include "view/screen/ArenaRequests.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

std::string trimmed(const FieldMap& row, const char* name) { return QORLogic::removeWhiteSpace(row.textOr(name)); }

// Turns server text into a count from 0 to 1e15, dropping fractions: "12.7" gives 12 and "-5"
// gives 0. Non-finite values give 0, and the clamp comes before the cast because converting a
// double outside the int64_t range is undefined.
int64_t wholeNumber(const std::string& text) {
    const double value = CombatStatusPayload::number(QORLogic::removeWhiteSpace(text));
    return std::isfinite(value) ? int64_t(std::clamp(value, 0.0, 1e15)) : 0;
}

// A missing reply gives an empty code, which is not "0" and so lands in the callers' failure
// branches.
std::string respondOf(const FieldMapPtr& reply) {
    return reply ? QORLogic::removeWhiteSpace(reply->textOr("respond")) : std::string();
}

}  // namespace

LobbyToArenaScreen::LobbyToArenaScreen(std::shared_ptr<ArenaRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<ArenaRequests>()) {
    setName("lobbyToArenaScreen");
    addContent(ART_CLASS);
    abadonButton_ = ArtLibrary::part<qor::DisplayObject>(content, "abadonButton", ART_CLASS);
    uncheckButton_ = ArtLibrary::part<qor::DisplayObject>(content, "uncheckButton", ART_CLASS);
    readyButton_ = ArtLibrary::part<qor::DisplayObject>(content, "readyButton", ART_CLASS);
    startButton_ = ArtLibrary::part<qor::DisplayObject>(content, "startButton", ART_CLASS);
    // These stay hidden until a lobby reply tells whether the player leads the party and is ready.
    // The abandon button is left as the art has it.
    for (const auto& button : {uncheckButton_, readyButton_, startButton_}) setVisible(button, false);
    setText("dragonBallNumber", "x0");
    setText("crystalNumber", "x0");
    setText("goldNumber", "0");
    // Raw this: every subscription lives in a bag cleared when the screen leaves the stage.
    auto onClick = [this](const std::shared_ptr<qor::DisplayObject>& button, auto fn) {
        if (button) buttonSubs_ += button->addEventListener(qor::MouseEvent::CLICK, [fn](qor::Event&) { fn(); });
    };
    onClick(readyButton_, [this] { onReadyClick("Y"); });
    onClick(uncheckButton_, [this] { onReadyClick("N"); });
    onClick(startButton_, [this] { onStartClick(); });
    onClick(abadonButton_, [this] { onAbadonClick(); });
    buildRowHolder();
    // The store is subscribed to before the first poll, so even a reply that arrives during that
    // call lowers the in-flight count.
    storeSubs_ += mainData.subscribe(MainData::UPDATE_GET_LOBBY_ARENA_INFO_DATA, [this](qor::Event&) { onLobbyInfo(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_START_ARENA_DATA, [this](qor::Event&) { onStartReply(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_ABADON_ARENA_DATA, [this](qor::Event&) { onAbadonReply(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_READY_UNCHECK_ARENA_DATA, [this](qor::Event&) { onReadyReply(); });
    // The first request goes out now instead of after a full timer delay.
    poll();
    pollTimer_ = std::make_unique<qor::Timer>(POLL_DELAY_MS);
    pollSub_ = pollTimer_->subscribe(qor::Timer::TIMER, [this](qor::Event&) { poll(); });
    pollTimer_->start();
}

LobbyToArenaScreen::~LobbyToArenaScreen() = default;

void LobbyToArenaScreen::buildRowHolder() {
    auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "characterInfoContainer", ART_CLASS);
    // The holder is created even when the art has no area for it, because rebuildRows and
    // placeHolder use it without a check.
    holder_ = std::make_shared<qor::Sprite>();
    holder_->setName("characterInfoHolder");
    if (!area) return;
    // Measured while the holder is still outside the area, so the rows cannot add to the visible
    // height.
    visibleHeight_ = area->height();
    area->setScrollRect(qor::Rectangle{0, 0, area->width(), area->height()});
    area->addChild(holder_);
    auto track = ArtLibrary::part<qor::Sprite>(content, "scroll", ART_CLASS);
    auto thumb = ArtLibrary::part<qor::Sprite>(content, "scroll.scrollChild", ART_CLASS);
    // Scrolling needs both the track and the thumb; without them the rows are still shown, clipped
    // to the area.
    if (track && thumb) {
        scroll_ = std::make_unique<ScrollControlVosk>(holder_, visibleHeight_, thumb, track->height(), track,
                                                      thumb->y(), thumb->x());
    }
}

void LobbyToArenaScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    leave();
}

void LobbyToArenaScreen::stopPolling() {
    pollSub_.reset();
    if (pollTimer_) pollTimer_->stop();
    pollTimer_.reset();
}

// Puts the screen out of use for good: left_ is not set back, and it stops poll and onLobbyInfo
// early. Running it twice is harmless, which closeLobby relies on.
void LobbyToArenaScreen::leave() {
    left_ = true;
    stopPolling();
    pollsInFlight_ = 0;
    storeSubs_.clear();
    buttonSubs_.clear();
    rowSubs_.clear();
    scroll_.reset();
}

void LobbyToArenaScreen::closeLobby() {
    auto self = weak_from_this().lock();  // the removal may release the last outside reference
    stopPolling();
    removeFromParent();
    // Taking the screen off the stage may already have run this; the direct call covers a screen
    // that was not on the stage.
    leave();
}

std::shared_ptr<qor::TextField> LobbyToArenaScreen::text(const char* part) const {
    return ArtLibrary::part<qor::TextField>(content, part, ART_CLASS);
}

void LobbyToArenaScreen::setText(const char* part, const std::string& value) const {
    if (auto field = text(part)) field->setText(value);
}

void LobbyToArenaScreen::setVisible(const std::shared_ptr<qor::DisplayObject>& part, bool visible) const {
    if (part) part->setVisible(visible);
}

// Reads a text field back; a missing part, or one that is not a text field, gives an empty string.
std::string LobbyToArenaScreen::shown(const char* part) const {
    auto field = std::dynamic_pointer_cast<qor::TextField>(content ? content->findByPath(part) : nullptr);
    return field ? field->text() : std::string();
}

std::shared_ptr<qor::DisplayObject> LobbyToArenaScreen::artPart(const char* part) const {
    return content ? content->findByPath(part) : nullptr;
}

std::string LobbyToArenaScreen::memberCountText(size_t members) {
    return std::to_string(members) + "/" + std::to_string(MAX_PLAYERS);
}

std::string LobbyToArenaScreen::abadonTimeText(const std::string& seconds) {
    return "Abadon in " + QORLogic::convertTime(wholeNumber(seconds));
}

// Joins the two login ids, so "12" and "34" give "1234", the form compared with leaderId and the
// roster's realmId. Without a login it is empty, and callers test for that so that an empty id in
// a reply is not taken for the player.
std::string LobbyToArenaScreen::ownId() {
    const auto login = MainData::getInstance().loginData();
    return QORLogic::removeWhiteSpace(login->realmId.value_or("") + login->pCharId.value_or(""));
}

// ---- polling ----

void LobbyToArenaScreen::poll() {
    if (left_ || handedOver_) return;
    if (pollsInFlight_ >= MAX_POLLS_IN_FLIGHT) return;  // the server has not answered the last ones
    // Counted before sending, so that a reply arriving within the call finds its poll already in
    // the count. At the limit a tick sends nothing until a reply frees a place.
    ++pollsInFlight_;
    requests_->getLobbyArenaInfo();
}

void LobbyToArenaScreen::onLobbyInfo() {
    // Lowered before any early return; otherwise ignored replies would use up the limit and
    // polling would stall. The check keeps the count from going below zero when the update was not
    // caused by this screen.
    if (pollsInFlight_ > 0) --pollsInFlight_;
    if (left_ || handedOver_ || !stage()) return;
    auto self = weak_from_this().lock();  // the handlers below may take the screen off the display
    const auto info = mainData.getLobbyArenaInfoData();
    const std::string code = QORLogic::removeWhiteSpace(info->respond());
    if (code.empty()) {
        // No answer came back (a transport failure): what is shown stays, the next tick asks again.
        qor::logWarn("LobbyToArenaScreen: the lobby poll got no answer (server down or slow?); the next poll asks "
                     "again");
        return;
    }
    // A refused poll closes the lobby without a notice.
    if (code != "0") {
        closeLobby();
        return;
    }
    const std::string status = QORLogic::removeWhiteSpace(info->FFAArenaStatus);
    // A status other than the three handled here changes nothing, and polling goes on.
    if (status == "J") {
        showGathering();
    } else if (status == "D") {
        closeLobby();
    } else if (status == "K") {
        handOver();
    }
}

void LobbyToArenaScreen::showGathering() {
    const auto info = mainData.getLobbyArenaInfoData();
    // Gives the reference below something lasting to bind to when the reply has no roster, which
    // then shows as zero members.
    static const std::vector<FieldMap> none;
    const std::vector<FieldMap>& roster = info->numPlayer ? *info->numPlayer : none;
    setText("totalPlayer", memberCountText(roster.size()));
    setText("abadonTime", abadonTimeText(info->secondToCountDown.value_or("")));
    setText("dragonBallNumber", "x" + QORLogic::thousandSeperator(wholeNumber(info->wagerDB.value_or(""))));
    setText("crystalNumber", "x" + QORLogic::thousandSeperator(wholeNumber(info->wagerCrystal.value_or(""))));
    setText("goldNumber", QORLogic::thousandSeperator(wholeNumber(info->wagerGold.value_or(""))));
    const std::string me = ownId();
    // Worked out anew for each reply, so a change of leader moves the start and kick buttons with
    // the next poll.
    const bool leader = !me.empty() && QORLogic::removeWhiteSpace(info->leaderId) == me;
    setVisible(startButton_, leader);
    rebuildRows(roster, leader);
    placeHolder();
}

// Replaces all rows on each gathering reply instead of comparing them with the old ones. The kick
// subscriptions go first, as they belong to the rows being removed.
void LobbyToArenaScreen::rebuildRows(const std::vector<FieldMap>& roster, bool leader) {
    rowSubs_.clear();
    for (const auto& row : rows_) row->removeFromParent();
    rows_.clear();
    const std::string me = ownId();
    double y = 0;
    int index = 0;
    for (const FieldMap& member : roster) {
        auto row = std::make_shared<ArenaCharacterInfo>();
        // The id is kept as the server sent it, and onKick passes it on in that form; only the
        // comparison with the player's own id uses trimmed text.
        row->pId = member.textOr("realmId");
        const bool own = !me.empty() && trimmed(member, "realmId") == me;
        const bool ready = trimmed(member, "readyIndicator") == "Y";
        // The leader can remove others but gets no kick button on the own row.
        if (leader && !own && row->kickButton) {
            row->kickButton->setVisible(true);
            // A weak reference, because a listener holding its own row strongly could keep that
            // row alive.
            std::weak_ptr<ArenaCharacterInfo> weakRow = row;
            // Raw this: the subscription lives in rowSubs_, cleared with the rows or on leaving.
            rowSubs_ += row->addEventListener(ArenaCharacterInfo::KICK_BUTTON_CLICK, [this, weakRow](qor::Event&) {
                if (auto r = weakRow.lock()) onKick(r->pId);
            });
        }
        // The ready and uncheck buttons swap according to the roster, not the click, so they
        // change with the first poll that reports the new state. A roster without the player
        // leaves them as they were.
        if (own) {
            setVisible(readyButton_, !ready);
            setVisible(uncheckButton_, ready);
        }
        row->setCharacterName(member.textOr("pCharName"));
        row->setClassAndLevel(ArenaCharacterInfo::classAndLevelText(member.textOr("classAllowed"), member.textOr("level")));
        row->setMaxHp(CombatStatusPayload::number(trimmed(member, "hpDerived")));
        row->setHp(CombatStatusPayload::number(trimmed(member, "hpCurrent")));
        row->setMaxEnergy(CombatStatusPayload::number(trimmed(member, "energyDerived")));
        row->setEnergy(CombatStatusPayload::number(trimmed(member, "energyCurrent")));
        row->setIsReady(ready);
        row->setIndex(++index);
        row->setY(y);
        // Rows are stacked by their own heights: three rows of 40 land at 0, 40 and 80.
        y += row->height();
        holder_->addChild(row);
        rows_.push_back(row);
    }
}

// Keeps the scroll position across rebuilds unless it would leave a gap below the last row. With a
// visible height of 300, rows totalling 500 and the holder at -250, the rows would end at 250, so
// it moves to -200. At -100 they end at 400 and nothing changes. Rows that fit go back to 0.
void LobbyToArenaScreen::placeHolder() {
    double total = 0;
    for (const auto& row : rows_) total += row->height();
    if (total <= visibleHeight_) {
        holder_->setY(0);
    } else if (holder_->y() + total < visibleHeight_) {
        holder_->setY(visibleHeight_ - total);
    }
}

void LobbyToArenaScreen::handOver() {
    stopPolling();
    const auto info = mainData.getLobbyArenaInfoData();
    const auto host = CombatHost::checkWithPath(info->serverIp.value_or(""), "the arena lobby's serverIp");
    if (!host) {
        qor::logWarn("LobbyToArenaScreen: the arena has started, but its combat server cannot be used; the "
                     "lobby closes and no fight opens");
        // Other windows are closed first so that this does not take the notice with it; the notice
        // opens in the window layer, apart from the lobby being removed.
        WindowLayer::getInstance()->closeAllWindow();
        WindowLayer::getInstance()->openAlertWindow(NO_COMBAT_SERVER);
        closeLobby();
        return;
    }
    // Set only once the server address is accepted. From here on polls and late lobby replies are
    // ignored, so START_ARENA is dispatched once.
    handedOver_ = true;
    // The store is filled before the event goes out, so that its listeners find the leader, combat
    // id and server in place.
    mainData.partyLeaderId = info->leaderId;
    mainData.combatID = info->combatId;
    mainData.setCombatServerIp(*host);
    // A listener may remove the screen while the event is being dispatched.
    auto self = weak_from_this().lock();
    dispatchEvent(START_ARENA);
}

// ---- buttons ----

void LobbyToArenaScreen::onReadyClick(const char* flag) {
    // Counted per request, so two quick clicks expect two replies. The flag is "Y" for ready and
    // "N" for taking it back.
    ++readyInFlight_;
    WindowLayer::getInstance()->openLoadingWindow();
    requests_->readyUncheckArena(flag);
}

void LobbyToArenaScreen::onReadyReply() {
    // With nothing in flight the reply is not this screen's, and closing windows for it would
    // disturb whatever is open.
    if (readyInFlight_ == 0) return;
    --readyInFlight_;
    WindowLayer::getInstance()->closeAllWindow();
}

void LobbyToArenaScreen::onStartClick() {
    // A visible start button stands for being the leader in the latest roster, so the request is
    // limited to that case.
    if (!startButton_ || !startButton_->visible()) return;
    ++startInFlight_;
    WindowLayer::getInstance()->openLoadingWindow();
    requests_->startArena(mainData.getLobbyArenaInfoData()->combatId.value_or(""));
}

void LobbyToArenaScreen::onStartReply() {
    if (startInFlight_ == 0) return;
    --startInFlight_;
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    const std::string code = respondOf(mainData.startArenaData());
    // The lobby stays open and keeps polling; the move to the fight comes from onLobbyInfo when
    // the status turns to "K".
    if (code == "0") return;  // the next lobby reply reports the start
    if (code == "3") {
        windows->openAlertWindow(WindowText::get("alertWindow", "playerNotReady", "Not every player is ready."));
    } else if (code == "4") {
        windows->openAlertWindow(WindowText::get("alertWindow", "insufficientPlayer", "Not enough players."));
    } else {
        // Other codes are appended to the notice, so "7" ends it with 7, while a missing reply
        // adds nothing.
        windows->openAlertWindow(START_FAIL_NOTICE + code);
    }
}

// Opens no loading window and waits for no reply of its own; the row goes when a later poll
// returns a roster without that member.
void LobbyToArenaScreen::onKick(const std::string& pId) { requests_->kickFromArena(pId); }

void LobbyToArenaScreen::onAbadonClick() {
    ++abadonInFlight_;
    WindowLayer::getInstance()->openLoadingWindow();
    requests_->abadonArena();
}

void LobbyToArenaScreen::onAbadonReply() {
    if (abadonInFlight_ == 0) return;
    --abadonInFlight_;
    WindowLayer::getInstance()->closeAllWindow();
    const std::string code = respondOf(mainData.abadonArenaData());
    // On failure the lobby stays open and polling continues. The notice is opened after
    // closeAllWindow, which would otherwise close it together with the loading window.
    if (code != "0") {
        WindowLayer::getInstance()->openAlertWindow(ABADON_FAIL_NOTICE + code);
        return;
    }
    closeLobby();
}
