/*
 * Turns forum page requests into look-ups and posts on the ForumTable and writes the outcome as
 * XML. install binds one handler to each mode; a handler reads its parameters, asks the table,
 * builds a pugixml document and passes it to feedReply, which sets the player and the code beside
 * the body. The feed handlers return a forced code before they touch the table, while the API
 * handlers first work out the player, so that a forced answer still carries the name. The role
 * keeps no state between requests: it lives in the table and the World.
 */
#include "standin/ForumRole.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <pugixml.hpp>
#include <sstream>

namespace standin {

namespace {

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Leaves letters, digits and - . _ ~ as they are and writes the other bytes as % and two hex
// digits, so "a b&" becomes "a%20b%26" and an id cannot break the query of a link. The loop
// variable is unsigned because a negative char would index outside hex and is not valid input for
// isalnum.
std::string percentEncode(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// UTC with an abbreviated month and a 24-hour clock. gmtime_r fills a local tm, so requests on
// several threads share no buffer.
std::string now() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%b %d, %Y %H:%M", &tm);
    return text;
}

// Raw format adds no indentation or line breaks between the elements. A document without a
// declaration of its own, as apiReply builds, gets pugixml's default one on saving.
std::string written(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

// A feed document: the root with its pages.
pugi::xml_node feedRoot(pugi::xml_document& doc, int pages) {
    // The declaration has to be the first node, since XML allows it only at the very start.
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("feed");
    root.append_attribute("pages") = pages;
    return root;
}

// Takes the value unescaped: pugixml escapes it on saving, so the & between a link's parameters
// must not be escaped by the caller.
void child(pugi::xml_node parent, const char* name, const std::string& value) {
    parent.append_child(name).text().set(value.c_str());
}

void statistics(pugi::xml_node forum, const std::string& by, const std::string& date) {
    pugi::xml_node s = forum.append_child("statistics");
    child(s, "Postedby", by);
    child(s, "PostedDate", date);
}

StandinServer::PageReply feedReply(const pugi::xml_document& doc, const std::string& player = "-",
                                   const std::string& code = ForumRole::OK) {
    StandinServer::PageReply reply;
    reply.body = written(doc);
    reply.player = player;
    reply.code = code;
    return reply;
}

// The empty page a forced code answers with.
StandinServer::PageReply forcedFeed(const std::string& code) {
    pugi::xml_document doc;
    feedRoot(doc, 0).append_attribute("code") = code.c_str();
    return feedReply(doc, "-", code);
}

// The code goes out twice: in the result element for the client and in the reply's own code field.
StandinServer::PageReply apiReply(const std::string& code, const std::string& player) {
    pugi::xml_document doc;
    doc.append_child("result").append_attribute("code") = code.c_str();
    return feedReply(doc, player, code);
}

}  // namespace

// FEED_PAGE and API_PAGE each serve three modes, told apart by the mode name given here. The
// handlers capture this, so the role must live as long as the server can call them. New topics and
// replies share post, which the flag tells apart.
void ForumRole::install(StandinServer& server) {
    server.handlePage(LIST, FEED_PAGE, "forums", [this](const auto& r) { return forumList(r); }, NAME);
    server.handlePage(TOPICS, FEED_PAGE, "topics", [this](const auto& r) { return topics(r); }, NAME);
    server.handlePage(REPLIES, FEED_PAGE, "replies", [this](const auto& r) { return replies(r); }, NAME);
    server.handlePage(POST, API_PAGE, "post", [this](const auto& r) { return post(r, false); }, NAME);
    server.handlePage(REPLY, API_PAGE, "reply", [this](const auto& r) { return post(r, true); }, NAME);
    server.handlePage(REGISTER, API_PAGE, "reg", [this](const auto& r) { return registration(r); }, NAME);
}

std::string ForumRole::baseOf(const StandinServer::PageRequest& r) {
    // Links lead back to the host the client asked for; anything odd falls back to loopback.
    const bool plain = !r.host.empty() && r.host.size() < 100 && std::all_of(r.host.begin(), r.host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == ':' || c == '-';
    });
    return "http://" + (plain ? r.host : std::string("127.0.0.1")) + FEED_PAGE;
}

// Six digits at most keep stoi within the range of int. "7" gives 7, while "0", "abc", an empty
// text and a seven-digit number all give page 1.
int ForumRole::pageOf(const StandinServer::PageRequest& r) {
    const std::string text = r.param("page");
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), ::isdigit)) return 1;
    return std::max(1, std::stoi(text));
}

StandinServer::PageReply ForumRole::forumList(const StandinServer::PageRequest& r) const {
    if (r.forced) return forcedFeed(*r.forced);
    pugi::xml_document doc;
    pugi::xml_node root = feedRoot(doc, 1);
    const std::string base = baseOf(r);
    // sections() hands back a copy, so the table is not locked while the XML is built. All
    // sections go on one page, hence the fixed page count of 1.
    for (const ForumSection& s : table_.sections()) {
        pugi::xml_node forum = root.append_child("forum");
        child(forum, "link", base + "?mode=topics&f=" + percentEncode(s.id));
        child(forum, "title", s.title);
        child(forum, "forumid", s.id);
    }
    return feedReply(doc, r.param("user").empty() ? "-" : r.param("user"));
}

StandinServer::PageReply ForumRole::topics(const StandinServer::PageRequest& r) const {
    if (r.forced) return forcedFeed(*r.forced);
    const std::string sectionId = r.param("f");
    const auto page = table_.topics(sectionId, pageOf(r));
    pugi::xml_document doc;
    // An unknown section answers a feed with pages 0 and NOT_FOUND in the reply's code field only,
    // not in the XML. A known section without topics has pages 1, so the client can tell the two
    // apart.
    pugi::xml_node root = feedRoot(doc, page ? page->pages : 0);
    if (!page) return feedReply(doc, "-", NOT_FOUND);
    const std::string base = baseOf(r);
    for (const ForumTopic& t : page->entries) {
        pugi::xml_node forum = root.append_child("forum");
        // A topic is found only within its section, so the link carries both ids for the replies
        // handler to read back as f and t.
        child(forum, "link", base + "?mode=replies&f=" + percentEncode(sectionId) + "&t=" + percentEncode(t.id));
        child(forum, "topicid", t.id);
        child(forum, "title", t.title);
        statistics(forum, t.postedBy, t.postedDate);
    }
    return feedReply(doc);
}

StandinServer::PageReply ForumRole::replies(const StandinServer::PageRequest& r) const {
    if (r.forced) return forcedFeed(*r.forced);
    const auto page = table_.replies(r.param("f"), r.param("t"), pageOf(r));
    pugi::xml_document doc;
    pugi::xml_node root = feedRoot(doc, page ? page->pages : 0);
    if (!page) return feedReply(doc, "-", NOT_FOUND);
    for (const ForumReply& reply : page->entries) {
        pugi::xml_node forum = root.append_child("forum");
        // The reply's markup travels as text; the client decides what of it to draw.
        forum.append_child("content").append_child(pugi::node_pcdata).set_value(reply.content.c_str());
        statistics(forum, reply.postedBy, reply.postedDate);
    }
    return feedReply(doc);
}

// Splits pwd after three characters: "abc7" is realm "abc" and character "7", so fewer than four
// characters leave no id to look up. The names must be equal once outer blanks are trimmed,
// including upper and lower case. identity is filled even when the match fails.
std::string ForumRole::playerOf(const StandinServer::PageRequest& r, std::string& identity) const {
    identity = r.param("pwd");
    const auto name = decodeBase64(r.param("usr"));
    if (!name || identity.size() < 4) return {};
    const auto c = world_.character(identity.substr(0, 3), identity.substr(3));
    if (!c || trim(c->name) != trim(*name)) return {};
    return trim(*name);
}

StandinServer::PageReply ForumRole::post(const StandinServer::PageRequest& r, bool isReply) {
    std::string identity;
    const std::string author = playerOf(r, identity);
    // The log names the author: the identity is the page's pwd.
    const std::string player = author.empty() ? std::string("-") : author;
    // A forced code wins over the player check and returns before the table is reached, so nothing
    // is posted.
    if (r.forced) return apiReply(*r.forced, player);
    if (author.empty()) return apiReply(NOT_A_PLAYER, player);
    // Both fields are decoded for replies too: an empty sub decodes to an empty text and passes,
    // but a malformed one refuses the reply although its subject is not used.
    const auto subject = decodeBase64(r.param("sub"));
    const auto message = decodeBase64(r.param("msg"));
    if (!subject || !message) return apiReply(REFUSED, player);
    const ForumTable::Posted posted =
        isReply ? table_.reply(r.param("f"), r.param("t"), author, *message, now())
                : table_.postTopic(r.param("f"), author, *subject, *message, now());
    switch (posted) {
        case ForumTable::Posted::Ok: return apiReply(OK, player);
        case ForumTable::Posted::Refused: return apiReply(REFUSED, player);
        default: return apiReply(NOT_FOUND, player);
    }
}

// Looks only at pwd and stores nothing, so registering again gives the same answer as long as the
// character exists.
StandinServer::PageReply ForumRole::registration(const StandinServer::PageRequest& r) const {
    const std::string identity = r.param("pwd");
    // The name comes as a JSON string; every World character is a forum member already.
    const auto c = identity.size() > 3 ? world_.character(identity.substr(0, 3), identity.substr(3)) : std::nullopt;
    const std::string player = c ? trim(c->name) : std::string("-");
    if (r.forced) return apiReply(*r.forced, player);
    return apiReply(c ? OK : NOT_A_PLAYER, player);
}

// Collects four characters of 6 bits into 24 bits and writes them as three bytes. "QQ==" gives 16,
// 16, 0, 0, which is 0x410000, or the bytes 0x41, 0 and 0; with two padding characters dropped,
// "A" remains. An empty text gives an empty string, not none.
std::optional<std::string> ForumRole::decodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        int v;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        else if (c >= '0' && c <= '9') v = c - '0' + 52;
        else if (c == '+') v = 62;
        else if (c == '/') v = 63;
        else if (c == '=' && i + 2 >= text.size()) {
            ++padding;
            v = 0;
        } else {
            return std::nullopt;
        }
        // Once padding has begun only = may follow, so "AA=A" is refused.
        if (padding > 0 && c != '=') return std::nullopt;
        bits = (bits << 6) | uint32_t(v);
        if (++count == 4) {
            out += char((bits >> 16) & 0xFF);
            out += char((bits >> 8) & 0xFF);
            out += char(bits & 0xFF);
            bits = 0;
            count = 0;
        }
    }
    // Padding counted as zero bits and so added one surplus zero byte for each =, which is cut off
    // here.
    out.resize(out.size() - padding);
    return out;
}

}  // namespace standin
