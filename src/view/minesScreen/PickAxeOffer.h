// PickAxeOffer: the mines screen's offer to equip the pick axe found in the bag, once the player
// has accepted it: it equips the bag's first pick axe in the right hand (slot code "4"), swaps the
// item lists on success (the pick axe leaves the bag; the item that left the right hand, if any,
// takes its place there and leaves the worn list), has the right-hand picture resolved, and then
// digs again in the remembered mine. A failed equip shows its notice and no dig follows; a reply
// of another code, or a success whose items are not in the lists, closes the loading window with
// a notice. Owns its subscriptions; its owner (the mines screen) drops it when it leaves the stage.
// Main thread only.
#pragma once
#include <string>

#include "platform/core/EventSource.h"

class PickAxeOffer {
public:
    // The equip slot code of the right hand.
    static constexpr const char* RIGHT_HAND_SLOT = "4";

    explicit PickAxeOffer(std::string mineId) : mineId_(std::move(mineId)) {}
    PickAxeOffer(const PickAxeOffer&) = delete;
    PickAxeOffer& operator=(const PickAxeOffer&) = delete;

    // Closes all windows, opens the loading window and sends the equip of the bag's first pick axe.
    // Without a pick axe in the bag it shows the failure notice and sends nothing.
    void accept();

    // The id of the pick axe being equipped ("" until accepted).
    const std::string& pickId() const { return pickId_; }
    // True from the equip request until its reply, and from a successful swap until the
    // right-hand picture has been resolved.
    bool isWaiting() const { return equipSub_.active() || thumbnailSub_.active(); }

private:
    void onEquipReply();
    bool swapLists(const std::string& toItemId);
    void onRightHandPicture();
    void refuse();

    std::string mineId_;
    std::string pickId_;
    qor::Subscription equipSub_;
    qor::Subscription thumbnailSub_;
};
