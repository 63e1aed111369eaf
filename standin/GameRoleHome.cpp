// GameRole's character summary and recovery poll.
#include "standin/GameRole.h"
#include "standin/WireText.h"

namespace standin {

// Both lambdas keep this, so the GameRole must outlive the server's use of them.
void GameRole::installHome(StandinServer& server) {
    server.handle("homeData", [this](const StandinRequest& r) { return homeData(r); }, NAME);
    server.handle("recoveryData", [this](const StandinRequest& r) { return recoveryData(r); }, NAME);
}

// An unknown player gets NOT_FOUND and no other field; otherwise one lookup supplies all the
// character's figures.
ReplyFields GameRole::homeData(const StandinRequest& r) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return ReplyFields().set("respond", NOT_FOUND);
    ReplyFields f;
    // Recovery time is asked for only when the character is dead; a living one reports 0. Both
    // countdown fields carry this number in decimal, and status and tombIndicator follow the same
    // dead flag: "S" goes with "Y", "A" with "N".
    const int64_t toRevive = c->dead ? world_.secondsToRecovery(*c) : 0;
    f.set("respond", OK)
        .set("pCharName", c->name)
        .set("className", c->className)
        .set("gender", c->gender)
        .set("race", "H")
        .set("level", std::to_string(c->level))
        .set("xp", std::to_string(c->xp))
        .set("requiredXp", std::to_string(c->requiredXp))
        .set("gold", std::to_string(c->gold))
        .set("proBackInd", c->proBackInd)
        .set("hpCurrent", std::to_string(c->hp))
        .set("hpDerived", std::to_string(c->hpMax))
        .set("energyCurrent", std::to_string(c->energy))
        .set("energyDerived", std::to_string(c->energyMax))
        .set("status", c->dead ? "S" : "A")
        .set("tombIndicator", c->dead ? "Y" : "N")
        .set("killedByName", c->killedByName)
        .set("killedById", c->killedById)
        .set("regenCowndown", std::to_string(toRevive))
        .set("lifeCountDown", std::to_string(toRevive))
        .set("combatStatus", c->combatStatus)
        .set("realmGuildId", c->realmGuildId)
        .set("guildName", c->guildName);
    // Each slot name serves as both the key into worn and the reply's field name. An empty slot is
    // still sent, as nine zeros.
    for (const std::string& slot : wornSlotFields()) {
        auto it = c->worn.find(slot);
        f.set(slot, it == c->worn.end() ? "000000000" : it->second);
    }
    return f;
}

ReplyFields GameRole::recoveryData(const StandinRequest& r) {
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return ReplyFields().set("respond", NOT_FOUND);
    ReplyFields f;
    // Unlike in homeData, the seconds go through WireText::hex and are asked for even when the
    // character lives. The unsigned cast would turn a negative count into a huge one, so the value
    // has to be 0 or more.
    f.set("respond", OK)
        .set("hpCurrent", std::to_string(c->hp))
        .set("hpDerived", std::to_string(c->hpMax))
        .set("energyCurrent", std::to_string(c->energy))
        .set("energyDerived", std::to_string(c->energyMax))
        .set("status", c->dead ? "S" : "A")
        .set("secondToRecovery", WireText::hex(static_cast<uint64_t>(world_.secondsToRecovery(*c)), 1));
    return f;
}

}  // namespace standin
