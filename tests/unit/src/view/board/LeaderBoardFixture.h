// LeaderBoardFixture: what the leaderboard's tests share: the trade fixture's signed-in player
// (SG1 + 0000000005) on the manual clock with the window layer, the shipped leaderboard art, a
// recording request seam, and replies written in the shipped leaderboardData layout (hexadecimal
// counts of three digits; player rows 3, 13, 30, 3, 10; guild rows 3, 8, 30, 8, 10) and copied into
// the model store as the game command does.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/game/CommandSender.h"
#include "logic/QORLogic.h"
#include "model/leaderBoard/LeaderBoardData.h"
#include "unit/src/control/merchant/TradeFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/board/LeaderBoardEvents.h"
#include "view/board/LeaderBoardRequests.h"

class RecordingLeaderBoardRequests : public LeaderBoardRequests {
public:
    void getLeaderBoardData() override { ++asked; }
    int asked = 0;
};

class LeaderBoardFixture : public TradeFixture {
protected:
    struct Player {
        std::string rank, id, name, level, attack;
    };
    struct Guild {
        std::string rank, id, name, points, attack;
    };

    void SetUp() override {
        TradeFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "lists.xml", "leaderboard.xml"});
        requests = std::make_shared<RecordingLeaderBoardRequests>();
    }

    static std::string hexCount(size_t n) { return QORLogic::convertDecToHex(int32_t(n), 3); }
    static std::string playerRow(const Player& p) {
        return fit(p.rank, 3) + fit(p.id, 13) + fit(p.name, 30) + fit(p.level, 3) + fit(p.attack, 10);
    }
    static std::string guildRow(const Guild& g) {
        return fit(g.rank, 3) + fit(g.id, 8) + fit(g.name, 30) + fit(g.points, 8) + fit(g.attack, 10);
    }
    static std::string players(const std::vector<Player>& rows) {
        std::string out = hexCount(rows.size());
        for (const Player& p : rows) out += playerRow(p);
        return out;
    }
    // A whole reply: code, the three class rankings, an empty fifth list and the guilds.
    static std::string reply(const std::vector<Player>& warriors, const std::vector<Player>& druids,
                             const std::vector<Player>& rogues, const std::vector<Guild>& guilds,
                             const std::string& code = "1") {
        std::string out = replyHead("130", code) + players(warriors) + players(druids) + players(rogues) + hexCount(0);
        out += hexCount(guilds.size());
        for (const Guild& g : guilds) out += guildRow(g);
        return out;
    }
    // n Warriors ranked 1 to n, named "Warrior <rank>".
    static std::vector<Player> warriors(int n) {
        std::vector<Player> out;
        for (int i = 1; i <= n; ++i) {
            char id[16];
            std::snprintf(id, sizeof id, "SG1%010d", 100 + i);
            out.push_back({std::to_string(i), id, "Warrior " + std::to_string(i), "20", std::to_string(5000 - i)});
        }
        return out;
    }
    // Copies the reply into the store's record and announces it, as the game command's handler does.
    void deliver(const std::string& text) {
        QORLogic::convertDynamicToStaticObject(CommandSender::entry("leaderBoardData").parse(text),
                                               *store().leaderBoardData());
        store().raise(LeaderBoardEvents::SHOW_LEADER_BOARD);
    }

    std::shared_ptr<RecordingLeaderBoardRequests> requests;
};
