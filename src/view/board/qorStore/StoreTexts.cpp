/*
 * Reads store texts from the start-up XML document and falls back to built-in English. In pugixml
 * a missing child is an empty node whose own children are empty too, so the lookups chain without
 * checks and orFallback alone tests the result.
 */
#include "view/board/qorStore/StoreTexts.h"

#include <pugixml.hpp>
#include <set>

#include "model/MainData.h"
#include "platform/core/Log.h"

namespace {

pugi::xml_node windowTexts() {
    // The returned node is a handle into the document's memory; callers read it at once and keep
    // only the copied string.
    auto doc = MainData::getInstance().init();
    if (!doc) return {};
    return doc->document_element().child("gameDescription").child("window");
}

std::string orFallback(pugi::xml_node node, const std::string& path, const std::string& fallback) {
    // A node that exists but holds no text gives "", not the fallback.
    if (node) return node.child_value();
    static std::set<std::string> reported;
    if (reported.insert(path).second) {
        qor::logWarn("QORStoreScreen: the start-up document has no gameDescription.window.", path, "; showing \"",
                     fallback, "\". Add the text to init.xml");
    }
    return fallback;
}

}  // namespace

std::string StoreTexts::confirmQuestion() {
    return orFallback(windowTexts().child("confirmWindow").child("qorStore"), "confirmWindow.qorStore",
                      "Are you sure you want to buy");
}

std::string StoreTexts::purchaseNotice(const std::string& name) {
    return orFallback(windowTexts().child("alertWindow").child("qorStore").child(name.c_str()),
                      "alertWindow.qorStore." + name,
                      name == "respond0" || name == "changeName0" ? "Your purchase is complete."
                                                                  : "Your purchase could not be completed.");
}
