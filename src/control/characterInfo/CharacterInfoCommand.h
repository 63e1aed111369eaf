// CharacterInfoCommand: the command of the profile-and-inventory and recovery requests to the game
// server. A profile request empties the profile record, the bag items and the bag pictures still
// loading, then asks again; a profile reply that is lost, garbled or refused does not wipe what the
// screens show: the previous profile of this session comes back (logged). The recovery poll is never
// stacked: a poll while the previous one is unanswered sends nothing, and a lost or garbled recovery
// reply leaves the record as it was. Creating it has no other effect. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "control/game/CommandSender.h"

class ProfileAndInventoryData;

class CharacterInfoCommand {
public:
    static constexpr const char* PROFILE_ENTRY = "profileAndInventoryData";
    static constexpr const char* RECOVERY_ENTRY = "recoveryData";

    // Cancels pending bag-picture requests, empties the profile record and the inventory items,
    // then asks for the profile and inventory.
    void getProfileAndInventory();
    // Asks for the recovery state; the reply fills the store's recovery record, which is assigned
    // again. Sends nothing while the previous recovery request is unanswered.
    void getRecoveryInfo();
    // True while a request of that entry (PROFILE_ENTRY or RECOVERY_ENTRY) is unanswered.
    bool isPending(const std::string& entryName) const;

    // The frames as sent now (also used by the tests).
    static std::string profileAndInventoryFrame();
    static std::string recoveryFrame();

    // ---- reply handlers ----
    // awaiting: the record the store held once the request was sent.
    void onProfileAndInventoryRespond(const ReplyValue& reply, const std::shared_ptr<ProfileAndInventoryData>& awaiting,
                                      uint64_t session);
    void onRecoveryInfoRespond(const ReplyValue& reply);

private:
    // Ends the bag run under way and stops the bag-picture requests registered in the store's
    // allInventoryItemRequest; none of them calls back afterwards.
    static void cancelPendingBagPictureRequests();

    CommandSender sender_{"CharacterInfoCommand"};
    // The last profile of this session that arrived whole with code "0".
    std::shared_ptr<ProfileAndInventoryData> lastGoodProfile_;
    uint64_t lastGoodSession_ = 0;
};
