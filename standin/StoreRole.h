// StoreRole: the stand-in's store: the package list of each location ("showPurchasePackageUS",
// "showPurchasePackageSG": the special and in-app packages of the StoreCatalog and the player's
// gold, crystal and dragon-ball balances) and the purchases at the store server (special packages
// and the change of name), which take the price from the character's stock and give what the
// package gives, under the World's lock. Safe from any thread.
#pragma once
#include <string>

#include "standin/StandinServer.h"
#include "standin/StoreCatalog.h"
#include "standin/World.h"

namespace standin {

class StoreRole {
  public:
    static constexpr const char* NAME = "StoreRole";
    static constexpr const char* OK = "0";
    static constexpr const char* NO_GOLD = "1";
    static constexpr const char* NO_CRYSTAL = "2";
    static constexpr const char* NO_DRAGONBALL = "3";
    static constexpr const char* NOT_ON_SALE = "4";
    static constexpr const char* NOT_FOUND = "9";
    // Change of name.
    static constexpr const char* NAME_TAKEN = "1";
    static constexpr const char* NAME_INVALID = "5";
    static constexpr size_t FIELD_WIDTH = 30;

    StoreRole(World& world, const StoreCatalog& catalog) : world_(world), catalog_(catalog) {}
    void install(StandinServer& server);

    ReplyFields packageList(const StandinRequest& r);
    ReplyFields buy(const StandinRequest& r, bool changeName);

  private:
    ReplyFields balances(const std::string& realmId, const std::string& pCharId, const std::string& code);
    bool nameTaken(const std::string& name, const std::string& exceptPlayer);

    World& world_;
    const StoreCatalog& catalog_;
};

}  // namespace standin
