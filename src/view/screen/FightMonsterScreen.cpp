/*
 * Drives one fight as a loop of status replies: each reply updates the monster panel, the cards
 * and the message log, and the next request goes out only while the fight still runs. Button
 * presses travel separately: each raises an in-flight counter, and the matching store update
 * lowers it and restarts the cool-downs. The effects of an action, such as animations, rewards or
 * a used item, arrive later as messages of the status reply. Ending the fight fills the summary
 * record in the model store and starts a delay whose shared hand-over object decides whether the
 * summary is still published once the screen has gone.
 */
#include "view/screen/FightMonsterScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/outer/ImageLoader.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/EquipmentData.h"
#include "model/character/ItemNotice.h"
#include "model/combat/CombatStatusPayload.h"
#include "model/combat/GetCombatStatusData.h"
#include "model/combat/GetPartyInformationData.h"
#include "model/login/LoginData.h"
#include "model/character/ProfileAndInventoryData.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/data/Xml.h"
#include "view/ArtLibrary.h"
#include "view/characterInfo/CharacterInfo.h"
#include "view/fightMonster/FightMessageLog.h"
#include "view/fightMonster/FightMonsterPanel.h"
#include "view/fightMonster/FightMonsterRequests.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"

namespace {

// Ids and codes from the server pass through here on both sides of a comparison, since the cards
// keep them exactly as received.
std::string trim(const std::string& text) { return QORLogic::removeWhiteSpace(text); }

// Converting an infinite, NaN or out-of-range double to int is undefined, so the first two become
// 0 and the rest is clamped before the cast. The fraction is cut off: 2.9 gives 2.
int wholeCount(double value) {
    if (!std::isfinite(value)) return 0;
    return int(std::clamp(value, -1e9, 1e9));
}

// The party-information row of a fighter, when the store holds that reply's rows.
const FieldMap* partyRowOf(const std::string& playerId) {
    // The result points into the store's own rows, so it may be used at once but not kept across a
    // later reply. The caller passes an id that is already trimmed.
    const auto& rows = MainData::getInstance().getPartyInfoData()->numPlayers;
    if (!rows) return nullptr;
    for (const FieldMap& row : *rows) {
        if (trim(row.textOr("realmPlayerId")) == playerId) return &row;
    }
    return nullptr;
}

// Entries that are not character cards fail the cast and are skipped. Null means either that no
// lobby list exists or that nobody in it has this id.
std::shared_ptr<CharacterInfo> lobbyCardOf(const std::string& playerId) {
    const auto& cards = MainData::getInstance().otherPlayerInfoArrayInLobby;
    if (!cards) return nullptr;
    for (const auto& held : *cards) {
        auto card = std::dynamic_pointer_cast<CharacterInfo>(held);
        if (card && trim(card->pId) == playerId) return card;
    }
    return nullptr;
}

}  // namespace

// The pending hand-over of the summary record: shared by the screen and the delay's call, so that
// it can outlive a screen that left on a successful run and be cancelled by one that left otherwise.
// It holds no display object: the delay's call may outlive everything else.
struct FightMonsterScreen::SummaryHandOver {
    // Set when a newer delay replaces this one, or when the screen leaves without a claim to the
    // summary.
    bool cancelled = false;
    // Set as the hand-over begins, so that the screen's own removal during it no longer counts as
    // leaving with a delay running.
    bool done = false;
    std::weak_ptr<qor::DisplayObject> screen;
    std::weak_ptr<CharacterInfo> myCard;
};

namespace {

// The fighters' cards the summary shows: the lobby's after a party fight, else this player's own.
void publishOwnCard(const std::shared_ptr<CharacterInfo>& card) {
    // A filled list is kept as it is. Otherwise a new list is made, and it stays empty, not null,
    // when the card has already been released.
    MainData& store = MainData::getInstance();
    if (store.otherPlayerInfoArrayInLobby && !store.otherPlayerInfoArrayInLobby->empty()) return;
    store.otherPlayerInfoArrayInLobby = std::make_shared<std::vector<DisplayObjectPtr>>();
    if (card) store.otherPlayerInfoArrayInLobby->push_back(card);
}

}  // namespace

// The order matters: the buttons must exist before the bag is counted, since counting writes to
// them, and the reply subscriptions must stand before the first status request. The buttons stay
// disabled until a status reply reports that the fight has begun.
FightMonsterScreen::FightMonsterScreen(std::shared_ptr<FightMonsterRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<FightMonsterRequests>()) {
    setName("fightMonsterScreen");
    addContent(ART_CLASS);
    WindowLayer::getInstance()->closeAllWindow();
    log_ = std::make_unique<FightMessageLog>(content, ART_CLASS);
    hideMarkers();
    // Raw this: the buttons and every subscription below end with the screen or when it leaves.
    buttons_ = std::make_unique<FightButtons>(content, ART_CLASS, [this](FightButtons::Button b) { onPress(b); });
    // Zeros go up first because countItems writes to the buttons only when the recount reports
    // something to show.
    buttons_->showCounts(0, 0, 0);
    countItems();
    panel_ = std::make_unique<FightMonsterPanel>(content, ART_CLASS, [] {
        WindowLayer::getInstance()->openAlertWindow(PICTURE_FAILED_NOTICE, TITLE_ALERT);
    });
    panel_->clear();
    subscribeReplies();
    myCharacterInfo_ = newCardAt("myCharaterPosition");
    isWaiting_ = true;
    isOnCombat_ = true;
    buttons_->disableAll();
    sendStatus();
    fightSubs_ += mainData.subscribe(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA, [this](qor::Event&) { countItems(); });
    // A fight resumed at sign-in opens before the hub has loaded the bag: ask for it, so that the
    // item counts come from the bag rather than staying at x0.
    if (!hasInventory()) requests_->getProfileAndInventory();
    // Clears the previous fight's result, so that its win flag and summary record do not carry
    // over into this one.
    mainData.isWinCombat = false;
    mainData.setFightMonsterSummaryData(nullptr);
}

FightMonsterScreen::~FightMonsterScreen() = default;

// The card markers serve as positions only: newCardAt reads their coordinates while they stay
// invisible. With maxOtherPlayer at 7 the names run from point1 to point7, and a part the art
// lacks is skipped.
void FightMonsterScreen::hideMarkers() {
    std::vector<std::string> parts = {"textInfo2", "powerBar", "myCharaterPosition"};
    for (int k = 1; k <= maxOtherPlayer; ++k) parts.push_back("point" + std::to_string(k));
    for (const auto& part : parts) {
        if (auto p = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS)) p->setVisible(false);
    }
}

// Each attack reply gets its own counter by reference, so a magic reply cannot settle a physical
// attack that is still waiting. The item subscription stays out of fightSubs_ because that bag is
// emptied when the fight ends.
void FightMonsterScreen::subscribeReplies() {
    fightSubs_ += mainData.subscribe(MainData::UPDATE_GET_COMBAT_STATUS_DATA, [this](qor::Event&) { onStatus(); });
    fightSubs_ += mainData.subscribe(MainData::UPDATE_RUN_FROM_COMBAT_DATA, [this](qor::Event&) { onRunReply(); });
    fightSubs_ += mainData.subscribe(MainData::UPDATE_PHYSIC_ATTACK_MONSTER_DATA,
                                     [this](qor::Event&) { onActionReply(physicInFlight_); });
    fightSubs_ += mainData.subscribe(MainData::UPDATE_MAGIC_ATTACK_MONSTER_DATA,
                                     [this](qor::Event&) { onActionReply(magicInFlight_); });
    fightSubs_ += mainData.subscribe(MainData::UPDATE_SPECIAL_ATTACK_MONSTER_DATA,
                                     [this](qor::Event&) { onActionReply(specialInFlight_); });
    itemSub_ = mainData.subscribe(MainData::UPDATE_USE_ITEM_ON_COMBAT_DATA,
                                  [this](qor::Event&) { onActionReply(itemInFlight_); });
}

void FightMonsterScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    // Set before anything else is called, so that reply handlers testing left_ find the screen
    // closed even if a request below raises an update straight away.
    left_ = true;
    isOnCombat_ = false;
    requests_->getProfileAndInventory();
    stopListeningToTheFight();
    itemSub_.reset();
    confirmSub_.reset();
    buttons_->release();
    panel_->release();
    // The command is told to stop only for a request this screen sent and has not seen answered.
    if (statusInFlight_) requests_->stopCombatStatus();
    statusInFlight_ = false;
    // A summary reaches the home screen only when the screen itself made way for it.
    if (handOver_ && !keepHandOver_) handOver_->cancelled = true;
}

bool FightMonsterScreen::summaryDelayRunning() const {
    return handOver_ && !handOver_->cancelled && !handOver_->done;
}

// The realm id and the character id are joined without a separator: "3" and "1207" give "31207",
// the form in which fighter ids are compared. With both absent the result is empty, which callers
// must treat as matching nobody.
std::string FightMonsterScreen::ownId() const {
    const auto login = mainData.loginData();
    return trim(login->realmId.value_or("") + login->pCharId.value_or(""));
}

// ---- the status poll ----

void FightMonsterScreen::sendStatus() {
    // Raised before the call, so that an answer arriving during it would still be recognised as
    // this screen's own.
    statusInFlight_ = true;
    requests_->getCombatStatus();
}

void FightMonsterScreen::onStatus() {
    // Only the answer to this screen's own request counts (an update raised while the command still
    // waits for it is someone else's), and only while the fight runs.
    if (!statusInFlight_ || requests_->statusPending()) return;
    statusInFlight_ = false;
    if (!isOnCombat_ || left_) return;
    // Holds the screen until the handler returns, since handling the messages calls into other
    // objects that may let go of it.
    auto self = weak_from_this().lock();
    const auto record = mainData.getCombatStatusData();
    // A refused or unreadable reply changes nothing on display, and the poll simply asks again.
    if (trim(QORLogic::removeWhiteSpace(record->respond())) == "0") {
        const auto doc = CombatStatusPayload::read(record->payLoad.value_or(""), "the status reply");
        if (doc.ok()) readStatus(doc);
    }
    // Tested again because a message in the reply just read may have ended the fight; that is what
    // stops the polling.
    if (isOnCombat_ && !left_) sendStatus();
}

// The cards are updated before the messages are read, since a message may look up a card by
// fighter id. Status "1" enables the buttons on its first appearance only; doing so at every poll
// would cut across the waits for replies and cool-downs.
void FightMonsterScreen::readStatus(const CombatStatusPayload& doc) {
    if (isWaiting_ && trim(doc.status()) == "1") {
        isWaiting_ = false;
        buttons_->enableAll();
    }
    if (doc.monster()) {
        if (!panel_->isSetUp()) panel_->setUp(*doc.monster());
        panel_->update(*doc.monster(), doc.timeLeft());
    }
    updateCards(doc.players());
    readMessages(doc);
}

// ---- item counts ----

bool FightMonsterScreen::hasInventory() const {
    const auto profile = mainData.profileAndInventoryData();
    return profile && profile->numItems;
}

void FightMonsterScreen::countItems() {
    // The temporary returned by the store lives until the whole expression ends, so the raw
    // pointer stays valid during recount.
    if (items_.recount(mainData.profileAndInventoryData().get())) showCounts();
}

void FightMonsterScreen::showCounts() { items_.showOn(*buttons_); }

// Lowers the count as soon as the fight reports the use, without waiting for the bag to be loaded
// again.
void FightMonsterScreen::useOneItem(const std::string& itemTempId) {
    items_.useOne(itemTempId);
    showCounts();
}

// ---- cards ----

std::shared_ptr<CharacterInfo> FightMonsterScreen::newCardAt(const std::string& marker) {
    // A missing marker does not prevent the card: it is still added, at its default position.
    auto card = std::make_shared<CharacterInfo>();
    if (auto m = content->findByPath(marker)) card->setPosition(m->x(), m->y());
    content->addChild(card);
    return card;
}

// Expects a trimmed id. An own card whose id is still empty is passed over, so that a fighter
// listed without an id cannot be taken for this player.
std::shared_ptr<CharacterInfo> FightMonsterScreen::cardOf(const std::string& playerId) const {
    if (myCharacterInfo_ && !myCharacterInfo_->pId.empty() && trim(myCharacterInfo_->pId) == playerId)
        return myCharacterInfo_;
    for (const auto& card : otherCharacterArray_) {
        if (trim(card->pId) == playerId) return card;
    }
    return nullptr;
}

void FightMonsterScreen::updateCards(const std::vector<CombatFighter>& players) {
    // The cards are built once per fighter list: again only when the list grows or shrinks (the new
    // cards then start without the old ones' dead and heal looks).
    if (!cardsBuiltFor_ || *cardsBuiltFor_ != players.size()) {
        // The first list fills the card made in the constructor. If a list of 3 is later followed
        // by one of 2, the old cards are taken down and new ones built for the 2.
        if (cardsBuiltFor_) rebuildOwnCard();
        buildCards(players);
        cardsBuiltFor_ = players.size();
    }
    for (const CombatFighter& player : players) {
        auto card = cardOf(trim(player.pID));
        if (!card) continue;
        card->setMaxHp(CombatStatusPayload::number(player.maxHp));
        card->setHp(CombatStatusPayload::number(player.hp));
        card->setMaxEnergy(CombatStatusPayload::number(player.maxEn));
        card->setEnergy(CombatStatusPayload::number(player.en));
    }
}

// Takes down the other fighters' cards as well. Their array must be emptied, because buildCards
// derives the next free place from its size.
void FightMonsterScreen::rebuildOwnCard() {
    if (myCharacterInfo_) myCharacterInfo_->removeFromParent();
    for (const auto& card : otherCharacterArray_) card->removeFromParent();
    otherCharacterArray_.clear();
    myCharacterInfo_ = newCardAt("myCharaterPosition");
}

void FightMonsterScreen::buildCards(const std::vector<CombatFighter>& players) {
    // When the own id is unknown, each listed fighter is treated as another player. The own
    // fighter uses no numbered place, so a list of 8 that includes this player still fits.
    const std::string me = ownId();
    for (const CombatFighter& player : players) {
        const std::string id = trim(player.pID);
        if (!me.empty() && id == me) {
            fillOwnCard(player);
            continue;
        }
        if (int(otherCharacterArray_.size()) >= maxOtherPlayer) {
            qor::logWarn("FightMonsterScreen: the fight lists more than ", maxOtherPlayer,
                         " other fighters; fighter \"", id, "\" has no place on the screen and is not drawn");
            continue;
        }
        // The place follows from the cards already made: the first other fighter stands at point1,
        // the seventh at point7, and an eighth is caught by the check above.
        auto card = newCardAt("point" + std::to_string(otherCharacterArray_.size() + 1));
        fillOtherCard(*card, player);
        otherCharacterArray_.push_back(card);
    }
}

void FightMonsterScreen::fillOwnCard(const CombatFighter& player) {
    CharacterInfo& card = *myCharacterInfo_;
    card.pId = player.pID;
    const auto equipment = mainData.equipmentData();
    // The cast gives null when the equipment picture is not an ImageLoader, and the card receives
    // that null.
    card.setHelmLoader(std::dynamic_pointer_cast<ImageLoader>(equipment->helmImage()));
    card.setBodyAmourLoader(std::dynamic_pointer_cast<ImageLoader>(equipment->bodyAmourImage()));
    card.setCharacterName(player.name);
    card.setLevel(trim(player.lvl));
    card.setType(player.className + "-" + player.sex);
    if (const FieldMap* row = partyRowOf(trim(player.pID))) {
        card.setHelmTempId(row->textOr("helmTempId"));
        card.setBodyAmourTempId(row->textOr("bodyAmourTempId"));
    }
}

void FightMonsterScreen::fillOtherCard(CharacterInfo& card, const CombatFighter& player) {
    card.pId = player.pID;
    const std::string id = trim(player.pID);
    // The existence of the lobby list picks the source: the party rows are consulted only when
    // there is no such list, not when the list merely lacks this fighter.
    if (mainData.otherPlayerInfoArrayInLobby) {
        if (auto lobbyCard = lobbyCardOf(id)) {
            card.setHelmLoader(lobbyCard->helmLoader());
            card.setBodyAmourLoader(lobbyCard->bodyAmourLoader());
        }
    } else if (const FieldMap* row = partyRowOf(id)) {
        card.setHelmTempId(row->textOr("helmTempId"));
        card.setBodyAmourTempId(row->textOr("bodyAmourTempId"));
    }
    card.setCharacterName(player.name);
    card.setLevel(trim(player.lvl));
    card.setType(player.className + "-" + player.sex);
}

// ---- messages ----

void FightMonsterScreen::readMessages(const CombatStatusPayload& doc) {
    // Each message takes effect before it is logged. The loop does not stop at the one that ends
    // the fight, so later lines of the same reply still reach the log.
    for (const CombatMessage& message : doc.messages()) {
        applyMessage(message, doc);
        log_->addLine(message.value, message.logColour());
    }
}

// The type code selects the effect; a code without a branch here is only logged. Rewards, found
// items and item counts react to this player's messages alone, while animations and the healing
// look do not depend on whose message it is.
void FightMonsterScreen::applyMessage(const CombatMessage& m, const CombatStatusPayload& doc) {
    const std::string type = trim(m.type);
    const bool mine = !ownId().empty() && trim(m.pID) == ownId();
    const auto clip = [this](const char* name) { return ArtLibrary::part<qor::MovieClip>(content, name, ART_CLASS); };
    if (type == "1") {
        // The text is compared exactly, without trimming; other texts of this type have no effect
        // beyond their log line.
        if (m.value == COMBAT_ENDED) endFight(doc, true);
    } else if (type == "2") {
        // Source "P" plays the clip of the attack style, and only for a hit. Any other source
        // plays the clip of an attack on the player without looking at the hit field.
        if (trim(m.src) == "P") {
            if (trim(m.hit) != "1") return;
            const std::string style = trim(m.sty);
            if (style == "PHY") {
                if (auto c = clip("attackAnim")) c->gotoAndPlay(1);
            } else if (style == "MAG") {
                if (auto c = clip("castAnim")) c->gotoAndPlay(1);
            } else if (style == "BEZ") {
                if (auto c = clip("specialAnim")) c->gotoAndPlay("berserk");
            } else if (style == "BST") {
                if (auto c = clip("specialAnim")) c->gotoAndPlay("backstab");
            }
        } else if (auto c = clip("attackOnMeAnim")) {
            c->gotoAndPlay(1);
        }
    } else if (type == "4") {
        if (!mine) return;
        auto summary = mainData.fightMonsterSummaryData();
        summary->set("xpReward", m.xp);
        summary->set("goldReward", m.gold);
        summary->set("levelUp", std::to_string(wholeCount(CombatStatusPayload::number(m.lvlUp))));
    } else if (type == "5") {
        if (trim(m.success) != "1") return;
        if (myCharacterInfo_) myCharacterInfo_->setIsIncreaseHp(true);
        for (const auto& card : otherCharacterArray_) card->setIsIncreaseHp(true);
    } else if (type == "7") {
        onFallen(doc);
    } else if (type == "8") {
        if (auto c = clip("monsterDeathAnim")) c->gotoAndPlay(1);
        mainData.isWinCombat = true;
        mainData.monsterKillerId = m.pID;
    } else if (type == "10") {
        if (trim(m.success) == "1" && mine) useOneItem(m.item);
    } else if (type == "11") {
        if (!mine) return;
        auto summary = mainData.fightMonsterSummaryData();
        summary->set("pending", std::to_string(wholeCount(CombatStatusPayload::number(m.pending))));
        // The stored list is read-only here, so it is copied, extended and set back. The number
        // comes from the lines already present: with two stored, an item named Ring becomes "3.
        // Ring".
        const FieldList* found = summary->list("foundItemNumber");
        FieldList lines = found ? *found : FieldList{};
        FieldMap line;
        line.set("line", std::to_string(lines.size() + 1) + ". " + m.item);
        lines.push_back(std::move(line));
        summary->set("foundItemNumber", std::move(lines));
    }
}

void FightMonsterScreen::onFallen(const CombatStatusPayload& doc) {
    // Every listed fighter counts, also one that found no place on the screen, so that a party
    // larger than the places can still end.
    for (const CombatFighter& player : doc.players()) {
        if (auto card = cardOf(trim(player.pID))) card->setIsDead(true);
        ++countDead_;
    }
    // Listening goes on in this case, so a run reply still on its way is handled and can take the
    // screen off before the delay ends. The status poll stops regardless, because endFight clears
    // isOnCombat_.
    if (countDead_ >= int(doc.players().size())) endFight(doc, false);
}

// ---- buttons ----

void FightMonsterScreen::onPress(FightButtons::Button button) {
    // An attack locks the buttons until its reply, whereas item uses leave them open, so several
    // may be waiting at once; hence counters and not flags. Each counter rises before its request
    // is sent, so that an immediate reply is counted.
    if (left_) return;
    using B = FightButtons::Button;
    switch (button) {
        case B::Attack: buttons_->disableAll(); ++physicInFlight_; requests_->physicAttack(); break;
        case B::Cast: buttons_->disableAll(); ++magicInFlight_; requests_->magicAttack(); break;
        case B::Special: buttons_->disableAll(); ++specialInFlight_; requests_->specialAttack(); break;
        case B::Potion: ++itemInFlight_; requests_->useItem(POTION); break;
        case B::DragonBall: ++itemInFlight_; requests_->useItem(DRAGON_BALL); break;
        case B::Crystal: ++itemInFlight_; requests_->useItem(CRYSTAL); break;
        case B::Run: openRunConfirm(); break;
    }
}

// Pressing Run sends nothing yet: the request leaves from onRunConfirmed, and the fight and its
// polling continue while the question is open.
void FightMonsterScreen::openRunConfirm() {
    auto confirm = std::make_shared<ConfirmWindow>();
    confirmSub_ = confirm->addEventListener(ConfirmWindow::CONFIRM, [this](qor::Event&) { onRunConfirmed(); });
    WindowLayer::getInstance()->openWindow(confirm);
    confirm->setNotice(ItemNotice::confirmText(CONFIRM_RUN_KEY));
}

void FightMonsterScreen::onRunConfirmed() {
    confirmSub_.reset();
    if (left_) return;
    buttons_->disableAll();
    ++runInFlight_;
    requests_->runAway();
}

// A zero counter means the update answers no request of this screen and is ignored. The reply's
// success is not examined: the cool-downs restart either way.
void FightMonsterScreen::onActionReply(int& inFlight) {
    if (inFlight == 0 || left_) return;
    --inFlight;
    buttons_->restartCoolDowns();
}

// Success needs both a reply status of "0" and a message of type "6" with success "1". A status of
// "0" whose type "6" message says "0" is a failed attempt, and the fight goes on.
bool FightMonsterScreen::runSucceeded(const std::string& payload) {
    if (trim(payload).empty()) return false;
    const auto doc = CombatStatusPayload::read(payload, "the run reply");
    if (!doc.ok() || trim(doc.status()) != "0") return false;
    return std::any_of(doc.messages().begin(), doc.messages().end(), [](const CombatMessage& m) {
        return trim(m.type) == "6" && trim(m.success) == "1";
    });
}

// There are three outcomes: a successful run leaves the screen, an accepted request whose run
// failed just restarts the cool-downs, and a refused request also shows the notice.
void FightMonsterScreen::onRunReply() {
    if (runInFlight_ == 0 || left_) return;
    --runInFlight_;
    // Leaving takes the screen off its parent, which may drop the last other reference while this
    // method is still running.
    auto self = weak_from_this().lock();
    const auto record = mainData.runFromCombatData();
    if (trim(QORLogic::removeWhiteSpace(record->respond())) == "0") {
        if (runSucceeded(record->payLoad.value_or(""))) {
            leaveAfterRun();
            return;
        }
    } else {
        WindowLayer::getInstance()->openAlertWindow(RUN_FAILED_NOTICE);
    }
    buttons_->restartCoolDowns();
}

void FightMonsterScreen::leaveAfterRun() {
    isOnCombat_ = false;
    stopListeningToTheFight();
    WindowLayer::getInstance()->openAlertWindow(ItemNotice::alertText(RUN_SUCCESS_KEY));
    // The requests object outlives the screen, which may be released as it leaves.
    auto requests = requests_;
    auto self = weak_from_this().lock();
    if (summaryDelayRunning()) {
        // The fight had already ended: the summary follows, and with it the way back home. The own
        // card goes to the store now, since the screen may be gone when the delay ends.
        keepHandOver_ = true;
        publishOwnCard(myCharacterInfo_);
    } else {
        requests->openHuntSelectionBoard();
        requests->getHomeInfo();
    }
    removeFromParent();
}

// ---- the end ----

void FightMonsterScreen::storeSummary(const CombatStatusPayload& doc) {
    // A document without a summary leaves an earlier stored one in place, which matters when more
    // than one message ends the fight.
    if (doc.hasSummary()) mainData.fightMonsterSummaryData()->set("summary", doc.summary());
}

// May run twice in one fight, for instance when the fallen fighters end it and "Combat Ended"
// follows in the same reply. The second call starts the delay afresh.
void FightMonsterScreen::endFight(const CombatStatusPayload& doc, bool stopListening) {
    storeSummary(doc);
    isOnCombat_ = false;
    if (stopListening) stopListeningToTheFight();
    startSummaryDelay();
}

void FightMonsterScreen::stopListeningToTheFight() { fightSubs_.clear(); }

// A missing document or entry reads as empty text and gives the default, as does a negative
// number. "1500" gives 1500 ms, "0" is accepted as no delay, and "900000" is cut to 600000 ms.
int64_t FightMonsterScreen::summaryDelayMs() const {
    auto doc = mainData.init();
    const std::string text =
        trim(qor::Xml::childText(doc ? doc->document_element() : pugi::xml_node(), "gameNumberInfo/showSummaryTimeNumber"));
    const double value = CombatStatusPayload::number(text);
    if (text.empty() || value < 0) {
        qor::logWarn("FightMonsterScreen: the start-up document gives no showSummaryTimeNumber in gameNumberInfo; the ",
                     "summary follows after ", DEFAULT_SUMMARY_DELAY_MS, " ms");
        return DEFAULT_SUMMARY_DELAY_MS;
    }
    return int64_t(std::min(value, 600000.0));
}

void FightMonsterScreen::startSummaryDelay() {
    buttons_->disableAll();
    // The earlier call cannot be taken back, so its own object is marked and a new one made; when
    // the old call runs, it finds the mark and does nothing.
    if (handOver_) handOver_->cancelled = true;
    handOver_ = std::make_shared<SummaryHandOver>();
    handOver_->screen = weak_from_this();
    handOver_->myCard = myCharacterInfo_;
    // Detached: the hand-over may outlive the screen; a cancelled one does nothing.
    qor::EventLoop::main().callLaterDetached(summaryDelayMs(), [pending = handOver_] {
        if (!pending->cancelled && !pending->done) handOver(*pending);
    });
}

// Static, because the screen may no longer exist: whatever is needed comes from the weak
// references and the store. The cards are published before the record is assigned, so that
// listeners opening the summary already find them.
void FightMonsterScreen::handOver(SummaryHandOver& pending) {
    pending.done = true;
    MainData& store = MainData::getInstance();
    auto card = pending.myCard.lock();
    auto screen = pending.screen.lock();
    publishOwnCard(card);
    store.setFightMonsterSummaryData(store.fightMonsterSummaryData());
    // After a successful run the screen has left already, so the parent is checked first. The
    // locked pointer keeps the screen alive through its own removal.
    if (screen && screen->parent()) screen->removeFromParent();
}
