/*
 * Hands out nonces and turns signed receipts into items in a player's stock. The server calls
 * nonce and verify with the posted form; a purchase needs a nonce first, since verify looks it up
 * in nonces_. verify checks the player, the signature and every order before it marks anything,
 * then records the nonce and the order ids under mutex_ and credits the stock. A forced status
 * skips all of this and changes nothing.
 */
#include "standin/PurchaseRole.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "standin/FormBody.h"

namespace standin {

namespace {

// A missing key and a value that is not a string both give an empty text, so callers need one
// check for either.
std::string text(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// The handlers keep this, so the role must outlive the server's use of them.
void PurchaseRole::install(StandinServer& server, const std::string& noncePath, const std::string& orderPath) {
    server_ = &server;
    server.handleForm(NONCE, noncePath, [this](const std::string& b, const auto& f) { return nonce(b, f); });
    server.handleForm(ORDER, orderPath, [this](const std::string& b, const auto& f) { return verify(b, f); });
}

std::string PurchaseRole::answer(const std::string& entry, const std::string& player, int status) {
    // server_ is null until install; nonce and verify then still answer, without logging.
    if (server_) server_->log(std::string(NAME) + " " + entry + " " + (player.empty() ? "-" : player) + " " +
                              std::to_string(status));
    return nlohmann::json({{"status", status}}).dump();
}

std::string PurchaseRole::nonce(const std::string& body, const std::optional<std::string>& forced) {
    auto fields = FormBody::parse(body);
    const std::string realm = fields["realmID"], player = fields["playerID"];
    if (forced) return answer(NONCE, realm + player, std::atoi(forced->c_str()));
    if (!world_.accounts().findByCharacter(realm, player)) return answer(NONCE, realm + player, UNKNOWN_PLAYER);
    std::string value;
    {
        // Guards the random generator as well as nonces_.
        std::lock_guard<std::mutex> lock(mutex_);
        char buffer[32];
        // Two 32-bit draws give 16 hex digits.
        std::snprintf(buffer, sizeof buffer, "%08x%08x", static_cast<unsigned>(random_()), static_cast<unsigned>(random_()));
        value = buffer;
        nonces_[value] = realm + player;
    }
    if (server_) server_->log(std::string(NAME) + " " + NONCE + " " + realm + player + " 0");
    return nlohmann::json({{"status", 0}, {"nonce", value}, {"realmID", realm}, {"playerID", player}}).dump();
}

std::string PurchaseRole::verify(const std::string& body, const std::optional<std::string>& forced) {
    auto fields = FormBody::parse(body);
    const std::string player = fields["realmID"] + fields["playerID"];
    if (forced) return answer(ORDER, player, std::atoi(forced->c_str()));
    if (!world_.accounts().findByCharacter(fields["realmID"], fields["playerID"])) return answer(ORDER, player, UNKNOWN_PLAYER);
    const std::string& signedData = fields["signedData"];
    // The signature covers the text as posted, so it is checked before any parsing.
    if (!billing_.verify(signedData, fields["signature"])) return answer(ORDER, player, BAD_SIGNATURE);
    // With exceptions off, bad JSON comes back as a discarded value, tested next.
    const nlohmann::json receipt = nlohmann::json::parse(signedData, nullptr, false);
    if (receipt.is_discarded() || !receipt.is_object() || !receipt.contains("orders") || !receipt["orders"].is_array() ||
        receipt["orders"].empty())
        return answer(ORDER, player, UNREADABLE);
    struct Credit {
        std::string orderId;
        StorePackage package;
    };
    // Collected first and credited later, so one bad order refuses the whole receipt.
    std::vector<Credit> credits;
    for (const nlohmann::json& order : receipt["orders"]) {
        if (!order.is_object() || text(order, "orderId").empty()) return answer(ORDER, player, UNREADABLE);
        if (text(order, "developerPayload") != player) return answer(ORDER, player, OTHER_PLAYER);
        auto package = catalog_.findProduct(text(order, "productId"));
        if (!package) return answer(ORDER, player, UNKNOWN_PRODUCT);
        credits.push_back({text(order, "orderId"), *package});
    }
    {
        // The search for new orders, the nonce check and the marking share one lock; otherwise two
        // posts of the same receipt could both be credited.
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<Credit> fresh;
        for (const Credit& c : credits)
            if (!credited_.count(c.orderId)) fresh.push_back(c);
        // A receipt seen before: its orders were credited then.
        if (fresh.empty()) return answer(ORDER, player, ACCEPTED);
        // Checked only when an order is new, so a repeated receipt is accepted although its nonce
        // is used. If A was credited before and B was not, a valid nonce is needed and only B is
        // credited.
        const std::string nonceValue = text(receipt, "nonce");
        auto given = nonces_.find(nonceValue);
        if (given == nonces_.end() || given->second != player || usedNonces_.count(nonceValue))
            return answer(ORDER, player, BAD_NONCE);
        usedNonces_.insert(nonceValue);
        for (const Credit& c : fresh) credited_.insert(c.orderId);
        credits = std::move(fresh);
    }
    // credits now holds only the new orders. The stock is changed after mutex_ is released.
    world_.changeItems(fields["realmID"], fields["playerID"], [&](World::ItemStock& stock) {
        for (const Credit& c : credits) StoreCatalog::credit(stock, c.package);
    });
    return answer(ORDER, player, ACCEPTED);
}

size_t PurchaseRole::creditedOrders() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return credited_.size();
}

}  // namespace standin
