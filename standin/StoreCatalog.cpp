/*
 * Reads the special and in-app packages out of JSON text and does the arithmetic on a character's
 * stock when packages are paid for and given. The load methods refill the two lists that the find
 * methods search, so they have to run first. The stock methods are static and share no state with
 * the lists: they work on the ItemStock passed in, where the bag holds item ids and the items map
 * holds what each id stands for.
 */
#include "standin/StoreCatalog.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace standin {

namespace {

// A missing key, a string such as "5" or a fraction such as 1.5 gives 0, so a mistyped cost or
// gift reads as zero and does not fail the load.
int64_t number(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

std::string textOf(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool readList(const nlohmann::json& doc, const char* key, std::vector<StorePackage>& out, std::string& reason) {
    auto list = doc.find(key);
    // An absent list is valid and adds nothing; only a key with a value of another kind fails the
    // load.
    if (list == doc.end()) return true;
    if (!list->is_array()) {
        reason = std::string("store.json: \"") + key + "\" is not a list";
        return false;
    }
    for (const nlohmann::json& p : *list) {
        // textOf turns a packageID that is not a string into an empty one, so a number as the id
        // is refused here as well.
        if (!p.is_object() || textOf(p, "packageID").empty()) {
            reason = std::string("store.json: a package of \"") + key + "\" has no packageID";
            return false;
        }
        StorePackage s;
        s.packageID = textOf(p, "packageID");
        s.packageName = textOf(p, "packageName");
        s.packageDescription = textOf(p, "packageDescription");
        s.goldCost = number(p, "goldCost");
        s.crystalCost = number(p, "crystalCost");
        s.dragonballCost = number(p, "dragonballCost");
        s.realMoney = number(p, "realMoney");
        // The type is tested before get<bool>(), which throws on a value that is not a boolean.
        auto change = p.find("changeName");
        s.changeName = change != p.end() && change->is_boolean() && change->get<bool>();
        if (auto gives = p.find("gives"); gives != p.end() && gives->is_object()) {
            s.givesGold = number(*gives, "gold");
            s.givesCrystal = number(*gives, "crystal");
            s.givesDragonball = number(*gives, "dragonball");
        }
        out.push_back(std::move(s));
    }
    return true;
}

std::string lower(std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

}  // namespace

bool StoreCatalog::load(const std::string& jsonText, std::string& reason) {
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next line
    // tests.
    nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        reason = "store.json is not a JSON object";
        return false;
    }
    // Cleared only once the text has parsed as an object, so unreadable text leaves the packages
    // loaded before.
    special_.clear();
    inApp_.clear();
    return readList(doc, "specialPackages", special_, reason) && readList(doc, "inAppPackages", inApp_, reason);
}

bool StoreCatalog::loadDirectory(const std::string& dir, std::string& reason) {
    std::ifstream in(dir + "/store.json");
    if (!in) return true;
    std::stringstream text;
    text << in.rdbuf();
    return load(text.str(), reason);
}

std::optional<StorePackage> StoreCatalog::findSpecial(const std::string& packageId) const {
    for (const StorePackage& p : special_)
        if (p.packageID == packageId) return p;
    return std::nullopt;
}

std::string StoreCatalog::productId(const std::string& packageId, const std::string& location) {
    return "com.kelbrin.studios." + lower(packageId) + "_" + lower(location);
}

std::optional<StorePackage> StoreCatalog::findProduct(const std::string& productId) const {
    for (const StorePackage& p : inApp_) {
        // The id is rebuilt for both locations and compared whole. The call is qualified because
        // the parameter productId hides the method of that name.
        for (const char* location : {"SG", "US"})
            if (StoreCatalog::productId(p.packageID, location) == productId) return p;
    }
    return std::nullopt;
}

int64_t StoreCatalog::balance(const World::ItemStock& stock, const std::string& templateId) {
    int64_t sum = 0;
    for (const std::string& id : stock.character.bag) {
        // A bag id without an item counts as nothing, and items outside the bag are not counted.
        auto it = stock.items.find(id);
        if (it != stock.items.end() && it->second.templateId == templateId) sum += it->second.quantity;
    }
    return sum;
}

void StoreCatalog::add(World::ItemStock& stock, const std::string& templateId, int64_t quantity) {
    // Lets credit pass zero amounts without putting an empty stack in the bag.
    if (quantity <= 0) return;
    for (const std::string& id : stock.character.bag) {
        auto it = stock.items.find(id);
        if (it != stock.items.end() && it->second.templateId == templateId) {
            it->second.quantity += quantity;
            return;
        }
    }
    stock.character.bag.push_back(stock.newItem(templateId, quantity));
}

bool StoreCatalog::take(World::ItemStock& stock, const std::string& templateId, int64_t quantity) {
    if (quantity <= 0) return true;
    // Checked before any stack is touched, so a shortage changes nothing.
    if (balance(stock, templateId) < quantity) return false;
    auto& bag = stock.character.bag;
    for (auto id = bag.begin(); id != bag.end() && quantity > 0;) {
        auto it = stock.items.find(*id);
        if (it == stock.items.end() || it->second.templateId != templateId) {
            ++id;
            continue;
        }
        // With stacks of 3 and 5, taking 4 empties the first and leaves 4 in the second.
        const int64_t used = std::min(quantity, it->second.quantity);
        it->second.quantity -= used;
        quantity -= used;
        if (it->second.quantity == 0) {
            stock.items.erase(it);
            // erase returns the next position, so the loop does not advance again here.
            id = bag.erase(id);
        } else {
            ++id;
        }
    }
    return true;
}

void StoreCatalog::credit(World::ItemStock& stock, const StorePackage& package) {
    stock.character.gold += package.givesGold;
    add(stock, CRYSTAL, package.givesCrystal);
    add(stock, DRAGON_BALL, package.givesDragonball);
}

}  // namespace standin
