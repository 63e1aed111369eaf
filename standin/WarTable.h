// WarTable: the stand-in world's guild wars: the wars under way (declared and awaiting the answer
// of the challenged guild "D", in preparation "P", at war "W"), each with its clock, the kills and
// deaths of its fighters and the fighters lying dead, and the finished wars of the history with
// their result letter and the fighters of each side. Seeded from wars.json.
//
// Phases move on the world's clock, lazily, whenever a war is read: an unanswered declaration is
// taken as accepted when its time runs out, preparation turns into war, and a war whose time has
// run out ends and goes to the history. Results: "A" the attacker won on kills, "B" the attacker
// won because the defender forfeited, "M" the defender won on kills (a draw included), "N" the
// defender won because the attacker forfeited.
//
// The fighters of a side are the owner, admins and members of its guild as the GuildTable holds
// them. Safe from any thread (its own lock); it reads the GuildTable (whose lock it may take while
// holding its own; the GuildTable never calls back) and never the World, so callers may hold the
// World's lock. Reads hand out copies.
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "standin/GuildTable.h"

namespace standin {

class WarTable {
  public:
    static constexpr size_t WAR_ID_WIDTH = 10;
    static constexpr const char* ATTACKER = "A";
    static constexpr const char* DEFENDER = "D";
    // Phase letters of a war under way (and "N" for no war).
    static constexpr char DECLARED = 'D';
    static constexpr char PREPARATION = 'P';
    static constexpr char AT_WAR = 'W';

    struct Tally {
        int64_t kills = 0;
        int64_t deaths = 0;
    };
    struct War {
        std::string id;
        std::string attacker;  // guild ids
        std::string defender;
        char phase = DECLARED;
        int64_t phaseEndsAt = 0;                                // world seconds
        int64_t declaredAt = 0, acceptedAt = 0, startedAt = 0;  // 0: not yet
        // What each side's fighters did, by player id.
        std::map<std::string, Tally> attackerTally, defenderTally;
        std::set<std::string> dead;  // player ids
        int64_t attackerGold = 0, defenderGold = 0;
        // "A" or "D" for one of the two guilds, "" for another.
        std::string sideOf(const std::string& guildId) const;
        const std::string& guildOf(const std::string& side) const {
            return side == ATTACKER ? attacker : defender;
        }
        const std::map<std::string, Tally>& tallyOf(const std::string& side) const {
            return side == ATTACKER ? attackerTally : defenderTally;
        }
        std::map<std::string, Tally>& tallyOf(const std::string& side) {
            return side == ATTACKER ? attackerTally : defenderTally;
        }
        int64_t kills(const std::string& side) const;
        int64_t deaths(const std::string& side) const;
    };
    // A fighter of a finished war as the history keeps it.
    struct PastFighter {
        std::string playerId;
        std::string name;
        int64_t kills = 0;
        int64_t deaths = 0;
    };
    struct PastWar {
        std::string id;
        std::string attacker, attackerName;
        std::string defender, defenderName;
        std::string result;  // "A", "B", "M", "N" (or any letter the seed gives)
        int64_t attackerGold = 0, defenderGold = 0;
        int64_t declaredAt = 0, acceptedAt = 0, startedAt = 0, endedAt = 0;
        std::vector<PastFighter> attackers, defenders;
        const std::vector<PastFighter>& side(const std::string& s) const {
            return s == ATTACKER ? attackers : defenders;
        }
        int64_t kills(const std::string& side) const;
        int64_t deaths(const std::string& side) const;
    };
    struct Rules {
        int64_t declareSeconds = 86400;
        int64_t preparationSeconds = 3600;
        int64_t warSeconds = 7200;
        // Taken from the declaring player.
        int64_t declareGold = 5000;
        // Crystals a revival of a dead opponent costs the one who revives.
        int64_t reviveCrystals = 1;
        // Gold a side earns for each kill, and the winner at the end.
        int64_t killGold = 500;
        int64_t winGold = 10000;
    };

    explicit WarTable(const GuildTable& guilds) : guilds_(guilds) {}
    WarTable(const WarTable&) = delete;
    WarTable& operator=(const WarTable&) = delete;

    // Replaces the wars by those of a wars.json text, clocks starting at now. False with the reason
    // when the text is malformed, a war id is not 10 characters or is used twice, a guild is
    // unknown or in two wars under way, or a phase is not D, P or W.
    bool load(const std::string& jsonText, int64_t now, std::string& reason);

    // Every phase lasts seconds from now on (the phases under way end within seconds of now); 0
    // keeps the seed's lengths.
    void setPhaseSeconds(int64_t seconds, int64_t now);
    // Count-downs answered with 0 seconds left, whatever the clock says.
    void setCountdownZero(bool zero);
    bool countdownZero() const;
    Rules rules() const;

    // The war under way of that id, or the one a guild is in, brought up to now.
    std::optional<War> current(const std::string& warId, int64_t now);
    std::optional<War> currentOf(const std::string& guildId, int64_t now);
    // The war under way in which the player fights (on either side).
    std::optional<War> currentOfPlayer(const std::string& playerId, int64_t now);
    // A finished war, and a guild's finished wars, oldest first.
    std::optional<PastWar> past(const std::string& warId, int64_t now);
    std::vector<PastWar> history(const std::string& guildId, int64_t now);
    // Seconds left in the war's phase (never below 0).
    static int64_t secondsLeft(const War& war, int64_t now);

    // A new declared war of attacker on defender (the caller has checked both are free); its id.
    std::string declare(const std::string& attacker, const std::string& defender, int64_t now);
    // The answer of the defender guild to its declared war: accepted, it goes to preparation;
    // rejected, it is dropped. False when the guild has no declared war awaiting its answer.
    bool answer(const std::string& defender, bool accept, int64_t now);
    // The guild gives up its war at war; false when it is in none.
    bool forfeit(const std::string& guildId, int64_t now);

    // How a fighter answers attacks when the seed says ("1" the attacker wins and the fighter
    // dies, "8" the attacker loses); none: by their levels.
    std::optional<std::string> seededAnswer(const std::string& playerId) const;
    // Counts an attack in a war at war by a fighter of side ("A" or "D") on one of the other side:
    // the winner's kill and the loser's death, the winner's side's gold, and the target lying dead
    // when the attacker won. False when the war is not at war.
    bool recordAttack(const std::string& warId, const std::string& side, const std::string& attacker,
                      const std::string& target, bool attackerWon, int64_t now);
    // Brings a dead fighter of a war at war back; false when the war is not at war or the fighter
    // is not dead in it.
    bool revive(const std::string& warId, const std::string& playerId, int64_t now);

    // The owner, admins and members of a guild (the fighters of its side).
    std::vector<std::string> fightersOf(const std::string& guildId) const;

    // "YYYY-MM-DD HH:MM:SS" of a world second in UTC ("" for 0).
    static std::string dateTime(int64_t unixSeconds);

  private:
    void advance(int64_t now);
    void finish(War& war, const std::string& result, int64_t at);
    std::string nextId();

    const GuildTable& guilds_;
    mutable std::mutex mutex_;
    Rules rules_;
    bool countdownZero_ = false;
    std::map<std::string, War> current_;          // by war id
    std::vector<PastWar> history_;                // oldest first
    std::map<std::string, std::string> answers_;  // seeded answers by player id
    int64_t lastNumber_ = 0;
};

}  // namespace standin
