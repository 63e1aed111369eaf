// AuctionHouseData: the one auction-house model, held by the model store for the whole run. It
// keeps the last record of each of the eleven auction replies, the player's edit of a post's asks,
// the listing row chosen for a closer look and the criteria of the last listing request, and raises
// one event on the model store each time one of them is set (also when the same value is set
// again). It also names the events by which the auction screens ask the board to open one another.
// Every event is a plain notification: a listener reads the property. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "logic/FieldMap.h"

class AuctionItemDetailData;
class BidItemRespondData;
class CollectLockItemRespond;
class CollectUnlockItemRespond;
class CurentBidderForItemData;
class CurrentBidsData;
class CurrentPotsData;
class GetAHVaultsData;
class GetPostingFeesData;
class ListingAHItemData;
class PostingItemRespondData;

class AuctionHouseData {
  public:
    // Raised by the setters of the reply records.
    static constexpr const char* ON_LISTING_AH_ITEM_DATA_CHANGE = "onListingAHItemDataChange";
    static constexpr const char* ON_AUCTION_ITEM_DETAILS_DATA_CHANGE = "onAuctionItemDetailDataChange";
    static constexpr const char* ON_CURRENT_BIDDER_FOR_ITEM_DATA_CHANGE = "onCurentBidderForItemDataChange";
    static constexpr const char* ON_BID_ITEM_DATA_CHANGE = "onBidItemDataChange";
    static constexpr const char* ON_GET_POSTING_FEES_DATA_CHANGE = "onGetPostingFeesData";
    static constexpr const char* ON_POSTING_ITEM_RESPOND_DATA_CHANGE = "onPostingItemRespondDataChange";
    static constexpr const char* ON_CURRENT_BID_DATA_CHANGE = "onCurrentBidsDataChange";
    static constexpr const char* ON_CURRENT_POT_DATA_CHANGE = "onCurrentPotsDataChange";
    static constexpr const char* ON_AH_VAULT_DATA_CHANGE = "onGetAHVaultsDataChange";
    static constexpr const char* ON_COLLECT_LOCK_ITEM_DATA_CHANGE = "onCollectLockItemRespondDataChange";
    static constexpr const char* ON_COLLECT_UN_LOCK_ITEM_DATA_CHANGE = "onCollectUnLockItemRespondDataChange";
    // Raised by the setters of the edit map and of the selected row (for a row only).
    static constexpr const char* EDIT_POSTING_DATA_CHANGE = "editPostingDataChange";
    static constexpr const char* ON_OPEN_AUCTION_ITEM_DETAIL = "onOpenAuctionItemDetails";
    // Raised by the screens themselves to have the board open a screen.
    static constexpr const char* ON_OPEN_POST_SCREEN = "onOpenPostScreen";
    static constexpr const char* ON_OPEN_CURRENT_BID_SCREEN = "onOpenCurrentBidScreen";
    static constexpr const char* ON_OPEN_CURRENT_POST_SCREEN = "onOpenCurrentPostScreen";
    static constexpr const char* ON_OPEN_SEARCH_WINDOW = "onOpenSearchWindow";
    // Declared names that nothing raises or hears.
    static constexpr const char* ON_OPEN_VAULT_SCREEN = "onOpenVaultScreen";
    static constexpr const char* ON_BID_ITEM_RESPOND_DATA_CHANGE = "onBidItemRespondDataChange";

    // Keys of the posting edit map: the expiry choice "1" to "4" (always there) and the asks typed
    // (absent when their field was left empty), each a text of digits.
    static constexpr const char* EDIT_EXPIRY_TIME = "expiryTime";
    static constexpr const char* EDIT_DRAGON_BALLS = "dg";
    static constexpr const char* EDIT_CRYSTALS = "crystals";
    static constexpr const char* EDIT_GOLDS = "golds";

    AuctionHouseData() = default;
    AuctionHouseData(const AuctionHouseData&) = delete;
    AuctionHouseData& operator=(const AuctionHouseData&) = delete;

    const std::shared_ptr<ListingAHItemData>& listingAHItemData() const { return listingAHItemData_; }
    void setListingAHItemData(std::shared_ptr<ListingAHItemData> value);

    const std::shared_ptr<AuctionItemDetailData>& auctionItemDetail() const { return auctionItemDetail_; }
    void setAuctionItemDetail(std::shared_ptr<AuctionItemDetailData> value);

    const std::shared_ptr<CurentBidderForItemData>& curentBidderForItemData() const {
        return curentBidderForItemData_;
    }
    void setCurentBidderForItemData(std::shared_ptr<CurentBidderForItemData> value);

    const std::shared_ptr<BidItemRespondData>& bidItemData() const { return bidItemData_; }
    void setBidItemData(std::shared_ptr<BidItemRespondData> value);

    const std::shared_ptr<GetPostingFeesData>& getPostingFeesData() const { return getPostingFeesData_; }
    void setGetPostingFeesData(std::shared_ptr<GetPostingFeesData> value);

    const std::shared_ptr<PostingItemRespondData>& postingItemRespondData() const {
        return postingItemRespondData_;
    }
    void setPostingItemRespondData(std::shared_ptr<PostingItemRespondData> value);

    const std::shared_ptr<CurrentBidsData>& currentBidsData() const { return currentBidsData_; }
    void setCurrentBidsData(std::shared_ptr<CurrentBidsData> value);

    const std::shared_ptr<CurrentPotsData>& currentPotsData() const { return currentPotsData_; }
    void setCurrentPotsData(std::shared_ptr<CurrentPotsData> value);

    const std::shared_ptr<GetAHVaultsData>& getAHVaultsData() const { return getAHVaultsData_; }
    void setGetAHVaultsData(std::shared_ptr<GetAHVaultsData> value);

    const std::shared_ptr<CollectLockItemRespond>& collectLockItemRespond() const {
        return collectLockItemRespond_;
    }
    void setCollectLockItemRespond(std::shared_ptr<CollectLockItemRespond> value);

    const std::shared_ptr<CollectUnlockItemRespond>& collectUnLockItemRespond() const {
        return collectUnLockItemRespond_;
    }
    void setCollectUnLockItemRespond(std::shared_ptr<CollectUnlockItemRespond> value);

    // The posting edit map (keys above).
    const std::shared_ptr<FieldMap>& editPostingData() const { return editPostingData_; }
    void setEditPostingData(std::shared_ptr<FieldMap> value);

    // A listing row (a plain field map, never examined for reply codes), or nothing. Setting a row
    // raises ON_OPEN_AUCTION_ITEM_DETAIL; setting nothing only empties it.
    const std::shared_ptr<FieldMap>& selectedAuctionItemData() const { return selectedAuctionItemData_; }
    void setSelectedAuctionItemData(std::shared_ptr<FieldMap> value);

    // The criteria ("0" to "3") of the last listing request sent; "" before the first. Set when the
    // request leaves, not when its reply arrives.
    std::string currentSearchCriteria;

  private:
    static void raise(const char* event);

    std::shared_ptr<ListingAHItemData> listingAHItemData_;
    std::shared_ptr<AuctionItemDetailData> auctionItemDetail_;
    std::shared_ptr<CurentBidderForItemData> curentBidderForItemData_;
    std::shared_ptr<BidItemRespondData> bidItemData_;
    std::shared_ptr<GetPostingFeesData> getPostingFeesData_;
    std::shared_ptr<PostingItemRespondData> postingItemRespondData_;
    std::shared_ptr<CurrentBidsData> currentBidsData_;
    std::shared_ptr<CurrentPotsData> currentPotsData_;
    std::shared_ptr<GetAHVaultsData> getAHVaultsData_;
    std::shared_ptr<CollectLockItemRespond> collectLockItemRespond_;
    std::shared_ptr<CollectUnlockItemRespond> collectUnLockItemRespond_;
    std::shared_ptr<FieldMap> editPostingData_;
    std::shared_ptr<FieldMap> selectedAuctionItemData_;
};
