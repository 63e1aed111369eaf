/*
 * Looks up a window's text in the start-up document and otherwise returns the caller's fallback.
 */
#include "view/window/WindowText.h"

#include <set>

#include <pugixml.hpp>

#include "model/MainData.h"
#include "platform/core/Log.h"

std::string WindowText::get(const std::string& window, const std::string& key, const std::string& fallback) {
    auto doc = MainData::getInstance().init();
    if (doc) {
        // In pugixml a child of a missing node is a null node, so the one test below covers every
        // level. An element that exists but is empty gives an empty text, not the fallback.
        auto node = doc->document_element().child("gameDescription").child("window").child(window.c_str()).child(key.c_str());
        if (node) return node.child_value();
    }
    static std::set<std::string> reported;
    if (reported.insert(window + "." + key).second) {
        qor::logWarn("WindowText: the start-up document has no gameDescription.window.", window, ".", key,
                     "; showing \"", fallback, "\". Add the text to init.xml");
    }
    return fallback;
}
