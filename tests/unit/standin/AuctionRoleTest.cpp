// The stand-in's auction house read back through the client's parser: the listing and its searches,
// posts (fixed-width asks, every refusal, what a post takes and where the item goes), bids (the
// asks as held, balances, the outbid player's refund), the bots and the endings on the world clock,
// the vault's collects and its money paid by the allies' vault collect, and the frames' signers.
#include <httplib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "logic/RequestFrame.h"
#include "standin/GameRole.h"
#include "standin/StoreCatalog.h"
#include "standin/WireText.h"
#include "tests_support/ManualLoop.h"

using standin::GameRole;

namespace {

// An id is the realm in its first three characters followed by the player's number:
// "SG10000000051" is realm "SG1" and player "0000000051". The helpers below split it with
// substr(0, 3) and substr(3), so a realm of another length would break them all.
constexpr const char* kTrader = "SG10000000051";
constexpr const char* kRival = "SG10000000052";
constexpr const char* kElowen = "SG10000000001";
constexpr const char* kHalvard = "SG40000000001";
// The trader's Oathbreaker: two bids, the rival's outbid by a bot.
constexpr const char* kOathbreaker = "800000001";
// The rival's Warden Helm, the trader highest; ends four minutes in.
constexpr const char* kWardenHelm = "800000010";
// The trader's Greaves: sells six minutes in, the rival's bid outbid by a bot.
constexpr const char* kGreaves = "800000005";

// Returns one trimmed value per row in the order of the reply. A group that is absent gives an
// empty vector, the same as a group without rows.
std::vector<std::string> column(const FieldMap& reply, const char* group, const char* field) {
    std::vector<std::string> out;
    if (const FieldList* rows = reply.list(group)) {
        for (const FieldMap& row : *rows) out.push_back(standin::WireText::trimmed(row.textOr(field)));
    }
    return out;
}

// Fills with blanks on the right and never cuts: "FANG" at width 30 gets 26 blanks, while a text
// already longer than the width is returned whole.
std::string padded(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

// Each case sends a request through call or posts and reads the parsed reply, then checks the
// world directly through gold, bag and bagIds. What the client is told and what was really changed
// are thus compared separately. Time in the world moves only where a case calls advanceWorld.
class AuctionRoleTest : public WorldFixture {
  protected:
    void SetUp() override {
        // The base has to run first: it provides the world that the role is built on.
        WorldFixture::SetUp();
        role = std::make_unique<GameRole>(*world);
    }
    // Picks the role's handler by the entry's name and parses its answer under the same name. The
    // two collect entries share one handler and differ in the flag for the locked door. A name not
    // listed fails the test and yields an empty map.
    FieldMap call(const std::string& entry, const std::string& player, const std::string& payload = {}) {
        const auto r = request(entry, player, payload);
        if (entry == "listingAHItemData") return wire(entry, role->auctionListing(r));
        if (entry == "auctionItemDetailData") return wire(entry, role->auctionDetail(r));
        if (entry == "curentBidderForItemData") return wire(entry, role->auctionBidder(r));
        if (entry == "bidItemRespondData") return wire(entry, role->auctionBid(r));
        if (entry == "getPostingFeesData") return wire(entry, role->postingFees(r));
        if (entry == "postingItemRespondData") return wire(entry, role->postAuction(r));
        if (entry == "currentBidsData") return wire(entry, role->currentBids(r));
        if (entry == "getAHVaultsData") return wire(entry, role->auctionVault(r));
        if (entry == "collectLockItemRespond") return wire(entry, role->collectAuctionItem(r, true));
        if (entry == "collectUnlockItemRespond") return wire(entry, role->collectAuctionItem(r, false));
        if (entry == "collectVaultData") return wire(entry, role->collectVault(r));
        ADD_FAILURE() << entry;
        return {};
    }
    std::string code(const std::string& entry, const std::string& player, const std::string& payload = {}) {
        return call(entry, player, payload).textOr("respond");
    }
    // The posts list frame names the listed player and is signed by signer.
    FieldMap posts(const std::string& listed, const std::string& signer) {
        auto r = request("currentPotsData", listed);
        // request builds the frame for the listed player, so the time and hash are set again here
        // for the signer. The time stamp comes first because the hash is computed from it. An
        // empty signer gives a key that belongs to nobody.
        const int64_t now = standin::WireText::nowUnixSeconds();
        r.frame.timeStamp = standin::WireText::timeStamp(now);
        const std::string key =
            signer.empty() ? "NOKEY" : world->accounts().keyFor(signer.substr(0, 3), signer.substr(3));
        r.frame.hash = standin::WireText::requestHash(r.frame.timeStamp, key);
        return wire("currentPotsData", role->currentPosts(r));
    }
    int64_t bag(const std::string& player, const char* templateId) {
        int64_t n = 0;
        // Goes through changeItems because balance needs the ItemStock handed to the callback; the
        // callback only reads it and copies the number out.
        world->changeItems(player.substr(0, 3), player.substr(3), [&](standin::World::ItemStock& s) {
            n = standin::StoreCatalog::balance(s, templateId);
        });
        return n;
    }
    int64_t gold(const std::string& player) {
        return world->character(player.substr(0, 3), player.substr(3))->gold;
    }
    // Returns a copy of the list, so a loop over it can post items, which takes them out of the
    // real bag, without disturbing the iteration.
    std::vector<std::string> bagIds(const std::string& player) {
        return world->character(player.substr(0, 3), player.substr(3))->bag;
    }
    // The first bag item of the template.
    std::string bagItem(const std::string& player, const std::string& templateId) {
        for (const std::string& id : bagIds(player)) {
            if (world->item(id)->templateId == templateId) return id;
        }
        // Fails the test but does not stop it; the empty id returned then goes into the caller's
        // payload.
        ADD_FAILURE() << "no " << templateId;
        return {};
    }
    // The asks of the current-bidder reply as the client holds them (trimmed) and sends them back.
    std::string heldAsks(const std::string& owner, const std::string& item) {
        // The order dragon balls, crystals, gold is the order in which a bid's payload carries the
        // asks after the seller and the item.
        const FieldMap b = call("curentBidderForItemData", kTrader, owner + item);
        return standin::WireText::trimmed(b.textOr("dragonBallAsk")) +
               standin::WireText::trimmed(b.textOr("crystalAsk")) +
               standin::WireText::trimmed(b.textOr("gold"));
    }
    // The world clock counts in milliseconds, so seven minutes add 420000.
    void advanceWorld(int64_t seconds) { realMs += seconds * 1000; }
    // Returns the first row with this item, or an empty map, so a test can check with empty() that
    // an item is absent.
    FieldMap row(const FieldMap& reply, const char* group, const std::string& itemId) {
        if (const FieldList* rows = reply.list(group)) {
            for (const FieldMap& r : *rows)
                if (standin::WireText::trimmed(r.textOr("itemID")) == itemId) return r;
        }
        return {};
    }

    // Being a member of the derived class, it is destroyed before the fixture's world that it
    // works on.
    std::unique_ptr<GameRole> role;
};

TEST_F(AuctionRoleTest, TheStandardListingShowsEveryRunningAuctionTheMostBidOnAndTheNewest) {
    // The payload "0" asks for the standard listing. Its answer uses the second section for all
    // running auctions, the third for the most bid on and the fourth for the newest, the last two
    // with eight entries here.
    const FieldMap listing = call("listingAHItemData", kTrader, "0");
    EXPECT_EQ(listing.textOr("respond"), "0");
    EXPECT_EQ(column(listing, "numItems1", "itemID").size(), 0u);
    EXPECT_EQ(column(listing, "numItems2", "itemID").size(), 40u);
    const auto hottest = column(listing, "numItems3", "itemID");
    ASSERT_EQ(hottest.size(), 8u);
    EXPECT_EQ(hottest.front(), "800000017") << "the Greatsword with four bids";
    const auto newest = column(listing, "numItems4", "itemID");
    ASSERT_EQ(newest.size(), 8u);
    EXPECT_EQ(newest.front(), "800000017") << "posted two minutes ago";
    const FieldMap oath = row(listing, "numItems2", kOathbreaker);
    EXPECT_EQ(standin::WireText::trimmed(oath.textOr("itemOwnerRealmPlayerID")), kTrader);
    EXPECT_EQ(standin::WireText::trimmed(oath.textOr("itemName")), "Oathbreaker");
    EXPECT_EQ(oath.textOr("itemQuality"), "L");
    // Numbers arrive with fill in front, such as "000012000", so they are compared as integers.
    // stoll reads base 10 by default and does not take the leading zeros for octal.
    EXPECT_EQ(std::stoll(oath.textOr("goldAsks")), 12000);
    EXPECT_EQ(std::stoll(oath.textOr("crystalsAsks")), 5);
    // 2880 minutes are 48 hours.
    EXPECT_EQ(std::stoll(oath.textOr("minutesToExpiry")), 2880);
}

TEST_F(AuctionRoleTest, SearchesKeepTheAuctionsTheirCriteriaMatch) {
    struct Case {
        const char* what;
        std::string payload;
        std::string code;
        size_t found;
        std::vector<std::string> names;  // every name found, when few
    };
    // The first character picks the search: 1 takes a category letter, 2 a kind with gender and
    // class at the end, 3 a name in a field of 30. The blanks hold the fixed positions, which is
    // why "3 Sword" is refused while a fully blank name field finds all 40.
    const std::vector<Case> cases = {
        {"category a: weapons", "1a", "0", 11, {}},
        {"category i: gems", "1i", "0", 3, {"Sapphire Shard", "Emerald Chip", "Ruby Shard"}},
        {"category past j", "1k", "1", 0, {}},
        {"kind: boots for a male warrior",
         "2 D" + std::string(30, ' ') + "MW",
         "0",
         2,
         {"Traveller's Boots", "Ironshod Boots"}},
        {"kind: a bad gender", "2 D" + std::string(30, ' ') + "XW", "1", 0, {}},
        {"name: a part of it, any case",
         "3    " + padded("FANG", 30),
         "0",
         2,
         {"Twin Fangs", "Dragonfang Greatsword"}},
        {"name: empty finds all", "3    " + std::string(30, ' '), "0", 40, {}},
        {"a payload of another shape", "3 Sword", "1", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FieldMap reply = call("listingAHItemData", kTrader, c.payload);
        EXPECT_EQ(reply.textOr("respond"), c.code);
        const auto names = column(reply, "numItems2", "itemName");
        EXPECT_EQ(names.size(), c.found);
        // An empty list of names means that the case checks only the count. The others are sorted
        // on both sides, since the order of the hits is not what is tested.
        if (!c.names.empty()) {
            auto sorted = names, expected = c.names;
            std::sort(sorted.begin(), sorted.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(sorted, expected);
        }
        if (c.code == "0") {
            EXPECT_TRUE(column(reply, "numItems3", "itemID").empty())
                << "a search leaves the hottest section empty";
        }
    }
}

TEST_F(AuctionRoleTest, APostTakesItsFeesAndTheItemAndListsIt) {
    const std::string sword = bagItem(kTrader, "H4004");  // level 14, Legendary
    const FieldMap fees = call("getPostingFeesData", kTrader, sword);
    EXPECT_EQ(fees.textOr("respond"), "0");
    // The gold fee is 100 plus 10 per level, so 240 at level 14, and the smallest gold ask is 40
    // per level, so 560.
    EXPECT_EQ(std::stoll(fees.textOr("goldsPost")), 100 + 10 * 14);
    EXPECT_EQ(std::stoll(fees.textOr("crystalsPost")), 3);
    EXPECT_EQ(std::stoll(fees.textOr("dragonBallsPost")), 1);
    EXPECT_EQ(std::stoll(fees.textOr("goldsMin")), 40 * 14);
    EXPECT_EQ(standin::WireText::trimmed(fees.textOr("itemID")), sword);

    const int64_t goldBefore = gold(kTrader);
    // The payload is the item, four digits of dragon balls, four of crystals, the gold ask without
    // a fixed width and one last digit for the period. "2" is the 24 hours checked below.
    const FieldMap posted = call("postingItemRespondData", kTrader, sword + "0005" + "0120" + "1000" + "2");
    EXPECT_EQ(posted.textOr("respond"), "0");
    EXPECT_EQ(standin::WireText::trimmed(posted.textOr("auctionItemID")), sword);
    // The reply's gold is the balance after the fee, not the amount paid.
    EXPECT_EQ(std::stoll(posted.textOr("gold")), goldBefore - 240);
    EXPECT_EQ(gold(kTrader), goldBefore - 240);
    // Only the fees leave the bag: one dragon ball leaves 24 and three crystals leave 297. The
    // asks of 5 and 120 are what a bidder must pay and cost the seller nothing.
    EXPECT_EQ(bag(kTrader, standin::StoreCatalog::DRAGON_BALL), 24);
    EXPECT_EQ(bag(kTrader, standin::StoreCatalog::CRYSTAL), 297);
    EXPECT_EQ(column(posted, "numOfDragonBallItems", "quantity"), (std::vector<std::string>{"24"}));
    const auto ids = bagIds(kTrader);
    EXPECT_EQ(std::find(ids.begin(), ids.end(), sword), ids.end());

    const FieldMap mine = posts(kTrader, kTrader);
    const FieldMap listed = row(mine, "numItems1", sword);
    EXPECT_EQ(std::stoll(listed.textOr("dragonBallsAsks")), 5);
    EXPECT_EQ(std::stoll(listed.textOr("crystalsAsks")), 120);
    EXPECT_EQ(std::stoll(listed.textOr("goldAsks")), 1000);
    EXPECT_EQ(std::stoll(listed.textOr("minutesToExpiry")), 24 * 60);
    EXPECT_EQ(code("postingItemRespondData", kTrader, sword + "0000" + "0000" + "1000" + "1"), "5")
        << "posted once, it is no longer in the bag";
}

TEST_F(AuctionRoleTest, PostsAreRefusedWithTheirCodes) {
    const std::string boots = bagItem(kTrader, "D2002");  // level 9: smallest gold ask 360
    const std::string potionOfRival = bagItem(kRival, "FF201");
    const std::string ofAnother = bagItem(kRival, "H2002");
    struct Case {
        const char* what;
        std::string player;
        std::string payload;
        std::string code;
    };
    // The gold ask is what lies between the eight digits of the other asks and the final period
    // digit. An empty one and one of ten digits both answer 9, and 359 is one below the smallest
    // ask for level 9.
    const std::vector<Case> cases = {
        {"below the smallest gold ask", kTrader, boots + "0000" + "0000" + "359" + "1", "6"},
        {"a fifth period", kTrader, boots + "0000" + "0000" + "500" + "5", "8"},
        {"no gold ask", kTrader, boots + "0000" + "0000" + "1", "9"},
        {"a ten-digit gold ask", kTrader, boots + "0000" + "0000" + "1000000000" + "1", "9"},
        {"blanks in an ask", kTrader, boots + "  12" + "0000" + "500" + "1", "9"},
        {"another player's item", kTrader, ofAnother + "0000" + "0000" + "500" + "1", "5"},
        {"a potion", kRival, potionOfRival + "0000" + "0000" + "500" + "1", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(code("postingItemRespondData", c.player, c.payload), c.code);
    }
    // The fee request answers 1 both for a potion and for another player's item, where the post
    // itself tells them apart as 4 and 5.
    EXPECT_EQ(code("getPostingFeesData", kRival, potionOfRival), "1");
    EXPECT_EQ(code("getPostingFeesData", kTrader, ofAnother), "1");
    const auto ids = bagIds(kTrader);
    EXPECT_NE(std::find(ids.begin(), ids.end(), boots), ids.end()) << "a refused post leaves the item";

    // Fees the wallet cannot pay: gold first taken down to 100.
    world->changeItems("SG1", "0000000051", [](standin::World::ItemStock& s) { s.character.gold = 100; });
    // At level 9 the fee is 100 + 10 * 9 = 190, more than the 100 gold left. The ask of 500 is
    // above the smallest one, so only the fee can be the reason, and a refusal takes nothing.
    EXPECT_EQ(code("postingItemRespondData", kTrader, boots + "0000" + "0000" + "500" + "1"), "3");
    EXPECT_EQ(gold(kTrader), 100);
    // The rival (6 posts) may post four more, not five.
    const std::vector<std::string> rivalItems = {bagItem(kRival, "H2002"), bagItem(kRival, "D2002")};
    // Three more items besides the helm and the boots make five candidates, one more than the
    // limit allows.
    world->changeItems("SG1", "0000000052", [](standin::World::ItemStock& s) {
        for (int i = 0; i < 3; ++i) s.character.bag.push_back(s.newItem("G1001", 1));
    });
    std::vector<std::string> codes;
    // The accepted posts remove items from the bag while this loop runs, which works because
    // bagIds returned a copy.
    for (const std::string& id : bagIds(kRival)) {
        const auto t = world->item(id)->templateId;
        if (t == "H2002" || t == "D2002" || t == "G1001")
            codes.push_back(code("postingItemRespondData", kRival, id + "0000" + "0000" + "500" + "1"));
    }
    // Six earlier posts and four new ones make ten; the eleventh is answered with 7.
    EXPECT_EQ(codes, (std::vector<std::string>{"0", "0", "0", "0", "7"}));
}

TEST_F(AuctionRoleTest, ABidPaysTheHeldAsksRaisesThemAndRefundsTheOutbidPlayer) {
    // The rival bids on the trader's Oathbreaker, held by a bot: 0 dragon balls, 5 crystals, 12000.
    const std::string item = std::string(kTrader) + kOathbreaker;
    const FieldMap before = call("curentBidderForItemData", kRival, item);
    EXPECT_EQ(before.textOr("gold"), "000012000") << "asks are written with their widths' fill";
    EXPECT_EQ(standin::WireText::trimmed(before.textOr("currentBidderName")), "Grisk");
    EXPECT_EQ(std::stoll(before.textOr("totalBidCount")), 2);
    const int64_t rivalGold = gold(kRival);
    // The bidder sends the asks back as he was shown them. They are both his payment and the proof
    // that he saw the current state; other values are refused with 6.
    const FieldMap bid = call("bidItemRespondData", kRival, item + heldAsks(kTrader, kOathbreaker));
    EXPECT_EQ(bid.textOr("respond"), "0");
    EXPECT_EQ(gold(kRival), rivalGold - 12000);
    // The five crystals of the ask leave 75 of 80. The later check for 80 shows that they come
    // back in full.
    EXPECT_EQ(bag(kRival, standin::StoreCatalog::CRYSTAL), 75);
    const FieldMap after = call("curentBidderForItemData", kTrader, item);
    EXPECT_EQ(standin::WireText::trimmed(after.textOr("currentBidderName")), "Fenna");
    EXPECT_EQ(standin::WireText::trimmed(after.textOr("currentBidderRealmPlayerID")), kRival);
    // The bid raises the gold ask by a tenth, from 12000 to 13200.
    EXPECT_EQ(std::stoll(after.textOr("gold")), 13200);
    EXPECT_EQ(std::stoll(after.textOr("totalBidCount")), 3);
    EXPECT_EQ(column(call("currentBidsData", kRival), "numItems1", "itemID"),
              (std::vector<std::string>{kOathbreaker, kGreaves}));

    // Elowen outbids the rival with the plain digits of the asks: the rival's gold goes to his vault
    // money, his crystals back to his bag with his next auction request.
    EXPECT_EQ(code("bidItemRespondData", kElowen, item + "0" + "5" + "13200"), "0");
    // This vault request has to come before the next check. It is the rival's next auction request
    // and so the one that returns his crystals; reading the bag directly does not do that.
    EXPECT_EQ(std::stoll(call("getAHVaultsData", kRival).textOr("money")), 1200 + 12000);
    EXPECT_EQ(bag(kRival, standin::StoreCatalog::CRYSTAL), 80);
}

TEST_F(AuctionRoleTest, BidsAreRefusedWithTheirCodesAndTakeNothing) {
    const std::string oath = std::string(kTrader) + kOathbreaker;
    const std::string greatsword =
        std::string(kHalvard) + "800000017";  // 5 dragon balls, 40 crystals, 250000
    struct Case {
        const char* what;
        std::string player;
        std::string payload;
        std::string code;
    };
    // An auction is found by its seller and item together: the Oathbreaker named under Elowen
    // answers 4, like an item that does not exist. Asks must equal the current ones, so 11000
    // against 12000 is refused as changed, not as too low.
    const std::vector<Case> cases = {
        {"one's own item", kTrader, oath + "0000" + "0005" + "000012000", "5"},
        {"asks that changed meanwhile", kRival, oath + "0000" + "0005" + "000011000", "6"},
        {"an auction under another seller", kRival, std::string(kElowen) + kOathbreaker + "0" + "5" + "12000",
         "4"},
        {"no auction", kRival, std::string(kTrader) + "899999999" + "0" + "0" + "1", "4"},
        {"a short payload", kRival, std::string(kTrader) + "8000", "4"},
        {"too few dragon balls", kElowen, greatsword + "0005" + "0040" + "000250000", "1"},
        {"too little gold", kRival, greatsword + "0005" + "0040" + "000250000", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both balances are read before each bid and compared after it, so a refusal that had
        // already taken part of the price would show.
        const int64_t g = gold(c.player);
        const int64_t crystals = bag(c.player, standin::StoreCatalog::CRYSTAL);
        EXPECT_EQ(code("bidItemRespondData", c.player, c.payload), c.code);
        EXPECT_EQ(gold(c.player), g);
        EXPECT_EQ(bag(c.player, standin::StoreCatalog::CRYSTAL), crystals);
    }
    // The detail request answers 1 for the wrong seller, where a bid answers 4; the codes belong
    // to the entry and are not shared.
    EXPECT_EQ(code("auctionItemDetailData", kRival, std::string(kElowen) + kOathbreaker), "1");
    const FieldMap detail = call("auctionItemDetailData", kRival, oath);
    EXPECT_EQ(detail.textOr("respond"), "0");
    EXPECT_EQ(standin::WireText::trimmed(detail.textOr("itemOwnerName")), "Oriel");
    EXPECT_EQ(detail.textOr("gem1SlotID"), "YY");
    EXPECT_EQ(std::stoll(detail.textOr("level")), 14);
}

TEST_F(AuctionRoleTest, OnTheWorldClockBotsBidAndEndedAuctionsMoveIntoTheVaults) {
    // The vault starts with four entries, two locked and two not. What the clock adds is expected
    // behind them, at positions 4 and 5.
    const FieldMap start = call("getAHVaultsData", kTrader);
    EXPECT_EQ(std::stoll(start.textOr("money")), 4500);
    EXPECT_EQ(column(start, "numItems", "lockIndicator"), (std::vector<std::string>{"Y", "Y", "N", "N"}));
    // Noted before any time passes, as the base for the check on the bots at the end.
    const int64_t halvardBids =
        std::stoll(call("curentBidderForItemData", kTrader, std::string(kHalvard) + "800000017")
                       .textOr("totalBidCount"));

    // Seven minutes pass both the helm's end at four and the Greaves' end at six.
    advanceWorld(7 * 60);
    const FieldMap vault = call("getAHVaultsData", kTrader);
    // The Warden Helm won (locked, the rival's), the Gauntlets back unsold (unlocked, his own), and
    // the Greaves sold to the bot that outbid the rival.
    const auto names = column(vault, "numItems", "itemName");
    const auto locks = column(vault, "numItems", "lockIndicator");
    const auto owners = column(vault, "numItems", "itemOwnerRealmPlayerID");
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[4], "Gauntlets of Ember");
    EXPECT_EQ(locks[4], "N");
    EXPECT_EQ(owners[4], kTrader);
    EXPECT_EQ(names[5], "Warden Helm");
    EXPECT_EQ(locks[5], "Y");
    EXPECT_EQ(owners[5], kRival);
    // The 9000 added to the starting 4500 is the price the bot paid for the Greaves.
    EXPECT_EQ(std::stoll(vault.textOr("money")), 4500 + 9000);
    EXPECT_EQ(std::stoll(call("getAHVaultsData", kRival).textOr("money")), 1200 + 3000)
        << "the helm's price goes to its seller";
    const FieldMap listing = call("listingAHItemData", kTrader, "0");
    EXPECT_TRUE(row(listing, "numItems2", kWardenHelm).empty());
    // An auction that has ended answers 2 to the detail request, unlike one named under the wrong
    // seller, which answers 1; a bid on an ended auction gets 4.
    EXPECT_EQ(code("auctionItemDetailData", kTrader, std::string(kRival) + kWardenHelm), "2");
    EXPECT_EQ(code("bidItemRespondData", kRival, std::string(kTrader) + kGreaves + "0" + "4" + "9900"), "4");
    // The helm, the Gauntlets and the Greaves are gone from the 40: 37 remain.
    EXPECT_EQ(column(call("listingAHItemData", kTrader, "0"), "numItems2", "itemID").size(), 37u);
    advanceWorld(10 * 60);
    // Seventeen minutes have passed in all, room for about three bids at that pace. Asking for at
    // least two leaves slack for their timing.
    EXPECT_GE(std::stoll(call("curentBidderForItemData", kTrader, std::string(kHalvard) + "800000017")
                             .textOr("totalBidCount")),
              halvardBids + 2)
        << "a bot bids on the Greatsword every five minutes or so";
}

TEST_F(AuctionRoleTest, CollectingTakesTheEntryIntoTheBagALockedOneForADragonBall) {
    const FieldMap vault = call("getAHVaultsData", kTrader);
    const auto ids = column(vault, "numItems", "vaultID");
    ASSERT_EQ(ids.size(), 4u);
    // The entries come in the order locked, locked, unlocked, unlocked, so index 0 needs the
    // locked door and index 2 the free one.
    const std::string lockedHelm = ids[0], unlockedBand = ids[2];
    EXPECT_EQ(code("collectUnlockItemRespond", kTrader, lockedHelm), "4")
        << "a locked entry through the free door";
    EXPECT_EQ(code("collectLockItemRespond", kTrader, unlockedBand), "4");
    EXPECT_EQ(code("collectLockItemRespond", kRival, lockedHelm), "1") << "another player's entry";
    // An id that does not exist answers the same as another player's entry, so the reply does not
    // tell whether the entry exists.
    EXPECT_EQ(code("collectUnlockItemRespond", kTrader, "7000"), "1");

    const size_t bagBefore = bagIds(kTrader).size();
    const FieldMap locked = call("collectLockItemRespond", kTrader, lockedHelm);
    EXPECT_EQ(locked.textOr("respond"), "0");
    // The locked entry costs one of the 25 dragon balls. Checked before the second collect, so the
    // charge belongs to this one.
    EXPECT_EQ(bag(kTrader, standin::StoreCatalog::DRAGON_BALL), 24);
    EXPECT_EQ(code("collectUnlockItemRespond", kTrader, unlockedBand), "0");
    EXPECT_EQ(bagIds(kTrader).size(), bagBefore + 2);
    // A collected item is appended to the bag, so the last one is the unlocked entry just taken.
    EXPECT_EQ(world->item(bagIds(kTrader).back())->templateId, "G1001");
    EXPECT_EQ(column(call("getAHVaultsData", kTrader), "numItems", "itemName"),
              (std::vector<std::string>{"Twin Fangs", "Ruby Shard"}));
    // The bag (35 slots) is full now; the next collect waits in the vault.
    EXPECT_EQ(code("collectUnlockItemRespond", kTrader, ids[3]), "3");
    // A refused collect must leave its entry, or the item would be in neither the bag nor the
    // vault.
    EXPECT_EQ(column(call("getAHVaultsData", kTrader), "numItems", "vaultID").size(), 2u);
    // No dragon ball: the rival's locked pendant stays.
    const std::string pendant = column(call("getAHVaultsData", kRival), "numItems", "vaultID").at(0);
    // Takes away the rival's dragon balls, so that the price of the locked entry is all that
    // stands in the way.
    world->changeItems("SG1", "0000000052", [](standin::World::ItemStock& s) {
        standin::StoreCatalog::take(s, standin::StoreCatalog::DRAGON_BALL, 6);
    });
    EXPECT_EQ(code("collectLockItemRespond", kRival, pendant), "2");
    EXPECT_EQ(column(call("getAHVaultsData", kRival), "numItems", "vaultID").size(), 1u);
}

TEST_F(AuctionRoleTest, TheAlliesVaultCollectPaysTheAuctionVaultsMoneyToo) {
    // The rival has no allies' vault: the auction money alone.
    const int64_t rivalGold = gold(kRival);
    const FieldMap paid = call("collectVaultData", kRival);
    EXPECT_EQ(paid.textOr("respond"), "0");
    // Here gold is the amount paid out, unlike the reply to a post, where the same field is the
    // new balance.
    EXPECT_EQ(std::stoll(paid.textOr("gold")), 1200);
    EXPECT_EQ(gold(kRival), rivalGold + 1200);
    // The vault's money must be zero after the payment, or a second collect would pay it again.
    EXPECT_EQ(std::stoll(call("getAHVaultsData", kRival).textOr("money")), 0);
    EXPECT_EQ(code("collectVaultData", kRival), "1") << "both vaults empty";
    // The trader's allies' vault holds 300 gold: both are paid together.
    const int64_t traderGold = gold(kTrader);
    EXPECT_EQ(std::stoll(call("collectVaultData", kTrader).textOr("gold")), 4500 + 300);
    // One collect empties both sources: 4500 from the auctions and 300 from the allies make 4800.
    EXPECT_EQ(gold(kTrader), traderGold + 4800);
}

// Over the wire: each frame is taken only with the named player's key, but the posts list of any
// player with the key of any account; the test switches reach the auction entries.
TEST_F(AuctionRoleTest, FramesAreTakenOnlyWithTheirSignersKey) {
    // Declared before the server, so it is destroyed after it.
    ManualMainLoop loop;
    standin::StandinServer server;
    server.setLogSink([](const std::string&) {});
    ASSERT_TRUE(server.loadInit(QOR_SOURCE_DIR "/assets/init.xml"));
    role->install(server);
    // The server gets its keys from the same accounts that sign the frames below, so a mismatch
    // can come only from the signer a test names.
    server.setKeyLookup([this](const std::string& realm, const std::string& pChar) {
        return world->accounts().keyFor(realm, pChar);
    });
    // Port 0 lets the system pick a free one; start returns the real number, which the client
    // below needs.
    const int port = server.start(0);
    ASSERT_GT(port, 0);
    // Identity and signer are separate so that a frame can name one player and carry another's
    // key. The result is the code and the number of rows in the first section, such as "0/6"; a
    // failed connection, another status and an empty body all become "no reply".
    const auto post = [&](const char* entry, const std::string& identity, const std::string& signer,
                          const std::string& payload) {
        RequestFrame f;
        f.commandId = DataConfigEntry::read(init, entry).commandId();
        f.realmId = identity.substr(0, 3);
        f.pCharId = identity.substr(3);
        f.hashKey =
            signer.empty() ? "NOKEY" : world->accounts().keyFor(signer.substr(0, 3), signer.substr(3));
        f.payload = payload;
        httplib::Client client("127.0.0.1", port);
        // Limits the wait for an entry that never answers to five seconds.
        client.set_read_timeout(5, 0);
        auto res =
            client.Post(DataConfigEntry::read(init, entry).requestLink().c_str(), f.build(), "text/plain");
        if (!res || res->status != 200 || res->body.empty()) return std::string("no reply");
        const FieldMap reply = DataConfigEntry::read(init, entry).parse(res->body);
        return reply.textOr("respond") + "/" + std::to_string(column(reply, "numItems1", "itemID").size());
    };
    EXPECT_EQ(post("currentPotsData", kTrader, kTrader, ""), "0/6");
    EXPECT_EQ(post("currentPotsData", kHalvard, kRival, ""), "0/8") << "a seller no account has";
    // The posts list answers an unknown key with code 1 and no rows, while the other entries tried
    // here with a wrong key give no reply.
    EXPECT_EQ(post("currentPotsData", kTrader, "", ""), "1/0");
    EXPECT_EQ(post("currentBidsData", kTrader, kTrader, ""), "0/6");
    EXPECT_EQ(post("currentBidsData", kTrader, kRival, ""), "no reply") << "another player's key";
    EXPECT_EQ(post("bidItemRespondData", kRival, kTrader,
                   std::string(kTrader) + kOathbreaker + "0" + "5" + "12000"),
              "no reply");
    // With the right key a malformed payload still reaches the handler, which answers with its own
    // code 9.
    EXPECT_EQ(post("postingItemRespondData", kTrader, kTrader, "1"), "9/0");

    for (const char* entry :
         {"listingAHItemData", "auctionItemDetailData", "curentBidderForItemData", "bidItemRespondData",
          "getPostingFeesData", "postingItemRespondData", "currentBidsData", "currentPotsData",
          "getAHVaultsData", "collectLockItemRespond", "collectUnlockItemRespond"}) {
        SCOPED_TRACE(entry);
        // Both options must know the entry's name to return true. They are cleared at once, so
        // that no forced code or delay reaches the requests after the loop.
        EXPECT_TRUE(server.forceFromOption(std::string(entry) + "=7"));
        EXPECT_TRUE(server.delayFromOption(std::string(entry) + "=10"));
        server.clearOverride(entry);
    }
    EXPECT_TRUE(server.forceFromOption("currentBidsData=7"));
    // The forced code replaces the real answer of "0/6" and comes without rows.
    EXPECT_EQ(post("currentBidsData", kTrader, kTrader, ""), "7/0");
    // A dead entry gives no reply even to a correctly signed frame, so the client sees the same as
    // with a wrong key.
    server.makeDead("currentBidsData");
    EXPECT_EQ(post("currentBidsData", kTrader, kTrader, ""), "no reply");
    server.stop();
}
