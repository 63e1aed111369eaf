/*
 * Cuts each combat request's fixed-width payload into leader, combat id and remainder, passes the
 * parts to the World's FightTable, and turns its reply into response fields. Both servers get the
 * same handlers over the same World, so a fight can be polled or acted on through either one. The
 * load calls register the handlers, not start, so a load has to come first. Status polls are also
 * counted on arrival and on answer, in one map that both servers share.
 */
#include "standin/CombatRole.h"

#include <algorithm>
#include <cstdlib>

#include "standin/WireText.h"

namespace standin {

namespace {

constexpr size_t PLAYER_ID_WIDTH = 13;
constexpr size_t COMBAT_ID_WIDTH = 10;
// 13 + 10 = 23 characters: the leader at 0 to 12, the combat id at 13 to 22, and an action's own
// data from 23 on.
constexpr size_t FIGHT_KEY_WIDTH = PLAYER_ID_WIDTH + COMBAT_ID_WIDTH;

const char* codeOf(FightTable::Code code) {
    switch (code) {
        case FightTable::Code::Ok: return CombatRole::OK;
        case FightTable::Code::CoolingDown: return CombatRole::COOLING_DOWN;
        case FightTable::Code::NotEnough: return CombatRole::NOT_ENOUGH;
        case FightTable::Code::NotInFight: return CombatRole::NOT_IN_FIGHT;
        case FightTable::Code::Over: return CombatRole::FIGHT_OVER;
        case FightTable::Code::BadInput: return CombatRole::BAD_INPUT;
    }
    // Reached only by a value outside the cases above; without a default label, a compiler can
    // warn when a new Code is left unmapped.
    return CombatRole::NOT_IN_FIGHT;
}

ReplyFields reply(const FightTable::Reply& r) {
    ReplyFields f;
    f.set("respond", codeOf(r.code));
    if (!r.document.empty()) f.set("payLoad", r.document);
    return f;
}

}  // namespace

CombatRole::CombatRole(World& world) : world_(world) {
    for (auto& s : servers_) s = std::make_unique<StandinServer>();
}

// The handlers capture this, and the in-flight map and its mutex are destroyed before servers_
// (reverse order of declaration), so the servers must stop before the members go.
CombatRole::~CombatRole() { stop(); }

bool CombatRole::loadInit(const std::string& path) {
    for (auto& s : servers_) {
        if (!s->loadInit(path)) return false;
        install(*s);
    }
    return true;
}

bool CombatRole::loadInitText(const std::string& xml) {
    for (auto& s : servers_) {
        if (!s->loadInitText(xml)) return false;
        install(*s);
    }
    return true;
}

void CombatRole::install(StandinServer& server) {
    server.handle("getCombatStatusData", [this](const StandinRequest& r) { return status(r); }, NAME);
    server.watch("getCombatStatusData", [this](const StandinRequest& r, bool answered) { watchStatus(r, answered); });
    const std::pair<const char*, FightAction> actions[] = {{"runFromCombatData", FightAction::Run},
                                                          {"physicAttackData", FightAction::Physical},
                                                          {"magicAttackData", FightAction::Magic},
                                                          {"specialAttackData", FightAction::Special},
                                                          {"useItemOnCombatData", FightAction::Item}};
    for (const auto& [entry, kind] : actions) {
        // The init-capture copies kind into the handler, which outlives the local actions array.
        server.handle(entry, [this, kind = kind](const StandinRequest& r) { return action(r, kind); }, NAME);
    }
    // The lookup keeps a reference to the World's account table, so the World must outlive the
    // servers.
    AccountTable& accounts = world_.accounts();
    server.setKeyLookup([&accounts](const std::string& realm, const std::string& charId) {
        return accounts.keyFor(realm, charId);
    });
}

bool CombatRole::start(int firstPort, int secondPort) {
    const int wanted[SERVERS] = {firstPort, secondPort};
    std::vector<std::string> hosts;
    for (size_t i = 0; i < SERVERS; ++i) {
        const int bound = servers_[i]->start(wanted[i]);
        if (bound < 0) {
            // Also stops the first server when the second one fails to bind.
            stop();
            return false;
        }
        hosts.push_back("127.0.0.1:" + std::to_string(bound));
    }
    // Set only once both servers are bound, with the ports really bound, which differ from the
    // wanted ones when 0 was asked for.
    world_.fights().setHosts(std::move(hosts));
    return true;
}

void CombatRole::stop() {
    for (auto& s : servers_) {
        if (s) s->stop();
    }
}

std::array<int, CombatRole::SERVERS> CombatRole::ports() const {
    return {servers_[0]->port(), servers_[1]->port()};
}

void CombatRole::watchStatus(const StandinRequest& r, bool answered) {
    const std::string who = r.frame.realmId + r.frame.pCharId;
    // The payload is part of the key, so polls of two different fights by one player do not count
    // as overlapping.
    const std::string key = who + "/" + r.frame.payload;
    std::lock_guard<std::mutex> lock(inFlightMutex_);
    int& n = inFlight_[key];
    if (answered) {
        // Erasing at zero keeps only unanswered polls in the map. Two overlapping polls take n
        // from 0 to 1 to 2, logging the second; their answers take it back to 1, then 0.
        if (--n <= 0) inFlight_.erase(key);
        return;
    }
    if (n++ > 0) {
        ++overlaps_;
        servers_[0]->log(std::string(NAME) + ": overlapping status poll from " + (who.empty() ? "-" : who) + " on '" +
                         r.frame.payload + "': the previous poll is still unanswered");
    }
}

void CombatRole::openMineFight(const std::string& playerId, const std::string& leaderId, const std::string& combatId) {
    // Runs on every status poll, so it leaves at once unless the leader is polling and the fight
    // does not exist yet.
    if (playerId != leaderId || world_.fights().fight(leaderId, combatId)) return;
    for (const Mine& mine : world_.mines().mines()) {
        if (std::find(mine.combatIds.begin(), mine.combatIds.end(), combatId) == mine.combatIds.end()) continue;
        // The monster nearest to the mine's tier guards it.
        const std::vector<Monster> monsters = world_.monsters().all();
        if (monsters.empty()) return;
        const Monster* nearest = &monsters.front();
        for (const Monster& m : monsters) {
            // Strictly less, so a tie keeps the earlier monster: for base level 10, levels 8 and
            // 12 in that order pick 8.
            if (std::abs(m.level - mine.baseLevel) < std::abs(nearest->level - mine.baseLevel)) nearest = &m;
        }
        FightTable::Opening o;
        o.combatId = combatId;
        o.leaderId = leaderId;
        o.monsterId = nearest->id;
        o.fighterIds = {playerId};
        o.fallbackHost = world_.mines().combatHost();
        if (world_.fights().open(o)) world_.setCombatStatus(playerId, "S");
        return;
    }
}

ReplyFields CombatRole::status(const StandinRequest& r) {
    const std::string& payload = r.frame.payload;
    if (payload.size() != FIGHT_KEY_WIDTH) return ReplyFields().set("respond", NOT_IN_FIGHT);
    const std::string me = r.frame.realmId + r.frame.pCharId;
    const std::string leaderId = payload.substr(0, PLAYER_ID_WIDTH);
    const std::string combatId = payload.substr(PLAYER_ID_WIDTH);
    // Must precede the status read, so that the first poll already finds the fight it opened.
    openMineFight(me, leaderId, combatId);
    return reply(world_.fights().status(me, leaderId, combatId));
}

ReplyFields CombatRole::action(const StandinRequest& r, FightAction kind) {
    const std::string& payload = r.frame.payload;
    if (payload.size() < FIGHT_KEY_WIDTH) return ReplyFields().set("respond", NOT_IN_FIGHT);
    const std::string me = r.frame.realmId + r.frame.pCharId;
    const std::string leaderId = payload.substr(0, PLAYER_ID_WIDTH);
    const std::string combatId = payload.substr(PLAYER_ID_WIDTH, COMBAT_ID_WIDTH);
    const std::string rest = payload.substr(FIGHT_KEY_WIDTH);
    std::string target, power, item;
    if (kind == FightAction::Item) {
        item = WireText::trimmed(rest);
    } else if (kind == FightAction::Run) {
        if (!rest.empty()) return ReplyFields().set("respond", BAD_INPUT);
    } else if (!rest.empty()) {
        // An aimed attack: the opponent's id, then the power text.
        if (rest.size() < PLAYER_ID_WIDTH) return ReplyFields().set("respond", BAD_INPUT);
        // With a remainder of 15 characters, the first 13 are the target and the last 2 the power
        // text; exactly 13 leave the power empty. An attack with no remainder passes both on
        // empty.
        target = rest.substr(0, PLAYER_ID_WIDTH);
        power = rest.substr(PLAYER_ID_WIDTH);
    }
    return reply(world_.fights().act(me, leaderId, combatId, kind, target, power, item));
}

}  // namespace standin
