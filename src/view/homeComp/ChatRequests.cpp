/*
 * Forwards each chat request to a command in the MainCommand registry, which is looked up again on
 * every call, so no command is held here. One replaceable shared instance stands behind current(),
 * and use() swaps it.
 */
#include "view/homeComp/ChatRequests.h"

#include "control/MainCommand.h"
#include "control/chat/GetChatInfoCommand.h"
#include "control/guild/GuildCommand.h"
#include "model/guild/AnnouncementData.h"

namespace {

// Returned by reference so that use() can replace the pointer itself; the default is built on
// first use.
std::shared_ptr<ChatRequests>& installed() {
    static std::shared_ptr<ChatRequests> requests = std::make_shared<ChatRequests>();
    return requests;
}

GetChatInfoCommand& chat() { return *MainCommand::getInstance().getChatInfoCommand; }

}  // namespace

ChatRequests& ChatRequests::current() { return *installed(); }

// Null becomes a fresh default, so the slot is not left empty and current() can dereference it
// unchecked. Handing the returned pointer back to use() restores the earlier state.
std::shared_ptr<ChatRequests> ChatRequests::use(std::shared_ptr<ChatRequests> requests) {
    auto previous = installed();
    installed() = requests ? std::move(requests) : std::make_shared<ChatRequests>();
    return previous;
}

void ChatRequests::getWorldAnnoucement() { chat().getWorldAnnoucement(); }

void ChatRequests::getGuildAnnouncement(const std::string& realmGuildId) {
    MainCommand::getInstance().guildCommand->getAnnouncement(realmGuildId, AnnouncementData::GET_MESSAGE_PARAM_LAST);
}

void ChatRequests::getWorldChat(const std::string& sinceId) { chat().getWorldChat(sinceId); }

void ChatRequests::getGuildChat(const std::string& realmGuildId, const std::string& sinceId) {
    chat().getGuildChat(realmGuildId, sinceId);
}

void ChatRequests::getPartyChat(const std::string& sinceId) { chat().getPartyChat(sinceId); }

void ChatRequests::sendWorldChat(const std::string& text) { chat().sendWorldChat(text); }

void ChatRequests::sendGuildChat(const std::string& realmGuildId, const std::string& text) {
    chat().sendGuildChat(realmGuildId, text);
}

void ChatRequests::sendPartyChat(const std::string& text) { chat().sendPartyChat(text); }
