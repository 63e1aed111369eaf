// Xml: a pugixml document loaded from text or a file, with an error text instead of exceptions,
// and helpers that reach children and their text by a "a/b/c" path. A document is shared
// immutable once loaded. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace qor {

class Xml {
public:
    Xml();

    // Replace the document; false (and error(), and an empty document) when the text is not
    // well-formed XML.
    bool loadText(std::string_view text);
    bool loadFile(const std::string& path);

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    const pugi::xml_document& document() const { return *doc_; }
    // The document element (the root tag), or an empty node.
    pugi::xml_node root() const { return doc_->document_element(); }

    // The element reached from node by the child names of path joined by "/", or an empty node.
    // An empty path is the node itself.
    static pugi::xml_node child(pugi::xml_node node, std::string_view path);
    // The text content of child(node, path), or fallback when there is no such element.
    static std::string childText(pugi::xml_node node, std::string_view path, std::string_view fallback = {});
    // The element children of node, optionally only those named name.
    static std::vector<pugi::xml_node> children(pugi::xml_node node, std::string_view name = {});
    // XPath selection that never throws: an invalid query logs and gives no nodes.
    static std::vector<pugi::xml_node> select(pugi::xml_node node, const std::string& xpath);

private:
    std::shared_ptr<pugi::xml_document> doc_;
    bool ok_ = false;
    std::string error_;
};

}  // namespace qor
