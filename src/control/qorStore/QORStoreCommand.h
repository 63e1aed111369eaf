// QORStoreCommand: the store's requests: the package list with the player's balances, from the login
// domain of the configured server location, and the purchase of a special package or of a change of
// name at the store server (its address is the start-up setting qorStoreServer). Each reply becomes
// a new record stored into the store record that the model store holds when the reply arrives
// (a fresh one when the store screen has dropped the previous), whose setter raises the store's
// event. The command judges no reply code and shows nothing. A new name longer than the 30
// characters of its field is not sent: a purchase reply without a code stands for it. Replies reach
// the command only while it lives. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "control/game/CommandSender.h"
#include "request/HTTPRequest.h"

class QORStoreData;

class QORStoreCommand {
  public:
    static constexpr const char* PACKAGE_ENTRY_PREFIX = "showPurchasePackage";
    static constexpr const char* SPECIAL_ENTRY = "buySpecialPackageRespondData";
    static constexpr const char* CHANGE_NAME_ENTRY = "buyChangeNamePackageRespondData";
    // The start-up setting that holds the store server's address.
    static constexpr const char* STORE_SERVER_SETTING = "qorStoreServer";
    // The path of the purchase request on the store server.
    static constexpr const char* QOR_STORE_PATH = "/QORStore/QORStore";
    // Width of the package id and of the new name in the purchase payload.
    static constexpr int FIELD_WIDTH = 30;

    // Posts a frame; tests put a recording transport in its place.
    using Post = CommandSender::Post;

    QORStoreCommand();
    // The model store's store record, as it was when this command was created.
    const std::shared_ptr<QORStoreData>& qorStoreData() const { return qorStoreData_; }

    // Asks for the package list; payload is sent after the player's identity (callers pass none).
    void getPurchasePackage(const std::string& payload = "");
    // Buys the special package packageId; with changeName set, the change of name to newName.
    void buySpecialItem(const std::string& packageId = "", const std::string& newName = "",
                        bool changeName = false);

    // QOR_STORE_LINK: the store server's address followed by QOR_STORE_PATH.
    static std::string qorStoreLink();

    // ---- reply handlers ----
    // entryName: the location's package-list entry the request was sent with.
    void getPurchasePackageRespond(const ReplyValue& reply, const std::string& entryName);
    void onBuySpecialItemRespond(const ReplyValue& reply);

    void setPost(Post post) { sender_.setPost(std::move(post)); }

  private:
    // Builds the standard game-server frame for payload and posts it to address. The hash is always
    // made from the frame's own time stamp.
    void sendToQORGameServer(const std::string& address, const std::string& commandId,
                             const std::string& payload, HTTPRequest::Callback callback);

    std::shared_ptr<QORStoreData> qorStoreData_;
    CommandSender sender_{"QORStoreCommand"};
};
