/*
 * Looks up notice texts in the start-up document and judges whether a reply's code can pick one of
 * them. Screens test the code first, then ask for the text under that code or for the connection
 * notice.
 */
#include "view/board/auctionHouseScreen/AuctionText.h"

#include <cctype>
#include <pugixml.hpp>
#include <set>

#include "model/MainData.h"
#include "platform/core/Log.h"
#include "view/window/WindowText.h"

std::string AuctionText::get(const std::string& group, const std::string& key, const std::string& fallback) {
    if (auto doc = MainData::getInstance().init()) {
        auto node = doc->document_element()
                        .child("gameDescription")
                        .child("window")
                        .child("alertWindow")
                        .child("auctionHouse")
                        .child(group.c_str())
                        .child(key.c_str());
        // A key that exists but is empty gives an empty text, not the fallback.
        if (node) return node.child_value();
    }
    // The set lasts as long as the program, so a repeated lookup of the same missing key logs
    // nothing more.
    static std::set<std::string> reported;
    if (reported.insert(group + "." + key).second) {
        qor::logWarn(
            "AuctionText: the start-up document has no gameDescription.window.alertWindow.auctionHouse.",
            group, ".", key, "; showing \"", fallback, "\". Add the text to init.xml");
    }
    return fallback;
}

bool AuctionText::isCode(const std::string& respond) {
    if (respond.size() != 1) return false;
    const unsigned char c = static_cast<unsigned char>(respond[0]);
    return std::isdigit(c) || std::isupper(c);
}

std::string AuctionText::connectionNotice() {
    return WindowText::get("alertWindow", "connectionTimeout", "The connection timed out. Please try again.");
}
