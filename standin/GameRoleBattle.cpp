// GameRole's player battles: the battle page (the opponents of the World's BattleTable), attack,
// cast, steal and the two specials, and the revival of a dead opponent. An action checks the
// attacker first (spirit mode answers "S", too little energy "5"), then answers the opponent's
// code; a win ("0", "1") or a loss ("8") spends energy and moves gold, experience, HP and level
// under the World's lock, so the next home-data reply shows them. Fighters of guilds at war are
// fought and revived by the war's rules (GameRoleGuildWar.cpp).
#include <algorithm>

#include "standin/GameRole.h"

namespace standin {

namespace {

// The player id at the head of a payload has this many characters; whatever follows it is the
// letter that tells which special is meant.
constexpr size_t kIdWidth = 13;
constexpr int64_t kEnergyPerAction = 1;
constexpr int64_t kEnergyPerHeal = 2;

enum class Action { Attack, Cast, Steal, Special };

// A slot with nothing in it is sent as "0", so the page's row has a value for it either way.
std::string worn(const BattleTable::Opponent& o, const char* slot) {
    auto it = o.wear.find(slot);
    return it == o.wear.end() ? std::string("0") : it->second;
}

// Experience in, and a new level for every requiredXp it passes.
bool gainXp(Character& c, int64_t xp) {
    c.xp += xp;
    bool levelled = false;
    // Each level uses up its threshold, and the next threshold is half as large again, rounded
    // down. With requiredXp 100 and xp at 290, the first pass leaves 190 against 150 and the
    // second 40 against 225, so the character rises two levels. Without the test for a positive
    // requiredXp, a zero would take nothing off xp and the loop would not end.
    while (c.requiredXp > 0 && c.xp >= c.requiredXp) {
        c.xp -= c.requiredXp;
        c.level += 1;
        c.requiredXp = c.requiredXp * 3 / 2;
        levelled = true;
    }
    return levelled;
}

}  // namespace

void GameRole::installBattle(StandinServer& server) {
    server.handle("battlePageData", [this](const StandinRequest& r) { return battlePage(r); }, NAME);
    // Four entries share battleAction and differ in the letter they pass as kind: "T" changes the
    // gold share and the damage reported, and "P" adds the class check.
    server.handle("attackPlayerData", [this](const StandinRequest& r) { return battleAction(r, "A"); }, NAME);
    server.handle("castPlayerData", [this](const StandinRequest& r) { return battleAction(r, "C"); }, NAME);
    server.handle("stealPlayerData", [this](const StandinRequest& r) { return battleAction(r, "T"); }, NAME);
    server.handle("specialAttackPlayerData", [this](const StandinRequest& r) { return battleAction(r, "P"); }, NAME);
    server.handle("specialDruidAttackPlayerData", [this](const StandinRequest& r) { return druidSpecial(r); }, NAME);
    server.handle("reviveOpponentData", [this](const StandinRequest& r) { return reviveOpponent(r); }, NAME);
}

ReplyFields GameRole::battlePage(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    ReplyFields f;
    f.set("respond", OK);
    auto& rows = f.groups["numOfPlayer"];
    for (const BattleTable::Opponent& o : world_.battle().all()) {
        const Character& c = o.character;
        rows.push_back({{"realmPlayerID", c.playerId()},
                        {"pCharName", c.name},
                        {"level", std::to_string(c.level)},
                        {"classType", c.className},
                        {"proPackInd", c.proBackInd},
                        {"helmTempID", worn(o, "helmId")},
                        {"bodyArmourTempID", worn(o, "bodyAmourId")}});
    }
    return f;
}

ReplyFields GameRole::battleAction(const StandinRequest& r, const std::string& kind) {
    const std::string& payload = r.frame.payload;
    const std::string opponentId = payload.substr(0, std::min(kIdWidth, payload.size()));
    const std::string letter = payload.size() > kIdWidth ? payload.substr(kIdWidth) : std::string();
    const bool steal = kind == "T";
    // This answer stands unless the lambda below runs and replaces it.
    ReplyFields reply = ReplyFields().set("respond", NOT_FOUND);
    // A fighter of a guild at war is fought by the war's rules (looked up before the World's lock).
    const std::optional<BattleTable::Opponent> warFoe = warOpponent(opponentId);
    world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& stock) {
        Character& me = stock.character;
        const auto opponent = warFoe ? warFoe : world_.battle().find(opponentId);
        std::string code;
        // The order of the tests decides which code wins when several apply: a dead attacker
        // without energy gets "S", not "5". The refusals in this chain change nothing on the
        // character, so they cost no energy.
        if (me.dead) {
            code = "S";
        } else if (me.energy < kEnergyPerAction) {
            code = "5";
        } else if (!opponent || opponentId == me.playerId()) {
            code = "A";
        } else if (kind == "P" && !((me.className == "W" && letter == "B") || (me.className == "R" && letter == "S"))) {
            // The special is open to class W with the letter B and to class R with the letter S.
            // Class D, whose special has an entry of its own, is answered "B", and any other
            // mismatch "D".
            code = me.className == "D" ? "B" : "D";
        } else {
            // fight gets the id, not the copy found above. If it returns no code, the answer is
            // the same "A" as for an unknown id.
            code = warFoe ? warBattle(me, *warFoe) : world_.battle().fight(opponentId).value_or("A");
        }
        int64_t dealt = 0, taken = 0, gold = 0, xp = 0;
        bool levelled = false;
        // With any other code this block is skipped: the amounts stay zero and the reply just
        // lists the character's current figures.
        if (code == "0" || code == "1" || code == "8") {
            me.energy -= kEnergyPerAction;
            const bool won = code != "8";
            // A level 5 attacker deals 40 + 30 = 70 on a win and 15 on a loss. A level 4 opponent
            // costs it 12 HP on a win and 42 on a loss.
            dealt = won ? 40 + 6 * me.level : 10 + me.level;
            taken = won ? 8 + opponent->character.level : 30 + 3 * opponent->character.level;
            // HP stops at 1, so the damage applied here does not bring the attacker to zero even
            // when it exceeds what is left.
            me.hp = std::max<int64_t>(1, me.hp - taken);
            if (won) {
                // An opponent with 1000 gold yields 100 to a steal and 50 to the other actions;
                // one with 100 yields 10 to both, since 5 is lifted to the minimum. The opponent
                // is a copy, and its gold is not reduced here.
                gold = std::max<int64_t>(10, opponent->character.gold / (steal ? 10 : 20));
                xp = opponent->xpReward;
                me.gold += gold;
                levelled = gainXp(me, xp);
                me.kills += 1;
            } else {
                me.killed += 1;
            }
        }
        // Built after the changes, so level, requiredXP and the balances are the new ones. A steal
        // reports both damages as zero, while currentHp already includes the HP lost.
        reply = ReplyFields()
                    .set("respond", code)
                    .set("spiritMode", code == "S" ? "Y" : "N")
                    .set("hasLevel", levelled ? "Y" : "N")
                    .set("level", std::to_string(me.level))
                    .set("energyDerived", std::to_string(me.energyMax))
                    .set("hpDerived", std::to_string(me.hpMax))
                    .set("requiredXP", std::to_string(me.requiredXp))
                    .set("damgeInflicted", std::to_string(steal ? 0 : dealt))
                    .set("damageSustained", std::to_string(steal ? 0 : taken))
                    .set("currentEnergy", std::to_string(me.energy))
                    .set("currentHp", std::to_string(me.hp))
                    .set("xpReward", std::to_string(xp))
                    .set("xpCurrent", std::to_string(me.xp))
                    .set("goldReward", std::to_string(gold))
                    .set("goldCurrent", std::to_string(me.gold))
                    .set("numKills", std::to_string(me.kills))
                    .set("numKilleds", std::to_string(me.killed));
    });
    return reply;
}

ReplyFields GameRole::druidSpecial(const StandinRequest& r) {
    ReplyFields reply = ReplyFields().set("respond", NOT_FOUND);
    world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& stock) {
        Character& me = stock.character;
        std::string code = "0";
        if (me.className != "D") {
            code = "2";
        } else if (me.dead || me.energy < kEnergyPerHeal) {
            code = "1";
        } else {
            // The heal fills HP to the maximum at a fixed price, so a character with full HP pays
            // the same energy.
            me.energy -= kEnergyPerHeal;
            me.hp = me.hpMax;
        }
        reply = ReplyFields()
                    .set("respond", code)
                    .set("energyDerived", std::to_string(me.energyMax))
                    .set("hpDerived", std::to_string(me.hpMax))
                    .set("currentEnergy", std::to_string(me.energy))
                    .set("currentHP", std::to_string(me.hp));
    });
    return reply;
}

ReplyFields GameRole::reviveOpponent(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return ReplyFields().set("respond", NOT_FOUND);
    const std::string id = r.frame.payload.substr(0, std::min(kIdWidth, r.frame.payload.size()));
    // The war is asked first, under the full player id of realm and character; the battle table
    // sees the id only when warRevive has no code for it.
    if (auto code = warRevive(r.frame.realmId + r.frame.pCharId, id)) return ReplyFields().set("respond", *code);
    // "3": the opponent is no longer there to revive.
    return ReplyFields().set("respond", world_.battle().revive(id).value_or("3"));
}

}  // namespace standin
