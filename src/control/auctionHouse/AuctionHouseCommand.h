// AuctionHouseCommand: the command of the eleven auction-house requests to the game server. Each
// request is described by its own dataConfig entry; each reply (group counts in decimal) becomes a
// new record of its kind, assigned to its property of the auction model AuctionHouseData, whose
// setter raises the event the auction screens listen for. The command reads no reply code, opens no
// window and keeps nothing between requests; replies are not matched to requests (the last one to
// arrive wins). A lost reply, and a request refused before it leaves (no entry, or a post or search
// that would not fit the frame's fixed widths), reach the screens as a record whose code is none of
// the server's. Replies reach the model only while the command lives. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "control/game/CommandSender.h"
#include "logic/FieldMap.h"
#include "request/HTTPRequest.h"

class AuctionHouseData;

class AuctionHouseCommand {
  public:
    // The dataConfig entries.
    static constexpr const char* LISTING_ENTRY = "listingAHItemData";
    static constexpr const char* ITEM_DETAIL_ENTRY = "auctionItemDetailData";
    static constexpr const char* CURRENT_BIDDER_ENTRY = "curentBidderForItemData";
    static constexpr const char* BID_ENTRY = "bidItemRespondData";
    static constexpr const char* POSTING_FEES_ENTRY = "getPostingFeesData";
    static constexpr const char* POSTING_ENTRY = "postingItemRespondData";
    static constexpr const char* CURRENT_BIDS_ENTRY = "currentBidsData";
    static constexpr const char* CURRENT_POSTS_ENTRY = "currentPotsData";
    static constexpr const char* VAULT_ENTRY = "getAHVaultsData";
    static constexpr const char* COLLECT_LOCK_ENTRY = "collectLockItemRespond";
    static constexpr const char* COLLECT_UNLOCK_ENTRY = "collectUnlockItemRespond";

    // Keys of the search request map.
    static constexpr const char* SEARCH_CRITERIA = "searchCriteria";
    static constexpr const char* ITEM_TYPE = "itemType";
    static constexpr const char* ITEM_GENDER = "itemGender";
    static constexpr const char* ITEM_CLASS = "itemClass";
    static constexpr const char* ITEM_NAME = "itemName";
    // Keys of the posting request map.
    static constexpr const char* ITEM_ID = "itemID";
    static constexpr const char* DRAGON_BALL_ASKING = "dragonBallAsking";
    static constexpr const char* CRYSTAL_ASKING = "crystalAsking";
    static constexpr const char* GOLD_ASKING = "goldAsking";
    static constexpr const char* EXPIRY_PERIOD = "expiryPeriod";

    // The search name travels in a field of this many characters (cut, or filled with blanks).
    static constexpr int SEARCH_NAME_WIDTH = 30;
    // Blanks between the item type and the gender of a search by kind, and after the "3" of a name.
    static constexpr int KIND_GAP = 30;
    static constexpr int NAME_GAP = 4;
    // Dragon-ball and crystal asks travel as this many digits, "0"-filled on the left; the gold ask
    // as its digits, at most GOLD_ASK_DIGITS of them.
    static constexpr int ASK_WIDTH = 4;
    static constexpr int GOLD_ASK_DIGITS = 9;
    static constexpr int ITEM_ID_WIDTH = 9;

    // Posts a frame to an address and hands the reply to the callback once. The default posts with
    // a new MainRequest.
    using Post = CommandSender::Post;

    AuctionHouseCommand();
    ~AuctionHouseCommand();
    AuctionHouseCommand(const AuctionHouseCommand&) = delete;
    AuctionHouseCommand& operator=(const AuctionHouseCommand&) = delete;

    // Replaces the transport (tests).
    void setPost(Post post);

    // ---- requests ----
    // The listing by the search request map (searchCriteria "0" to "3" with its fields). Stores the
    // criteria in currentSearchCriteria of the auction model before sending.
    void getListingAHItemData(const FieldMap& request);
    // Payload: the owner's identity, then the item id.
    void retrieveAuctionItem(const std::string& ownerIdentity, const std::string& itemId);
    void retrieveCurrentBidder(const std::string& ownerIdentity, const std::string& itemId);
    // Payload: the caller's text unchanged (owner, item id and the current bidder record's asks).
    void bidItem(const std::string& payload);
    void getPostingFeeData(const std::string& itemId);
    // The posting request map: itemID, the three asks and expiryPeriod "1" to "4".
    void posting(const FieldMap& request);
    // No payload.
    void getCurrentBids();
    // No payload; identity (when not empty) stands in the frame in place of the player's own.
    void getCurrentPosts(const std::string& identity = {});
    void getVaultListing();
    // Payload: the vault id alone; the owner is not sent.
    void collectLockItem(const std::string& ownerIdentity, const std::string& vaultId);
    void collectUnlockItem(const std::string& vaultId);

    // ---- reply handlers ----
    void getListingAHItemDataRespond(const ReplyValue& reply);
    void retrieveAuctionItemRespond(const ReplyValue& reply);
    void retrieveCurrentBidderRespond(const ReplyValue& reply);
    void bidItemRespond(const ReplyValue& reply);
    void getPostingFeeDataRespond(const ReplyValue& reply);
    void postingRespond(const ReplyValue& reply);
    void getCurrentBidsRespond(const ReplyValue& reply);
    void getCurrentPostsRespond(const ReplyValue& reply);
    void getVaultListingRespond(const ReplyValue& reply);
    void collectLockItemRespond(const ReplyValue& reply);
    void collectUnlockItemRespond(const ReplyValue& reply);

    // ---- payloads (also used by the tests) ----
    // The listing payload of a search request; criteria receives "0" to "3". An unknown criteria
    // asks for the standard listing ("0").
    static std::string searchPayload(const FieldMap& request, std::string& criteria);
    // The posting payload, or "" with fault naming what does not fit.
    static std::string postingPayload(const FieldMap& request, std::string& fault);
    // text cut to width characters as the wire counts them (never inside a character), then filled
    // with blanks to width.
    static std::string fixedWidth(const std::string& text, int width);

  private:
    using Handler = void (AuctionHouseCommand::*)(const ReplyValue&);

    // Builds the frame of entryName (own identity unless identity is given) and posts it.
    void sendToQORGameServer(const char* entryName, const std::string& payload, Handler handler,
                             const std::string& identity = {});
    // Hands a failure to handler on a later turn, as a lost reply would come.
    void failLater(Handler handler);
    // Cuts the reply by the entry's layout, copies it into a new record and stores it.
    template <typename R>
    void getDataRespond(const char* entryName, const ReplyValue& reply,
                        void (AuctionHouseData::*set)(std::shared_ptr<R>));

    CommandSender sender_{"AuctionHouseCommand"};
    std::shared_ptr<AuctionHouseCommand*> self_;
};
