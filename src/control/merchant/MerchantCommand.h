// MerchantCommand: the merchant's two game-server requests: the item templates sold for one list
// code, and the purchase of a template for gold. A list reply becomes a new MerchantData handed out
// in GET_MERCHANT_DATA_COMPLETE on the model store (nothing of it is kept); a purchase reply is
// handled to the end: the character's gold (only a numeric currentGold is taken), an inventory
// refresh on success, every window closed and the "Inventory" notice of the reply's code. A lost
// list or purchase reply shows the connection notice and changes nothing. Replies reach the command only
// while it lives. Main thread only.
#pragma once
#include <functional>
#include <string>

#include "control/game/CommandSender.h"
#include "request/HTTPRequest.h"

class MerchantCommand {
  public:
    static constexpr const char* LIST_ENTRY = "merchantData";
    static constexpr const char* BUY_ENTRY = "buyItemRespondData";
    static constexpr const char* BUY_TITLE = "Inventory";

    // Posts a frame; tests put a recording transport in its place.
    using Post = CommandSender::Post;

    // Asks for the list of the 2-character list code (class letter, then item-type letter).
    void getItemListData(const std::string& listCode);
    // Buys: the template id followed by the quantity, two digits ("01" for all but potions).
    void buyItem(const std::string& templateAndQuantity);

    // Builds the standard game-server frame for payload and posts it to address.
    void sendToQORGameServer(const std::string& address, const std::string& commandId,
                             const std::string& payload, HTTPRequest::Callback callback);

    // ---- reply handlers ----
    void getItemListDataRespond(const ReplyValue& reply);
    void buyItemRespond(const ReplyValue& reply);

    // The notice of a purchase reply code ("" for a code no notice is made for).
    static std::string buyNotice(const std::string& code);

    void setPost(Post post) { sender_.setPost(std::move(post)); }

  private:
    CommandSender sender_{"MerchantCommand"};
};
