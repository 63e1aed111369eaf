// UseItemWindow: the war items over the in-war board (art "_UseItemWindow"): how many healing
// potions, dragon balls and crystals the player holds (counted from the profile's bag rows, again
// at every profile update while the window is open) and a button for each that spends one with
// the use-item request, at the tap. A tap closes every window; holding none shows the item's notice
// and sends nothing; otherwise the waiting notice opens and the use is sent.
//
// The reply is answered after the window has gone, by one pending use held for the class (nothing
// holds the window): it takes only the reply that names its item (or names none) and then stops
// listening. "0" lowers the item in the bag list and in the profile's bag rows by one (the last
// unit leaves the bag list and its rows show 0) and shows the item-used text, "5" the full-health
// notice, a reply that never came back the connection notice. The waiting notice gives up after
// 30000 ms with the connection notice; a later reply still changes the bag and shows its text,
// without closing windows it did not open. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/window/BaseWindow.h"

class GuildPageInfoData;
class WarSummaryData;
namespace qor {
class DisplayObject;
class TextField;
}  // namespace qor

class UseItemWindow : public BaseWindow {
  public:
    static constexpr const char* ART_CLASS = "_UseItemWindow";
    static constexpr const char* DRAGON_BALL_ITEM_ID = "0000003f7";
    static constexpr const char* CRYSTAL_ITEM_ID = "000000002";
    // How long the waiting notice waits for the use-item reply.
    static constexpr int64_t REPLY_WAIT_MS = 30000;
    static constexpr uint32_t HOVER_GLOW = 0xFFFF00;

    enum class Item { Potion, DragonBall, Crystal };

    UseItemWindow(std::shared_ptr<GuildPageInfoData> pageRecord, std::shared_ptr<WarSummaryData> summary);
    ~UseItemWindow() override;

    // Sets the three counts from the profile's bag rows and shows them ("x 5").
    void countItems();
    // The tap on an item button.
    void useItem(Item item);

    // The bag item a tap spends: its id, or "" when the player holds none.
    static std::string itemToSpend(Item item);
    // The store after a use of itemId answered "0": the bag list and the profile's bag rows of
    // that id lowered by one, the bag entry removed at its last unit.
    static void spendOne(const std::string& itemId);

    // Whether a sent use still waits for its reply; the id it waits for.
    static bool awaitingReply();
    static std::string selectedItemId();
    // Drops a pending use (tests).
    static void stopAwaiting();

    int potions() const { return potions_; }
    int dragonBalls() const { return dragonBalls_; }
    int crystals() const { return crystals_; }
    std::shared_ptr<qor::TextField> textPart(const char* name) const;

    const char* kindName() const override { return "UseItemWindow"; }

  private:
    void wireItem(const char* part, Item item);

    std::shared_ptr<GuildPageInfoData> page_;
    std::shared_ptr<WarSummaryData> summary_;
    int potions_ = 0;
    int dragonBalls_ = 0;
    int crystals_ = 0;
    qor::SubscriptionBag subs_;
};
