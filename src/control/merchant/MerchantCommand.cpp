/*
 * Requests the merchant's item list and purchases, and handles both replies. Both requests pass
 * through sendToQORGameServer, which builds the player's frame and hands the reply to the matching
 * respond method. The list path parses the reply, trims rows that did not fully arrive and raises
 * an event that carries the record. The purchase path updates the gold in the model store, asks
 * for the profile and inventory again, and replaces the open windows with a notice.
 */
#include "control/merchant/MerchantCommand.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "control/MainCommand.h"
#include "control/characterInfo/CharacterInfoCommand.h"
#include "control/game/GameCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/trade/BuyItemRespondData.h"
#include "model/trade/MerchantData.h"
#include "platform/core/Log.h"
#include "view/window/WindowLayer.h"

namespace {

// The reply text; a transport failure cuts as an empty reply (every field empty, groups empty).
std::string_view replyText(const ReplyValue& reply) {
    // The result is a view into reply.text, so it must not outlive the reply.
    return reply.isIOError() ? std::string_view() : std::string_view(reply.text);
}

// The start-up text that tells the player the server could not be reached.
std::string connectionNotice() {
    auto doc = MainData::getInstance().init();
    if (!doc) return {};
    // In pugixml a missing element gives an empty node whose text is "", so an incomplete document
    // leads to an empty notice here.
    return doc->document_element()
        .child("gameDescription")
        .child("window")
        .child("alertWindow")
        .child("connectionTimeout")
        .child_value();
}

// How many rows of the entry's repeated group text carries whole (the fields before the group
// counted first).
size_t wholeRows(const DataConfigEntry& entry, std::string_view text) {
    const auto& widths = entry.lengthArray();
    const auto& names = entry.varNameArray();
    int64_t fixed = 0;
    // A name with a dot marks the repeated group, whose width text lists the column widths
    // separated by dots. For example, with two fixed fields of 1 and 2 characters and a group
    // "9.20.5", a row takes 34; a text of 73 leaves 70 after the fixed fields, so 70 / 34 gives 2
    // whole rows. Only the first group is measured.
    for (size_t i = 0; i < widths.size() && i < names.size(); ++i) {
        if (names[i].find('.') == std::string::npos) {
            fixed += std::atoll(widths[i].c_str());
            continue;
        }
        int64_t rowWidth = 0;
        const std::string& group = widths[i];
        for (size_t at = 0; at <= group.size();) {
            // The last column has no dot after it; min turns npos into the end of the text, and
            // the next start then lies past the end and stops the loop.
            const size_t dot = std::min(group.find('.', at), group.size());
            rowWidth += std::atoll(group.substr(at, dot - at).c_str());
            at = dot + 1;
        }
        const int64_t available = QORLogic::textLength(text) - fixed;
        // A row width of 0 would divide by zero, and a negative remainder could become a huge
        // unsigned count, so both cases give 0.
        return rowWidth <= 0 || available <= 0 ? 0 : static_cast<size_t>(available / rowWidth);
    }
    return 0;
}

}  // namespace

void MerchantCommand::sendToQORGameServer(const std::string& address, const std::string& commandId,
                                          const std::string& payload, HTTPRequest::Callback callback) {
    const std::string frame = CommandSender::playerFrame(commandId, payload);
    // The command id also serves as the label given to the sender for this exchange.
    sender_.post(address, frame, std::move(callback), commandId.c_str());
}

void MerchantCommand::getItemListData(const std::string& listCode) {
    const DataConfigEntry entry = CommandSender::entry(LIST_ENTRY);
    // The handler captures this, so it may run only while the command exists.
    sendToQORGameServer(CommandSender::gameServerAddress() + entry.requestLink(), entry.commandId(), listCode,
                        [this](const ReplyValue& reply) { getItemListDataRespond(reply); });
}

void MerchantCommand::buyItem(const std::string& templateAndQuantity) {
    const DataConfigEntry entry = CommandSender::entry(BUY_ENTRY);
    sendToQORGameServer(CommandSender::gameServerAddress() + entry.requestLink(), entry.commandId(),
                        templateAndQuantity, [this](const ReplyValue& reply) { buyItemRespond(reply); });
}

// A lost reply does not return early: it goes on as an empty text, so listeners still get the
// event, with an empty list, after the notice has been opened.
void MerchantCommand::getItemListDataRespond(const ReplyValue& reply) {
    if (reply.isIOError()) {
        qor::logWarn("MerchantCommand: the merchant list was lost (the game server did not answer); ",
                     "an empty list is shown, open the category again when the server answers");
        WindowLayer::getInstance()->openAlertWindow(connectionNotice());
    }
    auto record = std::make_shared<MerchantData>();
    QORLogic::convertDynamicToStaticObject(CommandSender::entry(LIST_ENTRY).parse(replyText(reply)), *record);
    const std::string code = record->respond().value_or("");
    // A lost reply has an empty code and was already logged above; "L" and "H" are the forced
    // logout codes, so neither gets this warning.
    if (!reply.isIOError() && code != "0" && code != "L" && code != "H") {
        qor::logWarn("MerchantCommand: the merchant list answered \"", code,
                     "\" instead of \"0\"; the rows it carries are shown (check the game server's merchant entry)");
    }
    // The field is optional, and the code below dereferences it, so an absent list becomes an
    // empty one.
    if (!record->numOfItem) record->numOfItem = FieldList();
    // A count that promises more rows than arrived would show blank rows for sale.
    const size_t whole = wholeRows(CommandSender::entry(LIST_ENTRY), replyText(reply));
    // A promise of 10 rows with 7 whole ones is cut to 7. A list no longer than the whole rows is
    // left as it is.
    if (record->numOfItem->size() > whole) {
        qor::logWarn("MerchantCommand: the merchant list promises ", record->numOfItem->size(),
                     " rows but carries ", whole,
                     " whole; only those are shown (the game server cut its reply)");
        record->numOfItem->resize(whole);
    }
    // The record travels only in the event; a listener that needs it later must keep its own
    // pointer.
    ObjectDataEvent event(MerchantData::GET_MERCHANT_DATA_COMPLETE, false, false, record);
    MainData::getInstance().raise(event);
}

// An empty result tells buyItemRespond to open no window. Code "4" has no text of its own and gets
// the general failure notice, as does any unknown code.
std::string MerchantCommand::buyNotice(const std::string& code) {
    if (code == "0") return "Item has been added to your inventory.";
    if (code == "1") return "Insufficient Money to purchase this item";
    if (code == "2") return "Inventory Bag is full.please purchase inventory bags to have more slots";
    if (code == "3") return "Failed. Not allowed to buy.";
    // The forced logout shows its own notice.
    if (code == "L" || code == "H") return {};
    return "Failed. Error Processing.";
}

void MerchantCommand::buyItemRespond(const ReplyValue& reply) {
    WindowLayer& windows = *WindowLayer::getInstance();
    if (reply.isIOError()) {
        qor::logWarn("MerchantCommand: the purchase reply was lost (the game server did not answer); ",
                     "gold and bag stay as they were, buy again when the server answers");
        // Closing comes before opening, here and at the end of the method, because the new notice
        // would otherwise be closed with the rest.
        windows.closeAllWindow();
        windows.openAlertWindow(connectionNotice(), BUY_TITLE);
        return;
    }
    const DataConfigEntry entry = CommandSender::entry(BUY_ENTRY);
    auto record = std::make_shared<BuyItemRespondData>();
    QORLogic::convertDynamicToStaticObject(entry.parse(reply.text), *record);
    const std::string code = record->respond().value_or("");
    if (code == "0") {
        MainData& store = MainData::getInstance();
        const std::string gold = record->currentGold.value_or("");
        // An unreadable or cut-off amount must not replace the one held.
        if (CommandSender::coversFixedFields(entry, reply.text) &&
            GameCommand::isDecimalCode(QORLogic::removeWhiteSpace(gold))) {
            // The check ran on a copy without white space, while the store receives the text as it
            // came in the reply.
            store.homeData()->gold = gold;
        } else {
            qor::logWarn("MerchantCommand: the purchase reply's currentGold '", gold,
                         "' is no whole number; the gold shown stays until the next profile reply");
        }
        // The refresh follows every "0" reply, even when the gold in it was refused.
        MainCommand::getInstance().characterInfoCommand->getProfileAndInventory();
    }
    // The length test is needed because find looks for a substring: an empty code would be found
    // at position 0 and "01" would match as well.
    if (code.size() != 1 || std::string("01234LH").find(code) == std::string::npos) {
        qor::logWarn("MerchantCommand: the purchase reply answered \"", code,
                     "\", which no purchase outcome has; \"Failed. Error Processing.\" is shown and gold and bag ",
                     "stay as they were (check the game server's purchase entry)");
    }
    const std::string notice = buyNotice(code);
    windows.closeAllWindow();
    if (!notice.empty()) windows.openAlertWindow(notice, BUY_TITLE);
}
