/*
 * Joins the billing service to the program's event system. Calls go out through thin forwarding
 * methods that check extension_ first; notices come back through the handler set in the
 * constructor to onStatus(), which translates them with the kCodes table and raises the result on
 * the controller. The service defaults are set before the service is opened.
 */
#include "com/zeravevuduziza/billing/google/GoogleBillingController.h"

#include <cstring>
#include <pugixml.hpp>

#include "com/zeravevuduziza/billing/google/GoogleBillingEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "platform/billing/BillingService.h"
#include "platform/billing/StandinBillingService.h"
#include "platform/core/Log.h"
#include "platform/social/SocialNetwork.h"

namespace {

// One row of the translation table; carriesLevel decides whether the notice's level text travels
// on as the event's data.
struct CodeName {
    const char* code;
    const char* event;
    bool carriesLevel;
};

// A status code needs a row here to reach listeners, because onStatus() drops whatever find() does
// not match.
constexpr CodeName kCodes[] = {
    {qor::BillingService::PURCHASE_SUPPORTED, GoogleBillingEvent::PURCHASE_SUPPORTED, false},
    {qor::BillingService::PURCHASE_NOT_SUPPORTED, GoogleBillingEvent::PURCHASE_NOT_SUPPORTED, false},
    {qor::BillingService::PURCHASE_INFO, GoogleBillingEvent::PURCHASE_INFO, true},
    {qor::BillingService::RESULT_OK, GoogleBillingEvent::RESULT_OK, false},
    {qor::BillingService::RESULT_USER_CANCELED, GoogleBillingEvent::RESULT_USER_CANCELED, false},
    {qor::BillingService::RESULT_BILLING_UNAVAILABLE, GoogleBillingEvent::RESULT_BILLING_UNAVAILABLE, false},
    {qor::BillingService::RESULT_DEVELOPER_ERROR, GoogleBillingEvent::RESULT_DEVELOPER_ERROR, false},
    {qor::BillingService::RESULT_ERROR, GoogleBillingEvent::RESULT_ERROR, false},
    {qor::BillingService::RESULT_ITEM_UNAVAILABLE, GoogleBillingEvent::RESULT_ITEM_UNAVAILABLE, false},
    {qor::BillingService::RESULT_SERVICE_UNAVAILABLE, GoogleBillingEvent::RESULT_SERVICE_UNAVAILABLE, false},
    {qor::BillingService::BILLING_EXTENSION_ERROR, GoogleBillingEvent::BILLING_EXTENSION_ERROR, true},
};

const CodeName* find(const std::string& code) {
    for (const CodeName& c : kCodes) {
        // This compares the text, not the pointers, as code is a std::string. The returned row has
        // static storage, so the pointer stays valid.
        if (code == c.code) return &c;
    }
    return nullptr;
}

// Holding the controller in a unique_ptr rather than as a plain static lets resetForTests()
// destroy it and getInstance() build a new one.
std::unique_ptr<GoogleBillingController>& instance() {
    static std::unique_ptr<GoogleBillingController> one;
    return one;
}

// The desktop's stand-in service: the address of the start-up setting, the device's id as account.
void configureStandin() {
    // The address stays empty when there is no start-up document, and also when the setting is
    // absent, since pugixml's child_value() gives an empty string for a missing node.
    std::string address;
    if (auto doc = MainData::getInstance().init()) {
        address = QORLogic::removeWhiteSpace(
            doc->document_element().child(GoogleBillingController::SERVICE_SETTING).child_value());
    }
    // A device without an id gives an empty account name instead of dereferencing an absent value.
    const auto udid = qor::SocialNetwork::current().signInParameters().udid;
    qor::StandinBillingService::setDefaults(address, udid ? QORLogic::removeWhiteSpace(*udid) : std::string());
}

}  // namespace

// The reference is good until resetForTests(); callers that keep it across a reset are left with a
// destroyed controller.
GoogleBillingController& GoogleBillingController::getInstance() {
    if (!instance()) instance() = std::make_unique<GoogleBillingController>();
    return *instance();
}

void GoogleBillingController::resetForTests() { instance().reset(); }

GoogleBillingController::GoogleBillingController() {
    // This has to precede open(), so that the defaults are already in place when the service is
    // created.
    configureStandin();
    extension_ = qor::BillingService::open(EXTENSION_ID);
    if (!extension_) {
        qor::logInfo("GoogleBillingController: no billing service \"", EXTENSION_ID,
                     "\" on this device; in-app purchases stay unavailable");
        return;
    }
    // Raw this: the service is owned by this controller and its handler goes with it.
    extension_->setStatusHandler([this](const std::string& code, const std::string& level) { onStatus(code, level); });
}

GoogleBillingController::~GoogleBillingController() {
    // extension_ is shared, so another holder could keep the service alive; clearing the handler
    // makes sure it no longer calls into a destroyed controller.
    if (extension_) extension_->setStatusHandler({});
}

const char* GoogleBillingController::eventNameOf(const std::string& code) {
    const CodeName* c = find(code);
    return c ? c->event : nullptr;
}

void GoogleBillingController::onStatus(const std::string& code, const std::string& level) {
    const CodeName* c = find(code);
    if (!c) return;
    // A PURCHASE_INFO notice passes its level on as data, while a RESULT_OK notice gives no data
    // whatever its level. The event lives on the stack, so a listener that wants to keep it needs
    // clone().
    GoogleBillingEvent event(c->event, c->carriesLevel ? std::optional<std::string>(level) : std::nullopt);
    raise(event);
}

// False can mean either that there is no service or that the service itself answered false.
bool GoogleBillingController::startBilling() { return extension_ && extension_->startBilling(); }

void GoogleBillingController::requestPurchase(const std::string& itemId, const std::string& devPayload) {
    if (extension_) extension_->requestPurchase(itemId, devPayload);
}

void GoogleBillingController::confirmNotifications(const std::string& notifyId) {
    if (extension_) extension_->confirmNotifications(notifyId);
}

void GoogleBillingController::stopBilling() {
    if (extension_) extension_->stopBilling();
}

bool GoogleBillingController::addNonce(const std::string& nonce) { return extension_ && extension_->addNonce(nonce); }
