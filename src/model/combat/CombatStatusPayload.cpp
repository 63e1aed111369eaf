/*
 * Turns the XML text of a combat reply into a plain value that holds its own copies of all texts.
 * read runs its refusal checks first and fills the result only after they have passed, so a
 * refused document returns the same empty value as a blank one. The parsed tree lives only inside
 * read, and the helpers above it copy attributes out of it. Numbers stay as text; number converts
 * them on request, and read itself uses it only for the message count.
 */
#include "model/combat/CombatStatusPayload.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "logic/QORLogic.h"
#include "platform/core/Log.h"

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t PLAYER_BLOW = 0x66FF00;
constexpr uint32_t MONSTER_BLOW = 0xFF9900;
constexpr uint32_t RED = 0xFF0000;

// pugixml gives an empty text for a missing attribute and also for an empty node, so callers can
// look up values without testing first.
std::string attribute(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }

// The first element child of node with that name (the document has one of each).
pugi::xml_node element(const pugi::xml_node& node, const char* name) { return node.child(name); }

CombatMonster readMonster(const pugi::xml_node& node) {
    return {attribute(node, "dID"), attribute(node, "lvl"), attribute(node, "maxHp"), attribute(node, "hp")};
}

CombatFighter readFighter(const pugi::xml_node& node) {
    // The values are matched to the members of CombatFighter by position. All are strings, so a
    // changed order would still compile and put texts in the wrong members.
    return {attribute(node, "pID"),   attribute(node, "name"),  attribute(node, "lvl"),
            attribute(node, "class"), attribute(node, "sex"),   attribute(node, "maxHp"),
            attribute(node, "hp"),    attribute(node, "maxEn"), attribute(node, "en")};
}

CombatMessage readMessage(const pugi::xml_node& node) {
    CombatMessage m;
    m.type = attribute(node, "type");
    m.value = attribute(node, "value");
    m.src = attribute(node, "src");
    m.hit = attribute(node, "hit");
    m.sty = attribute(node, "sty");
    m.pID = attribute(node, "pID");
    m.xp = attribute(node, "xp");
    m.gold = attribute(node, "gold");
    m.lvlUp = attribute(node, "lvlUp");
    m.success = attribute(node, "success");
    m.item = attribute(node, "item");
    m.pending = attribute(node, "pending");
    m.qty = attribute(node, "qty");
    return m;
}

FieldMap readSummaryEntry(const pugi::xml_node& node) {
    FieldMap entry;
    for (const pugi::xml_attribute& a : node.attributes()) entry.set(a.name(), std::string(a.value()));
    return entry;
}

// How many messages msgList's count asks for: its number, never negative.
size_t countOf(const pugi::xml_node& msgList) {
    const double count = CombatStatusPayload::number(attribute(msgList, "count"));
    // Written as a negation so that zero and negative counts both end here. A fraction is cut off
    // below: "2.7" gives 2.
    if (!(count > 0)) return 0;
    // Converting a double that size_t cannot hold is undefined, so large counts are capped before
    // the cast.
    if (count >= static_cast<double>(SIZE_MAX)) return SIZE_MAX;
    return static_cast<size_t>(count);
}

void logRefused(std::string_view source, std::string_view why) {
    qor::logWarn("CombatStatusPayload: the status document of ", source, " ", why,
                 "; the reply is read as carrying no status. Check the combat server's reply");
}

}  // namespace

uint32_t CombatMessage::logColour() const {
    // Any src other than "P", an absent one included, takes the monster's colour.
    if (type == "2") return src == "P" ? PLAYER_BLOW : MONSTER_BLOW;
    if (type == "9") return RED;
    return WHITE;
}

double CombatStatusPayload::number(std::string_view text) {
    const std::string trimmed = QORLogic::removeWhiteSpace(text);
    std::string_view digits = trimmed;
    // std::from_chars accepts a leading minus but not a plus.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    // The end test refuses trailing text: "12abc" gives 0, and so does "1e3", since the fixed
    // format stops before the exponent. The finite test is needed because from_chars also reads
    // "inf" and "nan".
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return 0;
    return value;
}

CombatStatusPayload CombatStatusPayload::read(std::string_view payload, std::string_view source) {
    CombatStatusPayload out;
    if (QORLogic::removeWhiteSpace(payload).empty()) return out;
    // Tested before parsing, so that the size of the tree built below is bounded. A payload of
    // exactly the limit is still read.
    if (payload.size() > MAX_PAYLOAD_BYTES) {
        logRefused(source,
                   qor::concat("is ", payload.size(), " bytes, above the limit of ", MAX_PAYLOAD_BYTES));
        return out;
    }
    // The node handles used below point into doc and must not outlive it.
    pugi::xml_document doc;
    // parse_doctype keeps a declaration in the tree, so that it can be seen and refused.
    const pugi::xml_parse_result parsed = doc.load_buffer(
        payload.data(), payload.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
    if (!parsed) {
        logRefused(source, qor::concat("is not well-formed XML (", parsed.description(), " at offset ",
                                       parsed.offset, ")"));
        return out;
    }
    for (const pugi::xml_node& node : doc.children()) {
        if (node.type() == pugi::node_doctype) {
            logRefused(source, "carries a document type declaration, which is never accepted");
            return out;
        }
    }
    const pugi::xml_node root = doc.document_element();
    if (!root) {
        logRefused(source, "has no root element");
        return out;
    }

    // Nothing is refused from here on; an element or attribute that is missing leaves its part of
    // the result empty.
    out.ok_ = true;
    out.status_ = attribute(root, "status");
    out.timeLeft_ = attribute(root, "timeLeft");

    const pugi::xml_node stats = element(root, "stats");
    // Without a stats element the lookup yields an empty node, so monster_ stays unset and the
    // player loop runs zero times.
    if (const pugi::xml_node monster = element(stats, "monster")) out.monster_ = readMonster(monster);
    for (const pugi::xml_node& player : stats.children("player")) out.players_.push_back(readFighter(player));

    const pugi::xml_node msgList = element(root, "msgList");
    const size_t wanted = countOf(msgList);
    for (const pugi::xml_node& msg : msgList.children("msg")) {
        // With count "2" and three msg children the first two are kept; with count "5" all three
        // are.
        if (out.messages_.size() >= wanted) break;
        out.messages_.push_back(readMessage(msg));
    }

    if (const pugi::xml_node summary = element(root, "summary")) {
        // Set even when the summary has no char entries, so an empty summary() does not mean that
        // the element was absent.
        out.hasSummary_ = true;
        for (const pugi::xml_node& entry : summary.children("char"))
            out.summary_.push_back(readSummaryEntry(entry));
    }
    return out;
}
