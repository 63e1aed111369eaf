// GameRole's blacksmith: the upgrade offer for a bag item, the level, quality and socket work paid in
// gold, crystals and dragon balls at the chance blacksmith.json gives, the socket bought for dragon
// balls, and a gem set into an open socket or put in place of the gem in one. The rules are the
// World's BlacksmithTable; every change runs under the World's lock. A paid attempt puts the
// player's crystal stacks and dragon-ball stacks together, so the bag holds one stack of each and
// the balances the replies report are those stacks.
#include <algorithm>
#include <functional>

#include "standin/GameRole.h"
#include "standin/WireText.h"

namespace standin {

namespace {

// Item ids have a fixed width, which lets the handlers below cut payloads by position and refuse
// one of another length before touching the World.
constexpr size_t kItemIdWidth = 9;
constexpr const char* kCrystal = "FF300";
constexpr const char* kDragonBall = "FF301";
constexpr const char* kNoNextItem = "00000";

// Reply codes of the blacksmith requests.
constexpr const char* kNoGold = "1";
constexpr const char* kNoCrystals = "2";
constexpr const char* kNoDragonBalls = "3";
constexpr const char* kNotYours = "4";
constexpr const char* kNotPossible = "5";
constexpr const char* kAttemptFailed = "6";
// The same digit means different things to different requests: "1" is too little gold for an
// upgrade but full sockets for a purchase. A code from one group must not be used in another
// request's reply.
constexpr const char* kSocketsFull = "1";
constexpr const char* kPurchaseNoDragonBalls = "2";
constexpr const char* kPurchaseNotYours = "3";
constexpr const char* kGemSocketNotReady = "2";
constexpr const char* kGemNotYours = "3";
constexpr const char* kGemNoSuchSocket = "4";

std::string num(int64_t v) { return std::to_string(v); }

// Types F and G have one socket; the other types can have a second. The checks before payment,
// openSocket and setGem all ask this, so they agree on what an item can take.
bool hasSecondSocket(const std::string& type) { return type != "F" && type != "G"; }

// The item of the bag with that id, or null.
ItemInstance* bagItem(World::ItemStock& s, const std::string& id) {
    // An item counts as the player's when its id is in the bag and its record is in the stock;
    // either one alone gives null. The pointer leads into s.items, so it must not be used after
    // that record is erased.
    if (std::find(s.character.bag.begin(), s.character.bag.end(), id) == s.character.bag.end()) return nullptr;
    auto it = s.items.find(id);
    return it == s.items.end() ? nullptr : &it->second;
}

const ItemTemplate* templateOf(const World::ItemStock& s, const ItemInstance& item) {
    auto it = s.templates.find(item.templateId);
    return it == s.templates.end() ? nullptr : &it->second;
}

// The player's stack of the template, with every other stack of it put into the first; null when
// the bag has none.
ItemInstance* stack(World::ItemStock& s, const std::string& templateId, bool merge) {
    // With merge, stacks of 30, 20 and 5 become one of 55 under the id of the first, and the other
    // two lose both their record and their bag entry. Without merge nothing changes and the first
    // stack is returned, whose quantity may then be less than the player's total.
    ItemInstance* first = nullptr;
    auto& bag = s.character.bag;
    for (size_t i = 0; i < bag.size();) {
        auto it = s.items.find(bag[i]);
        if (it == s.items.end() || it->second.templateId != templateId) {
            ++i;
            continue;
        }
        if (!first) {
            first = &it->second;
            ++i;
        } else if (merge) {
            first->quantity += it->second.quantity;
            s.items.erase(it);
            // The index stays where it is after the erase, because the next entry has moved into
            // this place; advancing would skip it.
            bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return first;
}

// Sums over all stacks without merging them, so a price can be checked against everything the
// player has before the bag is changed.
int64_t total(const World::ItemStock& s, const std::string& templateId) {
    int64_t n = 0;
    for (const std::string& id : s.character.bag) {
        auto it = s.items.find(id);
        if (it != s.items.end() && it->second.templateId == templateId) n += it->second.quantity;
    }
    return n;
}

// The id of a gem as a socket holds it: the last two characters of its template id.
std::string gemCode(const ItemInstance& gem) {
    // A template id ending in "12" is kept in the socket as "12". An id shorter than two
    // characters is used whole, since the subtraction would wrap around for it.
    return gem.templateId.size() >= 2 ? gem.templateId.substr(gem.templateId.size() - 2) : gem.templateId;
}

// Opens the first socket without one; false when the item has as many as it can take.
bool openSocket(ItemInstance& item, const std::string& type) {
    // A socket field has three states: "00" is no socket, "YY" is an open and empty one, and
    // anything else is the code of the gem in it. The first socket is opened before the second,
    // and a socket that is already open or filled is left alone.
    if (item.gem1SlotId == "00") {
        item.gem1SlotId = "YY";
        return true;
    }
    if (hasSecondSocket(type) && item.gem2SlotId == "00") {
        item.gem2SlotId = "YY";
        return true;
    }
    return false;
}

// The resulting item, by the names of the upgrade and gem replies (the purchase reply's differ).
void itemFields(ReplyFields& f, const ItemInstance& item, const ItemTemplate& t, bool purchaseNames) {
    // The flag changes just the ending of the id keys, "Id" or "ID"; the other keys are common to
    // all the replies. The item gives the id, quantity and sockets, the template the rest, so
    // after an upgrade both must be the new ones.
    f.set(purchaseNames ? "newItemID" : "newItemId", item.id)
        .set(purchaseNames ? "newItemTempID" : "newItemTempId", t.id)
        .set("newItemName", t.name)
        .set("itemType", t.type)
        .set("indicator", "N")
        .set("gender", t.gender)
        .set("classAllowed", t.classAllowed)
        .set("level", num(t.level))
        .set("quality", t.quality)
        .set("quantity", num(item.quantity))
        .set("maxQuantity", num(t.maxQuantity))
        .set("priceGameBuy", num(t.priceBuy))
        .set("priceGameSell", num(t.priceSell))
        .set("priceGameBuySell", num(t.priceSell))
        .set("priceRealBuy", "0")
        .set("priceRealSell", "0")
        .set("tradeIndicator", "Y")
        .set(purchaseNames ? "gem1SlotID" : "gem1SlotId", item.gem1SlotId)
        .set(purchaseNames ? "gem2SlotID" : "gem2SlotId", item.gem2SlotId)
        .set(purchaseNames ? "gem3SlotID" : "gem3SlotId", "00");
}

// The next template's fields of an offer under the prefix ("lvl" or "quality").
void nextItemFields(ReplyFields& f, const std::string& prefix, const ItemTemplate* t) {
    // Without a next template the offer carries "00000" as its id and none of the other fields
    // under this prefix.
    f.set(prefix + "ItemTempId", t ? t->id : kNoNextItem);
    if (!t) return;
    f.set(prefix + "ItemDownloadId", t->downloadId())
        .set(prefix + "ItemName", t->name)
        .set(prefix + "ItemType", t->type)
        .set(prefix + "Indicator", "N")
        .set(prefix + "Gender", t->gender)
        .set(prefix + "Class", t->classAllowed)
        .set(prefix + "Level", num(t->level))
        .set(prefix + "Quality", t->quality)
        .set(prefix + "PriceGameBuy", num(t->priceBuy))
        .set(prefix + "PriceGameSell", num(t->priceSell));
    // A stat the template does not list is sent as zero, so the fields below are present for every
    // next item.
    const auto stat = [&](const char* name) {
        auto it = t->stats.find(name);
        return num(it == t->stats.end() ? 0 : it->second);
    };
    f.set(prefix + "Damage", stat("baseDamage"))
        .set(prefix + "DamageExtra", stat("additionalDamage"))
        .set(prefix + "PhyAttackAdd", stat("physicAttackAdd"))
        .set(prefix + "PhyDefAdd", stat("physicDefAdd"))
        .set(prefix + "MagicAttackAdd", stat("magicAttackAdd"))
        .set(prefix + "MagicDefAdd", stat("magicDefAdd"))
        .set(prefix + "Critical", stat("criticalPercent"));
}

const ItemTemplate* findTemplate(const World::ItemStock& s, const std::string& id) {
    // An offer without a next level or quality may hold an empty id; it ends up as null like an id
    // with no template.
    if (id.empty()) return nullptr;
    auto it = s.templates.find(id);
    return it == s.templates.end() ? nullptr : &it->second;
}

}  // namespace

void GameRole::installBlacksmith(StandinServer& server) {
    server.handle("getUpgradeItemData", [this](const StandinRequest& r) { return upgradeOffer(r); }, NAME);
    server.handle("upgradeItemData", [this](const StandinRequest& r) { return upgradeItem(r); }, NAME);
    server.handle("purchaseSocketData", [this](const StandinRequest& r) { return purchaseSocket(r); }, NAME);
    // Both gem entries use setGem; the flag selects the payload layout and whether the socket has
    // to be empty or filled.
    server.handle("addGemData", [this](const StandinRequest& r) { return setGem(r, false); }, NAME);
    server.handle("replaceGemData", [this](const StandinRequest& r) { return setGem(r, true); }, NAME);
}

ReplyFields GameRole::upgradeOffer(const StandinRequest& r) {
    const std::string itemId = r.frame.payload;
    ReplyFields f = ReplyFields().set("respond", NOT_FOUND).set("itemId", itemId);
    if (itemId.size() != kItemIdWidth) return f;
    world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& s) {
        const ItemInstance* item = bagItem(s, itemId);
        const ItemTemplate* t = item ? templateOf(s, *item) : nullptr;
        const auto offer = t ? world_.blacksmith().offer(t->id, t->type) : std::nullopt;
        // An item that is not in the bag, has no template or has no offer leaves the NOT_FOUND set
        // above in place.
        if (!offer) return;
        f.set("respond", OK)
            .set("socketMoney", num(offer->socket.gold))
            .set("socketShard", num(offer->socket.crystals))
            .set("socketDragonBall", num(offer->socket.dragonBalls))
            .set("socketChance", num(offer->socketChance))
            .set("levelMoney", num(offer->level.gold))
            .set("levelShard", num(offer->level.crystals))
            .set("levelDragonBall", num(offer->level.dragonBalls))
            .set("levelChance", num(offer->levelChance))
            .set("qualityMoney", num(offer->quality.gold))
            .set("qualityShard", num(offer->quality.crystals))
            .set("qualityDragonBall", num(offer->quality.dragonBalls))
            .set("qualityChance", num(offer->qualityChance));
        // Each half of the offer stands alone: an item at its last level can still show a next
        // quality, and the other way round.
        nextItemFields(f, "lvl", findTemplate(s, offer->levelTo));
        nextItemFields(f, "quality", findTemplate(s, offer->qualityTo));
    });
    return f;
}

ReplyFields GameRole::upgradeItem(const StandinRequest& r) {
    const std::string& payload = r.frame.payload;
    ReplyFields f = ReplyFields().set("respond", kNotYours);
    // The payload is the item id and one letter, ten characters in all: L for level, Q for
    // quality, S for a socket.
    if (payload.size() != kItemIdWidth + 1) return f;
    const std::string itemId = payload.substr(0, kItemIdWidth);
    const std::string kind = payload.substr(kItemIdWidth);
    const bool known = world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& s) {
        f.set("realmId", r.frame.realmId).set("playerId", r.frame.pCharId).set("oldItemId", itemId);
        // Called once before the checks, so a refusal also carries the balances, and again after
        // the payment to replace them. The amounts come from total and are right with or without
        // merging; the ids are those of the first stacks.
        const auto balances = [&](bool merge) {
            ItemInstance* crystals = stack(s, kCrystal, merge);
            ItemInstance* dragonBalls = stack(s, kDragonBall, merge);
            f.set("currentGold", num(s.character.gold))
                .set("crystalItemId", crystals ? crystals->id : "000000000")
                .set("currentCrystal", num(total(s, kCrystal)))
                .set("dragonBallItemId", dragonBalls ? dragonBalls->id : "000000000")
                .set("currentDragonBall", num(total(s, kDragonBall)));
        };
        balances(false);
        ItemInstance* item = bagItem(s, itemId);
        const ItemTemplate* t = item ? templateOf(s, *item) : nullptr;
        const auto offer = t ? world_.blacksmith().offer(t->id, t->type) : std::nullopt;
        // Returning here leaves the code at kNotYours, which therefore also answers an unknown
        // letter and an item the blacksmith has no offer for.
        if (!offer || (kind != "L" && kind != "Q" && kind != "S")) return;
        const BlacksmithTable::Cost cost = kind == "L" ? offer->level : kind == "Q" ? offer->quality : offer->socket;
        const int chance = kind == "L" ? offer->levelChance : kind == "Q" ? offer->qualityChance : offer->socketChance;
        // For a socket this looks up the next quality, but the result is not used: that branch
        // stays with the item's own template.
        const ItemTemplate* next = findTemplate(s, kind == "L" ? offer->levelTo : offer->qualityTo);
        // A socket needs a chance above zero and a place not yet opened; level and quality need a
        // next template that exists. It is tested before the price, so an impossible upgrade is
        // refused whatever the player can pay.
        const bool possible = kind == "S" ? chance > 0 && (item->gem1SlotId == "00" ||
                                                           (hasSecondSocket(t->type) && item->gem2SlotId == "00"))
                                          : next != nullptr;
        if (!possible) {
            f.set("respond", kNotPossible);
            return;
        }
        // All three balances are checked before the first is reduced, so a refusal takes nothing.
        // When several fall short, gold is reported before crystals and crystals before dragon
        // balls.
        if (s.character.gold < cost.gold) return void(f.set("respond", kNoGold));
        if (total(s, kCrystal) < cost.crystals) return void(f.set("respond", kNoCrystals));
        if (total(s, kDragonBall) < cost.dragonBalls) return void(f.set("respond", kNoDragonBalls));
        s.character.gold -= cost.gold;
        // Merging comes before the subtraction because the check was made against the total: a
        // price of 40 with stacks of 30 and 20 leaves 10 in the one stack, where the first alone
        // would go to -10. The pointer is null when the bag has no crystals, which passes the
        // check above only for a price of zero.
        if (ItemInstance* c = stack(s, kCrystal, true)) c->quantity -= cost.crystals;
        if (ItemInstance* d = stack(s, kDragonBall, true)) d->quantity -= cost.dragonBalls;
        balances(true);
        // The roll comes after the payment, so a failed attempt costs the full price and leaves
        // the item as it was.
        if (!world_.blacksmith().succeeds(chance)) {
            f.set("respond", kAttemptFailed);
            itemFields(f, *item, *t, false);
            return;
        }
        f.set("respond", OK);
        if (kind == "S") {
            // The result can be ignored, since the test for a possible upgrade has already found a
            // socket to open.
            openSocket(*item, t->type);
            itemFields(f, *item, *t, false);
            return;
        }
        // The upgraded item is a new instance of the next template in the old one's place.
        const std::string newId = s.newItem(next->id, 1);
        ItemInstance& upgraded = s.items.at(newId);
        // The sockets are copied while the old record still exists; item must not be used after
        // the erase below.
        upgraded.gem1SlotId = item->gem1SlotId;
        // A gem in the second socket is carried over only if the new type has that socket;
        // otherwise the field is reset to none.
        upgraded.gem2SlotId = hasSecondSocket(next->type) ? item->gem2SlotId : "00";
        // The new id takes the old one's position, so the order of the bag is kept.
        std::replace(s.character.bag.begin(), s.character.bag.end(), itemId, newId);
        s.items.erase(itemId);
        itemFields(f, s.items.at(newId), *next, false);
    });
    // When changeItems returns false, the reply is reduced to the bare code.
    if (!known) return ReplyFields().set("respond", kNotYours);
    return f;
}

ReplyFields GameRole::purchaseSocket(const StandinRequest& r) {
    const std::string itemId = r.frame.payload;
    ReplyFields f = ReplyFields().set("respond", kPurchaseNotYours);
    if (itemId.size() != kItemIdWidth) return f;
    world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& s) {
        f.set("realmID", r.frame.realmId).set("playerID", r.frame.pCharId).set("oldItemID", itemId);
        ItemInstance* item = bagItem(s, itemId);
        const ItemTemplate* t = item ? templateOf(s, *item) : nullptr;
        // The code is still kPurchaseNotYours here, and the reply then has no item or dragon-ball
        // fields.
        if (!t || !world_.blacksmith().offer(t->id, t->type)) return;
        const bool room = item->gem1SlotId == "00" || (hasSecondSocket(t->type) && item->gem2SlotId == "00");
        const int64_t price = world_.blacksmith().socketPrice();
        if (!room) {
            // Full sockets are reported before the price is looked at, so nothing is spent on an
            // item that can take no more.
            f.set("respond", kSocketsFull);
        } else if (total(s, kDragonBall) < price) {
            f.set("respond", kPurchaseNoDragonBalls);
        } else {
            // The stacks are joined before paying, as the price may exceed each of them: with 3
            // and 4 and a price of 5, the one stack keeps 2. Unlike upgradeItem there is no roll,
            // so a paid socket is opened.
            ItemInstance* d = stack(s, kDragonBall, true);
            d->quantity -= price;
            openSocket(*item, t->type);
            f.set("respond", OK).set("numDragonBall", num(price));
        }
        // Read again after the branches, so the reply shows what is left after a purchase and the
        // unchanged stacks after a refusal.
        const ItemInstance* d = stack(s, kDragonBall, false);
        f.set("dragonBallItemID", d ? d->id : "000000000").set("dragonBallItemQuantity", num(total(s, kDragonBall)));
        itemFields(f, *item, *t, true);
    });
    return f;
}

ReplyFields GameRole::setGem(const StandinRequest& r, bool replace) {
    const std::string& payload = r.frame.payload;
    ReplyFields f = ReplyFields().set("respond", kGemNotYours);
    // Both layouts have 20 characters but a different order. Adding sends item, gem, slot, with
    // the gem at 9 and the slot at 18; replacing sends item, slot, gem, with the slot at 9 and the
    // gem at 11.
    if (payload.size() != 2 * kItemIdWidth + 2) return f;
    const std::string itemId = payload.substr(0, kItemIdWidth);
    const std::string slot = replace ? payload.substr(kItemIdWidth, 2) : payload.substr(2 * kItemIdWidth, 2);
    const std::string gemId = replace ? payload.substr(kItemIdWidth + 2) : payload.substr(kItemIdWidth, kItemIdWidth);
    world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& s) {
        f.set("realmId", r.frame.realmId)
            .set("playerId", r.frame.pCharId)
            .set("oldItemId", itemId)
            .set("currentGold", num(s.character.gold))
            .set("currentShard", num(total(s, kCrystal)))
            .set("currentDragonBall", num(total(s, kDragonBall)));
        ItemInstance* item = bagItem(s, itemId);
        const ItemTemplate* t = item ? templateOf(s, *item) : nullptr;
        ItemInstance* gem = bagItem(s, gemId);
        const ItemTemplate* g = gem ? templateOf(s, *gem) : nullptr;
        // The gem must be in the same player's bag and of type "1". Each failure in this line
        // gives kGemNotYours, even when it is the item that is missing.
        if (!t || !world_.blacksmith().offer(t->id, t->type) || !g || g->type != "1") return;
        // Slot "02" on a type with one socket is treated like an unknown slot number and gives
        // null.
        std::string* socket = slot == "01" ? &item->gem1SlotId
                              : slot == "02" && hasSecondSocket(t->type) ? &item->gem2SlotId
                                                                         : nullptr;
        if (!socket) return void(f.set("respond", kGemNoSuchSocket));
        const bool holdsGem = *socket != "00" && *socket != "YY";
        // Adding needs an open, empty socket and replacing one with a gem in it, so a socket not
        // yet opened is refused by both. A replaced gem is overwritten by the new code and does
        // not return to the bag.
        if (replace ? !holdsGem : *socket != "YY") return void(f.set("respond", kGemSocketNotReady));
        *socket = gemCode(*gem);
        // One gem is used up. A stack of 3 stays with 2; the last one takes its bag entry and its
        // record with it, and both have to go, since bagItem expects them together.
        if (--gem->quantity <= 0) {
            s.character.bag.erase(std::find(s.character.bag.begin(), s.character.bag.end(), gemId));
            s.items.erase(gemId);
        }
        f.set("respond", OK);
        itemFields(f, *item, *t, false);
    });
    return f;
}

}  // namespace standin
