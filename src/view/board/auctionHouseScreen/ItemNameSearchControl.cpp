/*
 * Builds the request for a search by name, with the criterion fixed at construction and the name
 * read afresh on each call.
 */
#include "view/board/auctionHouseScreen/ItemNameSearchControl.h"

#include "control/auctionHouse/AuctionHouseCommand.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"

ItemNameSearchControl::ItemNameSearchControl(std::shared_ptr<qor::DisplayObjectContainer> panel)
    : BaseAuctionSearchControl(std::move(panel)) {
    request_.set(AuctionHouseCommand::SEARCH_CRITERIA, std::string("3"));
    input_ = ArtLibrary::part<qor::TextField>(this->panel(), "inputName", "_SearchAuctionItemWindow");
    if (input_) input_->setMaxChars(MAX_NAME);
}

FieldMap ItemNameSearchControl::getRequest() {
    // Without the entry the name is empty, and a name from an earlier call is overwritten.
    request_.set(AuctionHouseCommand::ITEM_NAME, input_ ? input_->text() : std::string());
    return request_;
}
