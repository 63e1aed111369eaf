// GameRole's party list, party creation and party join, answered from the World's PartyTable. A
// party may be opened on a fight of parties.json or on one of the leader's own hunt offers. Creating
// or joining puts the player's combat status at "P" (waiting in a lobby).
#include <algorithm>

#include "standin/GameRole.h"
#include "standin/WireText.h"

namespace standin {

namespace {

constexpr size_t PLAYER_ID_WIDTH = 13;
constexpr size_t COMBAT_ID_WIDTH = 10;
// Blanks between the combat id and the password of a new party.
constexpr size_t CREATE_GAP = 100;

std::string twoDigits(size_t n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

}  // namespace

void GameRole::installParty(StandinServer& server) {
    server.handle("partyListData", [this](const StandinRequest& r) { return partyList(r); }, NAME);
    server.handle("createPartyData", [this](const StandinRequest& r) { return createParty(r); }, NAME);
    server.handle("joinPartyData", [this](const StandinRequest& r) { return joinParty(r); }, NAME);
}

ReplyFields GameRole::partyList(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    // "N" asks for the public parties; every other letter for the private ones.
    const bool privateParties = r.frame.payload != "N";
    ReplyFields f;
    f.set("respond", OK);
    auto& rows = f.groups["numOfSession"];
    for (const PartyTable::Party& p : world_.parties().list(privateParties)) {
        rows.push_back({{"partyLeaderName", p.leaderName},
                        {"monsterTmpID", p.monsterTmpId},
                        {"numParty", twoDigits(p.members.size())},
                        {"partyLeaderID", p.leaderId},
                        {"combatID", p.combatId}});
    }
    return f;
}

ReplyFields GameRole::createParty(const StandinRequest& r) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return ReplyFields().set("respond", NOT_FOUND);
    const std::string& payload = r.frame.payload;
    if (payload.size() != COMBAT_ID_WIDTH + CREATE_GAP + PartyTable::PASSWORD_WIDTH) {
        return ReplyFields().set("respond", CREATE_MALFORMED);
    }
    const std::string combatId = payload.substr(0, COMBAT_ID_WIDTH);
    const std::string password = payload.substr(COMBAT_ID_WIDTH + CREATE_GAP);
    const std::string me = r.frame.realmId + r.frame.pCharId;
    // A hunt offer of the player's own becomes a fight a party may be opened on.
    if (const auto offer = world_.monsters().offer(combatId); offer && offer->playerId == me) {
        if (const auto m = world_.monsters().find(offer->monsterId)) {
            world_.parties().addFight({combatId, m->id, std::max(1, m->level - MonsterTable::ENGAGE_LEVELS_ABOVE),
                                       m->level + 2 * MonsterTable::LIST_LEVELS_ABOVE});
        }
    }
    switch (world_.parties().create(me, c->name, combatId, password)) {
        case PartyTable::CreateResult::Created:
            world_.setCombatStatus(me, "P");
            return ReplyFields().set("respond", OK);
        case PartyTable::CreateResult::AlreadyInParty: return ReplyFields().set("respond", CREATE_IN_PARTY);
        case PartyTable::CreateResult::UnknownFight: return ReplyFields().set("respond", CREATE_UNKNOWN_FIGHT);
    }
    return ReplyFields().set("respond", CREATE_MALFORMED);
}

ReplyFields GameRole::joinParty(const StandinRequest& r) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    const std::string& payload = r.frame.payload;
    // An unknown player or a payload of another shape finds no party to join.
    if (!c || payload.size() != PLAYER_ID_WIDTH + COMBAT_ID_WIDTH + PartyTable::PASSWORD_WIDTH) {
        return ReplyFields().set("respond", JOIN_NOT_OPEN);
    }
    const std::string leaderId = payload.substr(0, PLAYER_ID_WIDTH);
    const std::string combatId = payload.substr(PLAYER_ID_WIDTH, COMBAT_ID_WIDTH);
    const std::string password = payload.substr(PLAYER_ID_WIDTH + COMBAT_ID_WIDTH);
    const char* code = JOIN_NOT_OPEN;
    switch (world_.parties().join(r.frame.realmId + r.frame.pCharId, c->level, leaderId, combatId, password)) {
        case PartyTable::JoinResult::Joined:
            code = OK;
            world_.setCombatStatus(r.frame.realmId + r.frame.pCharId, "P");
            break;
        case PartyTable::JoinResult::LevelTooHigh: code = JOIN_LEVEL_HIGH; break;
        case PartyTable::JoinResult::LevelTooLow: code = JOIN_LEVEL_LOW; break;
        case PartyTable::JoinResult::Full: code = JOIN_FULL; break;
        case PartyTable::JoinResult::WrongPassword: code = JOIN_WRONG_PASSWORD; break;
        case PartyTable::JoinResult::NotOpen: code = JOIN_NOT_OPEN; break;
    }
    return ReplyFields().set("respond", code);
}

}  // namespace standin
