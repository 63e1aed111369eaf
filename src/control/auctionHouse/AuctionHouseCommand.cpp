/*
 * Turns auction-house requests into game-server frames and their replies into records of the
 * store's auction data. A request shapes its payload and names an entry and a handler;
 * sendToQORGameServer builds and posts the frame, and the handler passes the reply to
 * getDataRespond with the same entry and the setter of the matching record. A request that cannot
 * be sent reaches the same handler through failLater as a lost reply, so both outcomes end in a
 * stored record. Replies find the command through a shared pointer cell that the destructor
 * clears, so an answer that comes after the command is gone is dropped.
 */
#include "control/auctionHouse/AuctionHouseCommand.h"

#include <algorithm>

#include "logic/QORLogic.h"
#include "logic/RequestFrame.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "model/trade/AuctionHouseData.h"
#include "model/trade/AuctionItemDetailData.h"
#include "model/trade/BidItemRespondData.h"
#include "model/trade/CollectLockItemRespond.h"
#include "model/trade/CollectUnlockItemRespond.h"
#include "model/trade/CurentBidderForItemData.h"
#include "model/trade/CurrentBidsData.h"
#include "model/trade/CurrentPotsData.h"
#include "model/trade/GetAHVaultsData.h"
#include "model/trade/GetPostingFeesData.h"
#include "model/trade/ListingAHItemData.h"
#include "model/trade/PostingItemRespondData.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"

namespace {

// Group counts of every auction reply are decimal.
constexpr bool kHexCounts = false;

// True for an empty text as well. postingPayload relies on this: a blank dragon-ball or crystal
// ask passes and is filled to "0000", while gold needs a test of its own for being empty.
bool allDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string textOf(const FieldMap& map, const char* key) { return map.textOr(key); }

}  // namespace

// The cell holds the address of this command. Pending replies keep weak references to it instead
// of a bare this, which could dangle.
AuctionHouseCommand::AuctionHouseCommand() : self_(std::make_shared<AuctionHouseCommand*>(this)) {}

// Clearing the cell covers a callback that has already locked it: the cell then outlives the
// command for a moment, and the null tells the callback to do nothing.
AuctionHouseCommand::~AuctionHouseCommand() { *self_ = nullptr; }

void AuctionHouseCommand::setPost(Post post) { sender_.setPost(std::move(post)); }

// ---- payloads ----

std::string AuctionHouseCommand::fixedWidth(const std::string& text, int width) {
    // Gives a field of exactly width units, cut or filled with blanks on the right: at width 1,
    // "AB" becomes "A" and "" becomes one blank. Length is measured by QORLogic::textLength, not
    // in bytes.
    std::string out;
    int units = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        // One character: a lead byte and the continuation bytes after it.
        size_t end = pos + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        const std::string_view character(text.data() + pos, end - pos);
        const int length = QORLogic::textLength(character);
        // A character that would pass the width is left out whole, never split, and the loop ends
        // there so that no later character slips in out of order.
        if (units + length > width) break;
        out.append(character);
        units += length;
        pos = end;
    }
    // The loop never lets units exceed width, so the number of blanks is not negative; they also
    // fill the place of a wide character left out.
    return out + QORLogic::createWhiteSpace(width - units);
}

// Returns the payload and sets criteria to the search really asked, which differs from the
// requested one when that is unknown: "7" gives the payload "0" and the criteria "0".
std::string AuctionHouseCommand::searchPayload(const FieldMap& request, std::string& criteria) {
    criteria = textOf(request, SEARCH_CRITERIA);
    if (criteria == "1") return "1" + fixedWidth(textOf(request, ITEM_TYPE), 1);
    if (criteria == "2") {
        // Fields are found by position: "2" and a blank, the type, the gap, then gender and class.
        // An empty gender still takes one blank, so the class keeps its place.
        return "2 " + fixedWidth(textOf(request, ITEM_TYPE), 1) + QORLogic::createWhiteSpace(KIND_GAP) +
               fixedWidth(textOf(request, ITEM_GENDER), 1) + fixedWidth(textOf(request, ITEM_CLASS), 1);
    }
    if (criteria == "3") {
        // The name starts after a fixed gap and is cut or filled to its width, so this payload has
        // the same length for every name.
        return "3" + QORLogic::createWhiteSpace(NAME_GAP) +
               fixedWidth(textOf(request, ITEM_NAME), SEARCH_NAME_WIDTH);
    }
    // An explicit "0" passes silently; any other value that gets this far, an empty one included,
    // is logged before the fallback.
    if (criteria != "0") {
        qor::logWarn("AuctionHouseCommand: a listing asked with the search criteria '", criteria,
                     "' (known: 0 to 3); the standard listing is asked instead");
    }
    criteria = "0";
    return "0";
}

// On success fault is empty and the payload is returned; otherwise fault describes the first check
// that failed and the payload is empty. Callers have to test fault.
std::string AuctionHouseCommand::postingPayload(const FieldMap& request, std::string& fault) {
    const std::string itemId = textOf(request, ITEM_ID);
    const std::string dragonBalls = textOf(request, DRAGON_BALL_ASKING);
    const std::string crystals = textOf(request, CRYSTAL_ASKING);
    const std::string gold = textOf(request, GOLD_ASKING);
    const std::string expiry = textOf(request, EXPIRY_PERIOD);
    fault.clear();
    // The id leads the body and has no separator after it, so one character more or less would
    // shift every ask behind it.
    if (QORLogic::textLength(itemId) != ITEM_ID_WIDTH) {
        fault = "the item id '" + itemId + "' is not " + std::to_string(ITEM_ID_WIDTH) + " characters";
    } else if (!allDigits(dragonBalls) || dragonBalls.size() > static_cast<size_t>(ASK_WIDTH)) {
        fault = "the dragon-ball ask '" + dragonBalls + "' is not 0 to 4 digits";
    } else if (!allDigits(crystals) || crystals.size() > static_cast<size_t>(ASK_WIDTH)) {
        fault = "the crystal ask '" + crystals + "' is not 0 to 4 digits";
    } else if (gold.empty() || !allDigits(gold) || gold.size() > static_cast<size_t>(GOLD_ASK_DIGITS)) {
        fault = "the gold ask '" + gold + "' is not 1 to 9 digits";
    } else if (expiry.size() != 1 || expiry[0] < '1' || expiry[0] > '4') {
        fault = "the expiry period '" + expiry + "' is not one of 1 to 4";
    }
    if (!fault.empty()) return {};
    // Safe to subtract only because the checks above limit both asks to ASK_WIDTH digits.
    const auto zeroFilled = [](const std::string& digits) {
        return QORLogic::createZero(ASK_WIDTH - static_cast<int>(digits.size())) + digits;
    };
    // Gold is the one part of variable length and is not filled; the expiry behind it is always
    // one character. Asks of "5" and "" with gold "1200" and expiry "2" give the item id followed
    // by "0005", "0000", "1200" and "2".
    return itemId + zeroFilled(dragonBalls) + zeroFilled(crystals) + gold + expiry;
}

// ---- requests ----

void AuctionHouseCommand::getListingAHItemData(const FieldMap& request) {
    std::string criteria;
    const std::string payload = searchPayload(request, criteria);
    // Recorded when the listing is asked, so it is in place before the reply is stored. It takes
    // the corrected criteria, not the text of the request.
    MainData::getInstance().auctionHouseData()->currentSearchCriteria = criteria;
    sendToQORGameServer(LISTING_ENTRY, payload, &AuctionHouseCommand::getListingAHItemDataRespond);
}

void AuctionHouseCommand::retrieveAuctionItem(const std::string& ownerIdentity, const std::string& itemId) {
    // Owner first, then item, without a separator. retrieveCurrentBidder sends the same payload
    // under another entry.
    sendToQORGameServer(ITEM_DETAIL_ENTRY, ownerIdentity + itemId,
                        &AuctionHouseCommand::retrieveAuctionItemRespond);
}

void AuctionHouseCommand::retrieveCurrentBidder(const std::string& ownerIdentity, const std::string& itemId) {
    sendToQORGameServer(CURRENT_BIDDER_ENTRY, ownerIdentity + itemId,
                        &AuctionHouseCommand::retrieveCurrentBidderRespond);
}

// The caller shapes the whole payload; nothing is checked or filled here, unlike in posting.
void AuctionHouseCommand::bidItem(const std::string& payload) {
    sendToQORGameServer(BID_ENTRY, payload, &AuctionHouseCommand::bidItemRespond);
}

void AuctionHouseCommand::getPostingFeeData(const std::string& itemId) {
    sendToQORGameServer(POSTING_FEES_ENTRY, itemId, &AuctionHouseCommand::getPostingFeeDataRespond);
}

void AuctionHouseCommand::posting(const FieldMap& request) {
    std::string fault;
    const std::string payload = postingPayload(request, fault);
    if (!fault.empty()) {
        qor::logWarn("AuctionHouseCommand: the post is not sent: ", fault,
                     " (the frame has fixed widths); it is answered as failed. Ask again with valid asks");
        // The refusal is answered through the normal reply handler, so a caller waiting for the
        // posting record gets one with an empty code.
        failLater(&AuctionHouseCommand::postingRespond);
        return;
    }
    sendToQORGameServer(POSTING_ENTRY, payload, &AuctionHouseCommand::postingRespond);
}

void AuctionHouseCommand::getCurrentBids() {
    sendToQORGameServer(CURRENT_BIDS_ENTRY, {}, &AuctionHouseCommand::getCurrentBidsRespond);
}

void AuctionHouseCommand::getCurrentPosts(const std::string& identity) {
    // The identity travels in the frame's callerIdentity field and not in the payload, which stays
    // empty. The other requests leave this argument out.
    sendToQORGameServer(CURRENT_POSTS_ENTRY, {}, &AuctionHouseCommand::getCurrentPostsRespond, identity);
}

void AuctionHouseCommand::getVaultListing() {
    sendToQORGameServer(VAULT_ENTRY, {}, &AuctionHouseCommand::getVaultListingRespond);
}

void AuctionHouseCommand::collectLockItem(const std::string&, const std::string& vaultId) {
    sendToQORGameServer(COLLECT_LOCK_ENTRY, vaultId, &AuctionHouseCommand::collectLockItemRespond);
}

void AuctionHouseCommand::collectUnlockItem(const std::string& vaultId) {
    sendToQORGameServer(COLLECT_UNLOCK_ENTRY, vaultId, &AuctionHouseCommand::collectUnlockItemRespond);
}

// ---- the frame and the post ----

void AuctionHouseCommand::sendToQORGameServer(const char* entryName, const std::string& payload,
                                              Handler handler, const std::string& identity) {
    const DataConfigEntry entry = CommandSender::entry(entryName);
    // Without an entry there is neither a command id nor a request link to build the frame and
    // address from, so the request fails here, before any login data is read.
    if (!entry.found()) {
        qor::logWarn("AuctionHouseCommand: the ", entryName, " request is not sent (no dataConfig entry of ",
                     "that name in the start-up document); it is answered as failed");
        failLater(handler);
        return;
    }
    // The identity is read at each send, so a frame carries the login of that moment. Values not
    // set go out as empty texts.
    const std::shared_ptr<LoginData> login = MainData::getInstance().loginData();
    RequestFrame frame;
    frame.commandId = entry.commandId();
    frame.realmId = login->realmId.value_or(std::string());
    frame.pCharId = login->pCharId.value_or(std::string());
    frame.hashKey = login->hashKey.value_or(std::string());
    frame.callerIdentity = identity;
    frame.payload = payload;
    const std::string address = CommandSender::gameServerAddress() + entry.requestLink();

    // The weak reference lets a reply outlast the command without keeping the cell alive; the
    // handler runs only if the cell still exists and still points to a command.
    std::weak_ptr<AuctionHouseCommand*> weak = self_;
    HTTPRequest::Callback onReply = [weak, handler](const ReplyValue& reply) {
        auto self = weak.lock();
        if (self && *self) ((*self)->*handler)(reply);
    };
    sender_.post(address, frame.build(), std::move(onReply), entryName);
}

// Posted to the main loop instead of called directly, so the handler never runs inside the request
// that failed: the caller's own code finishes first, as with a real reply.
void AuctionHouseCommand::failLater(Handler handler) {
    std::weak_ptr<AuctionHouseCommand*> weak = self_;
    qor::EventLoop::main().post([weak, handler] {
        auto self = weak.lock();
        if (self && *self) ((*self)->*handler)(ReplyValue::ioError());
    });
}

// Cuts the reply by its entry, copies the fields into a record and hands that to the setter, from
// whose parameter R is deduced. Lost and short replies are logged but take the same path, so the
// setter is called in every case.
template <typename R>
void AuctionHouseCommand::getDataRespond(const char* entryName, const ReplyValue& reply,
                                         void (AuctionHouseData::*set)(std::shared_ptr<R>)) {
    // Looked up again by name, so a request that failed for want of an entry comes through here
    // with none as well.
    const DataConfigEntry entry = CommandSender::entry(entryName);
    // Tested first, so that a lost reply is logged as lost and not also as cut short.
    if (reply.isIOError()) {
        qor::logWarn("AuctionHouseCommand: the ", entryName, " reply was lost (the game server did not ",
                     "answer); it is handed on as failed");
    } else if (!CommandSender::coversFixedFields(entry, reply.text)) {
        qor::logWarn("AuctionHouseCommand: the ", entryName, " reply is cut short (",
                     QORLogic::textLength(reply.text), " characters); its missing fields are empty");
    }
    // A lost reply cuts as an empty text: every field empty, the code none of the server's.
    const FieldMap fields =
        entry.parse(reply.isIOError() ? std::string_view() : std::string_view(reply.text), kHexCounts);
    // Each reply gets a new record, so holders of the previous one keep its values and no field of
    // an earlier answer shows through.
    auto record = std::make_shared<R>();
    QORLogic::convertDynamicToStaticObject(fields, *record);
    // Without a layout (no entry) nothing is cut: the code is empty all the same.
    if (!record->respond()) record->setRespond({});
    (MainData::getInstance().auctionHouseData().get()->*set)(std::move(record));
}

// ---- reply handlers ----

void AuctionHouseCommand::getListingAHItemDataRespond(const ReplyValue& reply) {
    // In each of these handlers the entry must be the one its request was sent under, since it
    // sets the layout the reply is cut by, and the setter must take the record type with those
    // fields.
    getDataRespond(LISTING_ENTRY, reply, &AuctionHouseData::setListingAHItemData);
}

void AuctionHouseCommand::retrieveAuctionItemRespond(const ReplyValue& reply) {
    getDataRespond(ITEM_DETAIL_ENTRY, reply, &AuctionHouseData::setAuctionItemDetail);
}

void AuctionHouseCommand::retrieveCurrentBidderRespond(const ReplyValue& reply) {
    getDataRespond(CURRENT_BIDDER_ENTRY, reply, &AuctionHouseData::setCurentBidderForItemData);
}

void AuctionHouseCommand::bidItemRespond(const ReplyValue& reply) {
    getDataRespond(BID_ENTRY, reply, &AuctionHouseData::setBidItemData);
}

void AuctionHouseCommand::getPostingFeeDataRespond(const ReplyValue& reply) {
    getDataRespond(POSTING_FEES_ENTRY, reply, &AuctionHouseData::setGetPostingFeesData);
}

void AuctionHouseCommand::postingRespond(const ReplyValue& reply) {
    // Refused posts arrive here too, as a lost reply from failLater; the stored record then has an
    // empty code.
    getDataRespond(POSTING_ENTRY, reply, &AuctionHouseData::setPostingItemRespondData);
}

void AuctionHouseCommand::getCurrentBidsRespond(const ReplyValue& reply) {
    getDataRespond(CURRENT_BIDS_ENTRY, reply, &AuctionHouseData::setCurrentBidsData);
}

void AuctionHouseCommand::getCurrentPostsRespond(const ReplyValue& reply) {
    // The setter for the posts is spelled setCurrentPotsData; it is easily confused with
    // setCurrentBidsData, which takes the bids.
    getDataRespond(CURRENT_POSTS_ENTRY, reply, &AuctionHouseData::setCurrentPotsData);
}

void AuctionHouseCommand::getVaultListingRespond(const ReplyValue& reply) {
    getDataRespond(VAULT_ENTRY, reply, &AuctionHouseData::setGetAHVaultsData);
}

void AuctionHouseCommand::collectLockItemRespond(const ReplyValue& reply) {
    getDataRespond(COLLECT_LOCK_ENTRY, reply, &AuctionHouseData::setCollectLockItemRespond);
}

void AuctionHouseCommand::collectUnlockItemRespond(const ReplyValue& reply) {
    // Locked and unlocked collections have separate records and setters, so one answer does not
    // overwrite the other.
    getDataRespond(COLLECT_UNLOCK_ENTRY, reply, &AuctionHouseData::setCollectUnLockItemRespond);
}
