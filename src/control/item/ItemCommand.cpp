/*
 * Sends the four item requests and turns each reply into a fresh record in the model store. Every
 * public method goes through send, which looks up the request's entry by name, frames the payload
 * and posts it. When the reply arrives, recordOf reads it by the same entry name, so request and
 * parser stay matched.
 */
#include "control/item/ItemCommand.h"

#include <functional>
#include <memory>

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/DiscardAllItemData.h"
#include "model/character/EquipItemData.h"
#include "model/character/SellGameItemData.h"
#include "model/character/UseItemData.h"

namespace {

// A new record of type R filled from the reply: a transport failure cuts as an empty reply, so
// every field, the result code included, comes out empty and the callers take their failure path.
template <typename R>
std::shared_ptr<R> recordOf(const char* entryName, const ReplyValue& reply) {
    auto record = std::make_shared<R>();
    const DataConfigEntry entry = CommandSender::entry(entryName);
    // The lost reply still runs through the parser, so the store gets a record and its update
    // event in either case.
    QORLogic::convertDynamicToStaticObject(entry.parse(reply.isIOError() ? std::string_view() : reply.text), *record);
    return record;
}

}  // namespace

void ItemCommand::send(const char* entryName, const std::string& payload, HTTPRequest::Callback callback) {
    const DataConfigEntry entry = CommandSender::entry(entryName);
    sender_.post(CommandSender::gameServerAddress() + entry.requestLink(),
                 CommandSender::playerFrame(entry.commandId(), payload), std::move(callback), entryName);
}

void ItemCommand::useItem(const std::string& payload) {
    // The handler captures nothing of the command; it needs only the model store when the reply
    // comes.
    send(USE_ENTRY, payload, [](const ReplyValue& reply) {
        MainData::getInstance().setUseItemData(recordOf<UseItemData>(USE_ENTRY, reply));
    });
}

void ItemCommand::equipItem(const std::string& payload) {
    send(EQUIP_ENTRY, payload, [](const ReplyValue& reply) {
        MainData::getInstance().setEquipItemData(recordOf<EquipItemData>(EQUIP_ENTRY, reply));
    });
}

void ItemCommand::sellItem(const std::string& payload) {
    send(SELL_ENTRY, payload, [](const ReplyValue& reply) {
        MainData::getInstance().setSellItemData(recordOf<SellGameItemData>(SELL_ENTRY, reply));
    });
}

void ItemCommand::discardAllItem() {
    // This request has no argument, so its payload is empty.
    send(DISCARD_ENTRY, {}, [](const ReplyValue& reply) {
        MainData::getInstance().setDiscardAllItemData(recordOf<DiscardAllItemData>(DISCARD_ENTRY, reply));
    });
}
