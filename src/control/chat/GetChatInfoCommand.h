// GetChatInfoCommand: the command of the chat-server requests: unread counters, announcements,
// event log and chat. Creating it has no other effect. Main thread only.
#pragma once
#include <string>

class GetChatInfoCommand {
public:
    // Asks for the unread counters.
    void getMessageStatus();
    // Asks for the world chat after the given message id ("" for the latest).
    void getWorldChat(const std::string& sinceId);
    // Asks for the guild chat of the guild after the given message id.
    void getGuildChat(const std::string& realmGuildId, const std::string& sinceId);
    // Asks for the party chat of the lobby in the store's lobbyData after the given message id.
    void getPartyChat(const std::string& sinceId);
    // Asks for the world announcement.
    void getWorldAnnoucement();
    // Asks for the event log.
    void getMessageList();
    // Posts a sentence to the world channel.
    void sendWorldChat(const std::string& text);
    // Posts a sentence to the guild channel.
    void sendGuildChat(const std::string& guildId, const std::string& text);
    // Posts a sentence to the party channel of the lobby in the store's lobbyData.
    void sendPartyChat(const std::string& text);
    // Deletes one event-log message.
    void deleteEventMessage(const std::string& messageId);
};
