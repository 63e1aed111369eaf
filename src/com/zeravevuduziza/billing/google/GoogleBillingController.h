// GoogleBillingController: the one front of the device's billing service (created on the first
// getInstance, for the whole run). It opens the service once, by its extension id, forwards the
// five operations by name and turns each status notice into a GoogleBillingEvent raised on
// itself at once; a notice of an unknown code raises nothing. Without a service (none on the
// device) it exists all the same: the operations do nothing, the flags answer false and no event
// ever comes. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"

namespace qor {
class BillingService;
}

class GoogleBillingController : public qor::EventSource {
  public:
    static constexpr const char* EXTENSION_ID = "com.zeravevuduziza.billing.google";
    // The start-up setting with the address of the desktop's stand-in billing service.
    static constexpr const char* SERVICE_SETTING = "billingServer";

    static GoogleBillingController& getInstance();
    // Drops the one controller, so that the next getInstance opens the service again. For tests.
    static void resetForTests();

    bool startBilling();
    void requestPurchase(const std::string& itemId, const std::string& devPayload);
    void confirmNotifications(const std::string& notifyId);
    void stopBilling();
    bool addNonce(const std::string& nonce);

    // The event name of a status code; null for a code outside the table.
    static const char* eventNameOf(const std::string& code);

    bool hasExtension() const { return extension_ != nullptr; }

    GoogleBillingController();
    ~GoogleBillingController() override;

  private:
    void onStatus(const std::string& code, const std::string& level);

    std::shared_ptr<qor::BillingService> extension_;
};
