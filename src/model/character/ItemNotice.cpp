/*
 * Turns the reply codes of item actions into notice texts, either looked up by key in the start-up
 * document or fixed in the code. An equip code goes through equipAlertKey to a key, then through
 * alertText and windowText to the document; unequip, sell and discard codes use fixed texts alone,
 * and use codes mix both.
 */
#include "model/character/ItemNotice.h"

#include "model/MainData.h"
#include "platform/core/Log.h"
#include "platform/data/Xml.h"

namespace {

std::string windowText(const char* section, const std::string& key) {
    // A start-up document that is not there gives "" without a log line; the warning below is for
    // a missing node.
    auto doc = MainData::getInstance().init();
    if (!doc) return {};
    pugi::xml_node node =
        qor::Xml::child(doc->document_element(), std::string("gameDescription/window/") + section + "/" + key);
    if (!node) {
        qor::logWarn("ItemNotice: no text gameDescription/window/", section, "/", key,
                     " in the start-up document; no notice is shown. Add it to init.xml");
    }
    return node.child_value();
}

}  // namespace

std::string ItemNotice::alertText(const std::string& key) { return windowText("alertWindow", key); }
std::string ItemNotice::confirmText(const std::string& key) { return windowText("confirmWindow", key); }

std::string ItemNotice::useNotice(const std::string& code) {
    if (code == "0") return {};
    if (code == "5") return alertText("fullHpDes");
    return "Use Item Failed";
}

const char* ItemNotice::equipAlertKey(const std::string& code) {
    // The keys are used literally as node names, so each, including "quipmentNotFound", has to be
    // spelled as the document spells it.
    static const struct {
        const char* code;
        const char* key;
    } keys[] = {{"1", "quipmentNotFound"},       {"2", "playerInsufficientLevel"},
                {"3", "playerWrongClass"},       {"4", "insufficientSpaceForUnequip"},
                {"5", "playerWrongSex"},         {"6", "itemAlreadyEquipped"},
                {"H", "hashFail"}};
    for (const auto& row : keys) {
        if (code == row.code) return row.key;
    }
    // Returns "" and not null, because equipNotice reads the first character to see whether there
    // is a key.
    return "";
}

std::string ItemNotice::equipNotice(const std::string& code) {
    const char* key = equipAlertKey(code);
    return *key ? alertText(key) : std::string();
}

std::string ItemNotice::unequipNotice(const std::string& code) {
    static const struct {
        const char* code;
        const char* text;
    } texts[] = {{"1", "Failed. Equipment not found."},
                 {"2", "Failed. Player insufficient level."},
                 {"3", "Failed. Player wrong class."},
                 {"4", "Failed. Insufficient space for unequip."},
                 {"5", "Failed. Player wrong sex."},
                 {"6", "Failed. Item already equipped."}};
    // "H" has no row here, so a code that gives a notice on equip gives none on unequip.
    for (const auto& row : texts) {
        if (code == row.code) return row.text;
    }
    return {};
}

// Anything but exactly "0" counts as a failure, an empty code included.
std::string ItemNotice::sellNotice(const std::string& code) { return code == "0" ? "" : "Sell Item Failed"; }

std::string ItemNotice::discardNotice(const std::string& code) {
    return code == "0" ? "" : "Discard All Item Failed";
}
