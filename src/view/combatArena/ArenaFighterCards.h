// ArenaFighterCards: the fighter cards of an arena fight: this player's card at the art's
// myCharaterPosition marker and one card per opponent at the markers point1 to point7, in the order
// the status document lists the fighters. Opponents past the seventh marker get a card that follows
// the fight (bars, death) but is not drawn, and a log line. A press on a drawn opponent card
// highlights it as the target, and only it. A change in the number of opponents rebuilds every card
// (no target is chosen after that). No card fetches pictures. Owns the cards and their press
// listeners; the art belongs to the screen. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/display/DisplayObjectContainer.h"

class CharacterInfo;
struct CombatFighter;

class ArenaFighterCards {
  public:
    static constexpr int MAX_OTHER_PLAYER = 7;
    static constexpr const char* MY_POSITION = "myCharaterPosition";

    // art: where the cards go and where the markers are; ownId: this player's realm id + character id.
    ArenaFighterCards(std::shared_ptr<qor::DisplayObjectContainer> art, std::string ownId);
    ~ArenaFighterCards();

    // A new card for this player at its marker, its highlight hidden.
    void createMyCard();
    // Builds the cards when the opponents changed in number, then sets every listed fighter's bars.
    void update(const std::vector<CombatFighter>& fighters);
    // Removes every card from the display and ends their listeners.
    void release();

    // The pId of the first opponent card, in card order, whose highlight shows; "" when none.
    std::string target() const;
    // Highlights that opponent card alone.
    void select(const CharacterInfo& card);
    // Shows every listed fighter that has a card dead; returns how many cards that marked.
    int markDead(const std::vector<CombatFighter>& fighters);
    // Plays the heal on this player's card.
    void healMine();

    const std::shared_ptr<CharacterInfo>& myCard() const { return myCard_; }
    const std::vector<std::shared_ptr<CharacterInfo>>& otherCards() const { return others_; }
    // Whether the card stands on the display (opponents past the markers do not).
    bool drawn(const CharacterInfo& card) const;
    const std::string& ownId() const { return ownId_; }

  private:
    void rebuild();
    void build(const std::vector<CombatFighter>& fighters);
    std::shared_ptr<CharacterInfo> cardOf(const std::string& id) const;
    void place(CharacterInfo& card, const std::string& marker) const;
    bool isMine(const CombatFighter& fighter) const;

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::string ownId_;
    std::shared_ptr<CharacterInfo> myCard_;
    std::vector<std::shared_ptr<CharacterInfo>> others_;
    qor::SubscriptionBag pressSubs_;
};
