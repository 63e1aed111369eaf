/*
 * Loads reply text into a document through a chain of refusals and reads bounded decimal counts.
 * Callers get true only for a document with a root element; otherwise reason says which check
 * refused it.
 */
#include "model/social/SocialXml.h"

#include "logic/QORLogic.h"

bool SocialXml::load(pugi::xml_document& doc, std::string_view text, std::string& reason) {
    doc.reset();
    if (text.empty()) {
        reason = "the reply holds no document";
        return false;
    }
    if (text.size() > MAX_BYTES) {
        reason = "the document is longer than " + std::to_string(MAX_BYTES) + " bytes";
        return false;
    }
    // parse_doctype keeps the declaration as a node, so that its presence can be refused.
    const unsigned options = pugi::parse_default | pugi::parse_doctype;
    const pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) {
        reason = std::string("the document is not well-formed XML (") + result.description() + ")";
        doc.reset();
        return false;
    }
    // A document type stands beside the root element, so searching the top-level nodes is enough.
    for (pugi::xml_node node : doc.children()) {
        if (node.type() == pugi::node_doctype) {
            reason = "the document declares a document type, which is not accepted";
            doc.reset();
            return false;
        }
    }
    if (!doc.document_element()) {
        reason = "the document has no root element";
        return false;
    }
    return true;
}

int64_t SocialXml::decimal(std::string_view text, int64_t limit, int64_t fallback) {
    const std::string digits = QORLogic::removeWhiteSpace(text);
    if (digits.empty()) return fallback;
    int64_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return fallback;
        n = n * 10 + (c - '0');
        // Stopping at the first value above limit keeps n from growing with the length of the
        // text: "250" with limit 30 goes 2, 25, 250 and returns 30.
        if (n > limit) return limit;
    }
    return n;
}
