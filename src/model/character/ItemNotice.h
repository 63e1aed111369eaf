// ItemNotice: the texts the item screens show for the reply codes of the item actions. Texts named
// by key come from the start-up document's gameDescription/window/alertWindow section, read at the
// moment they are asked for. An empty result means no notice is shown. Main thread only.
#pragma once
#include <string>

class ItemNotice {
public:
    static constexpr const char* TITLE = "Inventory";

    // Use: "5" the text of fullHpDes; "0" nothing; any other code "Use Item Failed".
    static std::string useNotice(const std::string& code);
    // Equip on the inventory and mines screens: "1" to "6" and "H" the text of their key (empty when
    // the document has none); "0" and any other code nothing.
    static std::string equipNotice(const std::string& code);
    // The alert key of an equip code ("" for a code with none).
    static const char* equipAlertKey(const std::string& code);
    // Unequip on the equipped-items screen: "1" to "6" their fixed texts; anything else nothing.
    static std::string unequipNotice(const std::string& code);
    // Sell and discard all: "0" nothing, any other code the failure text.
    static std::string sellNotice(const std::string& code);
    static std::string discardNotice(const std::string& code);

    // The alertWindow text under key (a path of child names joined by '/'), "" when absent.
    static std::string alertText(const std::string& key);
    // The same from the confirmWindow section.
    static std::string confirmText(const std::string& key);
};
