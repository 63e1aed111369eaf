// ItemCommand: the command of the use, equip, unequip, sell and discard-all requests to the game
// server. Each reply is copied into its record of the model store (useItemData, equipItemData,
// sellItemData, discardAllItemData), which is assigned again and so raises its update event; the
// command keeps no state of its own. Creating it has no other effect. Main thread only.
#pragma once
#include <string>

#include "control/game/CommandSender.h"
#include "request/HTTPRequest.h"

class ItemCommand {
public:
    static constexpr const char* USE_ENTRY = "useItemData";
    static constexpr const char* EQUIP_ENTRY = "equipItemData";
    static constexpr const char* SELL_ENTRY = "sellGameItemData";
    static constexpr const char* DISCARD_ENTRY = "discardItemData";

    // payload: the item id (9 characters).
    void useItem(const std::string& payload);
    // payload: the item id (9 characters) followed by the slot code (1 character; "U" takes it off).
    void equipItem(const std::string& payload);
    // payload: the item id (9 characters) followed by the quantity (4 decimal digits).
    void sellItem(const std::string& payload);
    void discardAllItem();

    // Posts a frame; tests put a recording transport in its place.
    void setPost(CommandSender::Post post) { sender_.setPost(std::move(post)); }

private:
    void send(const char* entryName, const std::string& payload, HTTPRequest::Callback callback);

    CommandSender sender_{"ItemCommand"};
};
