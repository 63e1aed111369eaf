// GoogleBillingEvent: one status notice of the billing service, raised by GoogleBillingController:
// its type (one of the eleven names below), and for the purchase information and the extension
// error the notice's level text as data, unaltered. The events neither bubble nor can be
// cancelled. Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"

class GoogleBillingEvent : public qor::Event {
  public:
    static constexpr const char* PURCHASE_SUPPORTED = "purchaseSupported";
    static constexpr const char* PURCHASE_NOT_SUPPORTED = "purchaseNotSupported";
    static constexpr const char* PURCHASE_INFO = "purchaseInfo";
    static constexpr const char* RESULT_OK = "resultOk";
    static constexpr const char* RESULT_USER_CANCELED = "resultUserCanceled";
    static constexpr const char* RESULT_BILLING_UNAVAILABLE = "resultBillingUnavailable";
    static constexpr const char* RESULT_DEVELOPER_ERROR = "resultDeveloperError";
    static constexpr const char* RESULT_ERROR = "resultError";
    static constexpr const char* RESULT_ITEM_UNAVAILABLE = "resultItemUnavailable";
    static constexpr const char* RESULT_SERVICE_UNAVAILABLE = "resultServiceUnavailable";
    static constexpr const char* BILLING_EXTENSION_ERROR = "billingExtensionError";

    // The eleven names, in the order above.
    static constexpr const char* ALL[] = {PURCHASE_SUPPORTED,         PURCHASE_NOT_SUPPORTED, PURCHASE_INFO,
                                          RESULT_OK,                  RESULT_USER_CANCELED,   RESULT_BILLING_UNAVAILABLE,
                                          RESULT_DEVELOPER_ERROR,     RESULT_ERROR,           RESULT_ITEM_UNAVAILABLE,
                                          RESULT_SERVICE_UNAVAILABLE, BILLING_EXTENSION_ERROR};

    explicit GoogleBillingEvent(std::string type, std::optional<std::string> data = std::nullopt, bool bubbles = false,
                                bool cancelable = false)
        : qor::Event(std::move(type)), data(std::move(data)), bubbles_(bubbles), cancelable_(cancelable) {}

    std::unique_ptr<qor::Event> clone() const override { return std::make_unique<GoogleBillingEvent>(*this); }

    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    std::optional<std::string> data;

  private:
    bool bubbles_;
    bool cancelable_;
};
