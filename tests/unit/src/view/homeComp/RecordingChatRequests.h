// RecordingChatRequests: the chat panel's and the chat controller's requests recorded by name
// ("getWorldChat:" + since, "sendGuildChat:" + guild + ":" + text ...), nothing sent. Installed
// with ChatRequests::use for the life of a test.
#pragma once
#include <string>
#include <vector>

#include "view/homeComp/ChatRequests.h"

class RecordingChatRequests : public ChatRequests {
public:
    std::vector<std::string> calls;

    int count(const std::string& prefix) const {
        int n = 0;
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }

    void getWorldAnnoucement() override { calls.push_back("getWorldAnnoucement"); }
    void getGuildAnnouncement(const std::string& guild) override { calls.push_back("getGuildAnnouncement:" + guild); }
    void getWorldChat(const std::string& since) override { calls.push_back("getWorldChat:" + since); }
    void getGuildChat(const std::string& guild, const std::string& since) override {
        calls.push_back("getGuildChat:" + guild + ":" + since);
    }
    void getPartyChat(const std::string& since) override { calls.push_back("getPartyChat:" + since); }
    void sendWorldChat(const std::string& text) override { calls.push_back("sendWorldChat:" + text); }
    void sendGuildChat(const std::string& guild, const std::string& text) override {
        calls.push_back("sendGuildChat:" + guild + ":" + text);
    }
    void sendPartyChat(const std::string& text) override { calls.push_back("sendPartyChat:" + text); }
};
