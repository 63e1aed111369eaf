#include "control/item/ItemCommand.h"

#include "control/OpenOperation.h"

void ItemCommand::useItem(const std::string&) { OPEN_OPERATION("ItemCommand::useItem"); }
void ItemCommand::equipItem(const std::string&) { OPEN_OPERATION("ItemCommand::equipItem"); }
void ItemCommand::sellItem(const std::string&) { OPEN_OPERATION("ItemCommand::sellItem"); }
void ItemCommand::discardAllItem() { OPEN_OPERATION("ItemCommand::discardAllItem"); }
