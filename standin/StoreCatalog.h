// StoreCatalog: the store packages of the stand-in world (standin/world/store.json): the special
// packages, paid with gold, crystals and dragon balls (among them the change of name), and the
// in-app packages, paid with real money; each says what it gives. Also the wallet rules on a
// character's stock: the crystal (FF300) and dragon-ball (FF301) balances are the sums of the bag's
// stacks. Read-only after loading, so any thread may read it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standin/World.h"

namespace standin {

struct StorePackage {
    std::string packageID;
    std::string packageName;
    std::string packageDescription;
    int64_t goldCost = 0, crystalCost = 0, dragonballCost = 0;
    int64_t realMoney = 0;  // US cents
    bool changeName = false;
    int64_t givesGold = 0, givesCrystal = 0, givesDragonball = 0;
};

class StoreCatalog {
  public:
    static constexpr const char* CRYSTAL = "FF300";
    static constexpr const char* DRAGON_BALL = "FF301";

    bool load(const std::string& jsonText, std::string& reason);
    // Reads dir/store.json; a missing file leaves the catalog empty and is no error.
    bool loadDirectory(const std::string& dir, std::string& reason);

    const std::vector<StorePackage>& special() const { return special_; }
    const std::vector<StorePackage>& inApp() const { return inApp_; }
    std::optional<StorePackage> findSpecial(const std::string& packageId) const;
    // The in-app package whose billing product id this is, for either location.
    std::optional<StorePackage> findProduct(const std::string& productId) const;
    // The product id the client asks the billing service for.
    static std::string productId(const std::string& packageId, const std::string& location);

    static int64_t balance(const World::ItemStock& stock, const std::string& templateId);
    static void add(World::ItemStock& stock, const std::string& templateId, int64_t quantity);
    // Takes quantity from the stacks (emptied stacks leave the bag); false, taking nothing, when short.
    static bool take(World::ItemStock& stock, const std::string& templateId, int64_t quantity);
    // Gives what the package gives.
    static void credit(World::ItemStock& stock, const StorePackage& package);

  private:
    std::vector<StorePackage> special_;
    std::vector<StorePackage> inApp_;
};

}  // namespace standin
