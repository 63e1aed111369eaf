// CharacterInfoCommand: the command of the profile-and-inventory and recovery requests. Creating
// it has no other effect. Main thread only.
#pragma once

class CharacterInfoCommand {
public:
    // Cancels pending bag-picture requests, empties the profile record and the inventory items,
    // then asks for the profile and inventory.
    void getProfileAndInventory();
    // Asks for the recovery state; the reply fills the store's recovery record, which is assigned
    // again.
    void getRecoveryInfo();
};
