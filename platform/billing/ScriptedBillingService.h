// ScriptedBillingService: a billing service that does only what it is told: it records every
// operation in order ("startBilling", "requestPurchase itemId devPayload", "confirmNotifications
// id", "stopBilling", "addNonce nonce") and reports the notices a test hands to report(). The
// flags it answers are settable. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "platform/billing/BillingService.h"

namespace qor {

class ScriptedBillingService : public BillingService {
  public:
    bool startBilling() override;
    void requestPurchase(const std::string& itemId, const std::string& devPayload) override;
    void confirmNotifications(const std::string& notifyId) override;
    void stopBilling() override;
    bool addNonce(const std::string& nonce) override;

    // Delivers a status notice now, as the device would.
    void report(const std::string& code, const std::string& level = "") { notify(code, level); }

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    bool answer = true;

  private:
    std::vector<std::string> calls_;
};

}  // namespace qor
