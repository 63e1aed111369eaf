// PurchaseServerCommand: the two exchanges with the in-app purchase server, which takes form fields
// and answers a JSON object: the nonce for a purchase, and the verification of a signed receipt; plus
// the reader of the billing service's purchase information. The server's address is the start-up
// setting IAPServer<location> followed by the setting IAPNonce or IAPOrder. Nothing in a reply is
// trusted: a reply that is not a JSON object, holds fields of the wrong type or is larger than
// MAX_REPLY_BYTES is unreadable; a nonce naming another player than the signed-in one is refused.
// No receipt, signature or nonce is written to the log. Replies reach the callback only while the
// command lives. Main thread only.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "request/HTTPRequest.h"
#include "request/RequestBody.h"

class PurchaseServerCommand {
  public:
    static constexpr const char* SERVER_SETTING_PREFIX = "IAPServer";
    static constexpr const char* NONCE_PATH_SETTING = "IAPNonce";
    static constexpr const char* ORDER_PATH_SETTING = "IAPOrder";
    static constexpr size_t MAX_REPLY_BYTES = 64 * 1024;
    // The verification reply is shown to the player cut to this many characters.
    static constexpr size_t MAX_SHOWN_CHARACTERS = 300;

    struct NonceReply {
        bool reached = false;   // false: the transport failed
        bool readable = false;  // a JSON object of the expected types
        bool granted = false;   // readable, status 0 and the signed-in player's own nonce
        std::string nonce;
        std::string realmID;
        std::string playerID;
    };
    struct VerifyReply {
        bool reached = false;
        bool readable = false;
        bool accepted = false;  // status 0
        std::string shownText;  // the reply text, at most MAX_SHOWN_CHARACTERS characters
    };
    struct PurchaseInfo {
        bool readable = false;
        std::string signedData;
        std::string signature;
        // The notificationId of every order, in list order (orders without one are skipped).
        std::vector<std::string> notificationIds;
        size_t orderCount = 0;
    };

    using Post =
        std::function<void(const std::string& address, const RequestBody& body, HTTPRequest::Callback)>;

    PurchaseServerCommand();
    ~PurchaseServerCommand();
    PurchaseServerCommand(const PurchaseServerCommand&) = delete;
    PurchaseServerCommand& operator=(const PurchaseServerCommand&) = delete;

    // Posts realmID and playerID of the signed-in player to the nonce address.
    void requestNonce(std::function<void(const NonceReply&)> done);
    // Posts realmID, playerID, signedData and signature to the verification address.
    void sendReceipt(const std::string& signedData, const std::string& signature,
                     std::function<void(const VerifyReply&)> done);

    // IAPServer<serverLocation> followed by the path setting; "" (logged) when a setting is missing.
    static std::string address(const char* pathSetting);

    static NonceReply readNonceReply(const ReplyValue& reply);
    static VerifyReply readVerifyReply(const ReplyValue& reply);
    // The billing service's purchase information: a JSON object whose "signed" text is a JSON object
    // again, holding the "orders" list.
    static PurchaseInfo readPurchaseInfo(const std::string& data);

    void setPost(Post post) { post_ = std::move(post); }

  private:
    void post(const std::string& address, RequestBody body, HTTPRequest::Callback callback);

    std::shared_ptr<PurchaseServerCommand*> self_;
    Post post_;
};
