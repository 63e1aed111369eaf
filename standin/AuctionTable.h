// AuctionTable: the stand-in world's auction house: the running auctions (the item with its sockets,
// its seller, the asks the next bid pays, the bids so far and when it ends), the bots that bid on
// them over world time, each player's auction vault (won items locked, unsold items unlocked, and
// the money of sales and of outbid bids) and what outbid players get back in dragon balls and
// crystals. An auction that ends moves into the vaults: with bids, the item to the highest bidder
// (locked) and the winning gold to the seller's money; without, the item back to its seller
// (unlocked). Time-driven changes are applied whenever the table is read, up to the now it is
// given. Plain bookkeeping: the game role checks rights, balances and bags and moves the bag's
// items and the character's gold. Seeded from auctions.json. Safe from any thread (its own lock);
// reads hand out copies.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace standin {

class AuctionTable {
  public:
    static constexpr size_t PLAYER_ID_WIDTH = 13;
    static constexpr size_t ITEM_ID_WIDTH = 9;

    struct Rules {
        // Hours an auction runs per expiry period ("1" to "4").
        int64_t hoursPerPeriod = 12;
        // Running auctions one player may have posted at once.
        size_t maxPosts = 10;
        // What a bid raises the gold ask by: a share of it, at least raiseMinGold.
        int64_t raisePercent = 10;
        int64_t raiseMinGold = 10;
        // Bots stop bidding once the gold ask passes this many times the auction's first gold ask.
        int64_t botLimitTimes = 5;
        // Posting fees: gold goldBase + goldPerLevel x level; crystals and dragon balls by quality.
        int64_t feeGoldBase = 100;
        int64_t feeGoldPerLevel = 10;
        std::map<std::string, int64_t> feeCrystalsByQuality;
        std::map<std::string, int64_t> feeDragonBallsByQuality;
        // Smallest gold ask: minGoldPerLevel x level, at least minGoldBase.
        int64_t minGoldBase = 50;
        int64_t minGoldPerLevel = 40;
        // Seconds between the bots' bids on a player's new post (0: none).
        int64_t postBotEverySeconds = 900;
        // Search categories "a" to "j": the item-type letters each holds.
        std::map<std::string, std::string> categories;
    };
    struct Bid {
        std::string bidder;
        std::string name;
        int64_t dragonBalls = 0, crystals = 0, gold = 0;
        int64_t at = 0;
    };
    struct Auction {
        std::string itemId;  // 9 characters; also the id a listing row, the detail and a bid carry
        std::string seller;
        std::string templateId;
        int64_t quantity = 1;
        std::string gem1SlotId = "00", gem2SlotId = "00";
        // What the next bid pays.
        int64_t askDragonBalls = 0, askCrystals = 0, askGold = 0;
        int64_t firstGold = 0;
        int64_t postedAt = 0, endsAt = 0;
        std::vector<Bid> bids;        // oldest first; the last is the highest
        int64_t botEverySeconds = 0;  // 0: no bot bids on it
        int64_t nextBotAt = 0;
        bool ended = false;
        bool running(int64_t now) const { return !ended && endsAt > now; }
        const Bid* highest() const { return bids.empty() ? nullptr : &bids.back(); }
    };
    struct VaultEntry {
        std::string vaultId;  // 9 digits
        std::string owner;    // the item's seller
        std::string itemId;   // the item instance it came from (seeded items: one no bag holds)
        std::string templateId;
        int64_t quantity = 1;
        std::string gem1SlotId = "00", gem2SlotId = "00";
        bool locked = false;
    };
    struct Vault {
        std::vector<VaultEntry> entries;
        int64_t money = 0;
    };
    // Dragon balls and crystals of outbid bids and of sales, waiting to go into a player's bag.
    struct Credit {
        int64_t dragonBalls = 0, crystals = 0;
        bool empty() const { return dragonBalls == 0 && crystals == 0; }
    };
    // The players the tables show by name (sellers and bots no account has).
    struct Player {
        std::string id;
        std::string name;
    };
    enum class BidOutcome { Placed, Unknown, Ended, OwnItem, AsksChanged };

    // False with the reason when the text is not a valid seed (ids of 13 and 9 characters, unique
    // item ids, asks and quantities not negative, auctions ending after now, vault entries whole).
    // seed drives the bots' timing and choice.
    bool load(const std::string& jsonText, int64_t now, uint32_t seed, std::string& reason);

    Rules rules() const;
    // The name of a seller or bot no account has, or none.
    std::optional<std::string> playerName(const std::string& id) const;

    // The running auctions (brought up to now), in posting order.
    std::vector<Auction> running(int64_t now);
    // The auction of the item, running or ended, brought up to now; none when never posted.
    std::optional<Auction> find(const std::string& itemId, int64_t now);

    // Adds a new auction (its itemId must be new). The first gold ask is its askGold.
    bool post(Auction auction);
    // A bid of the bidder at the auction's asks, which must be dragonBalls, crystals and gold; on
    // Placed the previous highest bidder's gold goes to his vault money and his dragon balls and
    // crystals to his credit, and the asks rise. The caller has taken the asks from the bidder.
    BidOutcome bid(const std::string& itemId, const std::string& bidder, const std::string& name,
                   int64_t dragonBalls, int64_t crystals, int64_t gold, int64_t now);

    // The vault brought up to now.
    Vault vault(const std::string& player, int64_t now);
    // Takes the entry out of the player's vault; none when the vault holds no such entry.
    std::optional<VaultEntry> takeEntry(const std::string& player, const std::string& vaultId, int64_t now);
    // Puts an entry back where it stood (a collection that could not be taken).
    void putBackEntry(const std::string& player, const VaultEntry& entry);
    // Empties the vault's money and returns it; addMoney puts some back.
    int64_t takeMoney(const std::string& player, int64_t now);
    void addMoney(const std::string& player, int64_t amount);
    // Empties and returns what the player is owed in dragon balls and crystals.
    Credit takeCredit(const std::string& player, int64_t now);

  private:
    void advance(int64_t now);
    void botBid(Auction& a, int64_t at);
    void placeBid(Auction& a, Bid bid);
    void end(Auction& a);
    int64_t nextBotGap(int64_t every);
    std::string newVaultId();

    mutable std::mutex mutex_;
    Rules rules_;
    std::vector<Player> sellers_;
    std::vector<Player> bots_;
    std::vector<Auction> auctions_;
    std::map<std::string, Vault> vaults_;
    std::map<std::string, Credit> credits_;
    std::mt19937 rng_;
    int64_t nextVaultNumber_ = 700000001;
};

}  // namespace standin
