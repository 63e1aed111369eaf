/*
 * Drives the party lobby through the model store: the constructor or a timer tick sends a poll,
 * the reply lands in the store, and the store's update event calls onLobbyInfo, which redraws.
 * Replies are matched to requests by in-flight marks (a send time for polls, a count for kicks, a
 * flag for the abandon), so an update that this screen did not ask for is ignored. Cards live on
 * between replies and get new bar values until the number of cards needed changes, when they are
 * all rebuilt. Leadership is learned as the leader's card is made and then decides who gets the
 * start and kick buttons.
 */
#include "view/screen/LobbyToPartyScreen.h"

#include <algorithm>
#include <cmath>

#include "control/downloadMonster/DownLoadMonsterInfoCommand.h"
#include "engine/outer/ImageLoader.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/combat/CombatStatusPayload.h"
#include "model/combat/GetLobbyInfoData.h"
#include "model/login/LoginData.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"
#include "view/characterInfo/CharacterInfo.h"
#include "view/screen/LobbyRequests.h"
#include "view/window/WindowLayer.h"

namespace {

// Ids are compared and numbers parsed without white space, so " 12 " and "12" name the same
// player.
std::string trimmed(const FieldMap& row, const char* name) { return QORLogic::removeWhiteSpace(row.textOr(name)); }

}  // namespace

LobbyToPartyScreen::LobbyToPartyScreen(std::shared_ptr<LobbyRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<LobbyRequests>()) {
    setName("lobbyToPartyScreen");
    addContent(ART_CLASS);
    // The markers only carry positions: makeCard finds them again by name and copies their
    // coordinates, so they stay hidden.
    for (int k = 1; k <= MAX_OTHER_PLAYER; ++k) {
        const std::string name = "point" + std::to_string(k);
        auto marker = ArtLibrary::part<qor::DisplayObject>(content, name, ART_CLASS);
        if (marker) marker->setVisible(false);
        points_.push_back(marker);
    }
    monsterContainer_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, "monsterContainer", ART_CLASS);
    leaderPosition_ = ArtLibrary::part<qor::DisplayObject>(content, "leaderPosition", ART_CLASS);
    startButton_ = ArtLibrary::part<qor::DisplayObject>(content, "startButton", ART_CLASS);
    startButtonDisable_ = ArtLibrary::part<qor::DisplayObject>(content, "startButtonDisable", ART_CLASS);
    abadonButton_ = ArtLibrary::part<qor::DisplayObject>(content, "abadonButton", ART_CLASS);
    // Raw this: every subscription lives in a bag cleared when the screen leaves the stage.
    if (startButton_) {
        buttonSubs_ += startButton_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onStartClick(); });
    }
    if (abadonButton_) {
        buttonSubs_ += abadonButton_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onAbadonClick(); });
    }
    // Clears whatever text the art carries, so nothing misleading shows before the first good
    // reply fills these fields.
    for (const char* part : {"monsterName", "monsterLevel", "abadonTime", "playerNumber"}) setText(part, "");
    // Which start button applies is unknown until updateCards makes the leader's card; that step
    // also reveals the abandon button.
    for (const auto& part : {startButtonDisable_, leaderPosition_, startButton_, abadonButton_}) {
        if (part) part->setVisible(false);
    }
    // Subscribed before the first poll goes out, so its reply cannot be missed.
    storeSubs_ += mainData.subscribe(MainData::UPDATE_GET_LOBBY_INFO_DATA, [this](qor::Event&) { onLobbyInfo(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_ABADON_PARTY_DATA, [this](qor::Event&) { onAbadonReply(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_KICK_PLAYER_DATA, [this](qor::Event&) { onKickReply(); });
    // The first poll goes out at once, so the lobby need not wait POLL_DELAY_MS for its first
    // state.
    poll();
    pollTimer_ = std::make_unique<qor::Timer>(POLL_DELAY_MS);
    pollSub_ = pollTimer_->subscribe(qor::Timer::TIMER, [this](qor::Event&) { poll(); });
    pollTimer_->start();
}

LobbyToPartyScreen::~LobbyToPartyScreen() = default;

void LobbyToPartyScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    leave();
}

// Ends all activity and resets the in-flight marks. With left_ set, poll() sends nothing more, and
// with the marks at rest each reply handler returns at its first check.
void LobbyToPartyScreen::leave() {
    left_ = true;
    pollSub_.reset();
    if (pollTimer_) pollTimer_->stop();
    pollTimer_.reset();
    pollSentAt_ = -1;
    kicksInFlight_ = 0;
    abadonInFlight_ = false;
    storeSubs_.clear();
    buttonSubs_.clear();
    kickSubs_.clear();
}

std::shared_ptr<qor::TextField> LobbyToPartyScreen::text(const char* part) const {
    return ArtLibrary::part<qor::TextField>(content, part, ART_CLASS);
}

void LobbyToPartyScreen::setText(const char* part, const std::string& value) const {
    if (auto field = text(part)) field->setText(value);
}

// A part that exists but is not a text field also gives "", because the cast then yields null.
std::string LobbyToPartyScreen::shown(const char* part) const {
    auto field = std::dynamic_pointer_cast<qor::TextField>(content ? content->findByPath(part) : nullptr);
    return field ? field->text() : std::string();
}

std::shared_ptr<qor::DisplayObject> LobbyToPartyScreen::artPart(const char* part) const {
    return content ? content->findByPath(part) : nullptr;
}

std::string LobbyToPartyScreen::playerNumberText(size_t players) {
    return "(" + std::to_string(players) + "/" + std::to_string(MAX_PLAYERS) + ")";
}

// The value is forced into 0 to 1e12 before the cast, because converting a double outside the
// int64_t range is undefined. So "65" gives 65 seconds, "-5" gives 0, and a value that is not
// finite gives 0 as well.
std::string LobbyToPartyScreen::abadonTimeText(const std::string& seconds) {
    const double value = CombatStatusPayload::number(QORLogic::removeWhiteSpace(seconds));
    const int64_t whole = std::isfinite(value) ? int64_t(std::clamp(value, 0.0, 1e12)) : 0;
    return "Abadon in " + QORLogic::convertTime(whole);
}

// Realm id and character id are joined without a separator, so realm "2" and character "15" give
// "215". This is the form compared with the leader's id and the rows' realmPlayerId.
std::string LobbyToPartyScreen::ownId() const {
    const auto login = mainData.loginData();
    return QORLogic::removeWhiteSpace(login->realmId.value_or("") + login->pCharId.value_or(""));
}

// The leader comes from the store's lobby record, not from the poll reply; without that record the
// id is empty.
std::string LobbyToPartyScreen::leaderId() const {
    const auto lobby = mainData.lobbyData();
    return lobby ? QORLogic::removeWhiteSpace(lobby->textOr("partyLeaderID")) : std::string();
}

// The second test matters when status "G" arrives before a leader card was made, since leaderIsMe_
// is still false then. An empty leader id is ruled out first, so that two missing ids do not count
// as a match.
bool LobbyToPartyScreen::ownLobby() const {
    if (leaderIsMe_) return true;
    const std::string leader = leaderId();
    return !leader.empty() && leader == ownId();
}

// A poll sent at loop time 5000 counts as in flight up to 34999; from 35000 the next tick may ask
// again, so one lost reply cannot stop the polling for good.
bool LobbyToPartyScreen::pollInFlight() const {
    return pollSentAt_ >= 0 && qor::EventLoop::main().nowMs() - pollSentAt_ < POLL_STALE_MS;
}

void LobbyToPartyScreen::poll() {
    if (left_ || pollInFlight()) return;
    // Marked before the call, so that a reply arriving while the call still runs is accepted by
    // onLobbyInfo.
    pollSentAt_ = qor::EventLoop::main().nowMs();
    requests_->getLobbyInfo();
}

void LobbyToPartyScreen::onLobbyInfo() {
    // Only the answer to this lobby's own poll counts.
    if (pollSentAt_ < 0) return;
    pollSentAt_ = -1;
    auto self = weak_from_this().lock();  // the handlers below may take the screen off the display
    const auto info = mainData.getLobbyInfoData();
    const std::string code = QORLogic::removeWhiteSpace(info->respond());
    if (code.empty()) {
        // No answer reached the server's lobby: what is shown stays until the next good reply.
        qor::logInfo("LobbyToPartyScreen: the lobby poll got no answer; the next poll asks again");
        return;
    }
    // Status is examined before the respond code, so "D" and "G" take effect in any reply with a
    // non-empty code, even one other than "0".
    const std::string status = QORLogic::removeWhiteSpace(info->status);
    if (status == "D") {
        removeFromParent();
        return;
    }
    if (status == "G") {
        dispatchEvent(ownLobby() ? START_PARTY_LEADER : START_PARTY);
        return;
    }
    if (code != "0") {
        // A refused poll keeps what is shown until the next good reply.
        qor::logInfo("LobbyToPartyScreen: the lobby poll was refused (respond \"", code, "\"); the next poll asks again");
        return;
    }
    // Picture, level and name are taken from the first good waiting reply only; later replies
    // leave them alone.
    if (!monsterAsked_) {
        monsterAsked_ = true;
        loadMonster();
        setText("monsterLevel",
                "Level " + std::to_string(int64_t(CombatStatusPayload::number(QORLogic::removeWhiteSpace(info->monsterLevel)))));
        setText("monsterName", info->monsterName.value_or(""));
    }
    // The static empty list gives the reference something lasting to bind to when the reply has no
    // player list; the count then shows "(0/8)".
    static const std::vector<FieldMap> none;
    const std::vector<FieldMap>& rows = info->numPlayers ? *info->numPlayers : none;
    setText("playerNumber", playerNumberText(rows.size()));
    setText("abadonTime", abadonTimeText(info->secondsToCountDown.value_or("")));
    updateCards(rows);
    publishCards();
}

// Without a picture address or a container nothing is loaded, and the lobby works on without a
// picture. The callback holds the screen weakly, so a load that finishes after the screen was
// released does nothing.
void LobbyToPartyScreen::loadMonster() {
    const auto info = mainData.getLobbyInfoData();
    const auto address = DownLoadMonsterInfoCommand::pictureAddress(info->monsterTemplateId.value_or(""));
    if (!address || !monsterContainer_) return;
    monsterLoader_ = std::make_shared<ImageLoader>();
    std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
    monsterLoader_->whenFinished([weak](bool loaded) {
        auto self = std::static_pointer_cast<LobbyToPartyScreen>(weak.lock());
        if (self && loaded) self->showMonster();
    });
    monsterLoader_->load(*address);
}

// Fits the loaded picture over the container's existing art. The bounds are taken in the
// container's own coordinates and before the picture is added, so the picture does not affect its
// own measure.
void LobbyToPartyScreen::showMonster() {
    if (!monsterLoader_ || !monsterLoader_->content() || !monsterContainer_) return;
    const auto box = monsterContainer_->getBounds(monsterContainer_.get());
    auto picture = std::make_shared<qor::Bitmap>(monsterLoader_->content(), true);
    picture->setName("monsterPicture");
    picture->setX(box.x);
    picture->setY(box.y);
    // An empty container gives no size to fit, so the picture then keeps its own instead of being
    // scaled to nothing.
    if (box.width > 0 && box.height > 0) {
        picture->setWidth(box.width);
        picture->setHeight(box.height);
    }
    monsterContainer_->addChild(picture);
}

// The kick subscriptions go together with the cards they listen to, so updateCards can start from
// an empty lobby.
void LobbyToPartyScreen::removeCards() {
    kickSubs_.clear();
    if (leaderCard_) leaderCard_->removeFromParent();
    leaderCard_.reset();
    for (const auto& card : otherCards_) card->removeFromParent();
    otherCards_.clear();
}

// Builds a card and places it on the named marker, without adding it to the display; updateCards
// does that. If the marker is missing the position is left as constructed. pId keeps the row's raw
// text, which is why updateCards strips white space when it searches by id.
std::shared_ptr<CharacterInfo> LobbyToPartyScreen::makeCard(const FieldMap& row, const char* markerName) {
    auto card = std::make_shared<CharacterInfo>();
    card->setType(row.textOr("class") + "-" + row.textOr("gender"));
    card->pId = row.textOr("realmPlayerId");
    card->setHelmTempId(row.textOr("helmTempId"));
    card->setBodyAmourTempId(row.textOr("bodyAmourTempId"));
    card->setCharacterName(row.textOr("pCharName"));
    card->setLevel(trimmed(row, "level"));
    if (auto marker = content ? content->findByPath(markerName) : nullptr) {
        card->setX(marker->x());
        card->setY(marker->y());
    }
    return card;
}

void LobbyToPartyScreen::updateBars(CharacterInfo& card, const FieldMap& row) {
    card.setMaxHp(CombatStatusPayload::number(trimmed(row, "hpMax")));
    card.setHp(CombatStatusPayload::number(trimmed(row, "hpCurrent")));
    card.setMaxEnergy(CombatStatusPayload::number(trimmed(row, "energyMax")));
    card.setEnergy(CombatStatusPayload::number(trimmed(row, "energyCurrent")));
}

// Brings the cards in line with the reply's rows. Known players get new bar values, unknown ones
// get a card, and a changed card count clears everything first so that the numbered places are
// filled again without gaps.
void LobbyToPartyScreen::updateCards(const std::vector<FieldMap>& rows) {
    const std::string leader = leaderId();
    // The rows that get a card: the leader's and at most MAX_OTHER_PLAYER others (the places there are).
    size_t leaderRows = 0;
    for (const FieldMap& row : rows) leaderRows += trimmed(row, "realmPlayerId") == leader;
    // With ten rows of which one is the leader's, this is 1 + min(9, 7) = 8. Capping both parts
    // matters: surplus rows never get a card, so counting them would force a rebuild on every
    // reply.
    const size_t cardRows = std::min<size_t>(leaderRows, 1) +
                            std::min<size_t>(rows.size() - leaderRows, size_t(MAX_OTHER_PLAYER));
    const size_t shownCards = (leaderCard_ ? 1 : 0) + otherCards_.size();
    if (shownCards != cardRows) removeCards();
    for (const FieldMap& row : rows) {
        const std::string id = trimmed(row, "realmPlayerId");
        if (id == leader) {
            if (leaderCard_) {
                updateBars(*leaderCard_, row);
                continue;
            }
            leaderCard_ = makeCard(row, "leaderPosition");
            content->addChild(leaderCard_);
            if (abadonButton_) abadonButton_->setVisible(true);
            // An empty own id must not match, or a player whose login data is missing could be
            // taken for the leader.
            if (!ownId().empty() && id == ownId()) {
                leaderIsMe_ = true;
                if (startButton_) startButton_->setVisible(true);
            } else if (startButtonDisable_) {
                startButtonDisable_->setVisible(true);
            }
            continue;
        }
        auto found = std::find_if(otherCards_.begin(), otherCards_.end(),
                                  [&](const auto& card) { return QORLogic::removeWhiteSpace(card->pId) == id; });
        if (found != otherCards_.end()) {
            updateBars(**found, row);
            continue;
        }
        if (int(otherCards_.size()) >= MAX_OTHER_PLAYER) continue;  // no place left
        // The next free place follows from the number of cards already there: with two others
        // shown, the new card goes to "point3".
        const std::string marker = "point" + std::to_string(otherCards_.size() + 1);
        auto card = makeCard(row, marker.c_str());
        if (leaderIsMe_ && card->kickButton) {
            card->kickButton->setVisible(true);
            // The card would keep itself alive if its own listener held it strongly, hence the
            // weak pointer.
            std::weak_ptr<CharacterInfo> weakCard = card;
            // Raw this: the subscription lives in kickSubs_, cleared with the cards or on leaving.
            kickSubs_ += card->addEventListener(CharacterInfo::KICK_BUTTON_CLICK, [this, weakCard](qor::Event&) {
                if (auto c = weakCard.lock()) {
                    ++kicksInFlight_;
                    requests_->kickPlayerFromLobby(c->pId);
                }
            });
        }
        otherCards_.push_back(card);
        content->addChild(card);
    }
}

// The leader goes last in the published list, after the others in place order. Each call publishes
// a new vector, and without cards the previously published one stays.
void LobbyToPartyScreen::publishCards() {
    if (!leaderCard_ && otherCards_.empty()) return;
    auto cards = std::make_shared<std::vector<DisplayObjectPtr>>();
    for (const auto& card : otherCards_) cards->push_back(card);
    if (leaderCard_) cards->push_back(leaderCard_);
    mainData.otherPlayerInfoArrayInLobby = cards;
}

// A count rather than a flag, because several kicks can be waiting at once and each reply settles
// one. A missing record reads as an empty code and is reported as a failure. Success shows nothing
// here; the next poll's rows bring the change.
void LobbyToPartyScreen::onKickReply() {
    if (kicksInFlight_ == 0) return;
    --kicksInFlight_;
    const auto reply = mainData.kickPlayerData();
    const std::string code = reply ? reply->textOr("respond") : std::string();
    if (QORLogic::removeWhiteSpace(code) != "0") WindowLayer::getInstance()->openAlertWindow(KICK_FAIL_NOTICE + code);
}

// The combat id comes from the lobby record and is sent as "" when there is none.
void LobbyToPartyScreen::onStartClick() {
    if (!leaderIsMe_) return;
    const auto lobby = mainData.lobbyData();
    requests_->getEngageMonsterDataByID(lobby ? lobby->textOr("combatID") : std::string());
}

// The flag drops further clicks until the reply arrives; a refusal clears it too, so the player
// can try again.
void LobbyToPartyScreen::onAbadonClick() {
    if (abadonInFlight_) return;
    abadonInFlight_ = true;
    WindowLayer::getInstance()->openLoadingWindow();
    requests_->abadonParty();
}

void LobbyToPartyScreen::onAbadonReply() {
    if (!abadonInFlight_) return;
    abadonInFlight_ = false;
    WindowLayer::getInstance()->closeAllWindow();
    const auto reply = mainData.abadonPartyData();
    const std::string code = reply ? reply->textOr("respond") : std::string();
    if (QORLogic::removeWhiteSpace(code) != "0") {
        WindowLayer::getInstance()->openAlertWindow(ABADON_FAIL_NOTICE + code);
        return;
    }
    // The requests object outlives the screen, which may be released as it leaves.
    auto requests = requests_;
    // Holds the screen until the method returns, since removing it from its parent may drop the
    // last other reference.
    auto self = weak_from_this().lock();
    removeFromParent();
    requests->openHuntSelectionBoard();
}
