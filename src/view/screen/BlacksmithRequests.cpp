/*
 * Passes the blacksmith screen's requests on to two commands of the MainCommand registry and
 * creates picture loaders itself. The calls return without a result; the screen learns of the
 * answers from store events.
 */
#include "view/screen/BlacksmithRequests.h"

#include "control/MainCommand.h"
#include "control/blacksmith/BlacksmithCommand.h"
#include "control/characterInfo/CharacterInfoCommand.h"
#include "model/itemLoader/ItemLoader.h"

namespace {

// Resolved on each call rather than kept, so blacksmithCommand must be registered before the first
// request.
BlacksmithCommand& blacksmith() { return *MainCommand::getInstance().blacksmithCommand; }

}  // namespace

void BlacksmithRequests::getUpgradeItemData(const std::string& itemId) { blacksmith().getUpgradeItemData(itemId); }

void BlacksmithRequests::upgradeItem(const std::string& itemId, const std::string& kind) {
    blacksmith().upgradeItem(itemId, kind);
}

void BlacksmithRequests::purchaseSocket(const std::string& itemId) { blacksmith().purchaseSocket(itemId); }

void BlacksmithRequests::addGem(const std::string& itemId, const std::string& gemItemId, const std::string& slot) {
    blacksmith().addGem(itemId, gemItemId, slot);
}

void BlacksmithRequests::replaceGem(const std::string& itemId, const std::string& gemItemId,
                                    const std::string& slot) {
    blacksmith().replaceGem(itemId, gemItemId, slot);
}

void BlacksmithRequests::getProfileAndInventory() {
    MainCommand::getInstance().characterInfoCommand->getProfileAndInventory();
}

// Creates a new loader on each call and does no caching; the screen checks its stored pictures
// before it asks.
std::shared_ptr<ItemLoader> BlacksmithRequests::itemLoader(const std::string& itemTempId) {
    return std::make_shared<ItemLoader>(itemTempId);
}
