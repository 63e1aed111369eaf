// GetChatInfoCommand: the command of the chat-server requests: unread counters, announcements,
// event log, world, guild and party chat, the three sends and the event-log delete. Each read's
// reply is copied into the record its model-store property holds, which is then assigned again
// (the property's update event); a send's reply is assigned as a field map. The polled reads (unread
// counters and the three channels) are never stacked: a read while the same read is unanswered
// sends nothing. A read whose reply is lost keeps the record's payload and clears its
// code, so the badges and lines shown stay as they were; a run of lost replies of one entry is
// logged once. Creating it has no other effect. Main
// thread only.
#pragma once
#include <string>

#include <memory>
#include <set>

#include "control/game/CommandSender.h"

class FieldMap;
class MainData;

class GetChatInfoCommand {
public:
    // Payload directions: the latest lines, or those after a given message id.
    static constexpr const char* LATEST = "L";
    static constexpr const char* AFTER = "N";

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

    // True while a request of that dataConfig entry (e.g. "worldChatData") is unanswered.
    bool isPending(const std::string& entryName) const;

    // The frame of an entry with its payload, built now (also used by the tests).
    static std::string chatFrame(const std::string& entryName, const std::string& payload);
    // "L" for an empty since-id, else "N" followed by it.
    static std::string direction(const std::string& sinceId);
    // partyLeaderID and combatID of the store's lobbyData; false when it holds no lobby.
    static bool partyIds(std::string& ids);

private:
    template <typename R>
    void read(const char* entryName, const std::string& payload, std::shared_ptr<R> (MainData::*get)(),
              void (MainData::*set)(std::shared_ptr<R>), bool polled);
    void send(const char* entryName, const std::string& payload, void (MainData::*set)(std::shared_ptr<FieldMap>));

    CommandSender sender_{"GetChatInfoCommand"};
    // The entries whose last reply was lost (each logged once per run of losses).
    std::shared_ptr<std::set<std::string>> lost_ = std::make_shared<std::set<std::string>>();
};
