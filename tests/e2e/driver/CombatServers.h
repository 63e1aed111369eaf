// CombatServers: the stand-in's two combat servers beside a LoginWorld, in this process, on free
// loopback ports: the combat entries of the shipped start-up document, the fights of that world
// handed to them in turn, a monster met in a mine sent to the first, and the status replies paced
// as qor-standin paces them. Every request line they log is kept with the server that logged it,
// so a test can ask which players polled which server. Stopped before the world it serves goes
// (declare it after the LoginWorld).
#pragma once
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "e2e/driver/LoginWorld.h"
#include "standin/CombatRole.h"

class CombatServers {
  public:
    explicit CombatServers(LoginWorld& world) : role_(world.world()) {
        for (size_t i = 0; i < standin::CombatRole::SERVERS; ++i) {
            role_.server(i).setLogSink([this, i](const std::string& line) { keep(i, line); });
        }
        EXPECT_TRUE(role_.loadInit(std::string(QOR_SOURCE_DIR) + "/assets/init.xml"));
        for (size_t i = 0; i < standin::CombatRole::SERVERS; ++i) {
            role_.server(i).delayReply("getCombatStatusData", standin::CombatRole::STATUS_PACE_MS);
        }
        EXPECT_TRUE(role_.start(0, 0)) << "the combat servers cannot bind loopback ports";
        world.world().mines().setCombatHost("127.0.0.1:" + std::to_string(role_.ports()[0]));
    }
    ~CombatServers() { role_.stop(); }

    standin::CombatRole& role() { return role_; }

    struct Line {
        size_t server;     // 0 or 1
        std::string text;  // "CombatRole ENTRY PLAYER CODE" for an answered request
    };
    // The lines logged so far, oldest first.
    std::vector<Line> lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    // The answered requests of an entry from a player, on either server or on the one of that port.
    int count(const std::string& entry, const std::string& playerId, std::optional<int> port = std::nullopt) const {
        const std::string prefix = std::string(standin::CombatRole::NAME) + " " + entry + " " + playerId + " ";
        const auto ports = role_.ports();
        int n = 0;
        for (const Line& line : lines()) {
            if (port && ports[line.server] != *port) continue;
            n += line.text.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }

  private:
    void keep(size_t server, const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back({server, line});
    }

    standin::CombatRole role_;
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};
