// GameRole's leaderboards (command 130): the Warrior, Druid and Rogue rankings of 300 rows each and
// the guild ranking of 100 rows. The rankings are made up afresh for each request from the World's
// ready accounts and a fixed cast of others: the ready characters of a class stand at ranks 2, 5,
// 8, ... of their class, and the guilds the ready characters belong to at ranks 3, 6, 9, ...; every
// other row is the same on every request (names, identities and numbers follow from the rank), so
// end-to-end runs see the same lists. The fifth list is always empty.
#include <array>
#include <cstdio>

#include "standin/GameRole.h"

namespace standin {

namespace {

constexpr int kPlayerRows = 300;
constexpr int kGuildRows = 100;

const std::array<const char*, 16> kFirst = {"Ael", "Bran", "Cor", "Dun", "Eri", "Fen", "Gal", "Hal",
                                            "Isen", "Jor", "Kel", "Lor", "Mor", "Nia", "Oss", "Pell"};
const std::array<const char*, 8> kLast = {"wyn", "dor", "ric", "mira", "thas", "vell", "anor", "isse"};
const std::array<const char*, 10> kGuildWords = {"Iron", "Silver", "Ember", "Storm", "Ash",
                                                 "Raven", "Thorn", "Frost", "Gold", "Moon"};
const std::array<const char*, 10> kGuildKinds = {"Wardens", "Blades", "Circle", "Pact", "Keep",
                                                 "Hounds", "Vanguard", "Oath", "Company", "Lanterns"};

std::string filled(const char* format, int value) {
    char out[32];
    std::snprintf(out, sizeof out, format, value);
    return out;
}

// A row of the fixed cast of a class (classIndex 0 to 2) at a rank.
ReplyFields::Row castRow(int classIndex, int rank) {
    const int n = classIndex * 1000 + rank;
    return {{"realmPlayerID", "SG9" + filled("%010d", 900000000 + n)},
            {"playerName", std::string(kFirst[(rank * 7 + classIndex) % kFirst.size()]) +
                               kLast[(rank * 3 + classIndex) % kLast.size()] + " " + std::to_string(rank)},
            {"playerLevel", std::to_string(std::max(1, 90 - rank / 4))}};
}

ReplyFields::Row castGuild(int rank) {
    return {{"realmGuildID", "SG9" + filled("%05d", 50000 + rank)},
            {"guildName", std::string(kGuildWords[rank % kGuildWords.size()]) + " " +
                              kGuildKinds[(rank / kGuildWords.size()) % kGuildKinds.size()]}};
}

// Ranks 2, 5, 8, ... for the k-th ready entry (then the cast fills the rest).
int readyRank(size_t k) { return 2 + 3 * int(k); }

}  // namespace

void GameRole::installLeaderBoard(StandinServer& server) {
    server.handle("leaderBoardData", [this](const StandinRequest& r) { return leaderBoard(r); }, NAME);
}

ReplyFields GameRole::leaderBoard(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    std::vector<Character> ready;
    for (const Account& a : world_.accounts().all()) {
        if (auto c = world_.character(a.realmId, a.pCharId)) ready.push_back(*c);
    }
    ReplyFields f;
    f.set("respond", OK);
    const std::array<std::pair<const char*, const char*>, 3> classes = {
        std::pair{"W", "numOfRecordW"}, std::pair{"D", "numOfRecordD"}, std::pair{"R", "numOfRecordR"}};
    for (size_t ci = 0; ci < classes.size(); ++ci) {
        std::vector<const Character*> mine;
        for (const Character& c : ready) {
            if (c.className == classes[ci].first) mine.push_back(&c);
        }
        auto& rows = f.groups[classes[ci].second];
        size_t next = 0;
        for (int rank = 1; rank <= kPlayerRows; ++rank) {
            ReplyFields::Row row;
            if (next < mine.size() && rank == readyRank(next)) {
                const Character& c = *mine[next++];
                row = {{"realmPlayerID", c.realmId + c.pCharId}, {"playerName", c.name},
                       {"playerLevel", std::to_string(c.level)}};
            } else {
                row = castRow(int(ci), rank);
            }
            row["ranking"] = std::to_string(rank);
            row["attackValue"] = std::to_string(2400000 - rank * 7919);
            rows.push_back(std::move(row));
        }
    }
    f.groups["numOfRecordG"];
    std::vector<std::pair<std::string, std::string>> guilds;
    for (const Character& c : ready) {
        const bool named = !c.realmGuildId.empty() && !c.guildName.empty();
        bool seen = false;
        for (const auto& g : guilds) seen = seen || g.first == c.realmGuildId;
        if (named && !seen) guilds.emplace_back(c.realmGuildId, c.guildName);
    }
    auto& guildRows = f.groups["numberOfRecordGuild"];
    size_t next = 0;
    for (int rank = 1; rank <= kGuildRows; ++rank) {
        ReplyFields::Row row;
        if (next < guilds.size() && rank == 3 + 3 * int(next)) {
            row = {{"realmGuildID", guilds[next].first}, {"guildName", guilds[next].second}};
            ++next;
        } else {
            row = castGuild(rank);
        }
        row["ranking"] = std::to_string(rank);
        row["guildPoint"] = std::to_string(50000 - rank * 311);
        row["attackPower"] = std::to_string(90000000 - rank * 523117);
        guildRows.push_back(std::move(row));
    }
    return f;
}

}  // namespace standin
