// ChatRequests: every request the chat panel and the home screen's chat controller send: the world
// announcement, the guild announcement (latest), the three channel reads and the three sends. The
// default goes to the command registry; tests put a recording one in its place with use(). Main
// thread only.
#pragma once
#include <memory>
#include <string>

class ChatRequests {
public:
    virtual ~ChatRequests() = default;

    // The one in use (the command registry's unless a test installed another).
    static ChatRequests& current();
    // Installs requests (none: back to the command registry's) and returns the one it replaced.
    static std::shared_ptr<ChatRequests> use(std::shared_ptr<ChatRequests> requests);

    virtual void getWorldAnnoucement();
    // The guild's latest announcement ("L").
    virtual void getGuildAnnouncement(const std::string& realmGuildId);
    virtual void getWorldChat(const std::string& sinceId);
    virtual void getGuildChat(const std::string& realmGuildId, const std::string& sinceId);
    virtual void getPartyChat(const std::string& sinceId);
    virtual void sendWorldChat(const std::string& text);
    virtual void sendGuildChat(const std::string& realmGuildId, const std::string& text);
    virtual void sendPartyChat(const std::string& text);
};
