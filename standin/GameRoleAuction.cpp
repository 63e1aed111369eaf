// GameRole's auction house, on the World's AuctionTable. Every frame is checked against the key of
// the player it names, except the posts list, whose frame names the player whose posts are listed:
// it is taken only when its hash was made with the key of some account. Replies (group counts in
// decimal):
// - the listing by criteria "0" (every running auction; the most bid on; the newest), "1" a
//   category, "2" an item type, gender and class, "3" a name (a part of it, without case); "1" for a
//   payload of another shape;
// - the detail and the current bidder of an auction named by its seller and item ("1" no such
//   auction, "2" ended); the current asks are written with the fill of their widths, so the bid
//   that sends them back as held has fixed widths (the asks' plain digits are taken too);
// - a bid at the current asks: "1" too few dragon balls, "2" crystals, "3" gold, "4" no running
//   auction, "5" the bidder's own item, "6" the asks have changed meanwhile;
// - the fees of posting an item of the bag ("1" an item the bag does not hold or that cannot be
//   traded), and a post: "1"/"2"/"3" too few dragon balls, crystals or gold for the fees, "4" an item
//   that cannot be traded, "5" not in the bag, "6" an ask below the smallest, "7" too many posts,
//   "8" an expiry period other than "1" to "4", "9" a payload of another shape;
// - the player's bids, a player's posts, the vault and its two collects: "1" no such vault entry,
//   "2" too few dragon balls (a locked entry costs one), "3" no room in the bag, "4" the other kind
//   of entry.
// What outbid bids and sales owe a player in dragon balls and crystals goes into the bag with the
// player's next auction request; their gold waits in the vault's money, which the allies' vault
// collect pays out with its own.
#include <algorithm>
#include <cctype>
#include <functional>

#include "standin/GameRole.h"
#include "standin/StoreCatalog.h"
#include "standin/WireText.h"

namespace standin {

namespace {

// A player id is a realm id followed by the character's id in that realm. The code below splits it
// after three characters, so the frame's realmId + pCharId compares directly with the sellers and
// bidders of the table.
constexpr size_t PLAYER_ID_WIDTH = AuctionTable::PLAYER_ID_WIDTH;
constexpr size_t ITEM_ID_WIDTH = AuctionTable::ITEM_ID_WIDTH;
// A post sends each of these two asks in exactly four digits, so they run from 0 to 9999.
constexpr size_t ASK_WIDTH = 4;
// The widest gold ask: nine digits, up to 999999999. A post may send fewer digits, while the
// bidder reply fills the whole width.
constexpr size_t GOLD_WIDTH = 9;
// Criteria "2" and "3" share this length: a head of NAME_AT = 5 characters and 30 more. In a name
// search those 30 hold the name; in a type search the type stands at index 2, the gender at 33 and
// the class at 34.
constexpr size_t SEARCH_WIDTH = 35;
constexpr size_t NAME_AT = 5;
// Rows of the hottest and newest sections.
constexpr size_t SECTION_ROWS = 8;

// The reply codes are only unique within one request: "1" is a bad search, a missing auction or
// too few dragon balls, depending on the handler. Hence one set of names for each reply.
constexpr const char* BAD_SEARCH = "1";
constexpr const char* NO_AUCTION = "1";
constexpr const char* AUCTION_ENDED = "2";
constexpr const char* BID_NO_DRAGON_BALLS = "1";
constexpr const char* BID_NO_CRYSTALS = "2";
constexpr const char* BID_NO_GOLD = "3";
constexpr const char* BID_ENDED = "4";
constexpr const char* BID_OWN_ITEM = "5";
constexpr const char* BID_ASKS_CHANGED = "6";
constexpr const char* FEES_NOT_POSTABLE = "1";
constexpr const char* POST_NO_DRAGON_BALLS = "1";
constexpr const char* POST_NO_CRYSTALS = "2";
constexpr const char* POST_NO_GOLD = "3";
constexpr const char* POST_NOT_TRADEABLE = "4";
constexpr const char* POST_NOT_IN_BAG = "5";
constexpr const char* POST_BELOW_MINIMUM = "6";
constexpr const char* POST_TOO_MANY = "7";
constexpr const char* POST_BAD_PERIOD = "8";
constexpr const char* POST_MALFORMED = "9";
constexpr const char* COLLECT_NO_ENTRY = "1";
constexpr const char* COLLECT_NO_DRAGON_BALL = "2";
constexpr const char* COLLECT_NO_ROOM = "3";
constexpr const char* COLLECT_OTHER_KIND = "4";
constexpr int64_t LOCKED_COLLECT_COST = 1;

std::string num(int64_t v) { return std::to_string(v); }

bool allDigits(const std::string& text) {
    // The test for empty text is needed because all_of is true on an empty range. Text that passes
    // can go to std::stoll without an invalid-argument throw.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char above 127 can have. The text is lowered byte by byte.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Item types that can go on auction: equipment "A" to "J" and gems.
bool tradeable(const std::string& type) {
    // The size is tested first, so type[0] is never read from an empty type and longer types are
    // refused.
    return type.size() == 1 && ((type[0] >= 'A' && type[0] <= 'J') || type[0] == '1');
}

// Rounds up, so a running auction never shows 0 minutes: 1 second left gives (1 + 59) / 60 = 1, 60
// seconds give 1 and 61 give 2. Zero means the end has been reached.
int64_t minutesLeft(const AuctionTable::Auction& a, int64_t now) {
    return a.endsAt <= now ? 0 : (a.endsAt - now + 59) / 60;
}

// The rows of the running auctions a filter keeps, newest first or by the most bids.
std::vector<AuctionTable::Auction> newest(std::vector<AuctionTable::Auction> list) {
    // The list comes by value, so the caller's own order is untouched and the same finds can be
    // sorted in two ways. The stable sort keeps auctions posted in the same second in their
    // incoming order.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.postedAt > b.postedAt; });
    return list;
}
// Orders by the number of bids, not by the height of the asks, and drops auctions without a bid.
// With 0, 3, 1 and 3 bids, the two with 3 come first in their incoming order, then the one with 1.
std::vector<AuctionTable::Auction> hottest(std::vector<AuctionTable::Auction> list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.bids.size() > b.bids.size(); });
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& a) { return a.bids.empty(); }),
               list.end());
    return list;
}

// The asks the bid payload carries: the widths' fill or the plain digits.
bool asksMatch(const std::string& asks, const AuctionTable::Auction& a) {
    // The filled form is what auctionBidder sends out, 4 + 4 + 9 = 17 characters when each ask
    // fits its width. Both must be built with the same widths, or a bid that returns the asks as
    // it got them is refused.
    const std::string filled = WireText::decimal(a.askDragonBalls, ASK_WIDTH) +
                               WireText::decimal(a.askCrystals, ASK_WIDTH) +
                               WireText::decimal(a.askGold, GOLD_WIDTH);
    // For asks of 2 dragon balls, 15 crystals and 3000 gold the plain form is "2153000".
    const std::string plain = num(a.askDragonBalls) + num(a.askCrystals) + num(a.askGold);
    return asks == filled || asks == plain;
}

}  // namespace

// Ties each request name to its handler. The handlers capture this, so the GameRole has to live as
// long as the server may call them.
void GameRole::installAuction(StandinServer& server) {
    for (const char* entry :
         {"listingAHItemData", "auctionItemDetailData", "curentBidderForItemData", "bidItemRespondData",
          "getPostingFeesData", "postingItemRespondData", "currentBidsData", "currentPotsData",
          "getAHVaultsData", "collectLockItemRespond", "collectUnlockItemRespond"})
        server.setHexCounts(entry, false);
    // The posts list's frame names the listed player; its signer is checked by the handler.
    FrameRules posts;
    // The hash check is switched off for this one request only; currentPosts has to do its own
    // before it answers.
    posts.checkHash = false;
    server.setRules("currentPotsData", posts);
    server.handle(
        "listingAHItemData", [this](const StandinRequest& r) { return auctionListing(r); }, NAME);
    server.handle(
        "auctionItemDetailData", [this](const StandinRequest& r) { return auctionDetail(r); }, NAME);
    server.handle(
        "curentBidderForItemData", [this](const StandinRequest& r) { return auctionBidder(r); }, NAME);
    server.handle(
        "bidItemRespondData", [this](const StandinRequest& r) { return auctionBid(r); }, NAME);
    server.handle(
        "getPostingFeesData", [this](const StandinRequest& r) { return postingFees(r); }, NAME);
    server.handle(
        "postingItemRespondData", [this](const StandinRequest& r) { return postAuction(r); }, NAME);
    server.handle(
        "currentBidsData", [this](const StandinRequest& r) { return currentBids(r); }, NAME);
    server.handle(
        "currentPotsData", [this](const StandinRequest& r) { return currentPosts(r); }, NAME);
    server.handle(
        "getAHVaultsData", [this](const StandinRequest& r) { return auctionVault(r); }, NAME);
    server.handle(
        "collectLockItemRespond", [this](const StandinRequest& r) { return collectAuctionItem(r, true); },
        NAME);
    server.handle(
        "collectUnlockItemRespond", [this](const StandinRequest& r) { return collectAuctionItem(r, false); },
        NAME);
}

// Looks for a name in three places in turn: the world's characters, the names the auction table
// knows, then the battle opponents. The last two serve sellers and bidders that are no characters
// of the world. An empty result means nobody was found, which currentPosts uses as its test for an
// unknown player.
std::string GameRole::playerName(const std::string& playerId) {
    if (playerId.size() == PLAYER_ID_WIDTH) {
        if (auto c = world_.character(playerId.substr(0, 3), playerId.substr(3))) return c->name;
    }
    if (auto name = world_.auctions().playerName(playerId)) return *name;
    if (auto opponent = world_.battle().find(playerId)) return opponent->character.name;
    return {};
}

// Moves owed dragon balls and crystals into the bag. The handlers call it once the character is
// known to exist and before they read a balance, so what is owed can pay for the same request:
// with 3 dragon balls in the bag and 2 owed, an ask of 5 can be met. currentPosts leaves it out,
// as its frame may name somebody other than the sender.
void GameRole::settleAuctionCredit(const std::string& playerId) {
    const AuctionTable::Credit owed = world_.auctions().takeCredit(playerId, world_.nowSeconds());
    // With nothing owed the bag is left alone. The width test guards the split into realm and
    // character below.
    if (owed.empty() || playerId.size() != PLAYER_ID_WIDTH) return;
    world_.changeItems(playerId.substr(0, 3), playerId.substr(3), [&](World::ItemStock& s) {
        StoreCatalog::add(s, StoreCatalog::DRAGON_BALL, owed.dragonBalls);
        StoreCatalog::add(s, StoreCatalog::CRYSTAL, owed.crystals);
    });
}

// Builds the short row shared by the listing, the player's bids and the posts list. If the
// template is gone the row is still written, with an empty name and quality "N".
ReplyFields::Row GameRole::auctionRow(const AuctionTable::Auction& a, int64_t now) {
    const auto t = world_.itemTemplate(a.templateId);
    return {{"itemOwnerRealmPlayerID", a.seller},
            {"itemID", a.itemId},
            {"itemTemplateID", a.templateId},
            {"itemName", t ? t->name : std::string()},
            {"itemQuality", t ? t->quality : std::string("N")},
            {"dragonBallsAsks", num(a.askDragonBalls)},
            {"crystalsAsks", num(a.askCrystals)},
            {"goldAsks", num(a.askGold)},
            {"minutesToExpiry", num(minutesLeft(a, now))}};
}

std::vector<ReplyFields::Row> GameRole::auctionRows(const std::vector<AuctionTable::Auction>& list,
                                                    size_t max) {
    // The clock is read once, so all rows of a reply count their minutes from the same moment.
    const int64_t now = world_.nowSeconds();
    std::vector<ReplyFields::Row> rows;
    for (const AuctionTable::Auction& a : list) {
        // Rows past max are dropped from the end, so the caller has to sort first if the order
        // decides which ones stay.
        if (rows.size() >= max) break;
        rows.push_back(auctionRow(a, now));
    }
    return rows;
}

// Turns the payload into a filter on item templates, runs it over the running auctions and fills
// the sections from the finds. All sections therefore come from one snapshot of the table.
ReplyFields GameRole::auctionListing(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    settleAuctionCredit(me);
    const std::string& body = r.frame.payload;
    const auto running = world_.auctions().running(world_.nowSeconds());
    const AuctionTable::Rules rules = world_.auctions().rules();
    // The filter of the criteria; none for a payload of another shape.
    std::function<bool(const ItemTemplate&)> keep;
    // Each branch checks the full shape of its criteria before it sets keep. A payload that fails,
    // such as "1" with a category the rules don't have, leaves keep empty and is refused below.
    if (body == "0") {
        keep = [](const ItemTemplate&) { return true; };
    } else if (body.size() == 2 && body[0] == '1' && rules.categories.count(body.substr(1))) {
        // A category is a string of one-letter types, and an item belongs to it if its type occurs
        // there. The size test in the filter matters because find would also accept an empty type
        // or a run of several letters.
        const std::string types = rules.categories.at(body.substr(1));
        keep = [types](const ItemTemplate& t) {
            return t.type.size() == 1 && types.find(t.type) != std::string::npos;
        };
    } else if (body.size() == SEARCH_WIDTH && body[0] == '2' && body[1] == ' ' &&
               body.compare(3, 30, std::string(30, ' ')) == 0) {
        // Layout: '2', a space, the type, 30 spaces, the gender, the class; 1 + 1 + 1 + 30 + 1 + 1
        // = 35.
        const std::string type(1, body[2]);
        const std::string gender(1, body[33]);
        const std::string cls(1, body[34]);
        // Only a definite gender and class may be asked for. "A" on the template's side means open
        // to all, so a search for "M" and "W" finds items marked "M" or "A" and "W" or "A".
        if ((gender == "M" || gender == "F") && (cls == "W" || cls == "R" || cls == "D")) {
            keep = [=](const ItemTemplate& t) {
                return t.type == type && (t.gender == "A" || t.gender == gender) &&
                       (t.classAllowed == "A" || t.classAllowed == cls);
            };
        }
    } else if (body.size() == SEARCH_WIDTH && body.compare(0, NAME_AT, "3    ") == 0) {
        // The search text is lowered once here and each template's name in the filter. If trimming
        // leaves nothing, find returns 0 and every name matches.
        const std::string name = lower(WireText::trimmed(body.substr(NAME_AT)));
        keep = [name](const ItemTemplate& t) { return lower(t.name).find(name) != std::string::npos; };
    }
    // An empty std::function tests as false, which is how the branches above report a shape they
    // don't accept.
    if (!keep) return ReplyFields().set("respond", BAD_SEARCH);
    std::vector<AuctionTable::Auction> found;
    for (const AuctionTable::Auction& a : running) {
        const auto t = world_.itemTemplate(a.templateId);
        // An auction whose template can't be found is left out, since there is nothing to test the
        // filter against.
        if (t && keep(*t)) found.push_back(a);
    }
    ReplyFields f;
    f.set("respond", OK).set("realmPlayerID", me);
    f.groups["numItems1"] = {};
    f.groups["numItems2"] = auctionRows(found, 999);
    // A search lists its finds first; the hottest section stays empty after one.
    f.groups["numItems3"] =
        body == "0" ? auctionRows(hottest(found), SECTION_ROWS) : std::vector<ReplyFields::Row>{};
    // newest gets a copy of the finds, so numItems2 and this section keep separate orders.
    f.groups["numItems4"] = auctionRows(newest(found), SECTION_ROWS);
    return f;
}

// Reads the seller and item from the front of a payload and ignores what follows, because a bid
// carries its asks after them; handlers that expect nothing more check the exact length
// themselves. The auction must belong to the named seller. One that has ended can still be
// returned, so callers have to ask running().
std::optional<AuctionTable::Auction> GameRole::namedAuction(const std::string& payload) {
    if (payload.size() < PLAYER_ID_WIDTH + ITEM_ID_WIDTH) return std::nullopt;
    const std::string owner = payload.substr(0, PLAYER_ID_WIDTH);
    const std::string itemId = payload.substr(PLAYER_ID_WIDTH, ITEM_ID_WIDTH);
    auto a = world_.auctions().find(itemId, world_.nowSeconds());
    if (!a || a->seller != owner) return std::nullopt;
    return a;
}

ReplyFields GameRole::auctionDetail(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    settleAuctionCredit(me);
    // The payload must be exactly a seller and an item here, with nothing after them.
    const auto a = r.frame.payload.size() == PLAYER_ID_WIDTH + ITEM_ID_WIDTH ? namedAuction(r.frame.payload)
                                                                             : std::nullopt;
    const auto t = a ? world_.itemTemplate(a->templateId) : std::nullopt;
    // t is empty when the payload is malformed, when no auction fits and when the template is
    // missing, so one test covers all three.
    if (!t) return ReplyFields().set("respond", NO_AUCTION);
    ReplyFields f;
    // An ended auction is still described in full; only the respond code differs. The quantity and
    // gems come from the auction, the other item values from the template.
    f.set("respond", a->running(world_.nowSeconds()) ? OK : AUCTION_ENDED)
        .set("reamlPlayerID", me)
        .set("itemOwnerRealmPlayerID", a->seller)
        .set("itemID", a->itemId)
        .set("itemTemplateID", t->id)
        .set("itemName", t->name)
        .set("itemType", t->type)
        .set("quality", t->quality)
        .set("gender", t->gender)
        .set("classAllowed", t->classAllowed)
        .set("level", num(t->level))
        .set("quantity", num(a->quantity))
        .set("maxQuantity", num(t->maxQuantity))
        .set("priceGameBuy", num(t->priceBuy))
        .set("priceGameSell", num(t->priceSell))
        .set("priceRealBuy", "0")
        .set("priceRealSell", "0")
        .set("tradeIndicator", "Y")
        .set("gem1SlotID", a->gem1SlotId)
        .set("gem2SlotID", a->gem2SlotId)
        .set("gem3SlotID", "00")
        .set("itemSetName", "")
        .set("itemOwnerName", playerName(a->seller));
    // The detail's stat names and the template's.
    static const std::vector<std::pair<const char*, const char*>> stats = {
        {"physicalAttackAdd", "physicAttackAdd"},
        {"physicalDefenseAdd", "physicDefAdd"},
        {"magiacalAttackAdd", "magicAttackAdd"},
        {"magicalDefenseAdd", "magicDefAdd"},
        {"physicalAttackPer", "physicAttackPercent"},
        {"physicalDefensePer", "physicDefPercent"},
        {"magicalAttackPer", "magicAttackPercent"},
        {"magicalDefensePer", "magicDefPercent"},
        {"xpPer", "XP_Percent"},
        {"hpPer", "HP_Percent"},
        {"criticalPer", "criticalPercent"}};
    // A stat the template doesn't list is sent as "0", so the reply has all of these fields for
    // any item.
    for (const auto& [field, stat] : stats) {
        auto it = t->stats.find(stat);
        f.set(field, num(it == t->stats.end() ? 0 : it->second));
    }
    // The set bonuses are constant zeros, in keeping with the empty itemSetName above.
    for (const char* set :
         {"setPhyAttackAdd", "setPhyDefAdd", "setMagicAttackAdd", "setMagicDefAdd", "setCritical",
          "setPhysicalAttackPer", "setPhysicalDefPer", "setMagicalAttackper", "setMagicalDefPer"})
        f.set(set, "0");
    return f;
}

// Shows the state of the bidding and hands out the asks in the form auctionBid compares. Unlike
// the detail it answers without a template too, with an empty item name.
ReplyFields GameRole::auctionBidder(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    settleAuctionCredit(me);
    const auto a = r.frame.payload.size() == PLAYER_ID_WIDTH + ITEM_ID_WIDTH ? namedAuction(r.frame.payload)
                                                                             : std::nullopt;
    if (!a) return ReplyFields().set("respond", NO_AUCTION);
    const int64_t now = world_.nowSeconds();
    const auto t = world_.itemTemplate(a->templateId);
    const AuctionTable::Bid* top = a->highest();
    ReplyFields f;
    // The seconds left stop at 0 for an ended auction. The bidder's name is the one stored with
    // the bid, or a lookup by id if that is empty; with no bid, both bidder fields are empty.
    f.set("respond", a->running(now) ? OK : AUCTION_ENDED)
        .set("realmPlayerID", me)
        .set("itemOwnerRealmPlayerID", a->seller)
        .set("itemID", a->itemId)
        .set("dragonBallAsk", WireText::decimal(a->askDragonBalls, ASK_WIDTH))
        .set("crystalAsk", WireText::decimal(a->askCrystals, ASK_WIDTH))
        .set("gold", WireText::decimal(a->askGold, GOLD_WIDTH))
        .set("secondToExpiry", num(std::max<int64_t>(0, a->endsAt - now)))
        .set("itemTemplateID", a->templateId)
        .set("itemName", t ? t->name : std::string())
        .set("currentBidderName",
             top ? (top->name.empty() ? playerName(top->bidder) : top->name) : std::string())
        .set("totalBidCount", num(static_cast<int64_t>(a->bids.size())))
        .set("currentBidderRealmPlayerID", top ? top->bidder : std::string());
    return f;
}

// Takes the payment first and places the bid second, in two separate steps, and gives the payment
// back if the table refuses. The other order could leave a placed bid that nobody has paid for.
ReplyFields GameRole::auctionBid(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    const auto bidder = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!bidder) return ReplyFields().set("respond", NOT_FOUND);
    settleAuctionCredit(me);
    const std::string& body = r.frame.payload;
    // This copy fixes the amounts for the whole request: the same asks are compared, taken, passed
    // to the table and, if need be, returned. Reading the auction again in between could refund a
    // different sum than was taken.
    const auto a = namedAuction(body);
    const int64_t now = world_.nowSeconds();
    if (!a || !a->running(now)) return ReplyFields().set("respond", BID_ENDED);
    if (a->seller == me) return ReplyFields().set("respond", BID_OWN_ITEM);
    // namedAuction has made sure the payload is at least this long, so substr can't throw. A
    // payload without asks yields an empty text, which doesn't match.
    if (!asksMatch(body.substr(PLAYER_ID_WIDTH + ITEM_ID_WIDTH), *a))
        return ReplyFields().set("respond", BID_ASKS_CHANGED);
    std::string code = OK;
    ReplyFields f;
    // All three balances are tested before anything is taken, so a refusal costs nothing. A
    // balance equal to the ask is enough.
    world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& s) {
        if (StoreCatalog::balance(s, StoreCatalog::DRAGON_BALL) < a->askDragonBalls) {
            code = BID_NO_DRAGON_BALLS;
        } else if (StoreCatalog::balance(s, StoreCatalog::CRYSTAL) < a->askCrystals) {
            code = BID_NO_CRYSTALS;
        } else if (s.character.gold < a->askGold) {
            code = BID_NO_GOLD;
        } else {
            StoreCatalog::take(s, StoreCatalog::DRAGON_BALL, a->askDragonBalls);
            StoreCatalog::take(s, StoreCatalog::CRYSTAL, a->askCrystals);
            s.character.gold -= a->askGold;
        }
    });
    if (code != OK) return ReplyFields().set("respond", code);
    // The asks go along so that the table can compare them with its own at the moment of the bid
    // and answer AsksChanged.
    const auto outcome = world_.auctions().bid(a->itemId, me, bidder->name, a->askDragonBalls, a->askCrystals,
                                               a->askGold, now);
    if (outcome != AuctionTable::BidOutcome::Placed) {
        // The auction changed between the look and the bid: the asks go back.
        world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& s) {
            // Returns exactly the three amounts taken above. Any new kind of payment has to be
            // added in both places.
            StoreCatalog::add(s, StoreCatalog::DRAGON_BALL, a->askDragonBalls);
            StoreCatalog::add(s, StoreCatalog::CRYSTAL, a->askCrystals);
            s.character.gold += a->askGold;
        });
        // Outcomes other than Placed and AsksChanged are all reported as an ended auction.
        return ReplyFields().set(
            "respond", outcome == AuctionTable::BidOutcome::AsksChanged ? BID_ASKS_CHANGED : BID_ENDED);
    }
    // The balances are read only after the bid stands, so the reply shows what is left once the
    // asks are paid.
    world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& s) {
        f.set("dragonBall", num(StoreCatalog::balance(s, StoreCatalog::DRAGON_BALL)))
            .set("crystals", num(StoreCatalog::balance(s, StoreCatalog::CRYSTAL)))
            .set("gold", num(s.character.gold));
    });
    return f.set("respond", OK)
        .set("reamPlayerID", me)
        .set("itemOwnerRealmPlayerID", a->seller)
        .set("itemID", a->itemId);
}

// Works out fees and smallest gold ask from the rules. Both the quote in postingFees and the
// charge in postAuction come from here, so they agree as long as the rules and the item stay the
// same.
GameRole::PostingFees GameRole::postingFeesOf(const ItemTemplate& t) {
    const AuctionTable::Rules rules = world_.auctions().rules();
    PostingFees fees;
    // Grows with the level: a base of 100 and 10 per level would make 150 at level 5.
    fees.gold = rules.feeGoldBase + rules.feeGoldPerLevel * t.level;
    // A quality missing from the map leaves the fee at the default of PostingFees.
    if (auto it = rules.feeCrystalsByQuality.find(t.quality); it != rules.feeCrystalsByQuality.end())
        fees.crystals = it->second;
    if (auto it = rules.feeDragonBallsByQuality.find(t.quality); it != rules.feeDragonBallsByQuality.end())
        fees.dragonBalls = it->second;
    // The larger of the two, not their sum: with a base of 100 and 30 per level, level 2 gives 100
    // and level 5 gives 150.
    fees.minGold = std::max(rules.minGoldBase, rules.minGoldPerLevel * t.level);
    return fees;
}

// Finds the template of an item in the player's bag; the result is a copy that stays valid after
// the stock is left. It doesn't ask whether the type can be traded, so that postAuction can tell
// "not in the bag" from "not tradeable".
std::optional<ItemTemplate> GameRole::postableTemplate(const std::string& playerId,
                                                       const std::string& itemId) {
    if (playerId.size() != PLAYER_ID_WIDTH) return std::nullopt;
    std::optional<ItemTemplate> found;
    // changeItems is used only to look here; the callback alters nothing.
    world_.changeItems(playerId.substr(0, 3), playerId.substr(3), [&](World::ItemStock& s) {
        const auto& bag = s.character.bag;
        // Being among the items isn't enough: a posted item leaves the bag but keeps its instance,
        // and must not be posted again.
        if (std::find(bag.begin(), bag.end(), itemId) == bag.end()) return;
        auto it = s.items.find(itemId);
        if (it == s.items.end()) return;
        auto t = s.templates.find(it->second.templateId);
        if (t != s.templates.end()) found = t->second;
    });
    return found;
}

// Quotes what postAuction would charge and takes nothing. The item id is sent back in the refusal
// as well.
ReplyFields GameRole::postingFees(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    settleAuctionCredit(me);
    const std::string itemId = r.frame.payload;
    const auto t = itemId.size() == ITEM_ID_WIDTH ? postableTemplate(me, itemId) : std::nullopt;
    if (!t || !tradeable(t->type))
        return ReplyFields().set("respond", FEES_NOT_POSTABLE).set("itemID", itemId);
    const PostingFees fees = postingFeesOf(*t);
    // Only gold has a smallest ask, so the other two minimums are "0", in line with postAuction,
    // which tests nothing but the gold.
    return ReplyFields()
        .set("respond", OK)
        .set("realmPlayerID", me)
        .set("dragonBallsPost", num(fees.dragonBalls))
        .set("crystalsPost", num(fees.crystals))
        .set("goldsPost", num(fees.gold))
        .set("dragonBallsMin", "0")
        .set("crystalsMin", "0")
        .set("goldsMin", num(fees.minGold))
        .set("itemID", itemId);
}

// Runs the checks that need no payment first, then charges the fees and takes the item out of the
// bag in one step, and lists the auction last.
ReplyFields GameRole::postAuction(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    settleAuctionCredit(me);
    // Item id, the dragon-ball and crystal asks of 4 digits, the gold ask's digits, the period.
    const std::string& body = r.frame.payload;
    // The constant counts the item id, two asks of 4 digits and 1 for the period. What the body
    // has beyond it is the gold ask, which must be 1 to 9 digits long.
    constexpr size_t fixed = ITEM_ID_WIDTH + 2 * ASK_WIDTH + 1;
    if (body.size() < fixed + 1 || body.size() > fixed + GOLD_WIDTH || !allDigits(body))
        return ReplyFields().set("respond", POST_MALFORMED);
    const std::string itemId = body.substr(0, ITEM_ID_WIDTH);
    // The digit check and the short widths mean none of the three conversions can throw or
    // overflow.
    const int64_t askDragonBalls = std::stoll(body.substr(ITEM_ID_WIDTH, ASK_WIDTH));
    const int64_t askCrystals = std::stoll(body.substr(ITEM_ID_WIDTH + ASK_WIDTH, ASK_WIDTH));
    const int64_t askGold = std::stoll(body.substr(ITEM_ID_WIDTH + 2 * ASK_WIDTH, body.size() - fixed));
    const char period = body.back();
    // The period is the last character, so "0" and "5" to "9" are refused here although they are
    // digits.
    if (period < '1' || period > '4') return ReplyFields().set("respond", POST_BAD_PERIOD);
    const auto t = postableTemplate(me, itemId);
    if (!t) return ReplyFields().set("respond", POST_NOT_IN_BAG);
    if (!tradeable(t->type)) return ReplyFields().set("respond", POST_NOT_TRADEABLE);
    AuctionTable& auctions = world_.auctions();
    const int64_t now = world_.nowSeconds();
    const auto running = auctions.running(now);
    // Only running auctions count toward the limit, so a post frees its place by ending. With
    // maxPosts at 5, a player with five running posts is refused.
    const auto posted = std::count_if(running.begin(), running.end(),
                                      [&](const AuctionTable::Auction& a) { return a.seller == me; });
    const AuctionTable::Rules rules = auctions.rules();
    if (static_cast<size_t>(posted) >= rules.maxPosts) return ReplyFields().set("respond", POST_TOO_MANY);
    const PostingFees fees = postingFeesOf(*t);
    if (askGold < fees.minGold) return ReplyFields().set("respond", POST_BELOW_MINIMUM);
    std::string code = OK;
    AuctionTable::Auction a;
    ReplyFields f;
    // A return in here leaves only the callback, so the refusal is carried out in code and tested
    // afterwards. As in auctionBid, every fee is checked before the first is taken.
    world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& s) {
        if (StoreCatalog::balance(s, StoreCatalog::DRAGON_BALL) < fees.dragonBalls) {
            code = POST_NO_DRAGON_BALLS;
            return;
        }
        if (StoreCatalog::balance(s, StoreCatalog::CRYSTAL) < fees.crystals) {
            code = POST_NO_CRYSTALS;
            return;
        }
        if (s.character.gold < fees.gold) {
            code = POST_NO_GOLD;
            return;
        }
        StoreCatalog::take(s, StoreCatalog::DRAGON_BALL, fees.dragonBalls);
        StoreCatalog::take(s, StoreCatalog::CRYSTAL, fees.crystals);
        s.character.gold -= fees.gold;
        auto& bag = s.character.bag;
        // Only the bag loses the item. Its instance stays among the stock's items, where
        // collectAuctionItem looks for it when it comes back.
        bag.erase(std::remove(bag.begin(), bag.end(), itemId), bag.end());
        // at() relies on postableTemplate having found this instance earlier in the request; it
        // would throw otherwise.
        const ItemInstance& item = s.items.at(itemId);
        a.itemId = itemId;
        a.seller = me;
        a.templateId = item.templateId;
        a.quantity = item.quantity;
        a.gem1SlotId = item.gem1SlotId;
        a.gem2SlotId = item.gem2SlotId;
        a.askDragonBalls = askDragonBalls;
        a.askCrystals = askCrystals;
        a.askGold = askGold;
        a.postedAt = now;
        // The character becomes a number of periods: '3' with 12 hours per period gives 3 * 12 *
        // 3600 = 129600 seconds.
        a.endsAt = now + (period - '0') * rules.hoursPerPeriod * 3600;
        a.botEverySeconds = rules.postBotEverySeconds;
        f.set("gold", num(s.character.gold));
        // Lists the stacks of one template still in the bag. It has to run after the fees are
        // taken, so that the quantities sent are the ones left.
        const auto stacks = [&](const char* templateId) {
            std::vector<ReplyFields::Row> rows;
            for (const std::string& id : bag) {
                auto it = s.items.find(id);
                if (it != s.items.end() && it->second.templateId == templateId)
                    rows.push_back({{"itemID", id}, {"quantity", num(it->second.quantity)}});
            }
            return rows;
        };
        f.groups["numOfDragonBallItems"] = stacks(StoreCatalog::DRAGON_BALL);
        f.groups["numOfCrystalItem"] = stacks(StoreCatalog::CRYSTAL);
    });
    if (code != OK) return ReplyFields().set("respond", code);
    // Reached only when the fees are paid and the auction is filled in; on a refusal it is still
    // blank and must not be listed.
    auctions.post(a);
    return f.set("respond", OK).set("realmPlayerID", me).set("auctionItemID", itemId);
}

// Lists running auctions with at least one bid of the player's, including those where somebody
// else has since bid higher. any_of adds an auction once, however often the player bid on it.
ReplyFields GameRole::currentBids(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    settleAuctionCredit(me);
    std::vector<AuctionTable::Auction> mine;
    for (const AuctionTable::Auction& a : world_.auctions().running(world_.nowSeconds())) {
        if (std::any_of(a.bids.begin(), a.bids.end(),
                        [&](const AuctionTable::Bid& b) { return b.bidder == me; }))
            mine.push_back(a);
    }
    ReplyFields f;
    f.set("respond", OK).set("realmPlayerID", me);
    f.groups["numItems1"] = auctionRows(mine, 999);
    return f;
}

ReplyFields GameRole::currentPosts(const StandinRequest& r) {
    const std::string listed = r.frame.realmId + r.frame.pCharId;
    const auto accounts = world_.accounts().all();
    // The ids in the frame belong to the listed player and don't tell who sent it, so the hash is
    // tried with one account's key after another until one fits.
    const bool signed_ = std::any_of(accounts.begin(), accounts.end(), [&](const Account& a) {
        return IncomingFrame::hashedWith(r.frame, a.hashKey);
    });
    // The name lookup doubles as the test that the player exists. It also knows sellers that are
    // no characters of the world, so their posts can be listed too.
    if (!signed_ || listed.size() != PLAYER_ID_WIDTH || playerName(listed).empty())
        return ReplyFields().set("respond", NOT_FOUND);
    std::vector<AuctionTable::Auction> posts;
    for (const AuctionTable::Auction& a : world_.auctions().running(world_.nowSeconds())) {
        if (a.seller == listed) posts.push_back(a);
    }
    ReplyFields f;
    f.set("respond", OK).set("realmPlayerID", listed);
    f.groups["numItems1"] = auctionRows(posts, 999);
    return f;
}

// Shows the vault without changing it: entries leave through collectAuctionItem and the money
// through takeAuctionMoney.
ReplyFields GameRole::auctionVault(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    settleAuctionCredit(me);
    const AuctionTable::Vault vault = world_.auctions().vault(me, world_.nowSeconds());
    ReplyFields f;
    f.set("respond", OK).set("reamlmPlayerID", me).set("money", num(vault.money)).set("unKown", "");
    // Asking for the group creates it, so an empty vault still sends numItems, with no rows.
    auto& rows = f.groups["numItems"];
    for (const AuctionTable::VaultEntry& e : vault.entries) {
        const auto t = world_.itemTemplate(e.templateId);
        // The lock indicator tells which request fits the entry: "Y" goes with
        // collectLockItemRespond and "N" with collectUnlockItemRespond. The other one is refused.
        rows.push_back({{"vaultID", e.vaultId},
                        {"itemOwnerRealmPlayerID", e.owner},
                        {"itemTemplateID", e.templateId},
                        {"itemName", t ? t->name : std::string()},
                        {"itemQuality", t ? t->quality : std::string("N")},
                        {"quantity", num(e.quantity)},
                        {"lockIndicator", e.locked ? "Y" : "N"}});
    }
    return f;
}

// Serves both collect requests; locked says which kind was asked for. The entry is taken out of
// the vault first, then the bag is changed, and a refusal puts the entry back.
ReplyFields GameRole::collectAuctionItem(const StandinRequest& r, bool locked) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    settleAuctionCredit(me);
    AuctionTable& auctions = world_.auctions();
    const std::string vaultId = r.frame.payload;
    const auto entry =
        vaultId.size() == ITEM_ID_WIDTH ? auctions.takeEntry(me, vaultId, world_.nowSeconds()) : std::nullopt;
    // Up to here nothing has been taken, so a plain return is fine. From here on a refusal must
    // set code and reach the putBackEntry below, or the player loses the entry.
    if (!entry) return ReplyFields().set("respond", COLLECT_NO_ENTRY);
    std::string code = OK;
    ReplyFields f;
    // The kind is known only once the entry is out, so a mismatch also goes back through the
    // common path below.
    if (entry->locked != locked) code = COLLECT_OTHER_KIND;
    if (code == OK) {
        world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& s) {
            if (locked && StoreCatalog::balance(s, StoreCatalog::DRAGON_BALL) < LOCKED_COLLECT_COST) {
                code = COLLECT_NO_DRAGON_BALL;
                return;
            }
            // Taking the dragon ball may free a slot; the item needs one of its own.
            const size_t slotsAfter = s.character.bag.size() + 1;
            // With 20 slots, a bag of 19 ids gives 20 and passes, while a bag of 20 gives 21 and
            // is refused.
            if (static_cast<int>(slotsAfter) > s.character.numOfSlots) {
                code = COLLECT_NO_ROOM;
                return;
            }
            // Paid only after both checks, so a collect refused for lack of room costs no dragon
            // ball.
            if (locked) StoreCatalog::take(s, StoreCatalog::DRAGON_BALL, LOCKED_COLLECT_COST);
            // The posted instance comes back when the world still has it; a seeded item is made anew.
            std::string itemId = entry->itemId;
            // Taking back the same instance keeps its id. The template is compared as well, so an
            // id that now stands for another kind of item isn't mistaken for the posted one.
            auto it = s.items.find(itemId);
            if (it == s.items.end() || it->second.templateId != entry->templateId) {
                itemId = s.newItem(entry->templateId, entry->quantity);
                // The iterator has to be looked up again: it still points at the end or at the
                // wrong item, and adding to the map may have made it invalid.
                it = s.items.find(itemId);
            }
            // The gems are written in both cases, as an item made anew knows nothing of those the
            // entry carries.
            it->second.gem1SlotId = entry->gem1SlotId;
            it->second.gem2SlotId = entry->gem2SlotId;
            s.character.bag.push_back(itemId);
            f.set("gold", num(s.character.gold)).set("itemID", itemId);
            // Collected after the payment and with the new item in the bag, so the dragon balls
            // sent are those that remain.
            std::vector<ReplyFields::Row> balls;
            for (const std::string& id : s.character.bag) {
                auto b = s.items.find(id);
                if (b != s.items.end() && b->second.templateId == StoreCatalog::DRAGON_BALL)
                    balls.push_back({{"itemID", id}, {"quantity", num(b->second.quantity)}});
            }
            f.groups["numOfDG"] = balls;
        });
    }
    // The one way out for all refusals after the entry was taken. It goes back unchanged, so the
    // player can try again.
    if (code != OK) {
        auctions.putBackEntry(me, *entry);
        return ReplyFields().set("respond", code);
    }
    return f.set("respond", OK).set("reamlmPlayerID", me).set("vaulItemID", entry->vaultId);
}

// Takes the gold waiting in the player's vault for a payout elsewhere. A caller that can't pay it
// out has to return it with putBackAuctionMoney.
int64_t GameRole::takeAuctionMoney(const std::string& playerId) {
    return world_.auctions().takeMoney(playerId, world_.nowSeconds());
}

void GameRole::putBackAuctionMoney(const std::string& playerId, int64_t money) {
    // Zero or less is ignored, so a caller may hand back whatever takeAuctionMoney gave without
    // checking it.
    if (money > 0) world_.auctions().addMoney(playerId, money);
}

}  // namespace standin
