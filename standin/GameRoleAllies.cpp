// GameRole's allies, on the World's AllyTable. The allies list (the own allies in the standard
// frame, another player's in the short frame, whose body is that player's id alone: neither frame
// is told apart by its shape, so the body is read whole and taken only when its hash was made with
// the key of some account, the first that matches; "1" otherwise or for a player no one knows), the
// vault (filled on the world clock), its collection, which pays the auction vault's money too ("1"
// both vaults empty, "2" no room in the bag for a new stack), a page of hireable players at a
// dragon-ball cost ("1" a body of another shape), a hire ("1" no hireable player or oneself, "5"
// already an ally, "3" as many allies as allowed, "2" too few dragon balls, "4" too little gold) and
// a drop ("1" not an ally). The list's, hire list's and drop's group counts are decimal; the others
// hexadecimal.
#include <algorithm>

#include "standin/GameRole.h"
#include "standin/StoreCatalog.h"
#include "standin/WireText.h"

namespace standin {

namespace {

constexpr size_t PLAYER_ID_WIDTH = 13;
constexpr size_t HIRE_LIST_BODY_WIDTH = 6;
constexpr const char* INVALID_PLAYER = "1";
constexpr const char* TOO_FEW_DRAGON_BALLS = "2";
constexpr const char* MAX_ALLIES = "3";
constexpr const char* TOO_LITTLE_GOLD = "4";
constexpr const char* ALREADY_ALLY = "5";
constexpr const char* EMPTY_VAULT = "1";
constexpr const char* NO_ROOM = "2";
constexpr const char* NOT_AN_ALLY = "1";
constexpr const char* BAD_BODY = "1";

std::string num(int64_t v) { return std::to_string(v); }

bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The dragon-ball stacks of the bag as numDragonBall rows (itemId, quantity).
std::vector<ReplyFields::Row> stackRows(const World::ItemStock& s, const std::string& templateId) {
    std::vector<ReplyFields::Row> rows;
    for (const std::string& id : s.character.bag) {
        auto it = s.items.find(id);
        if (it != s.items.end() && it->second.templateId == templateId) {
            rows.push_back({{"itemId", id}, {"quantity", num(it->second.quantity)}});
        }
    }
    return rows;
}

}  // namespace

void GameRole::installAllies(StandinServer& server) {
    // Both frames of the allies list are read whole; the sender is checked by the handler.
    FrameRules whole;
    whole.realmIdWidth = 0;
    whole.pCharIdWidth = 0;
    whole.checkHash = false;
    server.setRules("getAlliesInfoData", whole);
    for (const char* entry : {"getAlliesInfoData", "getHireAlliesListData", "dropAllyData"}) server.setHexCounts(entry, false);
    server.handle("getAlliesInfoData", [this](const StandinRequest& r) { return alliesInfo(r); }, NAME);
    server.handle("getVaultInfoData", [this](const StandinRequest& r) { return vaultInfo(r); }, NAME);
    server.handle("getHireAlliesListData", [this](const StandinRequest& r) { return hireAlliesList(r); }, NAME);
    server.handle("hireAllyData", [this](const StandinRequest& r) { return hireAlly(r); }, NAME);
    server.handle("dropAllyData", [this](const StandinRequest& r) { return dropAlly(r); }, NAME);
    server.handle("collectVaultData", [this](const StandinRequest& r) { return collectVault(r); }, NAME);
}

std::optional<ReplyFields::Row> GameRole::allyRow(const std::string& playerId) {
    if (auto h = world_.allies().hireable(playerId)) {
        return ReplyFields::Row{{"realPlayerId", h->id},      {"pCharName", h->name},
                                {"classAllowed", h->className}, {"level", num(h->level)},
                                {"dragonBall", num(h->cost)}, {"gold", num(h->gold)}};
    }
    std::optional<Character> c;
    if (playerId.size() == PLAYER_ID_WIDTH) c = world_.character(playerId.substr(0, 3), playerId.substr(3));
    if (!c) {
        if (auto opponent = world_.battle().find(playerId)) c = opponent->character;
    }
    if (!c) return std::nullopt;
    // An ally that was never on the hire list is valued by its level.
    return ReplyFields::Row{{"realPlayerId", playerId},       {"pCharName", c->name},
                            {"classAllowed", c->className},  {"level", num(c->level)},
                            {"dragonBall", num(1 + c->level / 10)}, {"gold", num(c->level * 400)}};
}

std::pair<int64_t, int64_t> GameRole::dragonBallsAndGold(const std::string& playerId) {
    int64_t dragonBalls = 0, gold = 0;
    if (playerId.size() != PLAYER_ID_WIDTH) return {0, 0};
    const bool known = world_.changeItems(playerId.substr(0, 3), playerId.substr(3), [&](World::ItemStock& s) {
        dragonBalls = StoreCatalog::balance(s, StoreCatalog::DRAGON_BALL);
        gold = s.character.gold;
    });
    if (!known) {
        if (auto opponent = world_.battle().find(playerId)) gold = opponent->character.gold;
    }
    return {dragonBalls, gold};
}

ReplyFields GameRole::alliesInfo(const StandinRequest& r) {
    const std::string listed = WireText::trimmed(r.frame.body);
    if (listed.size() != PLAYER_ID_WIDTH) return ReplyFields().set("respond", INVALID_PLAYER);
    const auto accounts = world_.accounts().all();
    const bool signedBySomeone = std::any_of(accounts.begin(), accounts.end(), [&](const Account& a) {
        return IncomingFrame::hashedWith(r.frame, a.hashKey);
    });
    if (!signedBySomeone) return ReplyFields().set("respond", INVALID_PLAYER);
    const bool knownPlayer = world_.character(listed.substr(0, 3), listed.substr(3)) ||
                             world_.battle().find(listed) || world_.allies().hireable(listed);
    if (!knownPlayer) return ReplyFields().set("respond", INVALID_PLAYER);
    const auto [dragonBalls, gold] = dragonBallsAndGold(listed);
    ReplyFields f;
    f.set("respond", OK).set("dragonBall", num(dragonBalls)).set("gold", num(gold));
    auto& rows = f.groups["numAllies"];
    for (const std::string& id : world_.allies().alliesOf(listed)) {
        if (auto row = allyRow(id)) rows.push_back(*row);
    }
    return f;
}

ReplyFields GameRole::vaultInfo(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    int64_t dragonBalls = 0, crystals = 0, gold = 0;
    const bool known = world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& s) {
        dragonBalls = StoreCatalog::balance(s, StoreCatalog::DRAGON_BALL);
        crystals = StoreCatalog::balance(s, StoreCatalog::CRYSTAL);
        gold = s.character.gold;
    });
    if (!known) return ReplyFields().set("respond", NOT_FOUND);
    const AllyTable::Vault vault = world_.allies().vault(me, world_.nowSeconds());
    return ReplyFields()
        .set("respond", OK)
        .set("dragonBall", num(vault.dragonBalls))
        .set("dragonBallInventory", num(dragonBalls))
        .set("crystal", num(vault.crystals))
        .set("crystalInventory", num(crystals))
        .set("gold", num(vault.gold))
        .set("goldInventory", num(gold));
}

ReplyFields GameRole::collectVault(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    AllyTable& allies = world_.allies();
    const int64_t now = world_.nowSeconds();
    const AllyTable::Vault held = allies.empty(me, now);
    // The auction vault's money is paid out with the allies' vault.
    const int64_t auctionMoney = takeAuctionMoney(me);
    if (held.empty() && auctionMoney == 0) return ReplyFields().set("respond", EMPTY_VAULT);
    bool room = true;
    ReplyFields f;
    world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& s) {
        // A kind the bag holds no stack of needs a slot of its own.
        int needed = 0;
        if (held.dragonBalls > 0 && StoreCatalog::balance(s, StoreCatalog::DRAGON_BALL) == 0) ++needed;
        if (held.crystals > 0 && StoreCatalog::balance(s, StoreCatalog::CRYSTAL) == 0) ++needed;
        if (static_cast<int>(s.character.bag.size()) + needed > s.character.numOfSlots) {
            room = false;
            return;
        }
        StoreCatalog::add(s, StoreCatalog::DRAGON_BALL, held.dragonBalls);
        StoreCatalog::add(s, StoreCatalog::CRYSTAL, held.crystals);
        s.character.gold += held.gold + auctionMoney;
        f.groups["numDragonBall"] = stackRows(s, StoreCatalog::DRAGON_BALL);
        f.groups["numCrystal"] = stackRows(s, StoreCatalog::CRYSTAL);
    });
    if (!room) {
        allies.putBack(me, held, now);
        putBackAuctionMoney(me, auctionMoney);
        return ReplyFields().set("respond", NO_ROOM);
    }
    return f.set("respond", OK)
        .set("gold", num(held.gold + auctionMoney))
        .set("dragonBall", num(held.dragonBalls))
        .set("crystal", num(held.crystals));
}

ReplyFields GameRole::hireAlliesList(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    const std::string& body = r.frame.payload;
    if (body.size() != HIRE_LIST_BODY_WIDTH || !allDigits(body)) return ReplyFields().set("respond", BAD_BODY);
    const int64_t cost = std::stoll(body.substr(0, 4));
    const int page = std::stoi(body.substr(4, 2));
    const auto [dragonBalls, gold] = dragonBallsAndGold(me);
    ReplyFields f;
    f.set("respond", OK).set("dragonBall", num(dragonBalls)).set("gold", num(gold));
    auto& rows = f.groups["numPlayers"];
    for (const AllyTable::Hireable& h : world_.allies().page(cost, page)) {
        rows.push_back({{"realPlayerId", h.id},
                        {"pCharName", h.name},
                        {"classAllowed", h.className},
                        {"level", num(h.level)},
                        {"dragonBallValue", num(h.cost)},
                        {"goldValue", num(h.gold)}});
    }
    return f;
}

std::vector<ReplyFields::Row> GameRole::allyNameRows(const std::string& owner) {
    std::vector<ReplyFields::Row> rows;
    for (const std::string& id : world_.allies().alliesOf(owner)) {
        if (auto row = allyRow(id)) rows.push_back({{"realPlayerId", id}, {"pCharName", (*row)["pCharName"]}});
    }
    return rows;
}

ReplyFields GameRole::hireAlly(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    const std::string target = WireText::trimmed(r.frame.payload);
    AllyTable& allies = world_.allies();
    const auto hireable = allies.hireable(target);
    if (!hireable || target == me) return ReplyFields().set("respond", INVALID_PLAYER);
    if (allies.isAlly(me, target)) return ReplyFields().set("respond", ALREADY_ALLY);
    if (allies.alliesOf(me).size() >= allies.maxAllies()) return ReplyFields().set("respond", MAX_ALLIES);
    std::string code = OK;
    ReplyFields f;
    world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& s) {
        if (StoreCatalog::balance(s, StoreCatalog::DRAGON_BALL) < hireable->cost) {
            code = TOO_FEW_DRAGON_BALLS;
        } else if (s.character.gold < hireable->gold) {
            code = TOO_LITTLE_GOLD;
        } else {
            StoreCatalog::take(s, StoreCatalog::DRAGON_BALL, hireable->cost);
            s.character.gold -= hireable->gold;
            f.set("gold", num(s.character.gold));
            f.groups["numDragonBall"] = stackRows(s, StoreCatalog::DRAGON_BALL);
        }
    });
    if (code != OK) return ReplyFields().set("respond", code);
    allies.hire(me, target, world_.nowSeconds());
    f.groups["numAllies"] = allyNameRows(me);
    return f.set("respond", OK);
}

ReplyFields GameRole::dropAlly(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return ReplyFields().set("respond", NOT_FOUND);
    const std::string target = WireText::trimmed(r.frame.payload);
    if (!world_.allies().drop(me, target, world_.nowSeconds())) return ReplyFields().set("respond", NOT_AN_ALLY);
    ReplyFields f;
    f.set("respond", OK).set("gold", num(c->gold));
    f.groups["numAllies"] = allyNameRows(me);
    return f;
}

}  // namespace standin
