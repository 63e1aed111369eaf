// BillingRole: the stand-in's in-app billing service (the desktop client's StandinBillingService
// posts to it): "billingStart" answers whether purchases are supported and every purchase of the
// account with an order not yet confirmed; "billingPurchase" approves a purchase, signing its
// orders with the role's own key and keeping it until each order is confirmed; "billingConfirm"
// confirms one order. A forced code on "billingPurchase" switches the outcome: "2" approves with
// two orders, "silent" never answers, any other code fails with it; "unsupported" on
// "billingStart" reports no support. Safe from any thread.
#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "standin/StandinServer.h"

namespace standin {

class BillingRole {
  public:
    static constexpr const char* NAME = "BillingRole";
    static constexpr const char* START = "billingStart";
    static constexpr const char* PURCHASE = "billingPurchase";
    static constexpr const char* CONFIRM = "billingConfirm";
    static constexpr const char* TWO_ORDERS = "2";
    static constexpr const char* SILENT = "silent";
    static constexpr const char* UNSUPPORTED = "unsupported";

    explicit BillingRole(std::string key = "standin-billing-key") : key_(std::move(key)) {}

    // Serves the three routes below base ("/Billing": /start, /purchase, /confirm).
    void install(StandinServer& server, const std::string& base);

    std::string start(const std::string& body, const std::optional<std::string>& forced);
    std::string purchase(const std::string& body, const std::optional<std::string>& forced);
    std::string confirm(const std::string& body);

    // The signature the role gives signedData (hex HMAC-SHA256 with its key).
    std::string sign(const std::string& signedData) const;
    bool verify(const std::string& signedData, const std::string& signature) const;
    // Orders handed out and not yet confirmed, over every account.
    size_t unconfirmedOrders() const;

  private:
    struct Purchase {
        std::string account;
        std::string signedData;
        std::string signature;
        std::set<std::string> open;  // notification ids not yet confirmed
    };

    void log(const std::string& entry, const std::string& who, const std::string& code) const;

    std::string key_;
    StandinServer* server_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<Purchase> purchases_;
    int64_t nextOrder_ = 1;
};

}  // namespace standin
