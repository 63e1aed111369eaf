// FightItemCounts: how many of the three fight items the player carries, as both fight screens
// count them: recounted from the bag rows of the profile and inventory record (a row's quantity
// read as a whole number, none when it is unreadable or below 0; a count stops at MAX_COUNT), and
// lowered by one for each use of this player's in the fight, never below 0. Holds three numbers.
// Main thread only.
#pragma once
#include <string>

class FightButtons;
class ProfileAndInventoryData;

class FightItemCounts {
  public:
    static constexpr const char* POTION = "FF201";
    static constexpr const char* DRAGON_BALL = "FF301";
    static constexpr const char* CRYSTAL = "FF300";
    static constexpr int MAX_COUNT = 1000000000;

    // Recounts from the bag; false (the counts kept) when there is no record or it lists no bag.
    bool recount(const ProfileAndInventoryData* profile);
    // One of the item with that template id used (any other id changes nothing).
    void useOne(const std::string& itemTempId);
    // The three counts on the buttons' labels.
    void showOn(FightButtons& buttons) const;

    int potions() const { return potions_; }
    int dragonBalls() const { return dragonBalls_; }
    int crystals() const { return crystals_; }

  private:
    int* countOf(const std::string& itemTempId);

    int potions_ = 0;
    int dragonBalls_ = 0;
    int crystals_ = 0;
};
