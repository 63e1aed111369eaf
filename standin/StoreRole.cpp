/*
 * Answers the store's package lists and purchases on a StandinServer, with prices from the catalog
 * and stock from the world. A purchase is checked in steps, first the package, then any new name,
 * then the funds, and the first failure decides the reply code. Balances go into the reply even
 * when a purchase is refused, unless the player is not found.
 */
#include "standin/StoreRole.h"

#include <algorithm>

namespace standin {

namespace {

std::string trim(const std::string& text) {
    // Text of nothing but blanks gives an empty string; without this test substr would throw on
    // npos.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

// The handlers capture this, so the role must outlive their use by the server.
void StoreRole::install(StandinServer& server) {
    for (const char* entry : {"showPurchasePackageUS", "showPurchasePackageSG"}) {
        // hasEntry sees only entries already loaded, so the start-up document has to be read
        // before install.
        if (server.hasEntry(entry)) server.handle(entry, [this](const StandinRequest& r) { return packageList(r); }, NAME);
    }
    server.handle("buySpecialPackageRespondData", [this](const StandinRequest& r) { return buy(r, false); }, NAME);
    server.handle("buyChangeNamePackageRespondData", [this](const StandinRequest& r) { return buy(r, true); }, NAME);
    server.setHexCounts("buySpecialPackageRespondData", false);
    server.setHexCounts("buyChangeNamePackageRespondData", false);
}

ReplyFields StoreRole::packageList(const StandinRequest& r) {
    ReplyFields f = balances(r.frame.realmId, r.frame.pCharId, OK);
    // For an unknown player the reply holds only the respond code, and no packages are added.
    if (f.text["respond"] != OK) return f;
    auto& special = f.groups["specialPackages"];
    for (const StorePackage& p : catalog_.special()) {
        special.push_back({{"packageID", p.packageID},
                           {"packageName", p.packageName},
                           {"goldCost", std::to_string(p.goldCost)},
                           {"crystalCost", std::to_string(p.crystalCost)},
                           {"dragonballCost", std::to_string(p.dragonballCost)}});
    }
    auto& inApp = f.groups["storePackage"];
    for (const StorePackage& p : catalog_.inApp()) {
        inApp.push_back({{"packageID", p.packageID},
                         {"packageName", p.packageName},
                         {"packageDescription", p.packageDescription},
                         {"realMoney", std::to_string(p.realMoney)}});
    }
    return f;
}

// Reads the stock through changeItems without altering it, copying the amounts out for use after
// the call. Each amount is sent under two field names, and code is passed through, so refusals use
// this method too.
ReplyFields StoreRole::balances(const std::string& realmId, const std::string& pCharId, const std::string& code) {
    int64_t gold = 0, crystal = 0, ball = 0;
    const bool known = world_.changeItems(realmId, pCharId, [&](World::ItemStock& stock) {
        gold = stock.character.gold;
        crystal = StoreCatalog::balance(stock, StoreCatalog::CRYSTAL);
        ball = StoreCatalog::balance(stock, StoreCatalog::DRAGON_BALL);
    });
    if (!known) return ReplyFields().set("respond", NOT_FOUND);
    return ReplyFields()
        .set("respond", code)
        .set("gold", std::to_string(gold))
        .set("crystal", std::to_string(crystal))
        .set("dragonball", std::to_string(ball))
        .set("realmID", realmId)
        .set("playerID", pCharId)
        .set("currentGold", std::to_string(gold))
        .set("currentCrystal", std::to_string(crystal))
        .set("currentBall", std::to_string(ball));
}

bool StoreRole::nameTaken(const std::string& name, const std::string& exceptPlayer) {
    for (const Account& a : world_.accounts().all()) {
        // exceptPlayer is realm id followed by character id, joined without a separator; callers
        // must build it the same way.
        if (a.realmId + a.pCharId == exceptPlayer) continue;
        const auto c = world_.character(a.realmId, a.pCharId);
        // The stored name is trimmed to match the trimmed name from buy. Case counts, and accounts
        // of every realm are compared.
        if (c && trim(c->name) == name) return true;
    }
    return false;
}

ReplyFields StoreRole::buy(const StandinRequest& r, bool changeName) {
    const std::string& payload = r.frame.payload;
    // The payload is the package id padded to FIELD_WIDTH, then the new name. A payload no longer
    // than FIELD_WIDTH leaves the name empty.
    const std::string packageId = trim(payload.substr(0, std::min(payload.size(), FIELD_WIDTH)));
    const std::string newName = payload.size() > FIELD_WIDTH ? trim(payload.substr(FIELD_WIDTH)) : std::string();
    const std::optional<StorePackage> package = catalog_.findSpecial(packageId);
    // The package must suit the entry it was asked on: a name-change package bought as an ordinary
    // one would be charged without a rename.
    if (!package || package->changeName != changeName) return balances(r.frame.realmId, r.frame.pCharId, NOT_ON_SALE);
    if (changeName) {
        // The cast keeps bytes from 0x80 up, as in UTF-8 letters, from counting as negative and
        // failing; control characters and 0x7F are refused.
        const bool printable = std::all_of(newName.begin(), newName.end(),
                                           [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F; });
        if (newName.empty() || !printable || payload.size() > 2 * FIELD_WIDTH)
            return balances(r.frame.realmId, r.frame.pCharId, NAME_INVALID);
        // The buyer is left out of the search, so buying one's present name again is allowed.
        if (nameTaken(newName, r.frame.realmId + r.frame.pCharId))
            return balances(r.frame.realmId, r.frame.pCharId, NAME_TAKEN);
    }
    std::string code = OK;
    const bool known = world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& stock) {
        // All three costs are compared before anything is deducted, so a refusal leaves the stock
        // as it was. When several fall short, gold is reported first, then crystals.
        if (stock.character.gold < package->goldCost) code = NO_GOLD;
        else if (StoreCatalog::balance(stock, StoreCatalog::CRYSTAL) < package->crystalCost) code = NO_CRYSTAL;
        else if (StoreCatalog::balance(stock, StoreCatalog::DRAGON_BALL) < package->dragonballCost) code = NO_DRAGONBALL;
        if (code != OK) return;
        stock.character.gold -= package->goldCost;
        // The results of take are not needed, since both balances were found sufficient above.
        StoreCatalog::take(stock, StoreCatalog::CRYSTAL, package->crystalCost);
        StoreCatalog::take(stock, StoreCatalog::DRAGON_BALL, package->dragonballCost);
        // Gifts come after payment and cannot help to pay: 500 gold, a cost of 300 and a gift of
        // 50 leave 250.
        StoreCatalog::credit(stock, *package);
        if (changeName) stock.character.name = newName;
    });
    if (!known) return ReplyFields().set("respond", NOT_FOUND);
    // Reads the stock again, so the reply shows the amounts after the purchase.
    return balances(r.frame.realmId, r.frame.pCharId, code);
}

}  // namespace standin
