// BillingService: what the client asks of the device's in-app billing service: five operations
// (start, request a purchase, confirm a notification, stop, add a nonce) and status notices, each
// a code and a level text, delivered to the one status handler on the event loop. A service is
// opened by its id through the installed opener; the desktop has no billing of its own, so the
// default opener gives the stand-in backend for its id and nothing for any other. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace qor {

class BillingService {
  public:
    // The id under which the desktop's stand-in backend is opened.
    static constexpr const char* STANDIN_ID = "com.zeravevuduziza.billing.google";

    // Status codes the service reports.
    static constexpr const char* PURCHASE_SUPPORTED = "PURCHASE_SUPPORTED";
    static constexpr const char* PURCHASE_NOT_SUPPORTED = "PURCHASE_NOT_SUPPORTED";
    static constexpr const char* PURCHASE_INFO = "PURCHASE_INFO";
    static constexpr const char* RESULT_OK = "RESULT_OK";
    static constexpr const char* RESULT_USER_CANCELED = "RESULT_USER_CANCELED";
    static constexpr const char* RESULT_BILLING_UNAVAILABLE = "RESULT_BILLING_UNAVAILABLE";
    static constexpr const char* RESULT_DEVELOPER_ERROR = "RESULT_DEVELOPER_ERROR";
    static constexpr const char* RESULT_ERROR = "RESULT_ERROR";
    static constexpr const char* RESULT_ITEM_UNAVAILABLE = "RESULT_ITEM_UNAVAILABLE";
    static constexpr const char* RESULT_SERVICE_UNAVAILABLE = "RESULT_SERVICE_UNAVAILABLE";
    static constexpr const char* BILLING_EXTENSION_ERROR = "BILLING_EXTENSION_ERROR";

    using StatusHandler = std::function<void(const std::string& code, const std::string& level)>;
    using Opener = std::function<std::shared_ptr<BillingService>(const std::string& id)>;

    virtual ~BillingService() = default;

    virtual bool startBilling() = 0;
    virtual void requestPurchase(const std::string& itemId, const std::string& devPayload) = 0;
    virtual void confirmNotifications(const std::string& notifyId) = 0;
    virtual void stopBilling() = 0;
    virtual bool addNonce(const std::string& nonce) = 0;

    // The one receiver of status notices (replaces any earlier one; empty drops them).
    void setStatusHandler(StatusHandler handler) { handler_ = std::move(handler); }

    // Opens the service of that id through the installed opener; null when there is none.
    static std::shared_ptr<BillingService> open(const std::string& id);
    // Installs the opener; an empty one restores the default (the stand-in backend).
    static void installOpener(Opener opener);

  protected:
    // Hands a notice to the status handler, if any.
    void notify(const std::string& code, const std::string& level = "");

  private:
    StatusHandler handler_;
};

}  // namespace qor
