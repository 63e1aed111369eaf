// GameRole's arenas, on the World's ArenaTable. Create ("0" with the new combat id; "3" more gold
// than the character has, "4" no stake at all, "5" a class letter other than "A" or the player's
// own, or the player already in an arena, "1" a body of another shape), the lobby poll (whatever
// combat id it carries: the sender's own lobby, "J" while it gathers, "K" once its fight has
// started or while the sender stands in a running arena fight, "D" when there is none or its
// count-down has run out), start (leader only: "1" not the leader, "4" fewer than two members,
// "3" not everyone ready), the list of gathering lobbies, join ("5" no such lobby, or the player is
// in one already, "4" full, "6" the wrong class), ready ("Y" or "N"), and on the abandon entry both
// the abandon (the sender leaves; a leader's leaving ends the lobby) and the kick. The kick names
// no sender: its short frame carries the member's identity alone, so it is taken only when its hash
// was made with the key of the leader of that member's lobby. Leaving a lobby clears the combat
// status "J"; a started fight sets "K" for every member.
#include <algorithm>

#include "standin/GameRole.h"
#include "standin/WireText.h"

namespace standin {

namespace {

constexpr size_t PLAYER_ID_WIDTH = 13;
constexpr size_t COMBAT_ID_WIDTH = 10;
constexpr size_t CREATE_BODY_WIDTH = 23;
constexpr const char* NOT_LEADER = "1";
constexpr const char* BAD_BODY = "1";
constexpr const char* NO_GOLD = "3";
constexpr const char* NO_STAKE = "4";
constexpr const char* WRONG_CLASS_CREATE = "5";
constexpr const char* TOO_FEW = "4";
constexpr const char* NOT_READY = "3";
constexpr const char* JOIN_FULL = "4";
constexpr const char* JOIN_NO_ARENA = "5";
constexpr const char* JOIN_WRONG_CLASS = "6";
constexpr const char* NOT_IN_ARENA = "1";

bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void GameRole::installArena(StandinServer& server) {
    const auto host = [&server] { return "127.0.0.1:" + std::to_string(server.port()); };
    server.handle("createArenaData", [this](const StandinRequest& r) { return createArena(r); }, NAME);
    server.handle("getLobbyArenaInfoData", [this, host](const StandinRequest& r) { return arenaLobby(r, host()); }, NAME);
    server.handle("startArenaData", [this, host](const StandinRequest& r) { return startArena(r, host()); }, NAME);
    server.handle("getArenaListData", [this](const StandinRequest& r) { return arenaList(r); }, NAME);
    server.handle("joinArenaData", [this](const StandinRequest& r) { return joinArena(r); }, NAME);
    server.handle("readyUncheckArenaData", [this](const StandinRequest& r) { return readyArena(r); }, NAME);
    // The abandon and the kick share the entry: the body is read whole and each sender is checked here.
    FrameRules rules;
    rules.realmIdWidth = 0;
    rules.pCharIdWidth = 0;
    rules.checkHash = false;
    server.setRules("abadonArenaData", rules);
    server.handle("abadonArenaData", [this](const StandinRequest& r) { return abandonOrKickArena(r); }, NAME);
}

ReplyFields GameRole::createArena(const StandinRequest& r) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return ReplyFields().set("respond", NOT_FOUND);
    const std::string& body = r.frame.payload;
    if (body.size() != CREATE_BODY_WIDTH || !allDigits(body.substr(0, 22))) return ReplyFields().set("respond", BAD_BODY);
    const int64_t dragonBalls = std::stoll(body.substr(0, 4));
    const int64_t crystals = std::stoll(body.substr(4, 4));
    const int64_t gold = std::stoll(body.substr(8, 14));
    const std::string letter = body.substr(22);
    const std::string me = c->playerId();
    const int64_t now = world_.nowSeconds();
    if ((letter != "A" && letter != c->className) || world_.arenas().arenaOf(me, now)) {
        return ReplyFields().set("respond", WRONG_CLASS_CREATE);
    }
    if (dragonBalls + crystals + gold == 0) return ReplyFields().set("respond", NO_STAKE);
    if (gold > c->gold) return ReplyFields().set("respond", NO_GOLD);
    const std::string combatId = world_.arenas().create(me, letter, dragonBalls, crystals, gold, now);
    world_.setCombatStatus(me, "J");
    return ReplyFields().set("respond", OK).set("combatId", combatId);
}

ReplyFields GameRole::arenaLobby(const StandinRequest& r, const std::string& combatHost) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return ReplyFields().set("respond", NOT_FOUND);
    const std::string me = c->playerId();
    ReplyFields f;
    f.set("respond", OK);
    const auto arena = world_.arenas().arenaOf(me, world_.nowSeconds());
    if (!arena) {
        // A fight already under way (a resume after sign-in) is reported as started.
        const auto fight = world_.fights().fightOf(me);
        if (fight && fight->kind == Fight::Kind::Arena && !fight->over) {
            return f.set("FFAArenaStatus", "K").set("leaderId", fight->leaderId).set("combatId", fight->combatId)
                .set("serverIp", fight->host.empty() ? combatHost : fight->host);
        }
        world_.clearCombatStatus(me, "J");
        return f.set("FFAArenaStatus", "D");
    }
    f.set("leaderId", arena->leaderId).set("combatId", arena->combatId);
    if (arena->started) return f.set("FFAArenaStatus", "K").set("serverIp", arena->host.empty() ? combatHost : arena->host);
    const int64_t left = std::max<int64_t>(0, ArenaTable::LOBBY_SECONDS - (world_.nowSeconds() - arena->openedAt));
    f.set("FFAArenaStatus", "J").set("secondToCountDown", std::to_string(left)).set("serverIp", "")
        .set("allReadyFlag", arena->allReady() ? "Y" : "N")
        .set("wagerDB", std::to_string(arena->dragonBalls)).set("wagerCrystal", std::to_string(arena->crystals))
        .set("wagerGold", std::to_string(arena->gold))
        .set("rewardDB", std::to_string(arena->dragonBalls * int64_t(arena->members.size())))
        .set("rewardCrystal", std::to_string(arena->crystals * int64_t(arena->members.size())))
        .set("rewardGold", std::to_string(arena->gold * int64_t(arena->members.size())));
    auto& rows = f.groups["numPlayer"];
    for (const auto& m : arena->members) {
        ReplyFields::Row row{{"realmId", m.id}, {"pCharName", m.id}, {"classAllowed", "W"}, {"level", "1"},
                             {"hpDerived", "500"}, {"hpCurrent", "500"}, {"energyDerived", "100"},
                             {"energyCurrent", "100"}, {"readyIndicator", m.ready ? "Y" : "N"}};
        if (const auto who = world_.character(m.id.substr(0, 3), m.id.substr(3))) {
            row["pCharName"] = who->name;
            row["classAllowed"] = who->className;
            row["level"] = std::to_string(who->level);
            row["hpDerived"] = std::to_string(who->hpMax);
            row["hpCurrent"] = std::to_string(who->hp);
            row["energyDerived"] = std::to_string(who->energyMax);
            row["energyCurrent"] = std::to_string(who->energy);
        }
        rows.push_back(std::move(row));
    }
    return f;
}

ReplyFields GameRole::startArena(const StandinRequest& r, const std::string& combatHost) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return ReplyFields().set("respond", NOT_FOUND);
    const std::string me = c->playerId();
    const auto arena = world_.arenas().arenaOf(me, world_.nowSeconds());
    if (!arena || arena->leaderId != me || arena->started) return ReplyFields().set("respond", NOT_LEADER);
    if (arena->members.size() < 2) return ReplyFields().set("respond", TOO_FEW);
    if (!arena->allReady()) return ReplyFields().set("respond", NOT_READY);
    FightTable::Opening o;
    o.combatId = arena->combatId;
    o.leaderId = me;
    o.kind = Fight::Kind::Arena;
    for (const auto& m : arena->members) o.fighterIds.push_back(m.id);
    o.fallbackHost = combatHost;
    const auto fight = world_.fights().open(o);
    if (!fight) return ReplyFields().set("respond", NOT_LEADER);
    world_.arenas().update(arena->combatId, [&](ArenaTable::Arena& a) {
        a.started = true;
        a.host = fight->host;
    });
    for (const auto& m : arena->members) world_.setCombatStatus(m.id, "K");
    return ReplyFields().set("respond", OK);
}

ReplyFields GameRole::abandonOrKickArena(const StandinRequest& r) {
    const std::string& body = r.frame.body;
    AccountTable& accounts = world_.accounts();
    const int64_t now = world_.nowSeconds();
    if (body.size() < PLAYER_ID_WIDTH) return ReplyFields().set("respond", NOT_IN_ARENA);
    const std::string named = body.substr(0, PLAYER_ID_WIDTH);
    const std::string namedKey = accounts.keyFor(named.substr(0, 3), named.substr(3));
    const bool ownFrame = (body.size() == PLAYER_ID_WIDTH || body.size() == PLAYER_ID_WIDTH + COMBAT_ID_WIDTH) &&
                          IncomingFrame::hashedWith(r.frame, namedKey);
    const auto arena = world_.arenas().arenaOf(named, now);
    if (!arena) return ReplyFields().set("respond", NOT_IN_ARENA);
    if (ownFrame) {
        // The named player leaves; a leader's leaving ends the lobby for everyone.
        if (arena->leaderId == named) {
            world_.arenas().remove(arena->combatId);
            for (const auto& m : arena->members) world_.clearCombatStatus(m.id, "J");
        } else {
            world_.arenas().update(arena->combatId, [&](ArenaTable::Arena& a) {
                a.members.erase(std::remove_if(a.members.begin(), a.members.end(),
                                               [&](const ArenaTable::Member& m) { return m.id == named; }),
                                a.members.end());
            });
            world_.clearCombatStatus(named, "J");
        }
        return ReplyFields().set("respond", OK);
    }
    // A kick: only the leader of the named member's lobby may send it, and not about themselves.
    const std::string leaderKey = accounts.keyFor(arena->leaderId.substr(0, 3), arena->leaderId.substr(3));
    if (body.size() != PLAYER_ID_WIDTH || named == arena->leaderId || !IncomingFrame::hashedWith(r.frame, leaderKey)) {
        return ReplyFields().set("respond", NOT_LEADER);
    }
    world_.arenas().update(arena->combatId, [&](ArenaTable::Arena& a) {
        a.members.erase(std::remove_if(a.members.begin(), a.members.end(),
                                       [&](const ArenaTable::Member& m) { return m.id == named; }),
                        a.members.end());
    });
    world_.clearCombatStatus(named, "J");
    return ReplyFields().set("respond", OK);
}

ReplyFields GameRole::arenaList(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    ReplyFields f;
    f.set("respond", OK);
    auto& rows = f.groups["numOfSessions"];
    for (const auto& a : world_.arenas().open(world_.nowSeconds())) {
        const auto leader = world_.character(a.leaderId.substr(0, 3), a.leaderId.substr(3));
        rows.push_back({{"combatId", a.combatId},
                        {"leaderId", a.leaderId},
                        {"leaderName", leader ? leader->name : a.leaderId},
                        {"partyClass", a.partyClass},
                        {"wagerDB", std::to_string(a.dragonBalls)},
                        {"wagerCrystal", std::to_string(a.crystals)},
                        {"wagerGold", std::to_string(a.gold)},
                        {"peopleNum", std::to_string(a.members.size())}});
    }
    return f;
}

ReplyFields GameRole::joinArena(const StandinRequest& r) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return ReplyFields().set("respond", NOT_FOUND);
    const std::string me = c->playerId();
    const std::string& payload = r.frame.payload;
    const int64_t now = world_.nowSeconds();
    if (payload.size() != PLAYER_ID_WIDTH + COMBAT_ID_WIDTH || world_.arenas().arenaOf(me, now)) {
        return ReplyFields().set("respond", JOIN_NO_ARENA);
    }
    const auto arena = world_.arenas().arena(payload.substr(PLAYER_ID_WIDTH), now);
    if (!arena || arena->started || arena->leaderId != payload.substr(0, PLAYER_ID_WIDTH)) {
        return ReplyFields().set("respond", JOIN_NO_ARENA);
    }
    if (arena->members.size() >= ArenaTable::MAX_MEMBERS) return ReplyFields().set("respond", JOIN_FULL);
    if (arena->partyClass != "A" && arena->partyClass != c->className) return ReplyFields().set("respond", JOIN_WRONG_CLASS);
    world_.arenas().update(arena->combatId, [&](ArenaTable::Arena& a) { a.members.push_back({me, false}); });
    world_.setCombatStatus(me, "J");
    return ReplyFields().set("respond", OK);
}

ReplyFields GameRole::readyArena(const StandinRequest& r) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return ReplyFields().set("respond", NOT_FOUND);
    const std::string me = c->playerId();
    const std::string flag = r.frame.payload;
    const auto arena = world_.arenas().arenaOf(me, world_.nowSeconds());
    if (!arena || (flag != "Y" && flag != "N")) return ReplyFields().set("respond", NOT_IN_ARENA);
    world_.arenas().update(arena->combatId, [&](ArenaTable::Arena& a) {
        if (auto* m = a.member(me)) m->ready = flag == "Y";
    });
    return ReplyFields().set("respond", OK);
}

}  // namespace standin
