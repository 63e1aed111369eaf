// BlacksmithCommand: the blacksmith's five game-server requests: the upgrade offer for one item, an
// upgrade of level, quality or socket, a socket bought for dragon balls, and a gem set into a socket
// or put in place of the one there. Every reply goes into the model store, whose setter raises the
// event the screens hear: an offer into a new record in the run-long map upgradeItemData under its
// own itemId, the others into the one record their property holds (fields the entry's layout does
// not name keep the previous reply's value). The command judges no reply code and shows nothing;
// a lost reply, or one cut short of its layout, reaches the screens as a reply without a code (and
// one log line). Replies reach the command only while it lives. Main thread only.
#pragma once
#include <functional>
#include <string>

#include "control/game/CommandSender.h"
#include "request/HTTPRequest.h"

class BlacksmithCommand {
  public:
    static constexpr const char* OFFER_ENTRY = "getUpgradeItemData";
    static constexpr const char* UPGRADE_ENTRY = "upgradeItemData";
    static constexpr const char* PURCHASE_SOCKET_ENTRY = "purchaseSocketData";
    static constexpr const char* ADD_GEM_ENTRY = "addGemData";
    static constexpr const char* REPLACE_GEM_ENTRY = "replaceGemData";

    // Posts a frame; tests put a recording transport in its place.
    using Post = CommandSender::Post;

    // itemId: the 9-character instance id. Nothing is padded.
    void getUpgradeItemData(const std::string& itemId);
    // kind: "L" level, "Q" quality, "S" socket.
    void upgradeItem(const std::string& itemId, const std::string& kind);
    void purchaseSocket(const std::string& itemId);
    // slot: "01" or "02". Sends the item, the gem, then the slot.
    void addGem(const std::string& itemId, const std::string& gemItemId, const std::string& slot);
    // Sends the item, the slot, then the gem.
    void replaceGem(const std::string& itemId, const std::string& gemItemId, const std::string& slot);

    // ---- reply handlers ----
    void getUpgradeItemDataRespond(const ReplyValue& reply);
    void upgradeItemRespond(const ReplyValue& reply);
    void purchaseSocketRespond(const ReplyValue& reply);
    void addGemRespond(const ReplyValue& reply);
    void replaceGemRespond(const ReplyValue& reply);

    void setPost(Post post) { sender_.setPost(std::move(post)); }

  private:
    using Handler = void (BlacksmithCommand::*)(const ReplyValue&);
    void send(const char* entryName, const std::string& payload, Handler handler);
    // Builds the standard game-server frame for payload and posts it to address.
    void sendToQORGameServer(const std::string& address, const std::string& commandId,
                             const std::string& payload, HTTPRequest::Callback callback);

    CommandSender sender_{"BlacksmithCommand"};
};
