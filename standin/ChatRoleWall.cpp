// The chat server's wall entries: the wall read, the blacklist read, the post, the delete, the
// block and the unblock, answered from the World's wall table. Each entry is named in the start-up
// document (allMessageData, listOfBlackListData, postMessageOnWallData, deleteMessageOnWallData,
// addAnUserToBlackListData, removeAnUserToBlackListData), so --force, --dead and --delay reach
// each command id. The unread-counters reply reads the owner's unread wall messages, which the wall
// table keeps and which are brought up to date before every counter read.
#include <pugixml.hpp>
#include <sstream>

#include "standin/ChatRole.h"
#include "standin/WireText.h"

namespace standin {

namespace {

constexpr size_t PLAYER_ID = 13;

ReplyFields code(const char* c) { return ReplyFields().set("respond", c); }

std::string print(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

std::string playerOf(const StandinRequest& r) { return r.frame.realmId + r.frame.pCharId; }

// The refused post's document: one msg whose value is the reason.
std::string refusalDocument(const std::string& reason) {
    pugi::xml_document doc;
    doc.append_child("msg").append_attribute("value") = reason.c_str();
    return print(doc);
}

}  // namespace

void ChatRole::installWall(StandinServer& server) {
    server.handle(WALL_READ, [this](const StandinRequest& r) { return wallRead(r); }, NAME);
    server.handle(WALL_BLACKLIST, [this](const StandinRequest& r) { return wallBlacklist(r); }, NAME);
    server.handle(WALL_POST, [this](const StandinRequest& r) { return wallPost(r); }, NAME);
    server.handle(WALL_DELETE, [this](const StandinRequest& r) { return wallDelete(r); }, NAME);
    server.handle(WALL_BLOCK, [this](const StandinRequest& r) { return wallBlock(r, true); }, NAME);
    server.handle(WALL_UNBLOCK, [this](const StandinRequest& r) { return wallBlock(r, false); }, NAME);
    // The counters reply reads the World's count: bring it up to date first.
    server.watch("getMessageStatus", [this](const StandinRequest& r, bool answered) {
        if (!answered) syncUnreadWall(playerOf(r));
    });
}

void ChatRole::syncUnreadWall(const std::string& owner) {
    if (const auto unread = world_.walls().unread(owner, world_.nowSeconds())) world_.setUnreadWall(owner, *unread);
}

std::string ChatRole::wallDocument(const std::vector<WallTable::Message>& messages) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("wall");
    root.append_attribute("balance") = "0";
    root.append_attribute("firstID") = messages.empty() ? "" : messages.front().mID.c_str();
    root.append_attribute("lastID") = messages.empty() ? "" : messages.back().mID.c_str();
    root.append_attribute("type") = "playerWall";
    root.append_attribute("count") = std::to_string(messages.size()).c_str();
    for (const WallTable::Message& m : messages) {
        pugi::xml_node msg = root.append_child("msg");
        msg.append_attribute("date") = std::to_string(m.date).c_str();
        msg.append_attribute("mID") = m.mID.c_str();
        msg.append_attribute("name") = m.name.c_str();
        msg.append_attribute("new") = m.isNew ? "Y" : "N";
        msg.append_attribute("pID") = m.pID.c_str();
        msg.append_attribute("value") = m.value.c_str();
    }
    return print(doc);
}

ReplyFields ChatRole::wallRead(const StandinRequest& r) {
    const std::string viewer = playerOf(r);
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    // The owner's identity, then "L" for the latest messages.
    const std::string& p = r.frame.payload;
    if (p.size() != PLAYER_ID + 1 || p.back() != 'L') return code(REFUSED);
    const std::string owner = p.substr(0, PLAYER_ID);
    const auto messages = world_.walls().read(owner, viewer, world_.nowSeconds());
    if (owner == viewer) syncUnreadWall(owner);
    return ReplyFields().set("respond", OK).set("data", wallDocument(messages));
}

ReplyFields ChatRole::wallBlacklist(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    // Whatever identity the read names, the answer is the viewer's own blacklist.
    const auto list = world_.walls().blacklist(playerOf(r));
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("blackList");
    root.append_attribute("count") = std::to_string(list.size()).c_str();
    root.append_attribute("src") = "playerWall";
    root.append_attribute("type") = "blackList";
    for (const auto& [id, name] : list) {
        pugi::xml_node msg = root.append_child("msg");
        msg.append_attribute("pID") = id.c_str();
        msg.append_attribute("name") = name.c_str();
    }
    return ReplyFields().set("respond", OK).set("data", print(doc));
}

ReplyFields ChatRole::wallPost(const StandinRequest& r) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return code(NOT_FOUND);
    const std::string& p = r.frame.payload;
    if (p.size() <= PLAYER_ID) return code(REFUSED);
    const std::string owner = p.substr(0, PLAYER_ID);
    std::string reason;
    const auto result = world_.walls().post(owner, {c->playerId(), c->name}, p.substr(PLAYER_ID), world_.nowSeconds(), reason);
    switch (result) {
        case WallTable::PostResult::Posted:
            syncUnreadWall(owner);
            return code(OK);
        case WallTable::PostResult::Blocked:
            return ReplyFields().set("respond", WALL_BLOCKED).set("data", refusalDocument(WALL_BLOCKED_REASON));
        case WallTable::PostResult::Refused:
            // A wall that gives no reason answers the code alone.
            if (reason.empty()) return code(WALL_REFUSED);
            return ReplyFields().set("respond", WALL_REFUSED).set("data", refusalDocument(reason));
        case WallTable::PostResult::NoWall:
            break;
    }
    return code(NOT_FOUND);
}

ReplyFields ChatRole::wallDelete(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const std::string owner = playerOf(r);
    const bool gone = world_.walls().remove(owner, WireText::trimmed(r.frame.payload));
    syncUnreadWall(owner);
    return code(gone ? OK : NOT_FOUND);
}

ReplyFields ChatRole::wallBlock(const StandinRequest& r, bool blocking) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const std::string& target = r.frame.payload;
    if (target.size() != PLAYER_ID) return code(REFUSED);
    const std::string viewer = playerOf(r);
    if (!blocking) return code(world_.walls().unblock(viewer, target) ? OK : NOT_FOUND);
    std::string name = "Player";
    if (auto who = world_.character(target.substr(0, 3), target.substr(3))) {
        name = who->name;
    } else if (auto opponent = world_.battle().find(target)) {
        name = opponent->character.name;
    }
    return code(world_.walls().block(viewer, {target, name}) ? OK : REFUSED);
}

}  // namespace standin
