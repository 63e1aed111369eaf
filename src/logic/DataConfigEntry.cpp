/*
 * Copies one named request entry out of the start-up XML and uses its widths and names to cut
 * replies. read() finds the section, trims the texts and splits the two lists; parse() hands them
 * to QORLogic, which pairs them by position.
 */
#include "logic/DataConfigEntry.h"

#include "logic/QORLogic.h"
#include "platform/core/Log.h"

namespace {
// Tries the cheap places first: the node itself, its child, then the child below <data>. Only then
// is the whole subtree searched. A null node passes through all steps and comes back null.
pugi::xml_node findDataConfig(const pugi::xml_node& node) {
    if (std::string_view(node.name()) == "dataConfig") return node;
    if (pugi::xml_node direct = node.child("dataConfig")) return direct;
    if (pugi::xml_node underRoot = node.child("data").child("dataConfig")) return underRoot;
    return node.find_node([](const pugi::xml_node& n) { return std::string_view(n.name()) == "dataConfig"; });
}
}  // namespace

std::vector<std::string> DataConfigEntry::splitList(std::string_view text) {
    std::vector<std::string> out;
    // Without this, an empty text would give one empty item.
    if (text.empty()) return out;
    size_t start = 0;
    while (true) {
        const size_t p = text.find(',', start);
        // Empty items are kept, so widths and names stay paired: "a, b,,c" gives "a", "b", "" and
        // "c".
        out.push_back(QORLogic::removeWhiteSpace(
            text.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start)));
        if (p == std::string_view::npos) break;
        start = p + 1;
    }
    return out;
}

DataConfigEntry DataConfigEntry::read(const pugi::xml_node& node, std::string_view entryName) {
    DataConfigEntry entry;
    entry.name_ = std::string(entryName);
    const pugi::xml_node config = findDataConfig(node);
    const pugi::xml_node element = config ? config.child(entry.name_.c_str()) : pugi::xml_node();
    if (!element) {
        qor::logWarn("DataConfigEntry: no entry '", entryName, "' under dataConfig of the start-up document; ",
                     "add it to init.xml");
        return entry;
    }
    entry.found_ = true;
    entry.requestLink_ = QORLogic::removeWhiteSpace(std::string_view(element.child_value("requestLink")));
    entry.commandId_ = QORLogic::removeWhiteSpace(std::string_view(element.child_value("commandId")));
    entry.lengthArray_ = splitList(QORLogic::removeWhiteSpace(std::string_view(element.child_value("lengthArray"))));
    entry.varNameArray_ = splitList(QORLogic::removeWhiteSpace(std::string_view(element.child_value("varNameArray"))));
    return entry;
}

FieldMap DataConfigEntry::parse(std::string_view reply, bool hexCounts) const {
    return QORLogic::convertStringToObject(reply, lengthArray_, varNameArray_, hexCounts);
}
