// FightMonsterFixture: what the combat command tests share: the shipped start-up document, a signed-in
// player, a fight and a chosen party in the model store, a manual clock at Unix time 1,700,000,000
// (time stamp W553F100; the hash of W553F100 with the key KEY9 is 6fd), a command whose frames go to
// a recording transport instead of the network, and recorders for the store's events and the log.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "control/fightMonster/FightMonsterCommand.h"
#include "model/ForcedLogoutNotice.h"
#include "model/MainData.h"
#include "model/MainDataTypes.h"
#include "platform/core/Log.h"
#include "tests_support/ManualLoop.h"

class FightMonsterFixture : public ::testing::Test {
  protected:
    // One frame handed to the transport.
    struct Sent {
        std::string address;
        std::string frame;
        HTTPRequest::Callback reply;
        std::shared_ptr<bool> stopped = std::make_shared<bool>(false);
    };

    static constexpr const char* kGame = "http://game.test:8080";
    static constexpr const char* kCombatHost = "combat.test:9000";
    static constexpr const char* kLeader = "SG10000000005";
    static constexpr const char* kCombatId = "C000000042";
    static constexpr const char* kLobbyLeader = "SG10000000007";
    static constexpr const char* kLobbyCombatId = "C000000099";

    void SetUp() override {
        store().resetForTests();
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
        store().setInit(doc);
        auto login = store().loginData();
        login->realmId = "SG1";
        login->pCharId = "0000000005";
        login->hashKey = "KEY9";
        login->gameServerAddress = kGame;
        store().setCombatServerIp(kCombatHost);
        store().partyLeaderId = kLeader;
        store().combatID = kCombatId;
        auto lobby = std::make_shared<FieldMap>();
        lobby->set("partyLeaderID", std::string(kLobbyLeader));
        lobby->set("combatID", std::string(kLobbyCombatId));
        store().setLobbyData(lobby);
        command = std::make_unique<FightMonsterCommand>();
        command->setPost(
            [this](const std::string& address, const std::string& frame, HTTPRequest::Callback cb) {
                sent.push_back({address, frame, cb});
                std::shared_ptr<bool> stopped = sent.back().stopped;
                // Copies only: the reply may post again and grow the list.
                if (answerAtOnce) cb(*answerAtOnce);
                return [stopped] { *stopped = true; };
            });
        ForcedLogoutNotice::setHandlers({[] {}, [](const std::string&) {}});
        previousSink =
            qor::Log::setSink([this](qor::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }

    void TearDown() override {
        command.reset();
        qor::Log::setSink(previousSink);
        events.clear();
        loop.advance(60000);  // nothing scheduled may outlive the test
        ForcedLogoutNotice::resetHandlers();
        store().resetForTests();
    }

    // Counts every raise of the event; the optional reaction runs inside it.
    void record(const char* event, std::function<void()> reaction = {}) {
        events += store().subscribe(event, [this, event, reaction](qor::Event&) {
            raised.push_back(event);
            if (reaction) reaction();
        });
    }
    int count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : raised) n += e == event;
        return n;
    }
    bool logged(const std::string& part) const {
        for (const std::string& line : logLines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    MainData& store() { return MainData::getInstance(); }

    ManualMainLoop loop;
    std::unique_ptr<FightMonsterCommand> command;
    std::vector<Sent> sent;
    // When set, the transport answers this inside the post.
    std::optional<ReplyValue> answerAtOnce;
    qor::SubscriptionBag events;
    std::vector<std::string> raised;
    std::vector<std::string> logLines;
    qor::Log::Sink previousSink;
};
