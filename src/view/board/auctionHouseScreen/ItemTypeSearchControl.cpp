/*
 * Sets up the search by kind entirely in its constructor, tying each group of boxes to one request
 * key.
 */
#include "view/board/auctionHouseScreen/ItemTypeSearchControl.h"

#include "control/auctionHouse/AuctionHouseCommand.h"

ItemTypeSearchControl::ItemTypeSearchControl(std::shared_ptr<qor::DisplayObjectContainer> panel)
    : BaseAuctionSearchControl(std::move(panel)) {
    request_.set(AuctionHouseCommand::SEARCH_CRITERIA, std::string("2"));
    // Must stay the first group: the header reaches the item-type box by index 0.
    addGroup("checkBox_", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "1"},
             AuctionHouseCommand::ITEM_TYPE);
    addGroup("genderCheckBox_", {"M", "F"}, AuctionHouseCommand::ITEM_GENDER);
    addGroup("classCheckBox_", {"W", "R", "D"}, AuctionHouseCommand::ITEM_CLASS);
}
