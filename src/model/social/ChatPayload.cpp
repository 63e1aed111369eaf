/*
 * Reads chat documents into field maps, one for each msg element under the root, and offers
 * helpers for such work: the unread number of a message type, the cleaning of a text line, and an
 * order for log entries that puts the greatest mID first. Nothing is kept between calls.
 */
#include "model/social/ChatPayload.h"

#include <algorithm>
#include <cstdlib>
#include <pugixml.hpp>

#include "logic/QORLogic.h"

std::optional<FieldList> ChatPayload::read(const std::string& payload) {
    FieldList messages;
    // A blank payload is a valid empty list; only text that fails to parse gives none.
    if (QORLogic::removeWhiteSpace(payload).empty()) return messages;
    pugi::xml_document doc;
    if (!doc.load_string(payload.c_str(), pugi::parse_default)) return std::nullopt;
    for (pugi::xml_node msg : doc.document_element().children("msg")) {
        FieldMap fields;
        for (pugi::xml_attribute a : msg.attributes()) fields.set(a.name(), std::string(a.value()));
        messages.push_back(std::move(fields));
    }
    return messages;
}

int64_t ChatPayload::unreadOf(const FieldList& messages, const std::string& type) {
    for (const FieldMap& m : messages) {
        if (m.textOr("type") != type) continue;
        const std::string unread = QORLogic::removeWhiteSpace(m.textOr("unread"));
        char* end = nullptr;
        const long long n = std::strtoll(unread.c_str(), &end, 10);
        // The first row of the type decides. The whole text must be a number: "12" gives 12, "12a"
        // or an empty text 0.
        return unread.empty() || !end || *end != '\0' ? 0 : n;
    }
    return 0;
}

// Works in two passes: the first turns &apos; into an apostrophe, the second drops numeric
// references whole, so "it&apos;s&#33;" becomes "it's".
std::string ChatPayload::cleanLine(const std::string& value) {
    std::string text;
    text.reserve(value.size());
    const std::string apos = "&apos;";
    for (size_t i = 0; i < value.size();) {
        if (value.compare(i, apos.size(), apos) == 0) {
            text += '\'';
            i += apos.size();
        } else {
            text += value[i++];
        }
    }
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "&#") == 0) {
            // Stopping at a line break keeps "&#" as plain text when no semicolon follows on its
            // line.
            const size_t end = text.find_first_of(";\n", i + 2);
            if (end != std::string::npos && text[end] == ';') {
                i = end + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

namespace {

// A message id as a whole number of any length: its digits without leading zeros; none when it is
// not all digits.
std::optional<std::string> numericId(const std::string& id) {
    const std::string trimmed = QORLogic::removeWhiteSpace(id);
    if (trimmed.empty() || trimmed.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    // "007" becomes "7" and "000" becomes "0", so equal numbers have equal texts.
    const size_t first = trimmed.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : trimmed.substr(first);
}

// True when a comes before b: greater numbers first; ids that are not numbers after every number,
// by text, greater first.
bool newerFirst(const FieldMap& a, const FieldMap& b) {
    const std::string idA = a.textOr("mID");
    const std::string idB = b.textOr("mID");
    const auto numA = numericId(idA);
    const auto numB = numericId(idB);
    if (numA && numB) {
        // Without leading zeros the longer number is the greater, so "100" comes before "99", with
        // no overflow at any length.
        if (numA->size() != numB->size()) return numA->size() > numB->size();
        return *numA > *numB;
    }
    if (numA.has_value() != numB.has_value()) return numA.has_value();
    return idA > idB;
}

}  // namespace

FieldList ChatPayload::eventLogOrder(FieldList entries) {
    // Stable, so entries with equal ids keep their given order.
    std::stable_sort(entries.begin(), entries.end(), newerFirst);
    return entries;
}
