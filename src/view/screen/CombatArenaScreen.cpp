/*
 * Runs one arena fight as a loop of server replies: sendStatus asks for the state, onStatus
 * applies the reply and asks again until the fight ends. Button presses pass through onPress to
 * their own requests, whose replies come back as store events. pending_ counts the open requests
 * of each kind, so a status, attack, item or run reply that answers nothing is dropped.
 * isOnCombat_ and left_ stop presses and polling. endFight starts the delay after which
 * onSummaryDelay stores the summary and takes the screen off, and leave() ends the subscriptions.
 */
#include "view/screen/CombatArenaScreen.h"

#include <algorithm>
#include <cmath>

#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/combat/CombatHost.h"
#include "model/combat/CombatStatusPayload.h"
#include "model/combat/GetCombatStatusData.h"
#include "model/home/HomeData.h"
#include "model/login/LoginData.h"
#include "platform/core/Log.h"
#include "platform/data/Xml.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/characterInfo/CharacterInfo.h"
#include "view/combatArena/ArenaFightLog.h"
#include "view/combatArena/ArenaFightRequests.h"
#include "view/combatArena/ArenaFighterCards.h"
#include "view/combatArena/ArenaPowerBar.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

std::string trim(const std::string& text) { return QORLogic::removeWhiteSpace(text); }

// The clamp keeps the cast defined, since a double beyond the int64_t range must not be converted;
// 1e15 is also small enough for a double to hold each whole number exactly. A fraction is cut
// towards zero: 2.7 gives 2.
int64_t wholeNumber(const std::string& text) {
    const double value = CombatStatusPayload::number(text);
    return int64_t(std::clamp(value, -1e15, 1e15));
}

// An effect clip plays over the cards and the buttons but never takes a press from them; the art
// brings it back to its empty first frame when a run ends.
void letPressesThrough(const std::shared_ptr<qor::MovieClip>& clip) {
    if (!clip) return;
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
}

void play(const std::shared_ptr<qor::MovieClip>& clip) {
    if (clip) clip->gotoAndPlay(1);
}

void playFrom(const std::shared_ptr<qor::MovieClip>& clip, const char* label) {
    if (clip && clip->frameOfLabel(label) > 0) clip->gotoAndPlay(label);
}

}  // namespace

// The order matters: setUpArt makes powerBar_ and log_, and setUpButtons makes buttons_, which
// later code uses without null checks. The store is subscribed and cards_ is made before the first
// request goes out, so its reply finds a listener and cards to update.
CombatArenaScreen::CombatArenaScreen(std::shared_ptr<ArenaFightRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<ArenaFightRequests>()) {
    setName("combatArenaScreen");
    addContent(ART_CLASS);
    setUpArt();
    countItems();
    showCounts();
    setUpButtons();
    for (const char* part : {"monsterHealthPercent", "timeRemain", "monsterLevel", "arenaEndTime"})
        setText(part, "");
    subscribeStore();
    cards_ = std::make_unique<ArenaFighterCards>(content, ownId());
    cards_->createMyCard();
    const std::string summaryDelay =
        trim(qor::Xml::childText(mainData.init() ? mainData.init()->document_element() : pugi::xml_node(),
                                 "gameNumberInfo/showSummaryTimeNumber"));
    // A missing, zero or negative delay keeps the value summaryDelayMs_ already has.
    if (const int64_t ms = wholeNumber(summaryDelay); ms > 0) summaryDelayMs_ = ms;
    isWaiting_ = true;
    isOnCombat_ = true;
    // The buttons stay off until a status reply brings status "1"; onStatus then clears isWaiting_
    // and enables them.
    buttons_->disableAll();
    if (!CombatHost::address(mainData.combatServerIp(), "combatServerIp")) {
        refuse();
    } else {
        sendStatus();
    }
    mainData.isWinCombat = false;
    mainData.setFightMonsterSummaryData(nullptr);
}

CombatArenaScreen::~CombatArenaScreen() = default;

void CombatArenaScreen::setUpArt() {
    // Index 0 stands for the own marker, hence the inclusive bound: with maxOtherPlayer at 3 the
    // loop hides the own marker and point1 to point3, four in all.
    for (int k = 0; k <= maxOtherPlayer; ++k) {
        const std::string marker = k == 0 ? ArenaFighterCards::MY_POSITION : "point" + std::to_string(k);
        if (auto m = ArtLibrary::part<qor::DisplayObject>(content, marker, ART_CLASS)) m->setVisible(false);
    }
    for (const char* part : {"textInfo1", "monsterHealthBar"}) {
        if (auto p = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS)) p->setVisible(false);
    }
    auto bar = ArtLibrary::part<qor::DisplayObjectContainer>(content, "powerBar", ART_CLASS);
    if (bar) bar->setVisible(true);
    powerBar_ =
        std::make_unique<ArenaPowerBar>(bar, ArtLibrary::part<qor::DisplayObject>(bar, "runBar", ART_CLASS));
    log_ = std::make_unique<ArenaFightLog>(
        ArtLibrary::part<qor::DisplayObjectContainer>(content, "textBox.textContainer", ART_CLASS),
        ArtLibrary::part<qor::DisplayObjectContainer>(content, "textBox.textContainer.child", ART_CLASS),
        ArtLibrary::part<qor::Sprite>(content, "textBox.scroll.scrollChild", ART_CLASS), content);
    attackAnim_ = ArtLibrary::part<qor::MovieClip>(content, "attackAnim", ART_CLASS);
    castAnim_ = ArtLibrary::part<qor::MovieClip>(content, "castAnim", ART_CLASS);
    specialAnim_ = ArtLibrary::part<qor::MovieClip>(content, "specialAnim", ART_CLASS);
    attackOnMeAnim_ = ArtLibrary::part<qor::MovieClip>(content, "attackOnMeAnim", ART_CLASS);
    monsterDeathAnim_ = ArtLibrary::part<qor::MovieClip>(content, "monsterDeathAnim", ART_CLASS);
    for (const auto& clip : {attackAnim_, castAnim_, specialAnim_, attackOnMeAnim_, monsterDeathAnim_})
        letPressesThrough(clip);
}

void CombatArenaScreen::setUpButtons() {
    // Raw this: the buttons' press subscriptions end when the screen leaves the stage (release()).
    buttons_ =
        std::make_unique<FightButtons>(content, ART_CLASS, [this](FightButtons::Button b) { onPress(b); });
    showCounts();
}

void CombatArenaScreen::subscribeStore() {
    // Raw this: every subscription lives in storeSubs_, cleared when the screen leaves the stage.
    storeSubs_ +=
        mainData.subscribe(MainData::UPDATE_GET_COMBAT_STATUS_DATA, [this](qor::Event&) { onStatus(); });
    // Each attack kind has its own store event and record, and the three share onAttackReply. The
    // kind passed must match the counter raised when the request was sent, or the reply is dropped
    // as one that answers nothing.
    storeSubs_ += mainData.subscribe(MainData::UPDATE_PHYSIC_ATTACK_MONSTER_DATA, [this](qor::Event&) {
        onAttackReply(PHYSIC, mainData.physicAttackMonsterData(), PHYSIC_ATTACK_FAILED);
    });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_MAGIC_ATTACK_MONSTER_DATA, [this](qor::Event&) {
        onAttackReply(MAGIC, mainData.magicAttackMonsterData(), MAGIC_ATTACK_FAILED);
    });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_SPECIAL_ATTACK_MONSTER_DATA, [this](qor::Event&) {
        onAttackReply(SPECIAL, mainData.specialAttackMonsterData(), SPECIAL_ATTACK_FAILED);
    });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_USE_ITEM_ON_COMBAT_DATA,
                                     [this](qor::Event&) { onUseItemReply(); });
    storeSubs_ +=
        mainData.subscribe(MainData::UPDATE_RUN_FROM_COMBAT_DATA, [this](qor::Event&) { onRunReply(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA, [this](qor::Event&) {
        countItems();
        showCounts();
    });
}

void CombatArenaScreen::refuse() {
    refused_ = true;
    isOnCombat_ = false;
    qor::logWarn("CombatArenaScreen: the arena fight ", trim(mainData.combatID.value_or("")),
                 " is refused: its combat server address is not host[:port]; the screen sends nothing and ",
                 "takes itself off. Check the arena lobby's serverIp");
    alert(REFUSED_NOTICE);
    // The home screen adds the screen after building it: it goes once it has been added.
    addedSub_ = addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this](qor::Event&) {
        // weak_from_this() gives an empty pointer while the constructor runs, so it is taken here,
        // once a shared_ptr owns the screen. The removal waits for a later turn of the event loop,
        // so that the screen is not taken off in the middle of being added.
        std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
        refusedRemoval_ = qor::EventLoop::main().callLater(0, [weak] {
            if (auto self = weak.lock()) self->removeFromParent();
        });
    });
}

// ---- small helpers ----

std::string CombatArenaScreen::ownId() const {
    // The id is the realm id followed directly by the character id: "3" and "125" give "3125".
    // Message ids are compared with this joined form.
    const auto login = mainData.loginData();
    return trim(login->realmId.value_or("") + login->pCharId.value_or(""));
}

bool CombatArenaScreen::isMine(const std::string& pID) const {
    const std::string own = ownId();
    // Without login ids own is empty, and an empty pID in a message must not then count as a
    // match.
    return !own.empty() && trim(pID) == own;
}

void CombatArenaScreen::alert(const std::string& text) const {
    WindowLayer::getInstance()->openAlertWindow(text, TITLE_ALERT);
}

void CombatArenaScreen::setText(const char* part, const std::string& value) const {
    if (auto field = ArtLibrary::part<qor::TextField>(content, part, ART_CLASS)) field->setText(value);
}

std::shared_ptr<qor::DisplayObject> CombatArenaScreen::artPart(const char* path) const {
    return content ? content->findByPath(path) : nullptr;
}

std::string CombatArenaScreen::shown(const char* path) const {
    auto field = std::dynamic_pointer_cast<qor::TextField>(artPart(path));
    return field ? field->text() : std::string();
}

const std::shared_ptr<CharacterInfo>& CombatArenaScreen::myCharacterInfo() const { return cards_->myCard(); }

const std::vector<std::shared_ptr<CharacterInfo>>& CombatArenaScreen::otherCharacterArray() const {
    return cards_->otherCards();
}

std::string CombatArenaScreen::target() const { return cards_->target(); }

// ---- items ----

void CombatArenaScreen::countItems() { items_.recount(mainData.profileAndInventoryData().get()); }

void CombatArenaScreen::showCounts() {
    if (buttons_) items_.showOn(*buttons_);
}

// ---- status polling ----

void CombatArenaScreen::sendStatus() {
    // Counted before the request goes out, so that a reply finds the count raised however soon it
    // comes.
    ++pending_[STATUS];
    requests_->getCombatStatus();
}

// Store events are not addressed to this screen alone, so a reply counts only while a request of
// that kind is open. After endFight sets the status count to 0, a late status reply finds 0 and is
// ignored.
bool CombatArenaScreen::answered(Pending kind) {
    if (pending_[kind] == 0) return false;
    --pending_[kind];
    return true;
}

void CombatArenaScreen::onStatus() {
    if (!answered(STATUS) || !isOnCombat_) return;
    auto self = weak_from_this().lock();  // the end of the fight may take the screen off
    const auto record = mainData.getCombatStatusData();
    if (trim(record->respond().value_or("")) == "0") {
        const CombatStatusPayload payload =
            CombatStatusPayload::read(record->payLoad.value_or(""), "the arena fight's status reply");
        if (payload.ok()) {
            if (isWaiting_ && payload.status() == "1") {
                isWaiting_ = false;
                buttons_->enableAll();
            }
            setText("arenaEndTime",
                    QORLogic::convertTime(std::max<int64_t>(0, wholeNumber(payload.timeLeft()))));
            cards_->update(payload.players());
            readMessages(payload);
            if (payload.status() == "0") endFight(payload);
        }
    }
    // This keeps the polling going: a failed or unreadable reply also leads to the next request,
    // and only the end of the fight or leaving the stage breaks the chain. One answered reply
    // makes one request, so no second chain starts.
    if (isOnCombat_ && !left_) sendStatus();
}

// A message may end the fight partway; the rest of the list is still applied and logged.
void CombatArenaScreen::readMessages(const CombatStatusPayload& payload) {
    for (const CombatMessage& message : payload.messages()) {
        applyMessage(message, payload);
        log_->addLine(message.value, message.logColour());
    }
}

void CombatArenaScreen::applyMessage(const CombatMessage& m, const CombatStatusPayload& payload) {
    const FieldMapPtr summary = mainData.fightMonsterSummaryData();
    if (m.type == "2") {
        // A message whose src is not "P" plays its clip whatever hit says; one from "P" needs hit
        // "1", and sty then picks the clip.
        if (m.src != "P") {
            play(attackOnMeAnim_);
        } else if (m.hit == "1") {
            if (m.sty == "PHY") play(attackAnim_);
            if (m.sty == "MAG") play(castAnim_);
            if (m.sty == "BEZ") playFrom(specialAnim_, "berserk");
            if (m.sty == "BST") playFrom(specialAnim_, "backstab");
        }
    } else if (m.type == "4") {
        // Rewards of other fighters come in the same list and must not overwrite the own summary.
        if (!isMine(m.pID)) return;
        summary->set("xpReward", m.xp);
        summary->set("goldReward", m.gold);
        summary->set("levelUp", std::to_string(wholeNumber(m.lvlUp)));
    } else if (m.type == "5") {
        if (m.success == "1") cards_->healMine();
    } else if (m.type == "7") {
        // countDead_ adds up over messages and replies: with three players, counts of 1 and then 2
        // reach 3 and end the fight, even if the payload's status is not yet "0".
        countDead_ += cards_->markDead(payload.players());
        if (countDead_ >= int(payload.players().size())) endFight(payload);
    } else if (m.type == "8") {
        play(monsterDeathAnim_);
        mainData.isWinCombat = true;
        mainData.monsterKillerId = m.pID;
    } else if (m.type == "10") {
        if (m.success != "1" || !isMine(m.pID)) return;
        // A count never goes below nothing, whatever the server repeats.
        items_.useOne(m.item);
        showCounts();
    } else if (m.type == "11") {
        // pending is stored whoever the message names; goldReward is replaced only for the own id
        // and the item "Gold".
        summary->set("pending", std::to_string(wholeNumber(m.pending)));
        if (isMine(m.pID) && m.item == "Gold") summary->set("goldReward", m.qty);
    }
}

// ---- the end ----

void CombatArenaScreen::endFight(const CombatStatusPayload& payload) {
    mainData.fightMonsterSummaryData()->set("summary", payload.summary());
    isOnCombat_ = false;
    powerBar_->stop();
    // After a status reply the count is normally 0 already, as answered() lowered it. After an
    // attack reply a poll is usually still open, so it is stopped, and zeroing the count makes
    // onStatus ignore its reply if that arrives anyway.
    if (pending_[STATUS] > 0) {
        requests_->stopCombatStatus();
        pending_[STATUS] = 0;
    }
    startSummaryDelay();
}

void CombatArenaScreen::startSummaryDelay() {
    buttons_->disableAll();
    // This method can run several times for one ending, for example on a type 7 message followed
    // by status "0". Cancelling leaves a single timer, counted from the last call.
    timerToShowSummary_.cancel();
    std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
    timerToShowSummary_ = qor::EventLoop::main().callLater(summaryDelayMs_, [weak] {
        if (auto self = std::static_pointer_cast<CombatArenaScreen>(weak.lock())) self->onSummaryDelay();
    });
}

void CombatArenaScreen::onSummaryDelay() {
    auto self = weak_from_this().lock();
    auto& lobbyCards = mainData.otherPlayerInfoArrayInLobby;
    // With no cards left from the lobby, the own card becomes the only entry, and this is done
    // before the summary record is stored.
    if ((!lobbyCards || lobbyCards->empty()) && cards_->myCard()) {
        lobbyCards = std::make_shared<std::vector<DisplayObjectPtr>>(1, cards_->myCard());
    }
    mainData.setFightMonsterSummaryData(mainData.fightMonsterSummaryData());
    if (parent()) removeFromParent();
}

// ---- presses ----

void CombatArenaScreen::onPress(FightButtons::Button button) {
    using B = FightButtons::Button;
    switch (button) {
        case B::Attack:
        case B::Cast:
        case B::Special:
            onAttackPress(button);
            break;
        case B::Potion:
            onItemPress(POTION);
            break;
        case B::DragonBall:
            onItemPress(DRAGON_BALL);
            break;
        case B::Crystal:
            onItemPress(CRYSTAL);
            break;
        case B::Run:
            onRunPress();
            break;
    }
}

// An attack takes two presses. The first starts the power bar, the second fires with the bar's
// place at that moment, and the second button decides the kind: Attack followed by Cast sends a
// magic attack. The target is read on each press, so the one chosen at the second press is hit.
void CombatArenaScreen::onAttackPress(FightButtons::Button button) {
    if (!isOnCombat_ || left_) return;
    const std::string target = cards_->target();
    if (target.empty()) {
        alert(WindowText::get("alertWindow", "notSelectTarget", "Choose an opponent to attack first."));
        return;
    }
    if (button == FightButtons::Button::Special &&
        trim(mainData.homeData()->className.value_or("")) == DRUID_CLASS) {
        // The Druid's special needs a chosen opponent but takes neither target nor power.
        buttons_->disableAll();
        ++pending_[SPECIAL];
        requests_->specialAttack("", "");
        return;
    }
    if (!powerBar_->isMoving()) {
        powerBar_->start();
        return;
    }
    fire(button, target);
}

void CombatArenaScreen::fire(FightButtons::Button button, const std::string& target) {
    buttons_->disableAll();
    // The place is read while the bar still runs, before stop() ends the run it belongs to.
    const std::string power = ArenaPowerBar::powerText(ArenaPowerBar::power(powerBar_->place()));
    powerBar_->stop();
    if (button == FightButtons::Button::Attack) {
        ++pending_[PHYSIC];
        requests_->physicAttack(PHYSIC_ATTACK_COMMAND_ID, target, power);
    } else if (button == FightButtons::Button::Cast) {
        ++pending_[MAGIC];
        requests_->magicAttack(MAGIC_ATTACK_COMMAND_ID, target, power);
    } else {
        ++pending_[SPECIAL];
        requests_->specialAttack(target, ArenaPowerBar::specialPowerText(power));
    }
}

// The item count is not lowered here: that waits for a type 10 message with success "1" and the
// own id.
void CombatArenaScreen::onItemPress(const char* itemTempId) {
    if (!isOnCombat_ || left_) return;
    ++pending_[ITEM];
    requests_->useItem(itemTempId);
}

void CombatArenaScreen::onRunPress() {
    if (!isOnCombat_ || left_) return;
    auto confirm = std::make_shared<ConfirmWindow>();
    // Raw this: the subscription is a member, ended when the screen leaves the stage.
    confirmSub_ =
        confirm->addEventListener(ConfirmWindow::CONFIRM, [this](qor::Event&) { onRunConfirmed(); });
    WindowLayer::getInstance()->openWindow(confirm);
    confirm->setNotice(
        WindowText::get("confirmWindow", "confirmRun", "Are you sure you want to quit the battle?"));
}

void CombatArenaScreen::onRunConfirmed() {
    confirmSub_.reset();
    // The fight may have ended or the screen left while the window was open, so the checks of
    // onRunPress are made again.
    if (left_ || !isOnCombat_) return;
    buttons_->disableAll();
    ++pending_[RUN];
    requests_->runAway();
}

// ---- replies to the actions ----

void CombatArenaScreen::onAttackReply(Pending kind, const std::shared_ptr<GetCombatStatusData>& record,
                                      const char* failNotice) {
    if (!answered(kind)) return;
    auto self = weak_from_this().lock();
    if (trim(record->respond().value_or("")) == "0") {
        const CombatStatusPayload payload =
            CombatStatusPayload::read(record->payLoad.value_or(""), "the arena fight's attack reply");
        // Only a reply that ends the fight is applied here. With another status the payload is
        // dropped without a notice, and the cards and the log go on changing through the status
        // polling.
        if (payload.ok() && payload.status() == "0") {
            readMessages(payload);
            endFight(payload);
            startSummaryDelay();
        }
    } else {
        alert(failNotice);
    }
    buttons_->restartCoolDowns();
}

void CombatArenaScreen::onUseItemReply() {
    if (!answered(ITEM)) return;
    buttons_->restartCoolDowns();
}

void CombatArenaScreen::onRunReply() {
    if (!answered(RUN)) return;
    auto self = weak_from_this().lock();  // the run may take the screen off
    const auto record = mainData.runFromCombatData();
    if (trim(record->respond().value_or("")) == "0") {
        const CombatStatusPayload payload =
            CombatStatusPayload::read(record->payLoad.value_or(""), "the arena fight's run reply");
        if (payload.ok() && payload.status() == "0") {
            // A run does not go through endFight: there is no summary and no delay, so the polling
            // and the bar are stopped here instead.
            isOnCombat_ = false;
            powerBar_->stop();
            if (pending_[STATUS] > 0) {
                requests_->stopCombatStatus();
                pending_[STATUS] = 0;
            }
            alert(WindowText::get("alertWindow", "runSuccess", "You ran away from the fight."));
            auto requests = requests_;  // the screen may be released as it leaves
            requests->openHuntSelectionBoard();
            if (parent()) removeFromParent();
        }
    } else {
        alert(RUN_FAILED);
    }
    buttons_->restartCoolDowns();
}

// ---- leaving ----

void CombatArenaScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    leave();
}

void CombatArenaScreen::leave() {
    // left_ is set before the other steps, so a second removal from the stage does nothing, and a
    // press or status reply during them sends no further request.
    if (left_) return;
    left_ = true;
    auto requests = requests_;
    requests->getProfileAndInventory();
    storeSubs_.clear();
    buttons_->release();
    confirmSub_.reset();
    addedSub_.reset();
    log_->release();
    powerBar_->stop();
    if (pending_[STATUS] > 0) requests->stopCombatStatus();
    // With the counts at 0, answered() turns down replies to requests still under way.
    for (int& count : pending_) count = 0;
}
