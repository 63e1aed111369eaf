/*
 * Sends the store's requests as player frames and turns each answer into a new record in the model
 * store. Both requests pass through sendToQORGameServer: the package list goes to the login
 * domain, purchases to the address from qorStoreLink. The reply handlers look up a configuration
 * entry again to parse the text, then hand the record to the store record that MainData holds at
 * that moment. The qorStoreData_ member is not used for this, because it keeps the record from
 * construction time, which may have been replaced since.
 */
#include "control/qorStore/QORStoreCommand.h"

#include <pugixml.hpp>

#include "control/MainCommand.h"
#include "control/game/GameCommand.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/trade/BuySpecialPackageRespondData.h"
#include "model/trade/PurchasePackageData.h"
#include "model/trade/QORStoreData.h"
#include "platform/core/Log.h"

namespace {

// Gives empty text both when there is no start-up document and when the setting is absent: pugixml
// answers a missing child with a null node whose value is "". Callers therefore test only for
// empty.
std::string initText(const char* key) {
    auto doc = MainData::getInstance().init();
    if (!doc) return {};
    return QORLogic::removeWhiteSpace(doc->document_element().child(key).child_value());
}

// The result is a view of the reply's text, so it must not outlive the reply. A lost reply becomes
// an empty view instead of an early return, so the handlers still parse it and store a record, and
// the store screen gets its event.
std::string_view replyText(const ReplyValue& reply, const char* what) {
    if (!reply.isIOError()) return reply.text;
    qor::logWarn(
        "QORStoreCommand: the ", what, " reply was lost (the server did not answer); ",
        "it reaches the store as a reply without a code, open the store again when the server answers");
    return {};
}

// The command id a reply to commandId carries: one more, as many digits ("433" gives "434").
std::string replyCommandId(const std::string& commandId) {
    // std::stoll throws on text without digits and on values out of range; nine digits at most
    // keep the number and its successor well inside the range.
    if (!GameCommand::isDecimalCode(commandId) || commandId.size() > 9) return {};
    std::string next = std::to_string(std::stoll(commandId) + 1);
    // Restores the leading zeros lost in the conversion: "0099" becomes 100 and then "0100". "999"
    // becomes "1000", which is already longer and gets no padding.
    if (next.size() < commandId.size()) next.insert(0, commandId.size() - next.size(), '0');
    return next;
}

}  // namespace

QORStoreCommand::QORStoreCommand() : qorStoreData_(MainData::getInstance().qorStoreData()) {}

std::string QORStoreCommand::qorStoreLink() {
    const std::string server = initText(STORE_SERVER_SETTING);
    if (server.empty()) {
        qor::logError("QORStoreCommand: the start-up document has no ", STORE_SERVER_SETTING,
                      " setting; store purchases cannot reach the store server until it is added");
    }
    return server + QOR_STORE_PATH;
}

void QORStoreCommand::sendToQORGameServer(const std::string& address, const std::string& commandId,
                                          const std::string& payload, HTTPRequest::Callback callback) {
    const std::string frame = CommandSender::playerFrame(commandId, payload);
    sender_.post(address, frame, std::move(callback), commandId.c_str());
}

void QORStoreCommand::getPurchasePackage(const std::string& payload) {
    const std::string location = initText("serverLocation");
    const std::string domain = MainCommand::getInstance().gameCommand->chooseLoginDomain();
    // Each server location has an entry of its own, named by the prefix with the location text
    // appended directly.
    const DataConfigEntry entry = CommandSender::entry(PACKAGE_ENTRY_PREFIX + location);
    sendToQORGameServer(
        domain + entry.requestLink(), entry.commandId(), payload,
        [this, name = entry.name()](const ReplyValue& reply) { getPurchasePackageRespond(reply, name); });
}

void QORStoreCommand::getPurchasePackageRespond(const ReplyValue& reply, const std::string& entryName) {
    const DataConfigEntry entry = CommandSender::entry(entryName);
    auto record = std::make_shared<PurchasePackageData>();
    QORLogic::convertDynamicToStaticObject(entry.parse(replyText(reply, "package list")), *record);
    MainData::getInstance().qorStoreData()->setPurchasePackageData(record);
}

void QORStoreCommand::buySpecialItem(const std::string& packageId, const std::string& newName,
                                     bool changeName) {
    const DataConfigEntry entry = CommandSender::entry(changeName ? CHANGE_NAME_ENTRY : SPECIAL_ENTRY);
    std::string payload = QORLogic::addString(packageId, FIELD_WIDTH);
    if (changeName) {
        // A name of exactly 30 characters is sent; one of 31 is refused.
        if (QORLogic::textLength(newName) > FIELD_WIDTH) {
            // A longer name would shift every field after it on the server.
            qor::logWarn("QORStoreCommand: a new name of more than ", FIELD_WIDTH,
                         " characters is not sent; choose a shorter name");
            // The refusal takes the same way as a reply, so a waiting store screen is released. It
            // is stored before buySpecialItem returns, whereas a server's reply comes later.
            auto refused = std::make_shared<BuySpecialPackageRespondData>();
            refused->commandId = replyCommandId(entry.commandId());
            MainData::getInstance().qorStoreData()->setBuySpecialPackageRespondData(refused);
            return;
        }
        // The order is fixed: package id first, then the new name, each in a field of FIELD_WIDTH.
        payload += QORLogic::addString(newName, FIELD_WIDTH);
    }
    sendToQORGameServer(qorStoreLink(), entry.commandId(), payload,
                        [this](const ReplyValue& reply) { onBuySpecialItemRespond(reply); });
}

void QORStoreCommand::onBuySpecialItemRespond(const ReplyValue& reply) {
    // Both purchase kinds answer in the special-package layout, counts in decimal.
    const DataConfigEntry entry = CommandSender::entry(SPECIAL_ENTRY);
    auto record = std::make_shared<BuySpecialPackageRespondData>();
    QORLogic::convertDynamicToStaticObject(entry.parse(replyText(reply, "purchase"), false), *record);
    MainData::getInstance().qorStoreData()->setBuySpecialPackageRespondData(record);
}
