/*
 * Keeps the latest auction records and announces every change through the model store. Each setter
 * replaces its member first and raises its event second, so a listener that reads the property
 * finds the new record however soon it runs.
 */
#include "model/trade/AuctionHouseData.h"

#include "model/MainData.h"

// A null pointer is stored and announced like any record, here and in the other reply setters, so
// a listener must be ready to find the property empty.
void AuctionHouseData::setListingAHItemData(std::shared_ptr<ListingAHItemData> value) {
    listingAHItemData_ = std::move(value);
    raise(ON_LISTING_AH_ITEM_DATA_CHANGE);
}

void AuctionHouseData::setAuctionItemDetail(std::shared_ptr<AuctionItemDetailData> value) {
    auctionItemDetail_ = std::move(value);
    raise(ON_AUCTION_ITEM_DETAILS_DATA_CHANGE);
}

void AuctionHouseData::setCurentBidderForItemData(std::shared_ptr<CurentBidderForItemData> value) {
    curentBidderForItemData_ = std::move(value);
    raise(ON_CURRENT_BIDDER_FOR_ITEM_DATA_CHANGE);
}

void AuctionHouseData::setBidItemData(std::shared_ptr<BidItemRespondData> value) {
    bidItemData_ = std::move(value);
    raise(ON_BID_ITEM_DATA_CHANGE);
}

void AuctionHouseData::setGetPostingFeesData(std::shared_ptr<GetPostingFeesData> value) {
    getPostingFeesData_ = std::move(value);
    // The text behind this constant is onGetPostingFeesData, without the Change ending of the
    // other reply events, so listeners should use the constant rather than a typed name.
    raise(ON_GET_POSTING_FEES_DATA_CHANGE);
}

void AuctionHouseData::setPostingItemRespondData(std::shared_ptr<PostingItemRespondData> value) {
    postingItemRespondData_ = std::move(value);
    raise(ON_POSTING_ITEM_RESPOND_DATA_CHANGE);
}

void AuctionHouseData::setCurrentBidsData(std::shared_ptr<CurrentBidsData> value) {
    currentBidsData_ = std::move(value);
    raise(ON_CURRENT_BID_DATA_CHANGE);
}

void AuctionHouseData::setCurrentPotsData(std::shared_ptr<CurrentPotsData> value) {
    currentPotsData_ = std::move(value);
    raise(ON_CURRENT_POT_DATA_CHANGE);
}

void AuctionHouseData::setGetAHVaultsData(std::shared_ptr<GetAHVaultsData> value) {
    getAHVaultsData_ = std::move(value);
    raise(ON_AH_VAULT_DATA_CHANGE);
}

void AuctionHouseData::setCollectLockItemRespond(std::shared_ptr<CollectLockItemRespond> value) {
    collectLockItemRespond_ = std::move(value);
    raise(ON_COLLECT_LOCK_ITEM_DATA_CHANGE);
}

void AuctionHouseData::setCollectUnLockItemRespond(std::shared_ptr<CollectUnlockItemRespond> value) {
    collectUnLockItemRespond_ = std::move(value);
    raise(ON_COLLECT_UN_LOCK_ITEM_DATA_CHANGE);
}

void AuctionHouseData::setEditPostingData(std::shared_ptr<FieldMap> value) {
    editPostingData_ = std::move(value);
    raise(EDIT_POSTING_DATA_CHANGE);
}

void AuctionHouseData::setSelectedAuctionItemData(std::shared_ptr<FieldMap> value) {
    selectedAuctionItemData_ = std::move(value);
    // Tests the member, not value, which the move has just left null.
    if (selectedAuctionItemData_) raise(ON_OPEN_AUCTION_ITEM_DETAIL);
}

// Static because only the event's name goes out; no record or pointer to this object travels with
// it.
void AuctionHouseData::raise(const char* event) { MainData::getInstance().raise(event); }
