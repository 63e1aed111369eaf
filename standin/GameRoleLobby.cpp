// GameRole's party lobby: the lobby poll, removing a member and abandoning, on the World's
// PartyTable. A poll answers "0" with the lobby's status: "D" when the party is gone (disbanded,
// abandoned by its leader, past its count-down, or the asking player is no longer in it), "G" once
// the leader has engaged the party's fight (its serverIp names the fight's combat server), "W" while
// it waits, with one row per member. Bots join and leave waiting lobbies over time, from the world's
// seed and clock; a bot leader starts its party's fight once a player has waited in it for
// BOT_LEADER_START_SECONDS. Kick codes: "0" removed, "1" the player leads no party, "2" no such
// member. Abandon codes: "0" left (a leader's leaving disbands the party), "1" the player is in no
// party. Leaving a lobby in any of these ways clears the player's combat status "P". The party
// information answers "0" with the player's running fight ("G") or waiting party ("W"), in the
// lobby's layout, and "1" when the player has neither.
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
// A bot leader starts this long after its lobby opened, when a player waits in it.
constexpr int64_t BOT_LEADER_START_SECONDS = 30;
constexpr const char* KICK_NOT_LEADER = "1";
constexpr const char* KICK_NOT_MEMBER = "2";
constexpr const char* ABANDON_NOT_IN_PARTY = "1";

std::string botId(int k) { return "SG1B0000000" + std::to_string(10 + k); }
bool isBot(const std::string& id) { return FightTable::isBot(id); }

// Whether bot k sits in the party's lobby during the step: a seeded draw per party, bot and step.
bool botPresent(uint32_t seed, const std::string& combatId, int k, int64_t step) {
    std::seed_seq seq{seed, uint32_t(std::hash<std::string>{}(combatId)), uint32_t(k), uint32_t(step)};
    std::mt19937 draw(seq);
    return draw() % 2 == 0;
}

// The template id of the item worn in a slot, or "00000".
std::string wornTemplate(World& world, const Character& c, const char* slot) {
    auto it = c.worn.find(slot);
    if (it == c.worn.end()) return "00000";
    const auto item = world.item(it->second);
    return item ? item->templateId : "00000";
}

// A member's row of the lobby and party-information replies: the character as it stands, or a
// bot's figures.
ReplyFields::Row memberRow(World& world, const std::string& id, int botLevel) {
    ReplyFields::Row row{{"realmPlayerId", id}, {"class", "W"},        {"gender", "M"},
                         {"helmTempId", "00000"}, {"bodyAmourTempId", "00000"},
                         {"pCharName", isBot(id) ? "Bot " + id.substr(id.size() - 2) : id},
                         {"level", std::to_string(botLevel)},
                         {"hpMax", "500"}, {"hpCurrent", "500"}, {"energyMax", "100"}, {"energyCurrent", "100"}};
    if (isBot(id) || id.size() != PLAYER_ID_WIDTH) return row;
    if (const auto c = world.character(id.substr(0, 3), id.substr(3))) {
        row["class"] = c->className;
        row["gender"] = c->gender;
        row["helmTempId"] = wornTemplate(world, *c, "helmId");
        row["bodyAmourTempId"] = wornTemplate(world, *c, "bodyAmourId");
        row["pCharName"] = c->name;
        row["level"] = std::to_string(c->level);
        row["hpMax"] = std::to_string(c->hpMax);
        row["hpCurrent"] = std::to_string(c->hp);
        row["energyMax"] = std::to_string(c->energyMax);
        row["energyCurrent"] = std::to_string(c->energy);
    }
    return row;
}

}  // namespace

void GameRole::installLobby(StandinServer& server) {
    server.handle(
        "getLobbyInfoData",
        [this, &server](const StandinRequest& r) { return lobbyInfo(r, "127.0.0.1:" + std::to_string(server.port())); },
        NAME);
    server.handle("kickFromLobbyData", [this](const StandinRequest& r) { return kickFromLobby(r); }, NAME);
    server.handle("abadonPartyData", [this](const StandinRequest& r) { return abandonParty(r); }, NAME);
    server.handle(
        "getPartyInformationData",
        [this, &server](const StandinRequest& r) {
            return partyInformation(r, "127.0.0.1:" + std::to_string(server.port()));
        },
        NAME);
}

ReplyFields GameRole::lobbyInfo(const StandinRequest& r, const std::string& combatHost) {
    const std::string own = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    const std::string& payload = r.frame.payload;
    ReplyFields gone;
    gone.set("respond", OK).set("status", "D");
    PartyTable& parties = world_.parties();
    // A player whose lobby is gone waits in none any more.
    const auto goneFor = [&]() {
        if (!parties.partyOf(own)) world_.clearCombatStatus(own, "P");
        return gone;
    };
    if (payload.size() != PLAYER_ID_WIDTH + COMBAT_ID_WIDTH) return goneFor();
    const std::string leaderId = payload.substr(0, PLAYER_ID_WIDTH);
    const std::string combatId = payload.substr(PLAYER_ID_WIDTH);
    gone.set("partyLeaderId", leaderId).set("combatId", combatId);
    auto party = parties.party(leaderId, combatId);
    if (!party) return goneFor();
    ReplyFields f;
    f.set("respond", OK).set("partyLeaderId", leaderId).set("combatId", combatId);
    if (const auto m = world_.monsters().find(party->monsterTmpId)) {
        f.set("monsterTemplateId", m->id).set("monsterName", m->name).set("monsterLevel", std::to_string(m->level));
    }
    if (party->started) {
        const auto fight = world_.fights().fight(leaderId, combatId);
        return f.set("status", "G").set("serverIp", fight ? fight->host : combatHost);
    }
    f.set("serverIp", combatHost);
    const int64_t now = world_.nowSeconds();
    const int64_t opened = parties.openedAt(leaderId, combatId, now);
    const int64_t left = opened + LOBBY_SECONDS - now;
    if (left <= 0) {
        parties.disband(leaderId, combatId);
        for (const std::string& id : party->members) world_.clearCombatStatus(id, "P");
        return gone;
    }
    f.set("secondsToCountDown", std::to_string(left));
    const bool playerWaits = std::any_of(party->members.begin(), party->members.end(),
                                         [](const std::string& id) { return !isBot(id); });
    if (isBot(leaderId) && playerWaits && now - opened >= BOT_LEADER_START_SECONDS) {
        if (const auto fight = startPartyFight(*party, combatHost)) return f.set("status", "G").set("serverIp", fight->host);
    }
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
        return goneFor();
    }
    f.set("status", "W");
    auto& rows = f.groups["numPlayers"];
    for (const std::string& id : party->members) rows.push_back(memberRow(world_, id, party->minLevel));
    return f;
}

ReplyFields GameRole::kickFromLobby(const StandinRequest& r) {
    const std::string& payload = r.frame.payload;
    const std::string playerId = payload.size() > COMBAT_ID_WIDTH ? payload.substr(COMBAT_ID_WIDTH) : "";
    switch (world_.parties().kick(r.frame.realmId + r.frame.pCharId, playerId)) {
        case PartyTable::KickResult::Kicked:
            world_.clearCombatStatus(playerId, "P");
            return ReplyFields().set("respond", OK);
        case PartyTable::KickResult::NotLeader: return ReplyFields().set("respond", KICK_NOT_LEADER);
        case PartyTable::KickResult::NotMember: break;
    }
    return ReplyFields().set("respond", KICK_NOT_MEMBER);
}

ReplyFields GameRole::abandonParty(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    const auto party = world_.parties().partyOf(me);
    // A started party's fight is left by running, not by abandoning the lobby.
    if (party && party->started) return ReplyFields().set("respond", ABANDON_NOT_IN_PARTY);
    switch (world_.parties().leave(me)) {
        case PartyTable::LeaveResult::Disbanded:
            for (const std::string& id : party->members) world_.clearCombatStatus(id, "P");
            return ReplyFields().set("respond", OK);
        case PartyTable::LeaveResult::Left:
            world_.clearCombatStatus(me, "P");
            return ReplyFields().set("respond", OK);
        case PartyTable::LeaveResult::NotInParty: break;
    }
    return ReplyFields().set("respond", ABANDON_NOT_IN_PARTY);
}

}  // namespace standin

namespace standin {

ReplyFields GameRole::partyInformation(const StandinRequest& r, const std::string& combatHost) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    const std::string me = r.frame.realmId + r.frame.pCharId;
    ReplyFields f;
    f.set("respond", OK);
    auto& rows = f.groups["numPlayers"];
    if (const auto fight = world_.fights().fightOf(me)) {
        f.set("partyLeaderId", fight->leaderId).set("combatId", fight->combatId).set("status", "G");
        f.set("serverIp", fight->host);
        if (fight->kind == Fight::Kind::Monster) {
            f.set("monsterTemplateId", fight->monsterId)
                .set("monsterName", fight->monsterName)
                .set("monsterLevel", std::to_string(fight->monsterLevel));
        }
        for (const Fighter& x : fight->fighters) {
            if (x.left) continue;
            ReplyFields::Row row = memberRow(world_, x.id, x.level);
            row["pCharName"] = x.name;
            row["hpMax"] = std::to_string(x.hpMax);
            row["hpCurrent"] = std::to_string(x.hp);
            row["energyMax"] = std::to_string(x.energyMax);
            row["energyCurrent"] = std::to_string(x.energy);
            rows.push_back(std::move(row));
        }
        return f;
    }
    const auto party = world_.parties().partyOf(me);
    if (!party || party->started) return ReplyFields().set("respond", NOT_FOUND);
    f.set("partyLeaderId", party->leaderId).set("combatId", party->combatId).set("status", "W");
    f.set("serverIp", combatHost);
    if (const auto m = world_.monsters().find(party->monsterTmpId)) {
        f.set("monsterTemplateId", m->id).set("monsterName", m->name).set("monsterLevel", std::to_string(m->level));
    }
    for (const std::string& id : party->members) rows.push_back(memberRow(world_, id, party->minLevel));
    return f;
}

}  // namespace standin
