/*
 * Loads XML with pugixml and finds nodes by slash path or XPath. Each load builds a new tree and
 * replaces doc_, ok_ and error_ together, so they agree after a failure too. Nodes are non-owning
 * handles, usable only while their document lives.
 */
#include "platform/data/Xml.h"

#include "platform/core/Log.h"

namespace qor {

Xml::Xml() : doc_(std::make_shared<pugi::xml_document>()) {}

bool Xml::loadText(std::string_view text) {
    auto doc = std::make_shared<pugi::xml_document>();
    // Naming UTF-8 turns off pugixml's own detection of the encoding.
    pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) doc->reset();  // no half-parsed tree
    doc_ = std::move(doc);
    ok_ = static_cast<bool>(r);
    error_ = ok_ ? std::string() : concat(r.description(), " at offset ", r.offset);
    return ok_;
}

bool Xml::loadFile(const std::string& path) {
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result r = doc->load_file(path.c_str(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) doc->reset();
    doc_ = std::move(doc);
    ok_ = static_cast<bool>(r);
    error_ = ok_ ? std::string() : concat(path, ": ", r.description(), " at offset ", r.offset);
    return ok_;
}

pugi::xml_node Xml::child(pugi::xml_node node, std::string_view path) {
    size_t start = 0;
    // For "a/b" the first pass takes "a" and moves start to 2, the second takes "b" and stops.
    // Empty parts are skipped, so "/a//b/" finds the same node and an empty path returns node
    // itself. A missing step gives a null node, which ends the loop.
    while (node && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        // Copied because pugixml needs a terminated string, which a view into the path is not.
        if (!part.empty()) node = node.child(std::string(part).c_str());
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return node;
}

std::string Xml::childText(pugi::xml_node node, std::string_view path, std::string_view fallback) {
    pugi::xml_node n = child(node, path);
    // The fallback covers a missing node only; an element that exists without text gives an empty
    // string.
    if (!n) return std::string(fallback);
    return n.text().get();
}

std::vector<pugi::xml_node> Xml::children(pugi::xml_node node, std::string_view name) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c : node.children()) {
        // Passes over text, comments and other nodes that are not elements, also when an empty
        // name asks for every child.
        if (c.type() != pugi::node_element) continue;
        if (name.empty() || name == c.name()) out.push_back(c);
    }
    return out;
}

std::vector<pugi::xml_node> Xml::select(pugi::xml_node node, const std::string& xpath) {
    std::vector<pugi::xml_node> out;
#ifdef PUGIXML_NO_EXCEPTIONS
    // Without exceptions a bad query shows as a false object; in the other branch the constructor
    // throws.
    pugi::xpath_query q(xpath.c_str());
    if (!q) {
        logWarn("Xml: invalid query '", xpath, "': ", q.result().description());
        return out;
    }
    for (const auto& n : q.evaluate_node_set(node)) out.push_back(n.node());
#else
    try {
        pugi::xpath_query q(xpath.c_str());
        // For a matched attribute node() is null, so such a query puts null nodes in the result.
        for (const auto& n : q.evaluate_node_set(node)) out.push_back(n.node());
    } catch (const std::exception& e) {
        logWarn("Xml: invalid query '", xpath, "': ", e.what());
        out.clear();
    }
#endif
    return out;
}

}  // namespace qor
