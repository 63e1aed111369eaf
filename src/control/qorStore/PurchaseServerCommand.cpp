/*
 * Talks to the in-app purchase server and reads its JSON replies and the billing service's
 * purchase information. Addresses come from the start-up document and the player's ids from the
 * login data. Both requests go through post, which wraps the callback so that it is dropped once
 * the command is destroyed. The static readers turn a reply into a struct whose flags are raised
 * step by step, so a reader that stops early leaves the later flags false and the caller can tell
 * how far the reply got.
 */
#include "control/qorStore/PurchaseServerCommand.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "request/MainRequest.h"

namespace {

std::string initText(const std::string& key) {
    auto doc = MainData::getInstance().init();
    // Before a document is held, every setting reads as "", the same as a missing one.
    if (!doc) return {};
    return QORLogic::removeWhiteSpace(doc->document_element().child(key.c_str()).child_value());
}

// The reply as a JSON object, or none (logged with what names the exchange).
std::optional<nlohmann::json> objectOf(const std::string& text, const char* what) {
    // The size is checked before parsing, so an oversized text costs no parsing work. The limit
    // also applies to both layers of the purchase information.
    if (text.size() > PurchaseServerCommand::MAX_REPLY_BYTES) {
        qor::logWarn("PurchaseServerCommand: the ", what, " reply is ", text.size(),
                     " bytes, more than any reply of the purchase server; it is not read");
        return std::nullopt;
    }
    std::optional<nlohmann::json> value = qor::Json::parse(text);
    if (!value || !value->is_object()) {
        qor::logWarn("PurchaseServerCommand: the ", what, " reply is not a JSON object; ",
                     "check the IAPServer settings of the start-up document");
        return std::nullopt;
    }
    return value;
}

// A field that must be a string when present; absent reads as "". False for any other type.
bool stringField(const nlohmann::json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    // out is left untouched when the key is absent, so it must be empty on entry. A JSON null is
    // present but not a string, and therefore fails.
    if (it == object.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// status counts as 0 when it is the number 0 or the text "0"; a missing status does not.
bool statusIsZero(const nlohmann::json& object) {
    auto it = object.find("status");
    if (it == object.end()) return false;
    if (it->is_number_integer() || it->is_number_unsigned()) return it->get<int64_t>() == 0;
    if (it->is_number_float()) return it->get<double>() == 0.0;
    // The text must match exactly: "0" counts, while "00" or " 0" does not.
    if (it->is_string()) return it->get<std::string>() == "0";
    return false;
}

// The first count characters of UTF-8 text (a character is a lead byte and its continuation bytes).
std::string firstCharacters(const std::string& text, size_t count) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool lead = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // The cut falls just before the lead byte of the first character too many, so no character
        // is split. With "aé" and a count of 1, the bytes are 61 C3 A9: 61 is counted, C3 finds
        // the count reached, and "a" is returned.
        if (lead && characters++ == count) return text.substr(0, i);
    }
    return text;
}

qor::FormFields playerFields() {
    // White space is stripped here just as in readNonceReply, which compares the ids in the reply
    // with the same stripped form.
    const auto login = MainData::getInstance().loginData();
    return {{"realmID", QORLogic::removeWhiteSpace(login->realmId)},
            {"playerID", QORLogic::removeWhiteSpace(login->pCharId)}};
}

}  // namespace

PurchaseServerCommand::PurchaseServerCommand() : self_(std::make_shared<PurchaseServerCommand*>(this)) {}

// Callbacks hold only a weak reference to this cell. Clearing the pointer as well stops a callback
// even if something else still holds the cell.
PurchaseServerCommand::~PurchaseServerCommand() { *self_ = nullptr; }

std::string PurchaseServerCommand::address(const char* pathSetting) {
    // The location setting picks the server: a location of "X" reads the setting "IAPServerX".
    const std::string serverKey = SERVER_SETTING_PREFIX + initText("serverLocation");
    const std::string server = initText(serverKey);
    const std::string path = initText(pathSetting);
    if (server.empty() || path.empty()) {
        qor::logError("PurchaseServerCommand: the start-up document lacks the ",
                      server.empty() ? serverKey : pathSetting,
                      " setting; in-app purchases cannot reach the purchase server until it is added");
        return {};
    }
    // The two settings are joined without a separator, so any slash between them must come from
    // the settings themselves.
    return server + path;
}

void PurchaseServerCommand::post(const std::string& address, RequestBody body,
                                 HTTPRequest::Callback callback) {
    std::weak_ptr<PurchaseServerCommand*> weak = self_;
    // The guard is built before the transport is chosen, so a transport set by setPost is covered
    // as well. After destruction the reply is dropped silently, and the caller's done is not
    // called.
    HTTPRequest::Callback guarded = [weak, callback = std::move(callback)](const ReplyValue& reply) {
        auto self = weak.lock();
        if (self && *self) callback(reply);
    };
    if (post_) {
        post_(address, body, std::move(guarded));
        return;
    }
    auto request = std::make_shared<MainRequest>();
    request->sendRequest_Post(address, body, std::move(guarded));
}

void PurchaseServerCommand::requestNonce(std::function<void(const NonceReply&)> done) {
    post(address(NONCE_PATH_SETTING), RequestBody(playerFields()),
         [done = std::move(done)](const ReplyValue& reply) {
             // done also receives lost and unreadable replies, so the caller must look at the
             // flags before using a field.
             if (done) done(readNonceReply(reply));
         });
}

void PurchaseServerCommand::sendReceipt(const std::string& signedData, const std::string& signature,
                                        std::function<void(const VerifyReply&)> done) {
    qor::FormFields fields = playerFields();
    fields.emplace_back("signedData", signedData);
    fields.emplace_back("signature", signature);
    post(address(ORDER_PATH_SETTING), RequestBody(std::move(fields)),
         [done = std::move(done)](const ReplyValue& reply) {
             if (done) done(readVerifyReply(reply));
         });
}

PurchaseServerCommand::NonceReply PurchaseServerCommand::readNonceReply(const ReplyValue& reply) {
    NonceReply out;
    if (reply.isIOError()) {
        qor::logWarn(
            "PurchaseServerCommand: the nonce request was lost (the purchase server did not answer)");
        return out;
    }
    // From here on an answer has arrived, whatever it holds.
    out.reached = true;
    const std::optional<nlohmann::json> object = objectOf(reply.text, "nonce");
    if (!object) return out;
    if (!stringField(*object, "nonce", out.nonce) || !stringField(*object, "realmID", out.realmID) ||
        !stringField(*object, "playerID", out.playerID)) {
        qor::logWarn(
            "PurchaseServerCommand: the nonce reply holds a field of the wrong type; it is not used");
        return out;
    }
    out.readable = true;
    // A refusal by the server is readable but not granted, and is not logged here.
    if (!statusIsZero(*object)) return out;
    // The login data is read when the reply is handled, so a reply for a player who has since been
    // replaced by another is refused.
    const auto login = MainData::getInstance().loginData();
    const bool samePlayer = out.realmID == QORLogic::removeWhiteSpace(login->realmId) &&
                            out.playerID == QORLogic::removeWhiteSpace(login->pCharId);
    if (!samePlayer || out.nonce.empty()) {
        qor::logWarn("PurchaseServerCommand: the nonce reply ",
                     samePlayer ? "holds no nonce" : "names another player than the signed-in one",
                     "; the purchase is not started");
        // The nonce and ids stay filled in after a refusal; granted, not a non-empty nonce,
        // decides whether it may be used.
        return out;
    }
    out.granted = true;
    return out;
}

PurchaseServerCommand::VerifyReply PurchaseServerCommand::readVerifyReply(const ReplyValue& reply) {
    VerifyReply out;
    if (reply.isIOError()) {
        qor::logWarn(
            "PurchaseServerCommand: the verification request was lost (the purchase server did not answer)");
        return out;
    }
    out.reached = true;
    // The text is taken before parsing, so a reply that is not JSON still has something to show.
    out.shownText = firstCharacters(reply.text, MAX_SHOWN_CHARACTERS);
    const std::optional<nlohmann::json> object = objectOf(reply.text, "verification");
    if (!object) return out;
    out.readable = true;
    out.accepted = statusIsZero(*object);
    return out;
}

PurchaseServerCommand::PurchaseInfo PurchaseServerCommand::readPurchaseInfo(const std::string& data) {
    PurchaseInfo out;
    const std::optional<nlohmann::json> outer = objectOf(data, "purchase information");
    if (!outer) return out;
    if (!stringField(*outer, "signed", out.signedData) || !stringField(*outer, "signature", out.signature)) {
        qor::logWarn("PurchaseServerCommand: the purchase information holds a field of the wrong type");
        return out;
    }
    // The signed text is kept as a string in the result and parsed separately here. If it is
    // absent, the empty text is no JSON object and the information stays unreadable.
    const std::optional<nlohmann::json> inner = objectOf(out.signedData, "signed purchase");
    if (!inner) return out;
    auto orders = inner->find("orders");
    // A purchase without an orders field is still readable, with a count of 0; only a field of
    // another type is rejected.
    if (orders != inner->end() && !orders->is_array()) {
        qor::logWarn("PurchaseServerCommand: the signed purchase's orders are not a list");
        return out;
    }
    if (orders != inner->end()) {
        for (const nlohmann::json& order : *orders) {
            // Every entry is counted, even one without a usable id. Three orders of which one
            // lacks its id give a count of 3 but 2 ids, so positions in notificationIds need not
            // match those in the list.
            ++out.orderCount;
            std::string id;
            if (order.is_object() && stringField(order, "notificationId", id) && !id.empty()) {
                out.notificationIds.push_back(id);
            }
        }
    }
    out.readable = true;
    return out;
}
