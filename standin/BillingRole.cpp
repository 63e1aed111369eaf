/*
 * Simulates a store's purchase cycle: a purchase is signed and kept, offered again at each start,
 * and dropped once its last order is confirmed. The signed text is stored exactly as first sent,
 * so a later start repeats the same bytes with the same signature. purchases_ and the order
 * counter are shared between requests and guarded by mutex_; each log line is written after that
 * lock is released.
 */
#include "standin/BillingRole.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "standin/FormBody.h"

namespace standin {

namespace {

// Writes two lowercase digits per byte, high half first: the byte 0xa7 becomes "a7".
std::string hex(const unsigned char* bytes, unsigned int n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

}  // namespace

// The handlers capture this, so the role must stay alive and in place for as long as the server
// can call them. Storing the server also turns logging on.
void BillingRole::install(StandinServer& server, const std::string& base) {
    server_ = &server;
    server.handleForm(START, base + "/start", [this](const std::string& b, const auto& f) { return start(b, f); });
    server.handleForm(PURCHASE, base + "/purchase",
                      [this](const std::string& b, const auto& f) { return purchase(b, f); });
    server.handleForm(CONFIRM, base + "/confirm", [this](const std::string& b, const auto&) { return confirm(b); });
}

// Does nothing before install, which lets the entry methods run without a server. An empty account
// is logged as "-" to keep the number of columns fixed.
void BillingRole::log(const std::string& entry, const std::string& who, const std::string& code) const {
    if (server_) server_->log(std::string(NAME) + " " + entry + " " + (who.empty() ? "-" : who) + " " + code);
}

std::string BillingRole::sign(const std::string& signedData) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // SHA-256 fills 32 bytes of the digest, so the signature is 64 hex characters long.
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char*>(signedData.data()), signedData.size(), digest, &length);
    return hex(digest, length);
}

bool BillingRole::verify(const std::string& signedData, const std::string& signature) const {
    const std::string expected = sign(signedData);
    if (expected.size() != signature.size()) return false;
    unsigned char diff = 0;
    // Differences are gathered over the whole length instead of stopping at the first, so the time
    // taken does not depend on where the strings differ. The length check above keeps the index in
    // range for both. Uppercase hex does not match, since sign writes lowercase.
    for (size_t i = 0; i < expected.size(); ++i) diff |= static_cast<unsigned char>(expected[i] ^ signature[i]);
    return diff == 0;
}

std::string BillingRole::start(const std::string& body, const std::optional<std::string>& forced) {
    const auto fields = FormBody::parse(body);
    const std::string account = fields.count("account") ? fields.at("account") : std::string();
    if (forced && *forced == UNSUPPORTED) {
        log(START, account, UNSUPPORTED);
        return nlohmann::json({{"supported", false}}).dump();
    }
    nlohmann::json pending = nlohmann::json::array();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const Purchase& p : purchases_) {
            // A purchase of two orders with one confirmed is still reported with both in its
            // signed text, because that text cannot change without a new signature.
            if (p.account == account && !p.open.empty())
                pending.push_back({{"signed", p.signedData}, {"signature", p.signature}});
        }
    }
    log(START, account, std::to_string(pending.size()) + " pending");
    return nlohmann::json({{"supported", true}, {"pending", pending}}).dump();
}

// The forced outcomes are settled first, then the fields are checked, and just a purchase that
// passes both takes order numbers and is stored. A forced failure is thus returned even when the
// item or nonce is missing.
std::string BillingRole::purchase(const std::string& body, const std::optional<std::string>& forced) {
    auto fields = FormBody::parse(body);
    const std::string account = fields["account"];
    if (forced && *forced == SILENT) {
        log(PURCHASE, account, SILENT);
        // The reply is an empty object, with no result field for the client to act on.
        return "{}";
    }
    if (forced && *forced != TWO_ORDERS) {
        log(PURCHASE, account, *forced);
        return nlohmann::json({{"result", *forced}}).dump();
    }
    if (fields["itemId"].empty() || fields["nonce"].empty()) {
        log(PURCHASE, account, "RESULT_DEVELOPER_ERROR");
        return nlohmann::json({{"result", "RESULT_DEVELOPER_ERROR"}}).dump();
    }
    // Any forced code other than the two-order one has returned by now, so a value here means two
    // orders.
    const int count = forced ? 2 : 1;
    Purchase p;
    p.account = account;
    nlohmann::json orders = nlohmann::json::array();
    {
        // Held while numbering as well as storing, so two simultaneous purchases cannot share a
        // number. The first purchase gets "notify-1"; a double one after it gets 2 and 3.
        std::lock_guard<std::mutex> lock(mutex_);
        for (int i = 0; i < count; ++i) {
            const std::string n = std::to_string(nextOrder_++);
            const std::string id = "notify-" + n;
            orders.push_back({{"notificationId", id},
                              {"orderId", "GPA.standin." + n},
                              {"productId", fields["itemId"]},
                              {"developerPayload", fields["devPayload"]},
                              {"purchaseState", 0}});
            p.open.insert(id);
        }
        p.signedData = nlohmann::json({{"nonce", fields["nonce"]}, {"orders", orders}}).dump();
        // The signature covers the exact dumped text, nonce included, so the client has to verify
        // the string as received and not a reprinted form of it.
        p.signature = sign(p.signedData);
        purchases_.push_back(p);
    }
    log(PURCHASE, account, "RESULT_OK");
    return nlohmann::json({{"result", "RESULT_OK"}, {"purchase", {{"signed", p.signedData}, {"signature", p.signature}}}})
        .dump();
}

std::string BillingRole::confirm(const std::string& body) {
    auto fields = FormBody::parse(body);
    const std::string account = fields["account"];
    const std::string id = fields["notificationId"];
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Purchase& p : purchases_) {
            // The account must match too, so one account cannot confirm another's order.
            // Confirming the same id twice gives false the second time.
            if (p.account == account && p.open.erase(id)) found = true;
        }
        // A purchase goes once its last open id is erased; with one of two confirmed it stays.
        purchases_.erase(std::remove_if(purchases_.begin(), purchases_.end(), [](const Purchase& p) { return p.open.empty(); }),
                         purchases_.end());
    }
    log(CONFIRM, account, found ? "0" : "unknown");
    return nlohmann::json({{"confirmed", found}}).dump();
}

size_t BillingRole::unconfirmedOrders() const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (const Purchase& p : purchases_) n += p.open.size();
    return n;
}

}  // namespace standin
