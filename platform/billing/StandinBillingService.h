// StandinBillingService: the desktop's billing backend: each operation is a form post to the
// stand-in's billing service (ADDRESS/start, /purchase, /confirm, all answered with a JSON object)
// on behalf of one billing account. Starting reports "PURCHASE_SUPPORTED" or
// "PURCHASE_NOT_SUPPORTED" and then, as "PURCHASE_INFO", every order of the account that was
// never confirmed; a purchase reports its result code and, when approved, its purchase
// information (a JSON object with "signed" and "signature"). A lost or unreadable answer is
// reported as "RESULT_SERVICE_UNAVAILABLE" (purchase) or "BILLING_EXTENSION_ERROR" (start); an
// answer without a result reports nothing. Stopping abandons the posts in flight but the confirmations. Neither the
// nonce nor the signed data is written to the log. Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/billing/BillingService.h"
#include "platform/net/HttpHandle.h"
#include "platform/net/HttpRequestOptions.h"

namespace qor {

class StandinBillingService : public BillingService {
  public:
    static constexpr const char* DEFAULT_ADDRESS = "http://127.0.0.1:47800/Billing";
    static constexpr int64_t MAX_REPLY_BYTES = 256 * 1024;

    explicit StandinBillingService(std::string address = defaultAddress(), std::string account = defaultAccount());
    ~StandinBillingService() override;

    bool startBilling() override;
    void requestPurchase(const std::string& itemId, const std::string& devPayload) override;
    void confirmNotifications(const std::string& notifyId) override;
    void stopBilling() override;
    bool addNonce(const std::string& nonce) override;

    const std::string& address() const { return address_; }
    const std::string& account() const { return account_; }

    // What a service opened without arguments uses (the client sets them from its settings).
    static void setDefaults(std::string address, std::string account);
    static std::string defaultAddress();
    static std::string defaultAccount();

    // Reads the purchase information out of a JSON answer's "purchase" object; "" when absent.
    static std::string purchaseInfoOf(const std::string& answerText, std::string* result, bool* readable);

  private:
    void post(const std::string& path, FormFields fields, std::function<void(const HttpResult&)> done,
              std::vector<HttpHandle>* keep = nullptr);
    void onStarted(const HttpResult& result);
    void onPurchased(const HttpResult& result);

    std::string address_;
    std::string account_;
    std::string nonce_;
    std::vector<HttpHandle> inFlight_;
    std::vector<HttpHandle> confirms_;
    std::shared_ptr<StandinBillingService*> self_;
};

}  // namespace qor
