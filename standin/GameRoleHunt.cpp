// GameRole's hunt: the monsters a character may hunt now (each with its offered combat id), the
// details of a monster template and the engage of an offered fight. Engage codes: "0" the fight is
// engaged on the combat server of this stand-in; "1" the fight cannot be had: the monster is too
// many levels above the character, or the character lacks its energy cost; "3" no such offer for
// this player, or the character lies dead in spirit mode. ("2", the engager does not lead the
// party, belongs to party fights, which a hunt offer is not.)
#include "standin/GameRole.h"
#include "standin/WireText.h"

namespace standin {

namespace {

constexpr const char* LEVEL_TOO_LOW = "1";
constexpr const char* NOT_ENOUGH_ENERGY = "1";
constexpr const char* NO_SUCH_FIGHT = "3";

std::string num(int64_t v) { return std::to_string(v); }

}  // namespace

void GameRole::installHunt(StandinServer& server) {
    server.handle(
        "huntMonsterData", [this](const StandinRequest& r) { return huntList(r); }, NAME);
    server.handle(
        "monsterInfoData", [this](const StandinRequest& r) { return monsterInfo(r); }, NAME);
    // The combat server is this stand-in, on the port it is bound to when the request arrives.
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

ReplyFields GameRole::engageMonster(const StandinRequest& r, const std::string& combatHost) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return ReplyFields().set("respond", NOT_FOUND);
    if (c->dead) return ReplyFields().set("respond", NO_SUCH_FIGHT);
    switch (
        world_.monsters().engage(c->playerId(), WireText::trimmed(r.frame.payload), c->level, c->energy)) {
        case MonsterTable::Engaged::Ok:
            return ReplyFields().set("respond", OK).set("serverIP", combatHost);
        case MonsterTable::Engaged::LevelTooLow:
            return ReplyFields().set("respond", LEVEL_TOO_LOW);
        case MonsterTable::Engaged::NotEnoughEnergy:
            return ReplyFields().set("respond", NOT_ENOUGH_ENERGY);
        case MonsterTable::Engaged::UnknownFight:
            break;
    }
    return ReplyFields().set("respond", NO_SUCH_FIGHT);
}

}  // namespace standin
