/*
 * Looks up texts in the start-up document and parses amounts strictly. Bad input gives a visible
 * fallback or zero, not an error to the caller.
 */
#include "view/board/guildBoard/war/WarTexts.h"

#include <charconv>
#include <pugixml.hpp>
#include <set>

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "platform/core/Log.h"
#include "platform/data/Xml.h"

std::string WarTexts::get(const std::string& path, const std::string& fallback) {
    if (auto doc = MainData::getInstance().init()) {
        pugi::xml_node node = qor::Xml::child(doc->document_element(), "gameDescription/" + path);
        // A node that exists but is empty gives an empty string, not the fallback.
        if (node) return node.child_value();
    }
    static std::set<std::string> reported;
    // insert reports whether the path is new, which limits the warning to one per path.
    if (reported.insert(path).second) {
        qor::logWarn("WarTexts: the start-up document has no gameDescription/", path, "; showing \"",
                     fallback, "\". Add the text to init.xml");
    }
    return fallback;
}

std::string WarTexts::refusal(const std::string& group, const std::string& code) {
    // Code "3" looks up respond3, and that key itself is shown when the text is missing.
    const std::string key = "respond" + code;
    return get("window/alertWindow/" + group + "/" + key, key);
}

int64_t WarTexts::number(std::string_view text) {
    const std::string digits = QORLogic::removeWhiteSpace(text);
    // Eighteen digits always fit in an int64_t.
    if (digits.empty() || digits.size() > 18) return 0;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing characters, so "12a" gives 0 and not 12; negative amounts
    // give 0 too.
    if (error != std::errc() || end != digits.data() + digits.size() || value < 0) return 0;
    return value;
}
