// FightTable: the stand-in world's running fights, keyed by leader and combat id: monster fights
// of a player or a party (engaged from the hunt list, a party lobby or a mine) and arena fights among
// players, a few of them seeded from fights.json. It runs each fight on the world's clock (rounds of
// blows every ROUND_MS, a time limit), takes the fighters' actions with their cool-downs, energy
// costs and item uses, ends a fight when the monster falls, every fighter has fallen or run, or the
// time is up, and then settles it on the world: rewards, finds into the bag, level-ups, deaths,
// the combat status cleared. Every fighter's status poll hands out the messages it has not seen.
// Random outcomes come from a source per fight seeded by the world's seed and the combat id.
// Every public member takes the table's lock; it calls into the World (never the other way round).
#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "standin/FightTypes.h"

namespace standin {

class World;

class FightTable {
public:
    static constexpr int64_t MONSTER_FIGHT_MS = 300000;
    static constexpr int64_t ARENA_FIGHT_MS = 180000;
    // World milliseconds between two rounds of the monster's (and the bots') blows.
    static constexpr int64_t ROUND_MS = 2500;
    // Energy a magic and a special attack cost.
    static constexpr int64_t MAGIC_ENERGY = 3;
    static constexpr int64_t SPECIAL_ENERGY = 8;
    // World seconds a fighter who fell lies dead in spirit mode.
    static constexpr int64_t REVIVE_SECONDS = 300;
    // The highest power an aimed attack may carry.
    static constexpr double MAX_POWER = 150;
    // The fight items: potion, crystal, dragon ball.
    static constexpr const char* POTION = "FF201";
    static constexpr const char* CRYSTAL = "FF300";
    static constexpr const char* DRAGON_BALL = "FF301";

    // World milliseconds an action of that kind keeps the next one of its kind refused.
    static int64_t coolDownMs(FightAction action);
    // Party and arena bots have ids that start with "SG1B".
    static bool isBot(const std::string& id) { return id.rfind("SG1B", 0) == 0; }

    explicit FightTable(World& world) : world_(world) {}
    FightTable(const FightTable&) = delete;
    FightTable& operator=(const FightTable&) = delete;

    // The combat servers new fights are handed to, in turn (host:port each).
    void setHosts(std::vector<std::string> hosts);

    // {"fights": [{"combatID", "leaderID", "kind": "monster"|"arena", "monsterTmpID", "monsterHp",
    // "fighters": [player ids], "elapsed": seconds already fought}]}: fights already running, whose
    // clock goes on from the first status poll. False with the reason when malformed.
    bool load(const std::string& jsonText, std::string& reason);

    struct Opening {
        std::string combatId;
        std::string leaderId;
        Fight::Kind kind = Fight::Kind::Monster;
        std::string monsterId;                // monster fights
        std::vector<std::string> fighterIds;  // the leader first
        bool party = false;
        // The combat server named when no hosts are set.
        std::string fallbackHost;
    };
    // Opens a fight (replacing an ended one of the same key); none for an unknown monster or while a
    // fight of that key still runs.
    std::optional<Fight> open(const Opening& opening);

    // The fight of that key, brought up to now.
    std::optional<Fight> fight(const std::string& leaderId, const std::string& combatId);
    // The running fight in which playerId still stands.
    std::optional<Fight> fightOf(const std::string& playerId);

    enum class Code { Ok, CoolingDown, NotEnough, NotInFight, Over, BadInput };
    struct Reply {
        Code code = Code::NotInFight;
        std::string document;  // the status document for the player (empty when not in the fight)
    };
    // The status poll of playerId: the document with the messages it has not seen, which count as
    // seen from then on.
    Reply status(const std::string& playerId, const std::string& leaderId, const std::string& combatId);
    // An action of playerId. target and power: the opponent and the power text of an aimed attack
    // (empty for a monster fight's attacks); item: the template id of an item use. The document
    // carries the messages not yet seen, without marking them seen.
    Reply act(const std::string& playerId, const std::string& leaderId, const std::string& combatId,
              FightAction action, const std::string& target = {}, const std::string& power = {},
              const std::string& item = {});

private:
    Fight* find(const std::string& leaderId, const std::string& combatId);
    Fighter makeFighter(const std::string& id, int level) const;
    std::string nextHost(const std::string& fallback);
    void startClock(Fight& f, int64_t now);
    void advance(Fight& f, int64_t now);
    void round(Fight& f);
    void checkEnd(Fight& f);
    void finish(Fight& f, bool won, const Fighter* winner);
    void settle(Fight& f);
    Code attack(Fight& f, Fighter& me, FightAction action, const std::string& target, const std::string& power);
    Code useItem(Fight& f, Fighter& me, const std::string& item);
    Code run(Fight& f, Fighter& me);
    void trim(Fight& f);

    World& world_;
    mutable std::mutex mutex_;
    std::vector<Fight> fights_;
    std::vector<std::string> hosts_;
    size_t nextHost_ = 0;
};

}  // namespace standin
