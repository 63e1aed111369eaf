/*
 * Runs the auctions without a timer of its own. Apart from load, the members that are given a now
 * first call advance, which replays the bot bids due by then and settles the auctions past their
 * end, and only then do their own work. Bids of players and bots both go through placeBid, which
 * refunds the outbid bidder and raises the gold ask; end hands over the item and the winning
 * payment. The public members lock mutex_, and the private ones count on it being held, so they
 * must not lock it again.
 */
#include "standin/AuctionTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace standin {

namespace {

// The empty test is needed because all_of is true for an empty text.
bool allDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool validSocket(const std::string& id) { return id.size() == 2; }

// Returns exactly two sockets, so callers can read [0] and [1]: a shorter list is padded with "00"
// and a longer one is cut.
std::vector<std::string> gemsOf(const nlohmann::json& j) {
    auto gems = j.value("gems", std::vector<std::string>{"00", "00"});
    gems.resize(2, "00");
    return gems;
}

// Failure shows only in reason, since an empty list is also a valid result. A missing or mistyped
// field throws and is caught in load.
std::vector<AuctionTable::Player> readPlayers(const nlohmann::json& list, const char* what,
                                              std::string& reason) {
    std::vector<AuctionTable::Player> out;
    for (const auto& j : list) {
        AuctionTable::Player p{j.at("id").get<std::string>(), j.at("name").get<std::string>()};
        if (p.id.size() != AuctionTable::PLAYER_ID_WIDTH || p.name.empty() || p.name.size() > 30) {
            reason = std::string(what) + " " + p.id + ": a 13-character id and a name of 1 to 30 characters";
            return {};
        }
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace

// Everything is parsed and checked in locals and moved into the table at the end under the lock,
// so a failed load changes nothing in it.
bool AuctionTable::load(const std::string& jsonText, int64_t now, uint32_t seed, std::string& reason) {
    // The checks after readPlayers take any text in reason as a failure, so one left from an
    // earlier call must go first.
    reason.clear();
    try {
        const auto doc = nlohmann::json::parse(jsonText);
        Rules rules;
        if (doc.contains("rules")) {
            const auto& r = doc.at("rules");
            // Here and below, a key absent from the seed keeps the default set in Rules.
            rules.hoursPerPeriod = r.value("hoursPerPeriod", rules.hoursPerPeriod);
            rules.maxPosts = r.value("maxPosts", rules.maxPosts);
            rules.raisePercent = r.value("raisePercent", rules.raisePercent);
            rules.raiseMinGold = r.value("raiseMinGold", rules.raiseMinGold);
            rules.botLimitTimes = r.value("botLimitTimes", rules.botLimitTimes);
            rules.feeGoldBase = r.value("feeGoldBase", rules.feeGoldBase);
            rules.feeGoldPerLevel = r.value("feeGoldPerLevel", rules.feeGoldPerLevel);
            rules.feeCrystalsByQuality = r.value("feeCrystalsByQuality", rules.feeCrystalsByQuality);
            rules.feeDragonBallsByQuality = r.value("feeDragonBallsByQuality", rules.feeDragonBallsByQuality);
            rules.minGoldBase = r.value("minGoldBase", rules.minGoldBase);
            rules.minGoldPerLevel = r.value("minGoldPerLevel", rules.minGoldPerLevel);
            rules.categories = r.value("categories", rules.categories);
            rules.postBotEverySeconds = r.value("postBotEverySeconds", rules.postBotEverySeconds);
        }
        // A raise of at least 1 makes the gold ask climb with every bid, which is what finally
        // carries it past the bots' limit.
        if (rules.hoursPerPeriod < 1 || rules.raisePercent < 0 || rules.raiseMinGold < 1 ||
            rules.botLimitTimes < 1) {
            reason = "rules: periods of at least an hour, a raise of at least 1 gold";
            return false;
        }
        auto sellers = readPlayers(doc.value("sellers", nlohmann::json::array()), "seller", reason);
        if (!reason.empty()) return false;
        auto bots = readPlayers(doc.value("bots", nlohmann::json::array()), "bot", reason);
        if (!reason.empty()) return false;

        std::mt19937 rng(seed);
        std::vector<Auction> auctions;
        std::set<std::string> itemIds;
        for (const auto& j : doc.value("auctions", nlohmann::json::array())) {
            Auction a;
            a.itemId = j.at("item").get<std::string>();
            a.seller = j.at("seller").get<std::string>();
            a.templateId = j.at("template").get<std::string>();
            a.quantity = j.value("quantity", int64_t(1));
            const auto gems = gemsOf(j);
            a.gem1SlotId = gems[0];
            a.gem2SlotId = gems[1];
            const auto asks = j.at("asks").get<std::vector<int64_t>>();
            // Seed times are in minutes relative to now, table times in seconds: endsInMinutes 30
            // gives endsAt = now + 1800.
            const int64_t endsIn = j.at("endsInMinutes").get<int64_t>();
            a.postedAt = now - 60 * j.value("postedMinutesAgo", int64_t(0));
            a.endsAt = now + 60 * endsIn;
            a.botEverySeconds = j.value("botEverySeconds", int64_t(0));
            for (const auto& b : j.value("bids", nlohmann::json::array())) {
                Bid bid;
                bid.bidder = b.at(0).get<std::string>();
                bid.gold = b.at(1).get<int64_t>();
                // A seeded bid has no time of its own and takes the posting time. It is stored
                // directly, not through placeBid, so the asks stay as seeded and nobody is
                // refunded.
                bid.at = a.postedAt;
                if (bid.bidder.size() != PLAYER_ID_WIDTH || bid.gold < 0 || bid.bidder == a.seller) {
                    reason = "auction " + a.itemId + ": bids of 13-character ids other than the seller's";
                    return false;
                }
                a.bids.push_back(std::move(bid));
            }
            // The item id is inserted last, so it is recorded only once the other checks hold;
            // insert reports false for an id already seen. The size test on asks must pass before
            // asks[0] to asks[2] are read below.
            const bool ok = a.itemId.size() == ITEM_ID_WIDTH && allDigits(a.itemId) &&
                            a.seller.size() == PLAYER_ID_WIDTH && a.templateId.size() == 5 &&
                            a.quantity >= 1 && validSocket(a.gem1SlotId) && validSocket(a.gem2SlotId) &&
                            asks.size() == 3 &&
                            std::all_of(asks.begin(), asks.end(), [](int64_t v) { return v >= 0; }) &&
                            endsIn > 0 && a.botEverySeconds >= 0 && itemIds.insert(a.itemId).second;
            if (!ok) {
                reason = "auction " + a.itemId +
                         ": a new 9-digit item, a 13-character seller, a 5-character template, three asks "
                         "not below "
                         "0 and an end after now";
                return false;
            }
            a.askDragonBalls = asks[0];
            a.askCrystals = asks[1];
            a.askGold = asks[2];
            // An auction seeded with bids may already have a raised ask; firstGold lets the seed
            // give the original one, from which the bots' limit is reckoned.
            a.firstGold = j.value("firstGold", a.askGold);
            if (a.botEverySeconds > 0) {
                // Same spread as nextBotGap, but drawn from the local generator because rng_ is
                // not replaced until the load succeeds.
                std::uniform_int_distribution<int64_t> gap(a.botEverySeconds / 2, a.botEverySeconds * 3 / 2);
                a.nextBotAt = now + std::max<int64_t>(1, gap(rng));
            }
            auctions.push_back(std::move(a));
        }
        std::map<std::string, Vault> vaults;
        int64_t nextVault = 700000001;
        for (const auto& j : doc.value("vaults", nlohmann::json::array())) {
            const std::string player = j.at("player").get<std::string>();
            // This reference stays valid while more vaults are added, because std::map does not
            // move its elements.
            Vault& v = vaults[player];
            v.money = j.value("money", int64_t(0));
            for (const auto& e : j.value("items", nlohmann::json::array())) {
                VaultEntry entry;
                entry.vaultId = std::to_string(nextVault++);
                // Without an owner the entry counts as the player's own item.
                entry.owner = e.value("owner", player);
                entry.itemId = e.value("item", std::string("000000000"));
                entry.templateId = e.at("template").get<std::string>();
                entry.quantity = e.value("quantity", int64_t(1));
                entry.locked = e.value("locked", false);
                const auto gems = gemsOf(e);
                entry.gem1SlotId = gems[0];
                entry.gem2SlotId = gems[1];
                if (entry.owner.size() != PLAYER_ID_WIDTH || entry.templateId.size() != 5 ||
                    entry.quantity < 1 || !validSocket(entry.gem1SlotId) || !validSocket(entry.gem2SlotId)) {
                    reason = "vault of " + player +
                             ": entries of a 13-character owner, a template and a quantity from 1";
                    return false;
                }
                v.entries.push_back(std::move(entry));
            }
            if (player.size() != PLAYER_ID_WIDTH || v.money < 0) {
                reason = "vault of " + player + ": a 13-character player and money not below 0";
                return false;
            }
        }
        std::lock_guard<std::mutex> lock(mutex_);
        rules_ = std::move(rules);
        sellers_ = std::move(sellers);
        bots_ = std::move(bots);
        auctions_ = std::move(auctions);
        vaults_ = std::move(vaults);
        // Credits are not seeded, so those of the previous state are dropped with it.
        credits_.clear();
        // Takes over the generator as the draws above left it, so later bot draws continue the
        // same sequence. The vault numbers likewise go on after the seeded entries.
        rng_ = rng;
        nextVaultNumber_ = nextVault;
        return true;
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
}

AuctionTable::Rules AuctionTable::rules() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return rules_;
}

// Knows only the seeded sellers and bots, so a player who merely posted or bid is not found here.
std::optional<std::string> AuctionTable::playerName(const std::string& id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto* list : {&sellers_, &bots_}) {
        for (const Player& p : *list) {
            if (p.id == id) return p.name;
        }
    }
    return std::nullopt;
}

std::string AuctionTable::newVaultId() { return std::to_string(nextVaultNumber_++); }

// Draws from half to one and a half times the interval: 900 gives 450 to 1350 seconds. For an
// interval of 1 the lower bound is 0, so the result is raised to 1 and nextBotAt always moves
// forward.
int64_t AuctionTable::nextBotGap(int64_t every) {
    std::uniform_int_distribution<int64_t> gap(every / 2, every * 3 / 2);
    return std::max<int64_t>(1, gap(rng_));
}

// Expects the bid to have been checked and to pay the current asks. A bidder who tops his own bid
// is refunded like anyone else.
void AuctionTable::placeBid(Auction& a, Bid bid) {
    // The refund must come before the push_back, which may reallocate bids and leave this pointer
    // dangling.
    if (const Bid* before = a.highest()) {
        vaults_[before->bidder].money += before->gold;
        Credit& c = credits_[before->bidder];
        c.dragonBalls += before->dragonBalls;
        c.crystals += before->crystals;
    }
    a.bids.push_back(std::move(bid));
    // Only the gold ask rises, by a whole number of gold. With 10 percent and a minimum of 10, an
    // ask of 250 becomes 275, while 50 would gain only 5 and so becomes 60.
    a.askGold += std::max(rules_.raiseMinGold, a.askGold * rules_.raisePercent / 100);
}

void AuctionTable::botBid(Auction& a, int64_t at) {
    // The limit is tested on the ask before the bid, so the last bot bid can carry it beyond. With
    // firstGold 100 and a limit of 5, a bot still bids at 493; that raises the ask to 542, and the
    // bots stop.
    if (bots_.empty() || a.askGold > a.firstGold * rules_.botLimitTimes) return;
    std::vector<const Player*> others;
    for (const Player& p : bots_) {
        // Leaves out the seller and the current highest bidder, so a lone bot bids once and then
        // waits until someone else outbids it.
        if (p.id != a.seller && (!a.highest() || a.highest()->bidder != p.id)) others.push_back(&p);
    }
    // Must come before the draw: with no candidates, size() - 1 would wrap round to a huge index.
    if (others.empty()) return;
    std::uniform_int_distribution<size_t> pick(0, others.size() - 1);
    const Player& bot = *others[pick(rng_)];
    placeBid(a, {bot.id, bot.name, a.askDragonBalls, a.askCrystals, a.askGold, at});
}

// Called once per auction, since advance skips those already ended. The record stays in auctions_,
// so find can still show the result. Bidders outbid through placeBid already have their refund,
// which leaves only the highest bid to settle.
void AuctionTable::end(Auction& a) {
    a.ended = true;
    VaultEntry entry;
    entry.vaultId = newVaultId();
    entry.owner = a.seller;
    entry.itemId = a.itemId;
    entry.templateId = a.templateId;
    entry.quantity = a.quantity;
    entry.gem1SlotId = a.gem1SlotId;
    entry.gem2SlotId = a.gem2SlotId;
    if (const Bid* won = a.highest()) {
        // The winner's entry is locked but still names the seller as owner. The gold goes to the
        // seller's vault money, the dragon balls and crystals to his credit.
        entry.locked = true;
        vaults_[won->bidder].entries.push_back(entry);
        vaults_[a.seller].money += won->gold;
        Credit& c = credits_[a.seller];
        c.dragonBalls += won->dragonBalls;
        c.crystals += won->crystals;
    } else {
        vaults_[a.seller].entries.push_back(entry);
    }
}

// Catches up however long the table went unread. Each bot turn is replayed at its own time, and
// all turns before endsAt come before the end, so a late read still lets those bids decide the
// winner. With endsAt 1000 and turns at 400, 850 and 1300, the first two are played, then the
// auction ends.
void AuctionTable::advance(int64_t now) {
    for (Auction& a : auctions_) {
        if (a.ended) continue;
        while (a.botEverySeconds > 0 && a.nextBotAt <= now && a.nextBotAt < a.endsAt) {
            botBid(a, a.nextBotAt);
            // Moves on even when botBid placed nothing; otherwise the loop would never finish once
            // the bots have stopped.
            a.nextBotAt += nextBotGap(a.botEverySeconds);
        }
        if (a.endsAt <= now) end(a);
    }
}

std::vector<AuctionTable::Auction> AuctionTable::running(int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    advance(now);
    std::vector<Auction> out;
    for (const Auction& a : auctions_) {
        if (a.running(now)) out.push_back(a);
    }
    return out;
}

// load refuses duplicate item ids and post removes the old record, so an id matches at most one
// auction.
std::optional<AuctionTable::Auction> AuctionTable::find(const std::string& itemId, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    advance(now);
    for (const Auction& a : auctions_) {
        if (a.itemId == itemId) return a;
    }
    return std::nullopt;
}

bool AuctionTable::post(Auction auction) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Goes by the ended flag, which advance sets, because post is given no time. An auction past
    // endsAt therefore still blocks its item until a read has settled it, and its record is not
    // erased before the vaults have received what it held.
    const bool taken = std::any_of(auctions_.begin(), auctions_.end(),
                                   [&](const Auction& a) { return a.itemId == auction.itemId && !a.ended; });
    if (taken) return false;
    // An item posted again after an earlier auction of it ended: the old record goes.
    auctions_.erase(std::remove_if(auctions_.begin(), auctions_.end(),
                                   [&](const Auction& a) { return a.itemId == auction.itemId; }),
                    auctions_.end());
    // Overwrites whatever firstGold the caller filled in.
    auction.firstGold = auction.askGold;
    // The first bot turn is counted from postedAt, which the caller must have set.
    if (auction.botEverySeconds > 0)
        auction.nextBotAt = auction.postedAt + nextBotGap(auction.botEverySeconds);
    auctions_.push_back(std::move(auction));
    return true;
}

AuctionTable::BidOutcome AuctionTable::bid(const std::string& itemId, const std::string& bidder,
                                           const std::string& name, int64_t dragonBalls, int64_t crystals,
                                           int64_t gold, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Comes before the checks because it can change their answer: if the bidder saw an ask of 100
    // and a bot bid falls due here, the ask becomes 110 and his offer of 100 gets AsksChanged.
    advance(now);
    auto it = std::find_if(auctions_.begin(), auctions_.end(),
                           [&](const Auction& a) { return a.itemId == itemId; });
    if (it == auctions_.end()) return BidOutcome::Unknown;
    if (!it->running(now)) return BidOutcome::Ended;
    if (it->seller == bidder) return BidOutcome::OwnItem;
    // The amounts must match exactly, so an offer above the asks is turned down too.
    if (dragonBalls != it->askDragonBalls || crystals != it->askCrystals || gold != it->askGold)
        return BidOutcome::AsksChanged;
    placeBid(*it, {bidder, name, dragonBalls, crystals, gold, now});
    return BidOutcome::Placed;
}

AuctionTable::Vault AuctionTable::vault(const std::string& player, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    advance(now);
    // Uses find rather than [], so asking about an unknown player does not create a vault for him.
    auto it = vaults_.find(player);
    return it == vaults_.end() ? Vault{} : it->second;
}

// Lookup and removal happen under one lock, so of two callers after the same entry only one gets
// it.
std::optional<AuctionTable::VaultEntry> AuctionTable::takeEntry(const std::string& player,
                                                                const std::string& vaultId, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    advance(now);
    auto v = vaults_.find(player);
    if (v == vaults_.end()) return std::nullopt;
    auto& entries = v->second.entries;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const VaultEntry& e) { return e.vaultId == vaultId; });
    if (it == entries.end()) return std::nullopt;
    // Copied first, because erase invalidates the iterator.
    VaultEntry out = *it;
    entries.erase(it);
    return out;
}

// Appends the entry at the end of the vault, making the vault if there is none. The entry keeps
// its vaultId, so the same id takes it out again.
void AuctionTable::putBackEntry(const std::string& player, const VaultEntry& entry) {
    std::lock_guard<std::mutex> lock(mutex_);
    vaults_[player].entries.push_back(entry);
}

// Reads and clears the money in one locked step, so the same gold is not paid out twice. The
// entries stay.
int64_t AuctionTable::takeMoney(const std::string& player, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    advance(now);
    auto it = vaults_.find(player);
    if (it == vaults_.end()) return 0;
    const int64_t money = it->second.money;
    it->second.money = 0;
    return money;
}

void AuctionTable::addMoney(const std::string& player, int64_t amount) {
    std::lock_guard<std::mutex> lock(mutex_);
    vaults_[player].money += amount;
}

// Removes the whole credit record; a later refund or sale starts a new one from zero.
AuctionTable::Credit AuctionTable::takeCredit(const std::string& player, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    advance(now);
    auto it = credits_.find(player);
    if (it == credits_.end()) return {};
    const Credit out = it->second;
    credits_.erase(it);
    return out;
}

}  // namespace standin
