#include "platform/billing/StandinBillingService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/net/HttpClient.h"

namespace qor {

namespace {

struct Defaults {
    std::string address = StandinBillingService::DEFAULT_ADDRESS;
    std::string account = "desktop";
};
Defaults& defaults() {
    static Defaults d;
    return d;
}

std::optional<nlohmann::json> objectOf(const HttpResult& result) {
    if (!result.ok) return std::nullopt;
    auto value = Json::parse(result.body);
    if (!value || !value->is_object()) return std::nullopt;
    return value;
}

// The purchase information of one entry: {"signed": text, "signature": text}, dumped as JSON text.
std::string infoText(const nlohmann::json& entry) {
    if (!entry.is_object()) return {};
    auto s = entry.find("signed");
    auto g = entry.find("signature");
    if (s == entry.end() || g == entry.end() || !s->is_string() || !g->is_string()) return {};
    nlohmann::json info = {{"signed", *s}, {"signature", *g}};
    return Json::dump(info);
}

}  // namespace

StandinBillingService::StandinBillingService(std::string address, std::string account)
    : address_(std::move(address)), account_(std::move(account)),
      self_(std::make_shared<StandinBillingService*>(this)) {
    while (!address_.empty() && address_.back() == '/') address_.pop_back();
}

StandinBillingService::~StandinBillingService() { *self_ = nullptr; }

void StandinBillingService::setDefaults(std::string address, std::string account) {
    if (!address.empty()) defaults().address = std::move(address);
    if (!account.empty()) defaults().account = std::move(account);
}

std::string StandinBillingService::defaultAddress() { return defaults().address; }
std::string StandinBillingService::defaultAccount() { return defaults().account; }

void StandinBillingService::post(const std::string& path, FormFields fields,
                                 std::function<void(const HttpResult&)> done, std::vector<HttpHandle>* keep) {
    std::vector<HttpHandle>& handles = keep ? *keep : inFlight_;
    HttpRequestOptions options;
    options.method = HttpMethod::Post;
    options.url = address_ + path;
    options.form = std::move(fields);
    options.maxBodyBytes = MAX_REPLY_BYTES;
    std::weak_ptr<StandinBillingService*> weak = self_;
    HttpCallbacks callbacks;
    callbacks.onDone = [weak, done = std::move(done)](HttpResult result) {
        auto self = weak.lock();
        if (self && *self && done) done(result);
    };
    // Handles of ended transfers are inert; drop them before keeping the new one.
    handles.erase(std::remove_if(handles.begin(), handles.end(), [](const HttpHandle& h) { return !h.active(); }),
                  handles.end());
    handles.push_back(HttpClient::main().start(options, std::move(callbacks)));
}

bool StandinBillingService::startBilling() {
    post("/start", {{"account", account_}}, [this](const HttpResult& r) { onStarted(r); });
    return true;
}

void StandinBillingService::onStarted(const HttpResult& result) {
    auto answer = objectOf(result);
    if (!answer) {
        logWarn("StandinBillingService: the billing service at ", address_,
                " gave no readable answer to start; check that the stand-in runs");
        notify(BILLING_EXTENSION_ERROR, result.ok ? "unreadable answer" : "no answer");
        return;
    }
    auto supported = answer->find("supported");
    const bool yes = supported != answer->end() && supported->is_boolean() && supported->get<bool>();
    // Read before the first notice: a listener may drop this service while it is told.
    std::vector<std::string> infos;
    auto pending = answer->find("pending");
    if (yes && pending != answer->end() && pending->is_array()) {
        for (const nlohmann::json& entry : *pending) {
            std::string info = infoText(entry);
            if (!info.empty()) infos.push_back(std::move(info));
        }
    }
    std::weak_ptr<StandinBillingService*> weak = self_;
    notify(yes ? PURCHASE_SUPPORTED : PURCHASE_NOT_SUPPORTED);
    for (const std::string& info : infos) {
        auto self = weak.lock();
        if (!self || !*self) return;
        notify(PURCHASE_INFO, info);
    }
}

void StandinBillingService::requestPurchase(const std::string& itemId, const std::string& devPayload) {
    post("/purchase", {{"account", account_}, {"itemId", itemId}, {"devPayload", devPayload}, {"nonce", nonce_}},
         [this](const HttpResult& r) { onPurchased(r); });
}

std::string StandinBillingService::purchaseInfoOf(const std::string& answerText, std::string* result,
                                                  bool* readable) {
    auto value = Json::parse(answerText);
    if (readable) *readable = value && value->is_object();
    if (!value || !value->is_object()) return {};
    if (result) *result = Json::stringOr(*value, "result");
    auto purchase = value->find("purchase");
    return purchase == value->end() ? std::string() : infoText(*purchase);
}

void StandinBillingService::onPurchased(const HttpResult& httpResult) {
    if (!httpResult.ok) {
        logWarn("StandinBillingService: the billing service at ", address_,
                " did not answer a purchase; the purchase is reported unavailable");
        notify(RESULT_SERVICE_UNAVAILABLE);
        return;
    }
    std::string result;
    bool readable = false;
    const std::string info = purchaseInfoOf(httpResult.body, &result, &readable);
    if (!readable) {
        logWarn("StandinBillingService: the billing service's answer to a purchase is not a JSON object");
        notify(RESULT_SERVICE_UNAVAILABLE);
        return;
    }
    if (result.empty()) return;  // the service keeps the purchase to itself
    std::weak_ptr<StandinBillingService*> weak = self_;
    notify(result);
    auto self = weak.lock();
    if (!info.empty() && self && *self) notify(PURCHASE_INFO, info);
}

void StandinBillingService::confirmNotifications(const std::string& notifyId) {
    // Not abandoned by stopBilling: leaving the store right after a purchase still confirms it.
    post("/confirm", {{"account", account_}, {"notificationId", notifyId}}, [](const HttpResult& r) {
        if (!r.ok) logWarn("StandinBillingService: a confirmation was lost; the order is reported again at the next start");
    }, &confirms_);
}

void StandinBillingService::stopBilling() {
    inFlight_.clear();
    nonce_.clear();
}

bool StandinBillingService::addNonce(const std::string& nonce) {
    nonce_ = nonce;
    return !nonce.empty();
}

}  // namespace qor
