/*
 * Keeps a set of fighter cards in step with the fighter lists it is given. update() compares the
 * number of listed opponents with others_, rebuilds when they differ, fills in the cards when
 * there are no opponent cards, and then finds each fighter's card by id to set its bars. Ids have
 * their whitespace removed before they are stored or looked up, so both sides of a comparison have
 * the same form. The chosen target is not stored anywhere: target() reads it back from which
 * opponent card's background is visible.
 */
#include "view/combatArena/ArenaFighterCards.h"

#include <algorithm>

#include "logic/QORLogic.h"
#include "model/combat/CombatStatusPayload.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "view/characterInfo/CharacterInfo.h"

ArenaFighterCards::ArenaFighterCards(std::shared_ptr<qor::DisplayObjectContainer> art, std::string ownId)
    : art_(std::move(art)), ownId_(QORLogic::removeWhiteSpace(ownId)) {}

ArenaFighterCards::~ArenaFighterCards() { pressSubs_.clear(); }

bool ArenaFighterCards::isMine(const CombatFighter& fighter) const {
    // An empty own id matches nobody, so every listed fighter then counts as an opponent.
    return !ownId_.empty() && QORLogic::removeWhiteSpace(fighter.pID) == ownId_;
}

void ArenaFighterCards::place(CharacterInfo& card, const std::string& marker) const {
    // Without the art or the marker the card keeps the position it had.
    if (auto m = art_ ? art_->findByPath(marker) : nullptr) {
        card.setX(m->x());
        card.setY(m->y());
    }
}

void ArenaFighterCards::createMyCard() {
    myCard_ = std::make_shared<CharacterInfo>();
    // The background doubles as the target highlight, so this player's card starts with it hidden.
    if (myCard_->background) myCard_->background->setVisible(false);
    place(*myCard_, MY_POSITION);
    if (art_) art_->addChild(myCard_);
}

void ArenaFighterCards::release() {
    pressSubs_.clear();
    if (myCard_) myCard_->removeFromParent();
    // The cards only leave the display here; others_ keeps them, so they can still be found by id.
    for (const auto& card : others_) card->removeFromParent();
}

void ArenaFighterCards::rebuild() {
    pressSubs_.clear();
    if (myCard_) myCard_->removeFromParent();
    for (const auto& card : others_) card->removeFromParent();
    // Emptying the list is what makes update() go on to call build() after a rebuild.
    others_.clear();
    createMyCard();
}

void ArenaFighterCards::update(const std::vector<CombatFighter>& fighters) {
    // The opponents are every listed fighter but this player, so a list that leaves this player
    // out does not rebuild the cards at every reply.
    const size_t listedOthers = size_t(
        std::count_if(fighters.begin(), fighters.end(), [&](const CombatFighter& f) { return !isMine(f); }));
    // On a first list of three fighters that includes this player, two opponents are counted
    // against no cards, so the cards are rebuilt.
    if (listedOthers != others_.size()) rebuild();
    // While no opponent is listed others_ stays empty, so build() runs at every update and sets
    // this player's type, name and level again.
    if (others_.empty()) build(fighters);
    for (const CombatFighter& fighter : fighters) {
        auto card = cardOf(QORLogic::removeWhiteSpace(fighter.pID));
        if (!card) continue;
        // Each maximum is set before its current value, so the card already has the new limit when
        // the value arrives.
        card->setMaxHp(CombatStatusPayload::number(fighter.maxHp));
        card->setHp(CombatStatusPayload::number(fighter.hp));
        card->setMaxEnergy(CombatStatusPayload::number(fighter.maxEn));
        card->setEnergy(CombatStatusPayload::number(fighter.en));
    }
}

void ArenaFighterCards::build(const std::vector<CombatFighter>& fighters) {
    for (const CombatFighter& fighter : fighters) {
        std::shared_ptr<CharacterInfo> card;
        if (isMine(fighter)) {
            card = myCard_;
        } else {
            card = std::make_shared<CharacterInfo>();
            others_.push_back(card);
        }
        // Null when this player is listed but createMyCard() has not run yet.
        if (!card) continue;
        card->setType(fighter.className + "-" + fighter.sex);
        card->pId = QORLogic::removeWhiteSpace(fighter.pID);
        card->setCharacterName(fighter.name);
        card->setLevel(fighter.lvl);
        // This player's card was placed by createMyCard() and must not become a target, so it gets
        // no marker and no press listener.
        if (card == myCard_) continue;
        // The card is already in others_, so k counts from 1 like the marker names: the second
        // opponent goes to point2, and the eighth exceeds 7 and is left undrawn.
        const size_t k = others_.size();
        if (k > size_t(MAX_OTHER_PLAYER)) {
            qor::logWarn("ArenaFighterCards: the fighter ", card->pId, " is opponent number ", k,
                         " but the arena has ", MAX_OTHER_PLAYER,
                         " places; the card follows the fight without being drawn");
            continue;
        }
        place(*card, "point" + std::to_string(k));
        // The handler holds the card weakly, so that a card's own listener does not keep it alive.
        std::weak_ptr<CharacterInfo> weak = card;
        // Raw this: the subscription lives in pressSubs_, which ends with the cards or this object.
        pressSubs_ += card->addEventListener(qor::MouseEvent::MOUSE_DOWN, [this, weak](qor::Event&) {
            if (auto pressed = weak.lock()) select(*pressed);
        });
        if (art_) art_->addChild(card);
    }
}

std::shared_ptr<CharacterInfo> ArenaFighterCards::cardOf(const std::string& id) const {
    if (myCard_ && !ownId_.empty() && id == ownId_) return myCard_;
    for (const auto& card : others_) {
        if (card->pId == id) return card;
    }
    return nullptr;
}

bool ArenaFighterCards::drawn(const CharacterInfo& card) const { return card.parent() != nullptr; }

std::string ArenaFighterCards::target() const {
    for (const auto& card : others_) {
        if (card->background && card->background->visible()) return card->pId;
    }
    return {};
}

void ArenaFighterCards::select(const CharacterInfo& chosen) {
    for (const auto& card : others_) {
        // Cards are compared by address, so showing one highlight hides the others in the same
        // pass. A card that is not in others_ leaves none highlighted.
        if (card->background) card->background->setVisible(card.get() == &chosen);
    }
}

int ArenaFighterCards::markDead(const std::vector<CombatFighter>& fighters) {
    int marked = 0;
    for (const CombatFighter& fighter : fighters) {
        // Fighters without a card are skipped and not counted; an id listed twice counts twice.
        if (auto card = cardOf(QORLogic::removeWhiteSpace(fighter.pID))) {
            card->setIsDead(true);
            ++marked;
        }
    }
    return marked;
}

void ArenaFighterCards::healMine() {
    if (myCard_) myCard_->setIsIncreaseHp(true);
}
