/*
 * Fills the request while it is built, so getRequest describes a category search before the first
 * tap on a box.
 */
#include "view/board/auctionHouseScreen/AuctionSearchControl.h"

#include "control/auctionHouse/AuctionHouseCommand.h"

AuctionSearchControl::AuctionSearchControl(std::shared_ptr<qor::DisplayObjectContainer> panel)
    : BaseAuctionSearchControl(std::move(panel)) {
    request_.set(AuctionHouseCommand::SEARCH_CRITERIA, std::string("1"));
    addGroup("checkbox_", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, AuctionHouseCommand::ITEM_TYPE);
}
