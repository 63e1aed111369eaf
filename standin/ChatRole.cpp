/*
 * Answers the chat and message requests by turning World data into a small XML document carried in
 * one reply field. A handler checks the payload, and where it needs one the requesting character,
 * before it touches a channel. Reads let the bots speak first, so the lines they add are part of
 * the same reply. Sends take the sender's name and id from the World's character, not from the
 * payload. The role keeps no chat lines itself; they live in the World.
 */
#include "standin/ChatRole.h"

#include <cctype>
#include <pugixml.hpp>
#include <sstream>

#include "standin/WireText.h"

namespace standin {

namespace {

constexpr size_t PLAYER_ID = 13;  // realm id and character id

// A reply with just a result code, used for refusals and for requests that return no data.
ReplyFields code(const char* c) { return ReplyFields().set("respond", c); }

std::string print(const pugi::xml_document& doc) {
    std::ostringstream out;
    // Raw format writes no indentation or line breaks between the elements.
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

// Adds the XML declaration and the root element, in that order, since a declaration has to come
// first. The returned node is a handle into doc and is valid just while doc lives.
pugi::xml_node payloadRoot(pugi::xml_document& doc) {
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    return doc.append_child("msgs");
}

ReplyFields payload(const pugi::xml_document& doc) { return ReplyFields().set("respond", "0").set("payloadField", print(doc)); }

}  // namespace

// Each handler captures this, so the role must outlive the server's use of them.
void ChatRole::install(StandinServer& server) {
    server.handle("getMessageStatus", [this](const StandinRequest& r) { return messageStatus(r); }, NAME);
    server.handle("getWorldAnnoucement", [this](const StandinRequest& r) { return announcement(r); }, NAME);
    server.handle("getMessageList", [this](const StandinRequest& r) { return messageList(r); }, NAME);
    server.handle("deleteEventMessage", [this](const StandinRequest& r) { return deleteEvent(r); }, NAME);
    server.handle("worldChatData", [this](const StandinRequest& r) { return worldChat(r); }, NAME);
    server.handle("guildChatData", [this](const StandinRequest& r) { return guildChat(r); }, NAME);
    server.handle("partyChatData", [this](const StandinRequest& r) { return partyChat(r); }, NAME);
    server.handle("sendWorldChatData", [this](const StandinRequest& r) { return sendWorld(r); }, NAME);
    server.handle("sendGuildChatData", [this](const StandinRequest& r) { return sendGuild(r); }, NAME);
    server.handle("sendPartyChatData", [this](const StandinRequest& r) { return sendParty(r); }, NAME);
    installWall(server);
    server.handle("announcementData", [this](const StandinRequest& r) { return guildAnnouncement(r); }, NAME);
    installGuild(server);
}

std::string ChatRole::linesPayload(const std::vector<ChatLine>& lines) {
    pugi::xml_document doc;
    pugi::xml_node root = payloadRoot(doc);
    for (const ChatLine& line : lines) {
        pugi::xml_node msg = root.append_child("msg");
        msg.append_attribute("value") = line.value.c_str();
        // pugixml copies the text it is assigned, so the temporary strings made for the date and
        // id below may end with their statement.
        msg.append_attribute("name") = line.name.c_str();
        msg.append_attribute("pID") = line.pID.c_str();
        msg.append_attribute("date") = std::to_string(line.date).c_str();
        msg.append_attribute("mID") = std::to_string(line.mID).c_str();
    }
    return print(doc);
}

// Splits a read request into the channel part and the point to read from. A trailing "L" asks
// without a starting line and leaves sinceId empty; "N" with a number names a line. "SG100000N42"
// gives "SG100000" and "42", while a bare "L" gives two empty strings. On false the outputs must
// not be used.
bool ChatRole::splitDirection(const std::string& payload, std::string& prefix, std::string& sinceId) {
    if (!payload.empty() && payload.back() == 'L') {
        prefix = payload.substr(0, payload.size() - 1);
        sinceId.clear();
        return true;
    }
    // "N" and the decimal id of a line.
    size_t digits = payload.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(payload[digits - 1]))) --digits;
    // Refuses three shapes: nothing in front of the digits, as in "42"; no digits at the end, as
    // in "SG100000N"; and digits that follow a letter other than "N". The first test also keeps
    // the index from going below 0.
    if (digits == 0 || digits == payload.size() || payload[digits - 1] != 'N') return false;
    prefix = payload.substr(0, digits - 1);
    sinceId = payload.substr(digits);
    return true;
}

ReplyFields ChatRole::messageStatus(const StandinRequest& r) {
    // An unknown character gets a code and no XML, so the client can tell it from one with nothing
    // unread.
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const auto [events, wall] = world_.unreadCounts(r.frame.realmId, r.frame.pCharId);
    pugi::xml_document doc;
    pugi::xml_node root = payloadRoot(doc);
    auto add = [&root](const char* type, int64_t unread) {
        pugi::xml_node msg = root.append_child("msg");
        msg.append_attribute("type") = type;
        msg.append_attribute("unread") = std::to_string(unread).c_str();
    };
    add("playerEvent", events);
    // A counter the client does not show, and the wall's only while it has unread messages.
    add("playerGift", 0);
    if (wall > 0) add("playerWall", wall);
    return payload(doc);
}

// Needs no character: the request is ignored and everyone gets the same texts. Without
// announcements the root element is empty but still sent.
ReplyFields ChatRole::announcement(const StandinRequest&) {
    pugi::xml_document doc;
    pugi::xml_node root = payloadRoot(doc);
    for (const std::string& text : world_.announcements()) root.append_child("msg").append_attribute("value") = text.c_str();
    return payload(doc);
}

ReplyFields ChatRole::messageList(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    pugi::xml_document doc;
    pugi::xml_node root = payloadRoot(doc);
    for (const EventEntry& e : world_.readEvents(r.frame.realmId, r.frame.pCharId)) {
        pugi::xml_node msg = root.append_child("msg");
        msg.append_attribute("value") = e.value.c_str();
        msg.append_attribute("mID") = e.mID.c_str();
        msg.append_attribute("pID") = e.pID.c_str();
        msg.append_attribute("name") = e.name.c_str();
        msg.append_attribute("date") = std::to_string(e.date).c_str();
        // The flag comes from the entries as readEvents returns them, so the letter reflects that
        // call's result and not a separate lookup.
        msg.append_attribute("new") = e.unread ? "Y" : "N";
        msg.append_attribute("type") = e.type.c_str();
    }
    return payload(doc);
}

ReplyFields ChatRole::deleteEvent(const StandinRequest& r) {
    // The payload is the message id alone. Surrounding blanks are trimmed, as they would keep it
    // from matching.
    return code(world_.deleteEvent(r.frame.realmId, r.frame.pCharId, WireText::trimmed(r.frame.payload)) ? OK
                                                                                                         : NOT_FOUND);
}

ReplyFields ChatRole::worldChat(const StandinRequest& r) {
    std::string prefix, since;
    // The world channel has no id, so a request is just "L" or "N42"; anything in front of the
    // letter is refused.
    if (!splitDirection(r.frame.payload, prefix, since) || !prefix.empty()) return code(REFUSED);
    // Must come before the lines are read, or lines now due would not show until the next request.
    bots_.catchUp(world_);
    return ReplyFields().set("respond", OK).set("payloadField", linesPayload(world_.chatLines(World::WORLD_CHANNEL, since)));
}

ReplyFields ChatRole::guildChat(const StandinRequest& r) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return code(NOT_FOUND);
    std::string guild, since;
    // The guild named in the payload has to be the character's own, which keeps other guilds'
    // channels closed to it.
    if (!splitDirection(r.frame.payload, guild, since) || guild != c->realmGuildId) return code(REFUSED);
    bots_.catchUp(world_);
    return ReplyFields().set("respond", OK).set("payloadField", linesPayload(world_.chatLines(World::guildChannel(guild), since)));
}

ReplyFields ChatRole::partyChat(const StandinRequest& r) {
    std::string party, since;
    // What precedes the direction letter is the leader's id and the combat id, so less than 13
    // characters cannot be a party key. For combat 77 a request ends in "77L" or "77N5".
    if (!splitDirection(r.frame.payload, party, since) || party.size() < PLAYER_ID) return code(REFUSED);
    // Passes the reader's full id so that the line comes from somebody else in the party. As with
    // the other channels, this precedes the read.
    bots_.partyRead(world_, party, r.frame.realmId + r.frame.pCharId);
    return ReplyFields().set("respond", OK).set("payloadField", linesPayload(world_.chatLines(World::partyChannel(party), since)));
}

ReplyFields ChatRole::sendWorld(const StandinRequest& r) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return code(NOT_FOUND);
    // The whole payload is the line. It is cut to MAX_LINE and not refused when longer.
    world_.postChat(World::WORLD_CHANNEL, c->name, c->playerId(), std::string(WireText::firstChars(r.frame.payload, MAX_LINE)));
    return code(OK);
}

ReplyFields ChatRole::sendGuild(const StandinRequest& r) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return code(NOT_FOUND);
    const std::string& guild = c->realmGuildId;
    // The payload starts with the guild id and the text follows directly: "SG100000hello" posts
    // "hello". The empty test is needed because an empty id would match the start of any payload.
    // A payload shorter than the id compares unequal and is refused.
    if (guild.empty() || r.frame.payload.compare(0, guild.size(), guild) != 0) return code(REFUSED);
    world_.postChat(World::guildChannel(guild), c->name, c->playerId(),
                    std::string(WireText::firstChars(r.frame.payload.substr(guild.size()), MAX_LINE)));
    return code(OK);
}

ReplyFields ChatRole::sendParty(const StandinRequest& r) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return code(NOT_FOUND);
    // The leader's id, then the fight's combat id (digits), then the line.
    const std::string& p = r.frame.payload;
    // Starts behind the leader's id, so digits inside that id are not taken for the combat id.
    // With "77hi" after the id the scan stops at 15: the first 15 characters are the party key and
    // "hi" is the line.
    size_t at = PLAYER_ID;
    while (at < p.size() && std::isdigit(static_cast<unsigned char>(p[at]))) ++at;
    // A payload shorter than 13 skips the scan and leaves at unchanged, so both tests refuse it.
    // Reaching this point with at still 13 means there is no combat id.
    if (p.size() < PLAYER_ID || at == PLAYER_ID) return code(REFUSED);
    world_.postChat(World::partyChannel(p.substr(0, at)), c->name, c->playerId(),
                    std::string(WireText::firstChars(p.substr(at), MAX_LINE)));
    return code(OK);
}

// Reads the payload from its end: page digits first, then the mode letter, and what remains is the
// guild id. Each accepted form gets the same single announcement.
ReplyFields ChatRole::guildAnnouncement(const StandinRequest& r) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return code(NOT_FOUND);
    // The guild id, then "L", or "N" or "P" followed by a page number.
    const std::string& p = r.frame.payload;
    // For "SG100000N2" mode stops at 9, so the letter is the "N" at index 8 and the guild id is
    // the 8 characters before it.
    size_t mode = p.size();
    while (mode > 0 && std::isdigit(static_cast<unsigned char>(p[mode - 1]))) --mode;
    // An empty payload or one made of digits alone has no letter, and the index below would fall
    // outside the string.
    if (mode == 0) return code(REFUSED);
    const char letter = p[mode - 1];
    // "L" takes no page number: in "SG100000L2" the letter is not last, so the request is refused.
    const bool latest = letter == 'L' && mode == p.size();
    if (!latest && letter != 'N' && letter != 'P') return code(REFUSED);
    const std::string guild = p.substr(0, mode - 1);
    if (guild.empty() || guild != c->realmGuildId) return code(REFUSED);
    pugi::xml_document doc;
    pugi::xml_node root = payloadRoot(doc);
    // A posted announcement replaces the one the chat seed gives the guild.
    std::string text;
    if (const auto g = world_.guilds().find(guild)) text = g->announcement;
    // The seed text is used when the guild is not found as well as when its own announcement is
    // empty. If both texts are empty, the reply holds a root without messages.
    if (text.empty()) text = bots_.guildAnnouncement(guild);
    if (!text.empty()) root.append_child("msg").append_attribute("value") = text.c_str();
    // This reply carries its XML under a different field from the other reads, so the payload
    // helper does not fit here.
    return ReplyFields().set("respond", OK).set("allMessageXML", print(doc));
}

}  // namespace standin
