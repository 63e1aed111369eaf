/*
 * Forwards each request to the matching command in the registry and keeps no state, so a subclass
 * can replace any one of them without touching the others. Results do not come back through these
 * calls, except for the item loader, which is returned directly.
 */
#include "view/board/auctionHouseScreen/AuctionPostRequests.h"

#include "control/MainCommand.h"
#include "control/ally/AllyCommand.h"
#include "control/auctionHouse/AuctionHouseCommand.h"
#include "control/blacksmith/BlacksmithCommand.h"
#include "control/characterInfo/CharacterInfoCommand.h"
#include "model/itemLoader/ItemLoader.h"

namespace {

// Looks the command up on every call instead of keeping it; the registry must hold an auction
// command by then.
AuctionHouseCommand& auction() { return *MainCommand::getInstance().auctionHouseCommand; }

}  // namespace

void AuctionPostRequests::getPostingFeeData(const std::string& itemId) {
    auction().getPostingFeeData(itemId);
}

void AuctionPostRequests::posting(const FieldMap& request) { auction().posting(request); }

void AuctionPostRequests::getUpgradeItemData(const std::string& itemId) {
    MainCommand::getInstance().blacksmithCommand->getUpgradeItemData(itemId);
}

// Every call makes a new loader and no reference is kept here, so the caller has to hold on to it.
std::shared_ptr<ItemLoader> AuctionPostRequests::itemLoader(const std::string& itemTempId) {
    return std::make_shared<ItemLoader>(itemTempId);
}

void AuctionPostRequests::getCurrentPosts(const std::string& identity) {
    auction().getCurrentPosts(identity);
}

void AuctionPostRequests::collectLockItem(const std::string& ownerIdentity, const std::string& vaultId) {
    auction().collectLockItem(ownerIdentity, vaultId);
}

void AuctionPostRequests::collectUnlockItem(const std::string& vaultId) {
    auction().collectUnlockItem(vaultId);
}

void AuctionPostRequests::collectVault() { MainCommand::getInstance().allyCommand->collectVault(); }

void AuctionPostRequests::getProfileAndInventory() {
    MainCommand::getInstance().characterInfoCommand->getProfileAndInventory();
}
