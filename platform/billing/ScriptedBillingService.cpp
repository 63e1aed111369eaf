#include "platform/billing/ScriptedBillingService.h"

namespace qor {

bool ScriptedBillingService::startBilling() {
    calls_.push_back("startBilling");
    return answer;
}

void ScriptedBillingService::requestPurchase(const std::string& itemId, const std::string& devPayload) {
    calls_.push_back("requestPurchase " + itemId + " " + devPayload);
}

void ScriptedBillingService::confirmNotifications(const std::string& notifyId) {
    calls_.push_back("confirmNotifications " + notifyId);
}

void ScriptedBillingService::stopBilling() { calls_.push_back("stopBilling"); }

bool ScriptedBillingService::addNonce(const std::string& nonce) {
    calls_.push_back("addNonce " + nonce);
    return answer;
}

}  // namespace qor
