// GameRole's hunt: the monsters a character may hunt now (each with its offered combat id), the
// details of a monster template and the engage of an offered fight or of the fight of the party the
// player leads. Engage codes: "0" the fight is open on one of the stand-in's combat servers, named
// in serverIP (the energy cost is spent); "1" the fight cannot be had: the monster is too many
// levels above the character, or the character lacks its energy cost; "2" the player belongs to
// the party of that fight but does not lead it; "3" no such offer for this player, or the character
// lies dead in spirit mode.
#include <algorithm>

#include "standin/GameRole.h"
#include "standin/WireText.h"

namespace standin {

namespace {

constexpr const char* LEVEL_TOO_LOW = "1";
constexpr const char* NOT_ENOUGH_ENERGY = "1";
constexpr const char* NOT_LEADER = "2";
constexpr const char* NO_SUCH_FIGHT = "3";

std::string num(int64_t v) { return std::to_string(v); }

}  // namespace

void GameRole::installHunt(StandinServer& server) {
    server.handle(
        "huntMonsterData", [this](const StandinRequest& r) { return huntList(r); }, NAME);
    server.handle(
        "monsterInfoData", [this](const StandinRequest& r) { return monsterInfo(r); }, NAME);
    // The fight goes to a combat server of the fight table; this stand-in's own address serves when
    // none is set.
    server.handle(
        "engageMonsterData",
        [this, &server](const StandinRequest& r) {
            return engageMonster(r, "127.0.0.1:" + std::to_string(server.port()));
        },
        NAME);
}

ReplyFields GameRole::huntList(const StandinRequest& r) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return ReplyFields().set("respond", NOT_FOUND);
    ReplyFields f;
    f.set("respond", OK).set("currentEnergy", num(c->energy));
    auto& rows = f.groups["monsterNumber"];
    for (const auto& [monster, offer] : world_.monsters().huntList(c->playerId(), c->level)) {
        rows.push_back({{"MonsterTemplateId", monster.id}, {"combatId", offer.combatId}});
    }
    return f;
}

ReplyFields GameRole::monsterInfo(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    // An unknown template is answered without an id, so no row takes it for its own.
    const auto m = world_.monsters().find(WireText::trimmed(r.frame.payload));
    if (!m) return ReplyFields().set("respond", NOT_FOUND);
    return ReplyFields()
        .set("respond", OK)
        .set("monsterTmpID", m->id)
        .set("monsterDownloadID", m->id)
        .set("monsterName", m->name)
        .set("monsterDesc", m->description)
        .set("level", WireText::decimal(m->level, 3))
        .set("minXP", num(m->minXP))
        .set("maxXP", num(m->maxXP))
        .set("minGold", num(m->minGold))
        .set("maxGold", num(m->maxGold))
        .set("permanentHP", num(m->hp));
}

std::optional<Fight> GameRole::startPartyFight(const PartyTable::Party& party, const std::string& combatHost) {
    FightTable::Opening o;
    o.combatId = party.combatId;
    o.leaderId = party.leaderId;
    o.monsterId = party.monsterTmpId;
    o.fighterIds = party.members;
    o.party = true;
    o.fallbackHost = combatHost;
    auto fight = world_.fights().open(o);
    if (!fight) return std::nullopt;
    world_.parties().markStarted(party.leaderId, party.combatId);
    for (const std::string& id : party.members) world_.setCombatStatus(id, "G");
    return fight;
}

ReplyFields GameRole::engageMonster(const StandinRequest& r, const std::string& combatHost) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return ReplyFields().set("respond", NOT_FOUND);
    if (c->dead) return ReplyFields().set("respond", NO_SUCH_FIGHT);
    const std::string me = c->playerId();
    const std::string combatId = WireText::trimmed(r.frame.payload);
    MonsterTable& monsters = world_.monsters();
    const auto party = world_.parties().partyOf(me);
    const bool partyFight = party && party->combatId == combatId && !party->started;
    if (partyFight && party->leaderId != me) return ReplyFields().set("respond", NOT_LEADER);
    std::optional<Monster> monster;
    if (partyFight) {
        monster = monsters.find(party->monsterTmpId);
        if (!monster) return ReplyFields().set("respond", NO_SUCH_FIGHT);
        if (monster->level > c->level + MonsterTable::ENGAGE_LEVELS_ABOVE) return ReplyFields().set("respond", LEVEL_TOO_LOW);
        if (c->energy < monster->energyCost) return ReplyFields().set("respond", NOT_ENOUGH_ENERGY);
        // A party opened on a hunt offer uses that offer up.
        monsters.engage(me, combatId, c->level, c->energy);
    } else {
        const auto offer = monsters.offer(combatId);
        switch (monsters.engage(me, combatId, c->level, c->energy)) {
            case MonsterTable::Engaged::Ok: break;
            case MonsterTable::Engaged::LevelTooLow: return ReplyFields().set("respond", LEVEL_TOO_LOW);
            case MonsterTable::Engaged::NotEnoughEnergy: return ReplyFields().set("respond", NOT_ENOUGH_ENERGY);
            case MonsterTable::Engaged::UnknownFight: return ReplyFields().set("respond", NO_SUCH_FIGHT);
        }
        monster = offer ? monsters.find(offer->monsterId) : std::nullopt;
        if (!monster) return ReplyFields().set("respond", NO_SUCH_FIGHT);
    }
    // The cost is spent before the fight takes the engager's figures, and given back when none opens.
    const int64_t cost = monster->energyCost;
    const auto spendEnergy = [&](int64_t amount) {
        world_.changeItems(r.frame.realmId, r.frame.pCharId, [amount](World::ItemStock& s) {
            s.character.energy = std::clamp<int64_t>(s.character.energy - amount, 0, s.character.energyMax);
        });
    };
    spendEnergy(cost);
    std::optional<Fight> fight;
    if (partyFight) {
        fight = startPartyFight(*party, combatHost);
    } else {
        FightTable::Opening o;
        o.combatId = combatId;
        o.leaderId = me;
        o.monsterId = monster->id;
        o.fighterIds = {me};
        o.fallbackHost = combatHost;
        fight = world_.fights().open(o);
        if (fight) world_.setCombatStatus(me, "S");
    }
    if (!fight) {
        spendEnergy(-cost);
        return ReplyFields().set("respond", NO_SUCH_FIGHT);
    }
    return ReplyFields().set("respond", OK).set("serverIP", fight->host);
}

}  // namespace standin
