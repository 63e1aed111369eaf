// GameRole's party lobby: the lobby poll, removing a member and abandoning, on the World's
// PartyTable. A poll answers "0" with the lobby's status: "D" when the party is gone (disbanded,
// abandoned by its leader, past its count-down, or the asking player is no longer in it), "G" once
// the leader has engaged the party's fight, "W" while it waits, with one row per member. Bots join
// and leave waiting lobbies over time, from the world's seed and clock. Kick codes: "0" removed,
// "1" the player leads no party, "2" no such member. Abandon codes: "0" left (a leader's leaving
// disbands the party), "1" the player is in no party.
#include <algorithm>
#include <functional>
#include <random>

#include "standin/GameRole.h"
#include "standin/WireText.h"

namespace standin {

namespace {

constexpr size_t PLAYER_ID_WIDTH = 13;
constexpr size_t COMBAT_ID_WIDTH = 10;
// A lobby is abandoned this long after its first poll.
constexpr int64_t LOBBY_SECONDS = 600;
// Bots come and go once per this many world seconds.
constexpr int64_t BOT_STEP_SECONDS = 15;
constexpr int BOT_COUNT = 3;
constexpr const char* KICK_NOT_LEADER = "1";
constexpr const char* KICK_NOT_MEMBER = "2";
constexpr const char* ABANDON_NOT_IN_PARTY = "1";

std::string botId(int k) { return "SG1B0000000" + std::to_string(10 + k); }
bool isBot(const std::string& id) { return id.rfind("SG1B", 0) == 0; }

// Whether bot k sits in the party's lobby during the step: a seeded draw per party, bot and step.
bool botPresent(uint32_t seed, const std::string& combatId, int k, int64_t step) {
    std::seed_seq seq{seed, uint32_t(std::hash<std::string>{}(combatId)), uint32_t(k), uint32_t(step)};
    std::mt19937 draw(seq);
    return draw() % 2 == 0;
}

}  // namespace

void GameRole::installLobby(StandinServer& server) {
    server.handle(
        "getLobbyInfoData",
        [this, &server](const StandinRequest& r) { return lobbyInfo(r, "127.0.0.1:" + std::to_string(server.port())); },
        NAME);
    server.handle("kickFromLobbyData", [this](const StandinRequest& r) { return kickFromLobby(r); }, NAME);
    server.handle("abadonPartyData", [this](const StandinRequest& r) { return abandonParty(r); }, NAME);
}

ReplyFields GameRole::lobbyInfo(const StandinRequest& r, const std::string& combatHost) {
    const std::string own = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    const std::string& payload = r.frame.payload;
    ReplyFields gone;
    gone.set("respond", OK).set("status", "D");
    if (payload.size() != PLAYER_ID_WIDTH + COMBAT_ID_WIDTH) return gone;
    const std::string leaderId = payload.substr(0, PLAYER_ID_WIDTH);
    const std::string combatId = payload.substr(PLAYER_ID_WIDTH);
    gone.set("partyLeaderId", leaderId).set("combatId", combatId);
    PartyTable& parties = world_.parties();
    auto party = parties.party(leaderId, combatId);
    if (!party) return gone;
    const int64_t now = world_.nowSeconds();
    const int64_t opened = parties.openedAt(leaderId, combatId, now);
    const int64_t left = opened + LOBBY_SECONDS - now;
    if (left <= 0) {
        parties.disband(leaderId, combatId);
        return gone;
    }
    ReplyFields f;
    f.set("respond", OK).set("partyLeaderId", leaderId).set("combatId", combatId);
    f.set("serverIp", combatHost);
    if (const auto m = world_.monsters().find(party->monsterTmpId)) {
        f.set("monsterTemplateId", m->id).set("monsterName", m->name).set("monsterLevel", std::to_string(m->level));
    }
    f.set("secondsToCountDown", std::to_string(left));
    const auto fight = world_.monsters().fight(combatId);
    if (fight && fight->playerId == leaderId) return f.set("status", "G");
    // The bots of this step join or leave before the lobby is read.
    // Steps count from the lobby's opening, so a seed gives the same comings and goings on every run.
    const int64_t step = (now - opened) / BOT_STEP_SECONDS;
    for (int k = 0; k < BOT_COUNT; ++k) {
        const std::string bot = botId(k);
        const bool inside = std::find(party->members.begin(), party->members.end(), bot) != party->members.end();
        const bool wanted = botPresent(world_.seed(), combatId, k, step);
        if (wanted && !inside) parties.join(bot, party->minLevel, leaderId, combatId, party->password);
        if (!wanted && inside) parties.leave(bot);
    }
    party = parties.party(leaderId, combatId);
    if (!party || std::find(party->members.begin(), party->members.end(), own) == party->members.end()) {
        return gone;
    }
    f.set("status", "W");
    auto& rows = f.groups["numPlayers"];
    for (const std::string& id : party->members) {
        ReplyFields::Row row{{"realmPlayerId", id}, {"class", "W"},        {"gender", "M"},
                             {"helmTempId", "00000"}, {"bodyAmourTempId", "00000"},
                             {"pCharName", isBot(id) ? "Bot " + id.substr(id.size() - 2) : id},
                             {"level", std::to_string(party->minLevel)},
                             {"hpMax", "500"}, {"hpCurrent", "500"}, {"energyMax", "100"}, {"energyCurrent", "100"}};
        if (!isBot(id) && id.size() == PLAYER_ID_WIDTH) {
            if (const auto c = world_.character(id.substr(0, 3), id.substr(3))) {
                row["class"] = c->className;
                row["gender"] = c->gender;
                row["pCharName"] = c->name;
                row["level"] = std::to_string(c->level);
                row["hpMax"] = std::to_string(c->hpMax);
                row["hpCurrent"] = std::to_string(c->hp);
                row["energyMax"] = std::to_string(c->energyMax);
                row["energyCurrent"] = std::to_string(c->energy);
            }
        }
        rows.push_back(std::move(row));
    }
    return f;
}

ReplyFields GameRole::kickFromLobby(const StandinRequest& r) {
    const std::string& payload = r.frame.payload;
    const std::string playerId = payload.size() > COMBAT_ID_WIDTH ? payload.substr(COMBAT_ID_WIDTH) : "";
    switch (world_.parties().kick(r.frame.realmId + r.frame.pCharId, playerId)) {
        case PartyTable::KickResult::Kicked: return ReplyFields().set("respond", OK);
        case PartyTable::KickResult::NotLeader: return ReplyFields().set("respond", KICK_NOT_LEADER);
        case PartyTable::KickResult::NotMember: break;
    }
    return ReplyFields().set("respond", KICK_NOT_MEMBER);
}

ReplyFields GameRole::abandonParty(const StandinRequest& r) {
    const bool left = world_.parties().leave(r.frame.realmId + r.frame.pCharId) !=
                      PartyTable::LeaveResult::NotInParty;
    return ReplyFields().set("respond", left ? OK : ABANDON_NOT_IN_PARTY);
}

}  // namespace standin
