/*
 * Tests the auction house requests in both directions: the exact frames they send, and the records
 * and events their replies produce. The command posts through a recorder; a test answers the
 * recorded request, and the reply is cut by the layout of its dataConfig entry into a new record
 * in AuctionHouseData, whose event is then raised. everyOperation lists the eleven operations, so
 * the rules they share, such as replacement, lost replies and logout, are checked for each. Posts
 * that do not fit and entries that are missing send nothing and answer as failed on a later turn
 * of the loop. Counts of rows are decimal throughout.
 */
#include "AuctionHouseFixture.h"
#include "logic/QORLogic.h"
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
#include "standin/WireLayout.h"
#include "view/screen/HomeScreenEvents.h"

namespace {

using Send = std::function<void(AuctionHouseCommand&)>;

// Keys that are not listed stay absent from the map, which is how the tests reach the command's
// defaults: a search without criteria, for example, asks for the standard listing.
FieldMap mapOf(std::initializer_list<std::pair<const char*, std::string>> entries) {
    FieldMap map;
    for (const auto& [key, value] : entries) map.set(key, value);
    return map;
}

FieldMap search(std::initializer_list<std::pair<const char*, std::string>> entries) { return mapOf(entries); }

// The values are texts so that a test can pass a sign, a blank or nothing at all, which numbers
// could not express. The default item id has the nine characters the frame expects, so only tests
// about the id need to name one.
FieldMap post(const std::string& dragonBalls, const std::string& crystals, const std::string& gold,
              const std::string& expiry, const std::string& itemId = "100000042") {
    return mapOf({{AuctionHouseCommand::ITEM_ID, itemId},
                  {AuctionHouseCommand::DRAGON_BALL_ASKING, dragonBalls},
                  {AuctionHouseCommand::CRYSTAL_ASKING, crystals},
                  {AuctionHouseCommand::GOLD_ASKING, gold},
                  {AuctionHouseCommand::EXPIRY_PERIOD, expiry}});
}

std::string blanks(size_t n) { return std::string(n, ' '); }

// The respond of whatever record an operation stores.
struct Operation {
    const char* what;
    Send send;
    const char* event;
    // Gives null as long as no record is stored. The pointer leads into the current record, so it
    // has to be fetched again after a reply, because a reply puts a new record in its place.
    std::function<const Text*(AuctionHouseData&)> respond;
};

// Works for any record type whose respond() returns a reference, since its address is taken. The
// store is asked at the time of the call, so the same function can be used before and after a
// reply.
template <typename R>
std::function<const Text*(AuctionHouseData&)> respondOf(const std::shared_ptr<R>& (AuctionHouseData::*get)()
                                                            const) {
    return [get](AuctionHouseData& m) -> const Text* {
        const auto& r = (m.*get)();
        return r ? &r->respond() : nullptr;
    };
}

// Each entry has to lead to exactly one request, which the looping tests assert. The post
// therefore uses asks and an expiry that pass the command's checks; a refused one would send
// nothing.
std::vector<Operation> everyOperation() {
    using C = AuctionHouseCommand;
    using M = AuctionHouseData;
    return {
        {"listing",
         [](C& c) {
             c.getListingAHItemData(search({{C::SEARCH_CRITERIA, "0"}}));
         },
         M::ON_LISTING_AH_ITEM_DATA_CHANGE, respondOf(&M::listingAHItemData)},
        {"item detail", [](C& c) { c.retrieveAuctionItem("SG10000000007", "100000042"); },
         M::ON_AUCTION_ITEM_DETAILS_DATA_CHANGE, respondOf(&M::auctionItemDetail)},
        {"current bidder", [](C& c) { c.retrieveCurrentBidder("SG10000000007", "100000042"); },
         M::ON_CURRENT_BIDDER_FOR_ITEM_DATA_CHANGE, respondOf(&M::curentBidderForItemData)},
        {"bid", [](C& c) { c.bidItem("SG10000000007100000042"); }, M::ON_BID_ITEM_DATA_CHANGE,
         respondOf(&M::bidItemData)},
        {"posting fees", [](C& c) { c.getPostingFeeData("100000042"); }, M::ON_GET_POSTING_FEES_DATA_CHANGE,
         respondOf(&M::getPostingFeesData)},
        {"posting", [](C& c) { c.posting(post("5", "120", "1500", "1")); },
         M::ON_POSTING_ITEM_RESPOND_DATA_CHANGE, respondOf(&M::postingItemRespondData)},
        {"my bids", [](C& c) { c.getCurrentBids(); }, M::ON_CURRENT_BID_DATA_CHANGE,
         respondOf(&M::currentBidsData)},
        {"posts", [](C& c) { c.getCurrentPosts(); }, M::ON_CURRENT_POT_DATA_CHANGE,
         respondOf(&M::currentPotsData)},
        {"vault", [](C& c) { c.getVaultListing(); }, M::ON_AH_VAULT_DATA_CHANGE,
         respondOf(&M::getAHVaultsData)},
        {"collect locked", [](C& c) { c.collectLockItem("SG10000000007", "000000077"); },
         M::ON_COLLECT_LOCK_ITEM_DATA_CHANGE, respondOf(&M::collectLockItemRespond)},
        {"collect unlocked", [](C& c) { c.collectUnlockItem("000000077"); },
         M::ON_COLLECT_UN_LOCK_ITEM_DATA_CHANGE, respondOf(&M::collectUnLockItemRespond)},
    };
}

}  // namespace

class AuctionHouseCommandTest : public AuctionHouseFixture {};

TEST_F(AuctionHouseCommandTest, FramesOfEveryRequestAreByteExact) {
    using C = AuctionHouseCommand;
    struct Case {
        const char* what;
        Send send;
        std::string link;
        std::string expected;
    };
    const std::string s = kStampAndHash;
    const std::string own = kOwnId;
    // As long as the own identity, so the length stays 000D and only the text shows whose posts
    // are asked for. The fifteen-character identity further down moves the length to 000F.
    const std::string other = "SG20000000009";
    // Lengths are hexadecimal and count from the identity on. The kind search has 3 + 30 + 2 = 35
    // characters and the name search 1 + 4 + 30 = 35, so both give 13 + 35 = 48 = 0030. The gold
    // ask is not padded, so its width follows only from the length: for 1500 that is 35 - 13 - 9 -
    // 4 - 4 - 1 = 4 digits.
    const Case cases[] = {
        {"standard listing: one character, the length counts it with the identity",
         [](C& c) {
             c.getListingAHItemData(search({{C::SEARCH_CRITERIA, "0"}}));
         },
         "/qor/auction_listing.php", "601" + s + "000E" + own + "0"},
        {"category c",
         [](C& c) {
             c.getListingAHItemData(search({{C::SEARCH_CRITERIA, "1"}, {C::ITEM_TYPE, "c"}}));
         },
         "/qor/auction_listing.php", "601" + s + "000F" + own + "1c"},
        {"kind A, male, warrior: 35 characters",
         [](C& c) {
             c.getListingAHItemData(search({{C::SEARCH_CRITERIA, "2"},
                                            {C::ITEM_TYPE, "A"},
                                            {C::ITEM_GENDER, "M"},
                                            {C::ITEM_CLASS, "W"}}));
         },
         "/qor/auction_listing.php", "601" + s + "0030" + own + "2 A" + blanks(30) + "MW"},
        {"name Sword: four blanks, the name, 25 blanks",
         [](C& c) {
             c.getListingAHItemData(search({{C::SEARCH_CRITERIA, "3"}, {C::ITEM_NAME, "Sword"}}));
         },
         "/qor/auction_listing.php", "601" + s + "0030" + own + "3" + blanks(4) + "Sword" + blanks(25)},
        {"a name of 30 characters is followed by no blank",
         [](C& c) {
             c.getListingAHItemData(
                 search({{C::SEARCH_CRITERIA, "3"}, {C::ITEM_NAME, std::string(30, 'x')}}));
         },
         "/qor/auction_listing.php", "601" + s + "0030" + own + "3" + blanks(4) + std::string(30, 'x')},
        {"an empty name: 3 and 34 blanks",
         [](C& c) {
             c.getListingAHItemData(search({{C::SEARCH_CRITERIA, "3"}}));
         },
         "/qor/auction_listing.php", "601" + s + "0030" + own + "3" + blanks(34)},
        {"item detail: owner then item", [](C& c) { c.retrieveAuctionItem("SG10000000007", "100000042"); },
         "/qor/auction_item_detail.php", "602" + s + "0023" + own + "SG10000000007" + "100000042"},
        {"current bidder: owner then item",
         [](C& c) { c.retrieveCurrentBidder("SG10000000007", "100000042"); },
         "/qor/auction_current_bidder.php", "603" + s + "0023" + own + "SG10000000007" + "100000042"},
        {"bid: the caller's text unchanged", [](C& c) { c.bidItem("SG10000000007100000042 2 10 500"); },
         "/qor/auction_bid.php", "604" + s + "002C" + own + "SG10000000007100000042 2 10 500"},
        {"posting fees: the item id", [](C& c) { c.getPostingFeeData("100000042"); },
         "/qor/auction_posting_fees.php", "605" + s + "0016" + own + "100000042"},
        {"post: asks 0005 and 0120, the gold's digits, the expiry digit",
         [](C& c) { c.posting(post("5", "120", "1500", "3")); }, "/qor/auction_post.php",
         "606" + s + "0023" + own + "100000042" + "0005" + "0120" + "1500" + "3"},
        {"post: four-digit asks unchanged, empty asks as zeros",
         [](C& c) { c.posting(post("9999", "", "7", "4")); }, "/qor/auction_post.php",
         "606" + s + "0020" + own + "100000042" + "9999" + "0000" + "7" + "4"},
        {"my bids: the identity alone", [](C& c) { c.getCurrentBids(); }, "/qor/auction_my_bids.php",
         "607" + s + "000D" + own},
        {"own posts: no identity given", [](C& c) { c.getCurrentPosts(); }, "/qor/auction_posts.php",
         "608" + s + "000D" + own},
        {"own posts: the own identity given builds the same frame", [own](C& c) { c.getCurrentPosts(own); },
         "/qor/auction_posts.php", "608" + s + "000D" + own},
        {"another player's posts: that identity in place of the own",
         [other](C& c) { c.getCurrentPosts(other); }, "/qor/auction_posts.php", "608" + s + "000D" + other},
        {"another player's longer identity is counted", [](C& c) { c.getCurrentPosts("US1000000000123"); },
         "/qor/auction_posts.php", "608" + s + "000F" + "US1000000000123"},
        {"vault: the identity alone", [](C& c) { c.getVaultListing(); }, "/qor/auction_vault.php",
         "609" + s + "000D" + own},
        {"collect locked: the vault id alone, not the owner",
         [](C& c) { c.collectLockItem("SG10000000007", "000000077"); }, "/qor/auction_collect_locked.php",
         "610" + s + "0016" + own + "000000077"},
        {"collect unlocked: the vault id", [](C& c) { c.collectUnlockItem("000000077"); },
         "/qor/auction_collect_unlocked.php", "611" + s + "0016" + own + "000000077"},
    };
    for (const Case& c : cases) {
        sent.clear();
        c.send(*command);
        // An assertion that stops the test, because the next lines read sent[0].
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].frame, c.expected) << c.what;
        EXPECT_EQ(sent[0].address, std::string(kGame) + c.link) << c.what;
    }
}

TEST_F(AuctionHouseCommandTest, SearchNamesAreCutToThirtyCharactersNeverInsideOne) {
    using C = AuctionHouseCommand;
    const std::string e = "\xC3\xA9";             // é: two bytes, one character
    const std::string face = "\xF0\x9F\x98\x80";  // an emoji: four bytes, two units on the wire
    std::string thirtyOneE;
    for (int i = 0; i < 31; ++i) thirtyOneE += e;
    struct Case {
        const char* what;
        std::string name;
        std::string field;  // the 30 characters that travel
    };
    // The cut counts wire units. After 29 letters an emoji would end at 31, so it is dropped and
    // one blank fills the field; after 28 letters it ends at exactly 30 and the b behind it falls
    // away. For the accents, 60 bytes are 30 whole characters, so substr does not split one.
    const Case cases[] = {
        {"35 plain characters: the first 30", std::string(35, 'k'), std::string(30, 'k')},
        {"31 two-byte characters: 30 of them, not 30 bytes", thirtyOneE, thirtyOneE.substr(0, 60)},
        {"an emoji that would straddle the end is left out and a blank fills", std::string(29, 'a') + face,
         std::string(29, 'a') + " "},
        {"an emoji that fits is kept whole", std::string(28, 'a') + face + "b", std::string(28, 'a') + face},
    };
    for (const Case& c : cases) {
        sent.clear();
        command->getListingAHItemData(search({{C::SEARCH_CRITERIA, "3"}, {C::ITEM_NAME, c.name}}));
        ASSERT_EQ(sent.size(), 1u) << c.what;
        // The length is 0030 in each case, also for the accents, whose field takes 60 bytes: it
        // counts characters as they travel, 13 + 1 + 4 + 30 = 48.
        EXPECT_EQ(sent[0].frame,
                  "601" + std::string(kStampAndHash) + "0030" + kOwnId + "3" + blanks(4) + c.field)
            << c.what;
    }
}

TEST_F(AuctionHouseCommandTest, CriteriaAreKeptWhenTheRequestLeavesEvenWithoutAReply) {
    using C = AuctionHouseCommand;
    struct Case {
        FieldMap request;
        const char* criteria;
        const char* payload;
    };
    const Case cases[] = {
        {search({{C::SEARCH_CRITERIA, "1"}, {C::ITEM_TYPE, "j"}}), "1", "1j"},
        {search({{C::SEARCH_CRITERIA, "0"}}), "0", "0"},
        // Criteria no caller uses ask for the standard listing.
        {search({{C::SEARCH_CRITERIA, "7"}}), "0", "0"},
        {search({}), "0", "0"},
    };
    for (const Case& c : cases) {
        sent.clear();
        command->getListingAHItemData(c.request);
        // What is kept is the criteria really asked for, not the text that was passed in: both the
        // 7 and the empty map leave a 0. It is set by the time the call returns, so a later reply
        // can be read against it.
        EXPECT_EQ(model().currentSearchCriteria, c.criteria);
        ASSERT_EQ(sent.size(), 1u);
        // Compares just the tail of the frame, as many characters as the expected payload has.
        EXPECT_EQ(sent[0].frame.substr(sent[0].frame.size() - std::string(c.payload).size()), c.payload);
        EXPECT_FALSE(model().listingAHItemData()) << "no reply has come";
    }
}

TEST_F(AuctionHouseCommandTest, PostsThatWouldBreakTheFixedWidthsAreNotSentAndAnswerAsFailed) {
    struct Case {
        const char* what;
        FieldMap request;
    };
    // The two asks have four places each, the item id nine and the expiry one, and a longer value
    // would push everything behind it out of place. Gold has no filling to fall back on, so an
    // empty gold ask is refused, although an empty dragon-ball or crystal ask travels as 0000.
    const Case cases[] = {
        {"five-digit dragon-ball ask", post("12345", "1", "1", "1")},
        {"five-digit crystal ask", post("1", "12345", "1", "1")},
        {"a sign in an ask", post("-1", "1", "1", "1")},
        {"a blank in the gold ask", post("1", "1", "15 0", "1")},
        {"ten-digit gold ask", post("1", "1", "1234567890", "1")},
        {"no gold ask", post("1", "1", "", "1")},
        {"expiry 5", post("1", "1", "1", "5")},
        {"expiry of two digits", post("1", "1", "1", "12")},
        {"no item", post("1", "1", "1", "1", "")},
        {"an item id longer than 9", post("1", "1", "1", "1", "1000000420")},
    };
    record(AuctionHouseData::ON_POSTING_ITEM_RESPOND_DATA_CHANGE);
    // Events are not cleared between the cases, so the total has to equal the number of posts
    // refused so far: unchanged right after the call and one higher after the turn of the loop.
    int failures = 0;
    for (const Case& c : cases) {
        // Emptied so that the log line checked at the end comes from this post and not from an
        // earlier one.
        logLines.clear();
        command->posting(c.request);
        EXPECT_TRUE(sent.empty()) << c.what;
        EXPECT_EQ(count(AuctionHouseData::ON_POSTING_ITEM_RESPOND_DATA_CHANGE), failures)
            << "never inside the call";
        loop.advance(0);
        ++failures;
        EXPECT_EQ(count(AuctionHouseData::ON_POSTING_ITEM_RESPOND_DATA_CHANGE), failures) << c.what;
        ASSERT_TRUE(model().postingItemRespondData()) << c.what;
        EXPECT_EQ(model().postingItemRespondData()->respond(), "") << c.what;
        EXPECT_TRUE(logged("the post is not sent")) << c.what;
    }
}

TEST_F(AuctionHouseCommandTest, ListingGroupCountsAreDecimalAndRowsKeepTheirFullWidth) {
    record(AuctionHouseData::ON_LISTING_AH_ITEM_DATA_CHANGE);
    std::string twelve;
    // The last digit wraps around, so rows eleven and twelve carry the ids of the first two. All
    // twelve must still arrive, which shows that rows with equal ids are not merged.
    for (int i = 0; i < 12; ++i) twelve += listingRow("10000004" + std::to_string(i % 10), "Sword", "1500");
    // Four groups follow the identity, each behind a count of three digits: 000, 012, 001 and 000.
    // An empty group takes no room beyond its count. Read as eighteen, 012 would make the second
    // group run on into the third count and its row.
    const std::string reply = head("602", "0") + pad("SG10000000005", 13) + "000" + "012" + twelve + "001" +
                              listingRow("100000099", "Ring of Dawn", "25") + "000";
    command->getListingAHItemData(search({{AuctionHouseCommand::SEARCH_CRITERIA, "0"}}));
    answer(reply);
    ASSERT_EQ(count(AuctionHouseData::ON_LISTING_AH_ITEM_DATA_CHANGE), 1);
    const auto listing = model().listingAHItemData();
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->respond(), "0");
    // A group with the count 000 is a list without rows and not a missing value, so all four can
    // be dereferenced below.
    ASSERT_TRUE(listing->numItems1 && listing->numItems2 && listing->numItems3 && listing->numItems4);
    EXPECT_EQ(listing->numItems1->size(), 0u);
    EXPECT_EQ(listing->numItems2->size(), 12u) << "\"012\" is twelve rows, not eighteen";
    EXPECT_EQ(listing->numItems4->size(), 0u);
    ASSERT_EQ(listing->numItems3->size(), 1u);
    const FieldMap& row = listing->numItems3->front();
    EXPECT_EQ(row.textOr("itemName"), pad("Ring of Dawn", 30)) << "rows are never trimmed";
    EXPECT_EQ(row.textOr("goldAsks"), pad("25", 9));
    EXPECT_EQ(row.textOr("itemOwnerRealmPlayerID"), "SG10000000007");
    EXPECT_EQ(row.textOr("itemID"), "100000099");
    EXPECT_EQ(row.textOr("itemQuality"), "E");
    EXPECT_EQ(row.textOr("dragonBallsAsks"), "0002");
    EXPECT_EQ(row.textOr("minutesToExpiry"), "01440");
    EXPECT_EQ(listing->realmPlayerID, "SG10000000005");
}

TEST_F(AuctionHouseCommandTest, TextsWithAnInitialValueAreTrimmedOthersKeptAsCut) {
    // The detail record starts every field as " " (trimmed); the vault record has no initial values.
    command->retrieveAuctionItem("SG10000000007", "100000042");
    // The text ends right after the 45, so the fields that follow in the layout have nothing left
    // to be cut from.
    std::string detail = head("603", "0") + "SG10000000005" + "SG10000000007" + "100000042" + "AB101" +
                         pad("Blade of Ash", 30) + "A" + "E" + "M" + "W" + "012" + pad("   45", 6);
    answer(detail);
    const auto item = model().auctionItemDetail();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->itemName, "Blade of Ash");
    EXPECT_EQ(item->level, "012") << "leading zeros stay; only blanks go";
    // The six characters on the wire are three blanks, 45 and one more blank; trimming takes them
    // from both ends.
    EXPECT_EQ(item->physicalAttackAdd, "45");
    EXPECT_EQ(item->itemOwnerName, "") << "a field past the end of a short reply comes out empty";

    command->getVaultListing();
    // A row is 9 + 13 + 5 + 30 + 1 + 4 + 1 = 63 characters with the lock indicator last. The first
    // 62 of them plus an N therefore make the same row unlocked.
    const std::string vaultRow =
        std::string("000000077") + "SG10000000007" + "AB101" + pad("Blade of Ash", 30) + "E" + "0001" + "Y";
    answer(head("610", "0") + "SG10000000005" + "002" + vaultRow + vaultRow.substr(0, 62) + "N" +
           "000000001500" + pad("x", 10));
    const auto vault = model().getAHVaultsData();
    ASSERT_TRUE(vault && vault->numItems);
    ASSERT_EQ(vault->numItems->size(), 2u);
    EXPECT_EQ((*vault->numItems)[0].textOr("lockIndicator"), "Y");
    EXPECT_EQ((*vault->numItems)[1].textOr("lockIndicator"), "N");
    EXPECT_EQ((*vault->numItems)[0].textOr("vaultID"), "000000077");
    EXPECT_EQ(vault->money, "000000001500") << "no initial value: kept exactly as cut";
    EXPECT_EQ(vault->unKown, pad("x", 10));
}

TEST_F(AuctionHouseCommandTest, FieldsTheLayoutLeavesOutKeepTheirInitialValues) {
    // Each case takes one field (and its width) out of an entry's layout.
    struct Case {
        const char* entry;
        const char* field;
        Send send;
        std::function<void(AuctionHouseData&)> check;
    };
    // Builds an edit for useDocument that takes one field out of an entry. Widths and names pair
    // up by position, so both lists must lose the same index, or the fields behind it would be cut
    // at the wrong places. The inner function keeps only the two pointers, which is enough because
    // the table passes string literals.
    const auto drop = [](const char* entryName, const char* field) {
        return [entryName, field](pugi::xml_document& doc) {
            pugi::xml_node entry = doc.child("data").child("dataConfig").child(entryName);
            auto widths = DataConfigEntry::splitList(entry.child("lengthArray").child_value());
            auto names = DataConfigEntry::splitList(entry.child("varNameArray").child_value());
            std::string w, n;
            // The widths are read at the index of the name, so the entry needs at least as many
            // widths as names.
            for (size_t i = 0; i < names.size(); ++i) {
                // A group is recognised by the dot in its name and directly follows its count. For
                // numOfDG the group is skipped as well, since rows without a count in front could
                // not be read. The bound check covers a field that is the last in the list.
                if (names[i] == field) {
                    // A count goes with its group.
                    if (i + 1 < names.size() && names[i + 1].find('.') != std::string::npos) ++i;
                    continue;
                }
                // The comma goes in front of an item and only when something stands before it, so
                // dropping the first or the last field leaves no stray comma.
                w += (w.empty() ? "" : ",") + widths[i];
                n += (n.empty() ? "" : ",") + names[i];
            }
            entry.child("lengthArray").text().set(w.c_str());
            entry.child("varNameArray").text().set(n.c_str());
        };
    };
    // The value left behind depends on the record: a blank for the item detail and the current
    // bidder, an empty text for the fees, the post and the unlocked collect, an empty list for
    // numOfDG, and no value for the vault and the bids. This differs from a field that the layout
    // has but a short reply does not reach, which comes out empty even where the initial value is
    // a blank.
    const Case cases[] = {
        {"auctionItemDetailData", "itemOwnerName",
         [](AuctionHouseCommand& c) { c.retrieveAuctionItem("a", "b"); },
         [](AuctionHouseData& m) { EXPECT_EQ(m.auctionItemDetail()->itemOwnerName, " "); }},
        {"curentBidderForItemData", "totalBidCount",
         [](AuctionHouseCommand& c) { c.retrieveCurrentBidder("a", "b"); },
         [](AuctionHouseData& m) { EXPECT_EQ(m.curentBidderForItemData()->totalBidCount, " "); }},
        {"getPostingFeesData", "goldsMin", [](AuctionHouseCommand& c) { c.getPostingFeeData("100000042"); },
         [](AuctionHouseData& m) { EXPECT_EQ(m.getPostingFeesData()->goldsMin, ""); }},
        {"postingItemRespondData", "auctionItemID",
         [](AuctionHouseCommand& c) { c.posting(post("1", "1", "1", "1")); },
         [](AuctionHouseData& m) { EXPECT_EQ(m.postingItemRespondData()->auctionItemID, ""); }},
        {"collectLockItemRespond", "numOfDG",
         [](AuctionHouseCommand& c) { c.collectLockItem("a", "000000077"); },
         [](AuctionHouseData& m) {
             ASSERT_TRUE(m.collectLockItemRespond()->numOfDG);
             EXPECT_TRUE(m.collectLockItemRespond()->numOfDG->empty());
         }},
        {"collectUnlockItemRespond", "itemID",
         [](AuctionHouseCommand& c) { c.collectUnlockItem("000000077"); },
         [](AuctionHouseData& m) { EXPECT_EQ(m.collectUnLockItemRespond()->itemID, ""); }},
        {"getAHVaultsData", "money", [](AuctionHouseCommand& c) { c.getVaultListing(); },
         [](AuctionHouseData& m) { EXPECT_FALSE(m.getAHVaultsData()->money); }},
        {"currentBidsData", "realmPlayerID", [](AuctionHouseCommand& c) { c.getCurrentBids(); },
         [](AuctionHouseData& m) { EXPECT_FALSE(m.currentBidsData()->realmPlayerID); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The shortened layout goes in before the request, because the command needs the entry
        // already when it sends. Each case edits a different entry, so none depends on the edit of
        // another.
        useDocument(drop(c.entry, c.field));
        sent.clear();
        c.send(*command);
        ASSERT_EQ(sent.size(), 1u);
        // A full-width reply for the shortened layout: the head, then blanks.
        answer(head("999", "0") + std::string(400, ' '));
        c.check(model());
    }
}

TEST_F(AuctionHouseCommandTest, EveryReplyStoresANewRecordAndRaisesItsEvent) {
    for (const Operation& op : everyOperation()) {
        SCOPED_TRACE(op.what);
        record(op.event);
        sent.clear();
        op.send(*command);
        ASSERT_EQ(sent.size(), 1u);
        answer(head("999", "0") + std::string(400, ' '));
        EXPECT_EQ(count(op.event), 1);
        // To be read before the second reply, which replaces the record this pointer leads into;
        // the code 3 is therefore fetched anew.
        const Text* first = op.respond(model());
        ASSERT_TRUE(first);
        EXPECT_EQ(*first, "0");
        // A second reply replaces the record; the event comes again.
        sent.back().reply(ReplyValue::reply(head("999", "3") + std::string(400, ' ')));
        EXPECT_EQ(count(op.event), 2);
        EXPECT_EQ(*op.respond(model()), "3");
        // Clearing both lists lets the next operation count its events from zero.
        raised.clear();
        events.clear();
    }
}

TEST_F(AuctionHouseCommandTest, LostRepliesArriveAsRecordsWithoutAServerCode) {
    for (const Operation& op : everyOperation()) {
        SCOPED_TRACE(op.what);
        record(op.event);
        sent.clear();
        logLines.clear();
        op.send(*command);
        ASSERT_EQ(sent.size(), 1u);
        // A lost reply takes the same way as a real one: a record is stored and the event is
        // raised, so a waiting screen gets an answer. Only the empty code tells it from an answer
        // of the server.
        sent.back().reply(ReplyValue::ioError());
        EXPECT_EQ(count(op.event), 1);
        const Text* code = op.respond(model());
        ASSERT_TRUE(code);
        EXPECT_EQ(*code, "") << "none of 0 to 9, L or H";
        EXPECT_TRUE(logged("was lost"));
        raised.clear();
        events.clear();
    }
}

TEST_F(AuctionHouseCommandTest, ShortOrGarbledRepliesAreLoggedAndStillStored) {
    record(AuctionHouseData::ON_CURRENT_BIDDER_FOR_ITEM_DATA_CHANGE);
    command->retrieveCurrentBidder("SG10000000007", "100000042");
    // Text that is no reply at all is cut by the layout like any other. It contains a 0, in 502,
    // which must not end up as the code for success.
    answer("<html>502 Bad Gateway</html>");
    EXPECT_EQ(count(AuctionHouseData::ON_CURRENT_BIDDER_FOR_ITEM_DATA_CHANGE), 1);
    EXPECT_TRUE(logged("cut short"));
    // Whatever stands where the code goes is not a success.
    EXPECT_NE(model().curentBidderForItemData()->respond(), "0");
}

TEST_F(AuctionHouseCommandTest, AccountInUseElsewhereLogsOutYetTheRecordIsAssigned) {
    struct Case {
        const char* code;
        bool logout;
    };
    // L and H stand for the logout, and 0 and 1 are the controls that must not raise it. In all
    // four cases the record is stored and its own event raised once, so a listener sees the reply
    // even when a logout comes with it.
    const Case cases[] = {{"L", true}, {"H", true}, {"0", false}, {"1", false}};
    // Built once and used for the four codes, which makes 4 times 11 = 44 runs.
    const auto operations = everyOperation();
    for (const Case& c : cases) {
        for (const Operation& op : operations) {
            SCOPED_TRACE(std::string(op.what) + " code " + c.code);
            record(op.event);
            record(HomeScreenEvents::ON_LOGOUT);
            sent.clear();
            op.send(*command);
            ASSERT_EQ(sent.size(), 1u);
            answer(head("999", c.code) + std::string(400, ' '));
            EXPECT_EQ(count(HomeScreenEvents::ON_LOGOUT), c.logout ? 1 : 0);
            EXPECT_EQ(count(op.event), 1);
            EXPECT_EQ(*op.respond(model()), c.code);
            // Without this the logout event of an L or H run would still be counted in the next
            // one.
            raised.clear();
            events.clear();
        }
    }
}

TEST_F(AuctionHouseCommandTest, RepliesAfterTheCommandIsGoneReachNothing) {
    record(AuctionHouseData::ON_AH_VAULT_DATA_CHANGE);
    command->getVaultListing();
    ASSERT_EQ(sent.size(), 1u);
    command.reset();
    // The same request is answered twice, with a readable reply and with a failure, because
    // neither may reach the store through a command that no longer exists. The model outlives the
    // command, so it can still be asked below.
    sent[0].reply(ReplyValue::reply(head("610", "0") + std::string(100, ' ')));
    sent[0].reply(ReplyValue::ioError());
    EXPECT_EQ(count(AuctionHouseData::ON_AH_VAULT_DATA_CHANGE), 0);
    EXPECT_FALSE(model().getAHVaultsData());
}

TEST_F(AuctionHouseCommandTest, AMissingEntrySendsNothingAndAnswersAsFailedOnALaterTurn) {
    // Without its entry the request has neither a frame to build nor a layout to read a reply
    // with, so the command has to stop before it posts.
    useDocument([](pugi::xml_document& doc) {
        doc.child("data").child("dataConfig").remove_child("getAHVaultsData");
    });
    record(AuctionHouseData::ON_AH_VAULT_DATA_CHANGE);
    command->getVaultListing();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(count(AuctionHouseData::ON_AH_VAULT_DATA_CHANGE), 0);
    EXPECT_TRUE(logged("no dataConfig entry"));
    // The log line is written during the call, but the failed record and its event come with this
    // turn of the loop. A caller can therefore finish its own work before its listener runs.
    loop.advance(0);
    EXPECT_EQ(count(AuctionHouseData::ON_AH_VAULT_DATA_CHANGE), 1);
    EXPECT_EQ(model().getAHVaultsData()->respond(), "");
}

TEST_F(AuctionHouseCommandTest, EveryGroupOfEveryReplyCountsInDecimal) {
    // Replies written from the shipped layouts by the stand-in's own writer, ten rows per group:
    // read as hexadecimal, "10" would be sixteen rows.
    using M = AuctionHouseData;
    struct Case {
        const char* entry;
        Send send;
        // To be called only after a reply, since it dereferences the stored record. The groups
        // have to be listed in the order of the layout, because they are matched by index with the
        // first fields collected below. The pointers lead into the record and hold until the next
        // reply replaces it.
        std::function<std::vector<const OptionalFieldList*>(const M&)> groups;
    };
    const Case cases[] = {
        {"listingAHItemData",
         [](AuctionHouseCommand& c) {
             c.getListingAHItemData(search({{AuctionHouseCommand::SEARCH_CRITERIA, "0"}}));
         },
         [](const M& m) {
             const auto& r = *m.listingAHItemData();
             return std::vector<const OptionalFieldList*>{&r.numItems1, &r.numItems2, &r.numItems3,
                                                          &r.numItems4};
         }},
        {"bidItemRespondData", [](AuctionHouseCommand& c) { c.bidItem("x"); },
         [](const M& m) {
             const auto& r = *m.bidItemData();
             return std::vector<const OptionalFieldList*>{&r.numOfDragonballItem, &r.numOfCrystalItem};
         }},
        {"postingItemRespondData", [](AuctionHouseCommand& c) { c.posting(post("1", "1", "1", "1")); },
         [](const M& m) {
             const auto& r = *m.postingItemRespondData();
             return std::vector<const OptionalFieldList*>{&r.numOfDragonBallItems, &r.numOfCrystalItem};
         }},
        {"currentBidsData", [](AuctionHouseCommand& c) { c.getCurrentBids(); },
         [](const M& m) { return std::vector<const OptionalFieldList*>{&m.currentBidsData()->numItems1}; }},
        {"currentPotsData", [](AuctionHouseCommand& c) { c.getCurrentPosts(); },
         [](const M& m) { return std::vector<const OptionalFieldList*>{&m.currentPotsData()->numItems1}; }},
        {"getAHVaultsData", [](AuctionHouseCommand& c) { c.getVaultListing(); },
         [](const M& m) { return std::vector<const OptionalFieldList*>{&m.getAHVaultsData()->numItems}; }},
        {"collectLockItemRespond", [](AuctionHouseCommand& c) { c.collectLockItem("a", "000000077"); },
         [](const M& m) {
             const auto& r = *m.collectLockItemRespond();
             return std::vector<const OptionalFieldList*>{&r.numOfDG, &r.numOfCrystal};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Taken from the document the store itself uses, so the reply is written and read by the
        // same layout and the widths need not be repeated here.
        const pugi::xml_node entry = store().init()->child("data").child("dataConfig").child(c.entry);
        const standin::WireLayout layout = standin::WireLayout::fromEntry(entry);
        ASSERT_TRUE(layout.valid());
        standin::ReplyFields fields;
        fields.set("respond", "0");
        std::vector<std::string> firstFields;  // of each group, in layout order
        // Starts at 1 because a group is preceded by its count, and the name of that item, at i -
        // 1, is the key under which the writer expects the rows.
        for (size_t i = 1; i < layout.items().size(); ++i) {
            if (!layout.items()[i].group) continue;
            firstFields.push_back(layout.items()[i].names[0]);
            std::vector<standin::ReplyFields::Row> rows(10);
            // Row k carries its own number in the first field of the group, so the tenth row holds
            // 9. The other fields are left to the writer.
            for (size_t k = 0; k < rows.size(); ++k) rows[k][firstFields.back()] = std::to_string(k);
            fields.groups[layout.items()[i - 1].names[0]] = rows;
        }
        sent.clear();
        c.send(*command);
        ASSERT_EQ(sent.size(), 1u);
        answer(layout.build(fields, "600", false));
        const auto groups = c.groups(model());
        // Guards the matching by index, and fails when a layout has a group that the list of the
        // case does not name.
        ASSERT_EQ(groups.size(), firstFields.size());
        for (size_t g = 0; g < groups.size(); ++g) {
            ASSERT_TRUE(*groups[g]);
            // Size and last row belong together: ten rows cut at a wrong width would still be ten,
            // but the last would not begin with 9. The field comes back at its full width, so its
            // blanks are removed before the comparison.
            ASSERT_EQ((*groups[g])->size(), 10u);
            // The rows stay in step: the last one is the tenth written.
            EXPECT_EQ(QORLogic::removeWhiteSpace((*groups[g])->back().textOr(firstFields[g])), "9");
        }
    }
}
