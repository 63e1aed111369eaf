/*
 * Sends the blacksmith's requests for upgrade offers, upgrades, sockets and gems, and stores their
 * replies in the model. Each request passes through send, which takes the link and command id from
 * the entry, and its reply method cuts the answer with replyFields. Offers are kept in a map by
 * item id, while the other replies overwrite one record per kind. A failure is stored and assigned
 * like a success, so screens have to check the fields.
 */
#include "control/blacksmith/BlacksmithCommand.h"

#include <memory>

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/trade/AddGemData.h"
#include "model/trade/PurchaseSocketData.h"
#include "model/trade/UpgradeItemData.h"
#include "model/trade/UpgradeItemRespondData.h"
#include "platform/core/Log.h"

namespace {

// The reply cut by the entry's layout. A lost reply, or one too short to hold every field of the
// layout, cuts as an empty reply, so every field comes out empty, respond included, and gives one
// log line.
FieldMap replyFields(const char* entryName, const ReplyValue& reply) {
    const DataConfigEntry entry = CommandSender::entry(entryName);
    if (reply.isIOError()) {
        qor::logWarn("BlacksmithCommand: the ", entryName,
                     " reply was lost (the game server did not answer); ",
                     "it reaches the screen as a failure, try again when the server answers");
        return entry.parse(std::string_view());
    }
    // A short reply is discarded whole: cut as it stands, it could show a respond code beside
    // missing fields and pass for a success.
    if (!CommandSender::coversFixedFields(entry, reply.text)) {
        qor::logWarn("BlacksmithCommand: the ", entryName, " reply is cut short (", reply.text.size(),
                     " characters); it reaches the screen as a failure. Check the server against the ",
                     entryName, " layout of init.xml");
        return entry.parse(std::string_view());
    }
    return entry.parse(reply.text);
}

// Copies the reply into the record the property holds and assigns it again, which raises the
// property's event (the record's rule for "L" and "H" runs during the copy).
template <typename R>
void fillRecord(const char* entryName, const ReplyValue& reply, std::shared_ptr<R> (MainData::*get)(),
                void (MainData::*set)(std::shared_ptr<R>)) {
    MainData& store = MainData::getInstance();
    // The same object is filled and assigned back, so a listener cannot compare the property's old
    // and new values to see what changed.
    std::shared_ptr<R> record = (store.*get)();
    QORLogic::convertDynamicToStaticObject(replyFields(entryName, reply), *record);
    (store.*set)(record);
}

}  // namespace

void BlacksmithCommand::sendToQORGameServer(const std::string& address, const std::string& commandId,
                                            const std::string& payload, HTTPRequest::Callback callback) {
    const std::string frame = CommandSender::playerFrame(commandId, payload);
    sender_.post(address, frame, std::move(callback), commandId.c_str());
}

void BlacksmithCommand::send(const char* entryName, const std::string& payload, Handler handler) {
    const DataConfigEntry entry = CommandSender::entry(entryName);
    // The lambda holds a bare this, so it relies on sender_ to drop replies that arrive after the
    // command is gone.
    sendToQORGameServer(CommandSender::gameServerAddress() + entry.requestLink(), entry.commandId(), payload,
                        [this, handler](const ReplyValue& reply) { (this->*handler)(reply); });
}

void BlacksmithCommand::getUpgradeItemData(const std::string& itemId) {
    send(OFFER_ENTRY, itemId, &BlacksmithCommand::getUpgradeItemDataRespond);
}

void BlacksmithCommand::upgradeItem(const std::string& itemId, const std::string& kind) {
    send(UPGRADE_ENTRY, itemId + kind, &BlacksmithCommand::upgradeItemRespond);
}

void BlacksmithCommand::purchaseSocket(const std::string& itemId) {
    send(PURCHASE_SOCKET_ENTRY, itemId, &BlacksmithCommand::purchaseSocketRespond);
}

void BlacksmithCommand::addGem(const std::string& itemId, const std::string& gemItemId,
                               const std::string& slot) {
    send(ADD_GEM_ENTRY, itemId + gemItemId + slot, &BlacksmithCommand::addGemRespond);
}

// The slot comes before the gem here, the reverse of addGem. For item "12", gem "34" and slot "1"
// this sends "12134", while addGem sends "12341".
void BlacksmithCommand::replaceGem(const std::string& itemId, const std::string& gemItemId,
                                   const std::string& slot) {
    send(REPLACE_GEM_ENTRY, itemId + slot + gemItemId, &BlacksmithCommand::replaceGemRespond);
}

void BlacksmithCommand::getUpgradeItemDataRespond(const ReplyValue& reply) {
    MainData& store = MainData::getInstance();
    // Each reply needs its own record because the map keeps it: one reused object would make every
    // item id show the latest offer.
    auto record = std::make_shared<UpgradeItemData>();
    QORLogic::convertDynamicToStaticObject(replyFields(OFFER_ENTRY, reply), *record);
    // A lost or short reply carries no item id, so its record lands under the empty key and the
    // offers stored under real ids stay as they were.
    const auto offers = store.upgradeItemData();
    // A new object replaces any earlier offer for the same item, whatever its code.
    (*offers)[record->itemId.value_or("")] = record;
    store.setUpgradeItemData(offers);
}

void BlacksmithCommand::upgradeItemRespond(const ReplyValue& reply) {
    fillRecord(UPGRADE_ENTRY, reply, &MainData::upgradeItemRespondData, &MainData::setUpgradeItemRespondData);
}

void BlacksmithCommand::purchaseSocketRespond(const ReplyValue& reply) {
    fillRecord(PURCHASE_SOCKET_ENTRY, reply, &MainData::purchaseSocketData, &MainData::setPurchaseSocketData);
}

void BlacksmithCommand::addGemRespond(const ReplyValue& reply) {
    fillRecord(ADD_GEM_ENTRY, reply, &MainData::addGemData, &MainData::setAddGemData);
}

// Replacements have their own property, so this reply does not overwrite the result of an earlier
// addGem.
void BlacksmithCommand::replaceGemRespond(const ReplyValue& reply) {
    fillRecord(REPLACE_GEM_ENTRY, reply, &MainData::replaceGemData, &MainData::setReplaceGemData);
}
