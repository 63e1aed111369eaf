// PurchaseRole: the stand-in's in-app purchase server (JSON answers to form posts): "IAPNonce"
// hands out a one-use nonce bound to the asking player; "IAPOrder" verifies a signed receipt: the
// billing role's signature, the signed JSON, every order's developer payload naming the posting
// player, and its nonce, handed to that player and not used before. Each order is credited once:
// a receipt whose orders were all credited before answers status 0 and gives nothing. Statuses:
// 0 accepted, 1 unknown player, 2 bad signature, 3 unreadable receipt, 4 another player's order,
// 5 nonce unknown or used, 6 unknown product. A forced code answers that status. Safe from any
// thread.
#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "standin/BillingRole.h"
#include "standin/StandinServer.h"
#include "standin/StoreCatalog.h"
#include "standin/World.h"

namespace standin {

class PurchaseRole {
  public:
    static constexpr const char* NAME = "PurchaseRole";
    static constexpr const char* NONCE = "IAPNonce";
    static constexpr const char* ORDER = "IAPOrder";
    enum Status { ACCEPTED = 0, UNKNOWN_PLAYER = 1, BAD_SIGNATURE = 2, UNREADABLE = 3, OTHER_PLAYER = 4,
                  BAD_NONCE = 5, UNKNOWN_PRODUCT = 6 };

    PurchaseRole(World& world, const StoreCatalog& catalog, const BillingRole& billing, uint32_t seed = 1)
        : world_(world), catalog_(catalog), billing_(billing), random_(seed) {}

    // Serves the nonce and verification paths (the start-up document's IAPServer path followed by
    // IAPNonce and IAPOrder).
    void install(StandinServer& server, const std::string& noncePath, const std::string& orderPath);

    std::string nonce(const std::string& body, const std::optional<std::string>& forced);
    std::string verify(const std::string& body, const std::optional<std::string>& forced);

    // Orders credited so far.
    size_t creditedOrders() const;

  private:
    std::string answer(const std::string& entry, const std::string& player, int status);

    World& world_;
    const StoreCatalog& catalog_;
    const BillingRole& billing_;
    StandinServer* server_ = nullptr;
    mutable std::mutex mutex_;
    std::mt19937 random_;
    std::map<std::string, std::string> nonces_;  // nonce to the player it was handed to
    std::set<std::string> usedNonces_;
    std::set<std::string> credited_;  // order ids
};

}  // namespace standin
