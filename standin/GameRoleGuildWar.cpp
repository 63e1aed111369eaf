// GameRole's guild wars, on the World's WarTable and GuildTable. Every entry is signed by its sender
// (the server checks the hash against the sender's key); the rights are checked here against the
// guilds as they stand:
// - declareWarData: the sender's own guild id (8) and the target's (8). "1" the sender is not the
//   owner or an admin of the first guild, "3" the target is that guild, "9" an unknown target or
//   a payload of another shape, "2" either guild is in a war already, "4" too little gold for the
//   declaration (taken from the declaring player).
// - acceptRejectWarData: the challenged guild's id (8) and "A" or "R". "1" the sender is not its
//   owner or an admin, "2" no declared war awaits that guild's answer, "9" another letter or shape.
// - forfeitWarData: the guild's id. "1" the sender is not its owner or an admin, "2" the guild is
//   not at war.
// - warCountDownData, warSummaryData: a war id; getWarPlayerData, getWarHistoryDetails: a war id
//   and a side letter; warHistoryData: a guild id. "1" for an unknown war or guild.
// Attacks on a fighter of a guild at war (GameRoleBattle.cpp) count only from a fighter of the
// other side ("B" for anyone else); the fighter's seeded answer, or the higher level, decides: "1"
// the attacker wins and the fighter lies dead ("9" to every attack until revived), "8" the
// attacker loses. A revival costs the reviver crystals: "2" too few, "1" not dead, "3" the reviver
// is no fighter of the other side, "4" the war is not at war.
// The count-down's seconds are hex; the page's and the summary's decimal. Group counts are decimal.
#include <algorithm>

#include "standin/GameRole.h"
#include "standin/ItemActions.h"
#include "standin/WireText.h"

namespace standin {

namespace {

using Role = GuildTable::Role;

// Payloads are cut by these widths with no separator, so declareWar and answerWar compare the
// whole length before they cut.
constexpr size_t GUILD_ID = GuildTable::GUILD_ID_WIDTH;
// Used where a side letter follows the war id. The entries that take a bare war id do not test its
// length; an id of another length is simply looked up and, if not found, answered as unknown.
constexpr size_t WAR_ID = WarTable::WAR_ID_WIDTH;
// Three characters of realm id, then the character id; warOpponent tests this length before it
// cuts at 3.
constexpr size_t PLAYER_ID = 13;

// The declaration.
constexpr const char* NOT_ENTITLED = "1";
// The same digit means different things per entry: "2" is also NOTHING_TO_ANSWER, NOT_AT_WAR and
// REVIVE_NO_CRYSTAL. Choose the constant by the entry that answers, not by its text.
constexpr const char* ALREADY_AT_WAR = "2";
constexpr const char* DECLARE_ON_SELF = "3";
constexpr const char* TOO_LITTLE_GOLD = "4";
constexpr const char* MALFORMED = "9";
// The answer.
constexpr const char* NOTHING_TO_ANSWER = "2";
// The forfeit.
constexpr const char* NOT_AT_WAR = "2";
// The war entries' reads.
constexpr const char* UNKNOWN = "1";
// Attacks on war fighters.
constexpr const char* WIN_AND_DEAD = "1";
// This and WIN_AND_DEAD are the two results that warBattle records in the WarTable.
constexpr const char* LOST = "8";
constexpr const char* OPPONENT_DEAD = "9";
constexpr const char* NOT_ALLOWED = "B";
// Revivals.
constexpr const char* REVIVE_NOT_DEAD = "1";
constexpr const char* REVIVE_NO_CRYSTAL = "2";
constexpr const char* REVIVE_NOT_IN_WAR = "3";
constexpr const char* REVIVE_WAR_NOT_ON = "4";

// Widths of the number fields the war replies fill with zeros.
constexpr int LEVEL_WIDTH = 3;
// Deaths use this width too.
constexpr int KILL_WIDTH = 5;
// XP uses this width too.
constexpr int GOLD_WIDTH = 10;

// A refusal carries the respond field alone, with none of the fields a successful reply has.
ReplyFields code(const char* c) { return ReplyFields().set("respond", c); }
bool canAdmin(Role role) { return role == Role::Owner || role == Role::Admin; }
std::string phaseLetter(const WarTable::War& w) { return std::string(1, w.phase); }
// Anything that is not the attacker's letter, an empty string included, gives the attacker's side.
// Callers therefore test for an empty side first; otherwise a player of a guild outside the war
// would pass as a defender.
std::string otherSide(const std::string& side) {
    return side == WarTable::ATTACKER ? WarTable::DEFENDER : WarTable::ATTACKER;
}

// The role of the player in the guild (None for an unknown guild).
Role roleIn(const GuildTable& guilds, const std::string& guildId, const std::string& playerId) {
    const auto g = guilds.find(guildId);
    // An unknown guild gives a role that canAdmin refuses, so an unknown sender's guild is
    // answered as not entitled and needs no check of its own.
    return g ? g->roleOf(playerId) : Role::None;
}

// A war id, then exactly one side letter.
struct WarAndSide {
    std::string war;
    std::string side;
};
// The length is tested first, so the second substr yields exactly one character. A wrong length
// and a wrong letter both give nullopt, which the callers answer as an unknown war.
std::optional<WarAndSide> splitWarAndSide(const std::string& payload) {
    if (payload.size() != WAR_ID + 1) return std::nullopt;
    const std::string side = payload.substr(WAR_ID);
    if (side != WarTable::ATTACKER && side != WarTable::DEFENDER) return std::nullopt;
    return WarAndSide{payload.substr(0, WAR_ID), side};
}

}  // namespace

void GameRole::installGuildWar(StandinServer& server) {
    // These are the three entries here that reply with a group of rows, and their row counts are
    // sent in decimal.
    for (const char* entry : {"getWarPlayerData", "warHistoryData", "getWarHistoryDetails"}) {
        server.setHexCounts(entry, false);
    }
    // One table of member pointers keeps names and handlers side by side; a new war entry needs a
    // row here, and a name in the list above if it replies with rows.
    const std::vector<std::pair<const char*, ReplyFields (GameRole::*)(const StandinRequest&)>> entries = {
        {"declareWarData", &GameRole::declareWar},     {"acceptRejectWarData", &GameRole::answerWar},
        {"warCountDownData", &GameRole::warCountDown}, {"warSummaryData", &GameRole::warSummary},
        {"getWarPlayerData", &GameRole::warPlayers},   {"forfeitWarData", &GameRole::forfeitWar},
        {"warHistoryData", &GameRole::warHistory},     {"getWarHistoryDetails", &GameRole::warHistoryDetails},
    };
    for (const auto& [entry, handler] : entries) {
        // The handler keeps this object's address, so the GameRole has to live as long as the
        // server may call it. The member pointer is copied into h because a structured binding
        // cannot be captured by name before C++20.
        server.handle(
            entry, [this, h = handler](const StandinRequest& r) { return (this->*h)(r); }, NAME);
    }
}

// Adds the war part of a guild's page to a reply that the caller has begun. The viewer affects
// nothing but playerAllowToAccept; the other fields are the same for whoever looks.
void GameRole::addWarFields(ReplyFields& page, const std::string& guildId, const std::string& viewer) {
    const int64_t now = world_.nowSeconds();
    const auto war = world_.wars().currentOf(guildId, now);
    if (!war) {
        // Without a war the same seven fields are still set, with blanks, zero and "N", so the
        // page keeps one shape in both cases.
        page.set("warStatus", "N")
            .set("warID", "")
            .set("opponentRealmGuildID", "")
            .set("opponentGuildname", "");
        page.set("countdownSeconds", WireText::decimal(0, 8))
            .set("isGuildAttacker", "N")
            .set("playerAllowToAccept", "N");
        return;
    }
    const bool attacks = war->sideOf(guildId) == WarTable::ATTACKER;
    const std::string opponent = attacks ? war->defender : war->attacker;
    // The opponent may no longer be found in the GuildTable; its id is then still sent, with an
    // empty name.
    const auto other = world_.guilds().find(opponent);
    // The countdownZero setting overrides the real time left. The count-down and summary replies
    // apply the same rule, so the three agree on the time shown.
    const int64_t left = world_.wars().countdownZero() ? 0 : WarTable::secondsLeft(*war, now);
    // The challenged guild's owner and admins answer a declared war.
    const bool mayAnswer =
        war->phase == WarTable::DECLARED && !attacks && canAdmin(roleIn(world_.guilds(), guildId, viewer));
    page.set("warStatus", phaseLetter(*war))
        .set("warID", war->id)
        .set("opponentRealmGuildID", opponent)
        .set("opponentGuildname", other ? other->name : std::string())
        .set("countdownSeconds", WireText::decimal(left, 8))
        .set("isGuildAttacker", attacks ? "Y" : "N")
        .set("playerAllowToAccept", mayAnswer ? "Y" : "N");
}

bool GameRole::atWar(const std::string& playerId) {
    const auto war = world_.wars().currentOfPlayer(playerId, world_.nowSeconds());
    // A war that is current but in another phase, such as declared, does not count as being at
    // war.
    return war && war->phase == WarTable::AT_WAR;
}

// Makes a battle opponent out of a war fighter's guild member row. nullopt means the id has
// another length or the player is not in a war that has reached the fighting phase.
std::optional<BattleTable::Opponent> GameRole::warOpponent(const std::string& playerId) {
    // The length goes first: it guarantees that the cuts at 3 below stay inside the string.
    if (playerId.size() != PLAYER_ID || !atWar(playerId)) return std::nullopt;
    const ReplyFields::Row row = guildMemberRow(playerId);
    // An absent column reads as an empty string, which for the level makes stoi throw and so ends
    // in the fallback.
    const auto field = [&row](const char* name) {
        const auto it = row.find(name);
        return it == row.end() ? std::string() : it->second;
    };
    BattleTable::Opponent foe;
    Character& c = foe.character;
    c.realmId = playerId.substr(0, 3);
    c.pCharId = playerId.substr(3);
    c.name = field("pChar_Name");
    c.className = field("nameClass");
    // stoi throws on empty or non-numeric text and on a number too large for int. The fighter then
    // counts as level 1, which keeps the gold and XP below above zero.
    try {
        c.level = std::stoi(field("level"));
    } catch (const std::exception&) {
        c.level = 1;
    }
    // The rewards grow with the level: a fighter of level 12 carries 2400 gold and, on the next
    // line, 120 XP. The cast makes the product 64 bits wide.
    c.gold = 200 * static_cast<int64_t>(c.level);
    foe.xpReward = 10 * static_cast<int64_t>(c.level);
    // An empty answer is the mark for "not seeded"; warBattle then decides by level.
    foe.answer = world_.wars().seededAnswer(playerId).value_or("");
    return foe;
}

// Decides one attack and records it. The war is looked up by the target, and the attacker's side
// is then worked out from his guild, so an attacker who is in no guild or in a third guild is
// turned away.
std::string GameRole::warBattle(const Character& me, const BattleTable::Opponent& foe) {
    const std::string target = foe.character.playerId();
    // One reading of the clock serves both the lookup and the record, so the two cannot fall on
    // different sides of a phase's end.
    const int64_t now = world_.nowSeconds();
    const auto war = world_.wars().currentOfPlayer(target, now);
    const auto mine = world_.guilds().guildOf(me.playerId());
    if (!war || war->phase != WarTable::AT_WAR || !mine) return NOT_ALLOWED;
    const std::string mySide = war->sideOf(mine->id);
    const auto theirs = world_.guilds().guildOf(target);
    // The empty side is tested before otherSide, which would turn it into the attacker's letter. A
    // target on the attacker's own side fails the last comparison.
    if (mySide.empty() || !theirs || war->sideOf(theirs->id) != otherSide(mySide)) return NOT_ALLOWED;
    // This comes before the seeded answer is read, so a seeded win cannot kill the same fighter
    // again until he is revived.
    if (war->dead.count(target)) return OPPONENT_DEAD;
    // A tie goes to the attacker: level 10 against 10 gives "1", level 9 against 10 gives "8".
    const std::string answer =
        !foe.answer.empty() ? foe.answer : (me.level >= foe.character.level ? WIN_AND_DEAD : LOST);
    // A seeded answer may be some other code; it is returned as it is and leaves the war's tallies
    // alone.
    if (answer == WIN_AND_DEAD || answer == LOST) {
        world_.wars().recordAttack(war->id, mySide, me.playerId(), target, answer == WIN_AND_DEAD, now);
    }
    return answer;
}

// nullopt means that the player is in no current war, which the caller can tell apart from a
// refusal; otherwise the string is the respond code, with OK after a paid revival.
std::optional<std::string> GameRole::warRevive(const std::string& reviver, const std::string& playerId) {
    const int64_t now = world_.nowSeconds();
    const auto war = world_.wars().currentOfPlayer(playerId, now);
    if (!war) return std::nullopt;
    if (war->phase != WarTable::AT_WAR) return REVIVE_WAR_NOT_ON;
    const auto mine = world_.guilds().guildOf(reviver);
    const auto theirs = world_.guilds().guildOf(playerId);
    const std::string mySide = mine ? war->sideOf(mine->id) : std::string();
    // Tested before the death, so a reviver from the wrong side gets "3" even if the player is
    // alive.
    if (mySide.empty() || !theirs || war->sideOf(theirs->id) != otherSide(mySide)) return REVIVE_NOT_IN_WAR;
    if (!war->dead.count(playerId)) return REVIVE_NOT_DEAD;
    const int64_t cost = world_.wars().rules().reviveCrystals;
    bool paid = false;
    // Counting and paying happen in one callback on the reviver's stock, and paid carries the
    // outcome out of it.
    world_.changeItems(reviver.substr(0, 3), reviver.substr(3), [&](World::ItemStock& s) {
        // The first pass only counts, over all crystal stacks in the bag, so a reviver with too
        // few loses none. Crystals that are not listed in the bag do not count.
        int64_t held = 0;
        for (const std::string& id : s.character.bag) {
            const auto it = s.items.find(id);
            if (it != s.items.end() && it->second.templateId == ItemActions::CRYSTAL)
                held += it->second.quantity;
        }
        if (held < cost) return;
        int64_t owed = cost;
        // The second pass takes crystals in bag order until nothing is owed. With a cost of 5 and
        // stacks of 3 and 4, the first stack is used up and removed, and the second keeps 2. The
        // loop header does not advance id, because erasing a bag entry already yields the next
        // one.
        for (auto id = s.character.bag.begin(); id != s.character.bag.end() && owed > 0;) {
            const auto it = s.items.find(*id);
            if (it == s.items.end() || it->second.templateId != ItemActions::CRYSTAL) {
                ++id;
                continue;
            }
            const int64_t taken = std::min(owed, it->second.quantity);
            it->second.quantity -= taken;
            owed -= taken;
            // An emptied stack leaves both the items and the bag; removing it from one alone would
            // leave a bag id without an item, or an item that no bag entry names.
            if (it->second.quantity == 0) {
                s.items.erase(it);
                id = s.character.bag.erase(id);
            } else {
                ++id;
            }
        }
        paid = true;
    });
    if (!paid) return REVIVE_NO_CRYSTAL;
    // The dead mark is lifted only once the crystals are taken.
    world_.wars().revive(war->id, playerId, now);
    return OK;
}

// The refusals are tested in a fixed order, and the first that applies is the one the player sees.
// The gold comes last, so a declaration refused for another reason costs nothing.
ReplyFields GameRole::declareWar(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const std::string& p = r.frame.payload;
    if (p.size() != 2 * GUILD_ID) return code(MALFORMED);
    const std::string own = p.substr(0, GUILD_ID);
    const std::string target = p.substr(GUILD_ID);
    // Rights come before the checks on the target, so a sender without them gets "1" whatever
    // target he names.
    if (!canAdmin(roleIn(world_.guilds(), own, me))) return code(NOT_ENTITLED);
    if (target == own) return code(DECLARE_ON_SELF);
    if (!world_.guilds().find(target)) return code(MALFORMED);
    const int64_t now = world_.nowSeconds();
    // Both guilds must be free, since lookups by guild such as currentOf yield a single war.
    if (world_.wars().currentOf(own, now) || world_.wars().currentOf(target, now))
        return code(ALREADY_AT_WAR);
    const int64_t price = world_.wars().rules().declareGold;
    bool paid = false;
    // The comparison and the deduction share one callback, so both work on the same stock. Gold
    // equal to the price is enough and leaves zero.
    world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& s) {
        if (s.character.gold < price) return;
        s.character.gold -= price;
        paid = true;
    });
    if (!paid) return code(TOO_LITTLE_GOLD);
    // Reached only with the price paid.
    world_.wars().declare(own, target, now);
    return ReplyFields().set("respond", OK).set("realmPlayerID", me);
}

ReplyFields GameRole::answerWar(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const std::string& p = r.frame.payload;
    if (p.size() != GUILD_ID + 1) return code(MALFORMED);
    const std::string guild = p.substr(0, GUILD_ID);
    const std::string letter = p.substr(GUILD_ID);
    // The letter is tested before the rights, so another letter gives "9" even from a player who
    // may not answer.
    if (letter != "A" && letter != "R") return code(MALFORMED);
    if (!canAdmin(roleIn(world_.guilds(), guild, me))) return code(NOT_ENTITLED);
    // The WarTable itself decides whether a war awaits this guild; false from it becomes "2". "A"
    // is passed as true, "R" as false.
    if (!world_.wars().answer(guild, letter == "A", world_.nowSeconds())) return code(NOTHING_TO_ANSWER);
    return ReplyFields().set("respond", OK).set("realmPlayerID", me);
}

ReplyFields GameRole::forfeitWar(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const std::string& guild = r.frame.payload;
    // Unlike the declaration and the answer, a payload of the wrong length is reported here as not
    // entitled, not as malformed.
    if (guild.size() != GUILD_ID || !canAdmin(roleIn(world_.guilds(), guild, me))) return code(NOT_ENTITLED);
    if (!world_.wars().forfeit(guild, world_.nowSeconds())) return code(NOT_AT_WAR);
    return ReplyFields().set("respond", OK).set("realmPlayerID", me);
}

ReplyFields GameRole::warCountDown(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const std::string& warId = r.frame.payload;
    const int64_t now = world_.nowSeconds();
    ReplyFields f;
    // Set before the lookup, so the asked id is echoed even when the war turns out to be unknown.
    f.set("realmPlayerID", me).set("warID", warId);
    if (const auto war = world_.wars().current(warId, now)) {
        const int64_t left = world_.wars().countdownZero() ? 0 : WarTable::secondsLeft(*war, now);
        // 300 seconds left are sent as hex 12C, in a field of width 8. The cast to unsigned relies
        // on the time left not being negative.
        return f.set("respond", OK)
            .set("warStatus", phaseLetter(*war))
            .set("countDownSeconds", WireText::hex(static_cast<uint64_t>(left), 8));
    }
    // A finished war has no time left.
    if (world_.wars().past(warId, now))
        return f.set("respond", OK).set("warStatus", "N").set("countDownSeconds", WireText::hex(0, 8));
    // Differs from the reply for a finished war in the respond code alone.
    return f.set("respond", UNKNOWN).set("warStatus", "N").set("countDownSeconds", WireText::hex(0, 8));
}

// Looks for the id among the current wars first, then among the past ones, and fills the same set
// of fields from whichever record it finds.
ReplyFields GameRole::warSummary(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const std::string& warId = r.frame.payload;
    const int64_t now = world_.nowSeconds();
    const WarTable::Rules rules = world_.wars().rules();
    ReplyFields f;
    // Writes one side's four numbers under names that start with the side. XP is not stored but
    // worked out at 100 a kill, so 7 kills show 700.
    const auto numbers = [&f](const char* side, int64_t kills, int64_t deaths, int64_t gold) {
        const std::string s = side;
        f.set(s + "Kill", WireText::decimal(kills, KILL_WIDTH))
            .set(s + "Death", WireText::decimal(deaths, KILL_WIDTH))
            .set(s + "Gold", WireText::decimal(gold, GOLD_WIDTH))
            .set(s + "XP", WireText::decimal(100 * kills, GOLD_WIDTH));
    };
    f.set("goldReward", WireText::decimal(rules.winGold, GOLD_WIDTH))
        .set("xPReward", WireText::decimal(1000, GOLD_WIDTH));
    if (const auto war = world_.wars().current(warId, now)) {
        const auto a = world_.guilds().find(war->attacker);
        const auto d = world_.guilds().find(war->defender);
        const int64_t left = world_.wars().countdownZero() ? 0 : WarTable::secondsLeft(*war, now);
        // The end time is filled only while the war is being fought: phaseEndsAt is the end of
        // whatever phase is running, so for a declared war it would not be the end of the war.
        f.set("respond", OK)
            .set("warStatus", phaseLetter(*war))
            .set("attackerRealmGuildID", war->attacker)
            .set("warID", war->id)
            .set("attackerGuildName", a ? a->name : std::string())
            .set("opponentRealmGuildID", war->defender)
            .set("opponentGuildName", d ? d->name : std::string())
            .set("countdownSeconds", WireText::decimal(left, 8))
            .set("declareDateTime", WarTable::dateTime(war->declaredAt))
            .set("acceptDateTime", WarTable::dateTime(war->acceptedAt))
            .set("startDateTime", WarTable::dateTime(war->startedAt))
            .set("endDateTime",
                 war->phase == WarTable::AT_WAR ? WarTable::dateTime(war->phaseEndsAt) : std::string());
        numbers("attacker", war->kills(WarTable::ATTACKER), war->deaths(WarTable::ATTACKER),
                war->attackerGold);
        numbers("defender", war->kills(WarTable::DEFENDER), war->deaths(WarTable::DEFENDER),
                war->defenderGold);
        return f;
    }
    const auto past = world_.wars().past(warId, now);
    // Returns a fresh reply, so the reward fields set above are not sent for an unknown war.
    if (!past) return code(UNKNOWN);
    // A past war shows its result in place of the phase letter, and takes the guild names from its
    // own record instead of the GuildTable, so they do not depend on the guilds still being there.
    f.set("respond", OK)
        .set("warStatus", past->result)
        .set("attackerRealmGuildID", past->attacker)
        .set("warID", past->id)
        .set("attackerGuildName", past->attackerName)
        .set("opponentRealmGuildID", past->defender)
        .set("opponentGuildName", past->defenderName)
        .set("countdownSeconds", WireText::decimal(0, 8))
        .set("declareDateTime", WarTable::dateTime(past->declaredAt))
        .set("acceptDateTime", WarTable::dateTime(past->acceptedAt))
        .set("startDateTime", WarTable::dateTime(past->startedAt))
        .set("endDateTime", WarTable::dateTime(past->endedAt));
    numbers("attacker", past->kills(WarTable::ATTACKER), past->deaths(WarTable::ATTACKER),
            past->attackerGold);
    numbers("defender", past->kills(WarTable::DEFENDER), past->deaths(WarTable::DEFENDER),
            past->defenderGold);
    return f;
}

// Lists one side's fighters: for a current war those the WarTable names for the guild now, for a
// past war those kept in its record.
ReplyFields GameRole::warPlayers(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const auto asked = splitWarAndSide(r.frame.payload);
    if (!asked) return code(UNKNOWN);
    const int64_t now = world_.nowSeconds();
    std::string guild;
    std::vector<std::string> fighters;
    if (const auto war = world_.wars().current(asked->war, now)) {
        guild = war->guildOf(asked->side);
        fighters = world_.wars().fightersOf(guild);
    } else if (const auto past = world_.wars().past(asked->war, now)) {
        guild = asked->side == WarTable::ATTACKER ? past->attacker : past->defender;
        for (const auto& f : past->side(asked->side)) fighters.push_back(f.playerId);
    } else {
        return code(UNKNOWN);
    }
    ReplyFields f;
    f.set("respond", OK).set("warID", asked->war).set("realmGuildID", guild);
    // Naming the group creates it, so a side without fighters still sends the group, with no rows.
    auto& rows = f.groups["numParticipant"];
    for (const std::string& id : fighters) {
        const ReplyFields::Row member = guildMemberRow(id);
        const auto field = [&member](const char* name) {
            const auto it = member.find(name);
            return it == member.end() ? std::string() : it->second;
        };
        // An unreadable level stays 0 here, whereas warOpponent takes 1 for it.
        int level = 0;
        try {
            level = std::stoi(field("level"));
        } catch (const std::exception&) {
        }
        std::string pro = "N";
        // The size test keeps substr from throwing on an id shorter than three characters. A
        // character of the World takes precedence over a roster player with the same id.
        if (const auto c = world_.character(id.substr(0, 3), id.size() > 3 ? id.substr(3) : std::string())) {
            pro = c->proBackInd;
        } else if (const auto p = world_.guilds().rosterPlayer(id)) {
            pro = p->proPack;
        }
        // Anything but "Y" is sent as "N", so an empty or odd indicator does not reach the client.
        rows.push_back({{"realmPlayerID", id},
                        {"pCharName", field("pChar_Name")},
                        {"classType", field("nameClass")},
                        {"level", WireText::decimal(level, LEVEL_WIDTH)},
                        {"proPackIndicator", pro == "Y" ? "Y" : "N"}});
    }
    return f;
}

ReplyFields GameRole::warHistory(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const std::string& guild = r.frame.payload;
    const auto wars = world_.wars().history(guild, world_.nowSeconds());
    // A guild that is no longer found still gets its list if it has past wars, and a known guild
    // without any gets OK with no rows. Only when both are lacking is the guild unknown.
    if (wars.empty() && !world_.guilds().find(guild)) return code(UNKNOWN);
    ReplyFields f;
    f.set("respond", OK).set("realPlayerID", me).set("realmGuildID", guild);
    auto& rows = f.groups["numberofWar"];
    for (const WarTable::PastWar& w : wars) {
        // The opponent is the defender of that war, whichever side the asked guild was on; when
        // the guild was the defender, its own name stands there.
        rows.push_back({{"attackerRealmguildID", w.attacker},
                        {"attackerGuildName", w.attackerName},
                        {"opponentGuildName", w.defenderName},
                        {"warStatus", w.result},
                        {"attackerKill", WireText::decimal(w.kills(WarTable::ATTACKER), KILL_WIDTH)},
                        {"attackerGold", WireText::decimal(w.attackerGold, GOLD_WIDTH)},
                        {"defenderKill", WireText::decimal(w.kills(WarTable::DEFENDER), KILL_WIDTH)},
                        {"defenderGold", WireText::decimal(w.defenderGold, GOLD_WIDTH)},
                        {"warID", w.id}});
    }
    return f;
}

ReplyFields GameRole::warHistoryDetails(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const auto asked = splitWarAndSide(r.frame.payload);
    if (!asked) return code(UNKNOWN);
    const int64_t now = world_.nowSeconds();
    std::string guild;
    // Current and past wars are both brought into this form, so the rows below are built in one
    // place.
    std::vector<WarTable::PastFighter> fighters;
    if (const auto war = world_.wars().current(asked->war, now)) {
        // The war under way: its side's fighters with what they did so far.
        guild = war->guildOf(asked->side);
        const auto& tally = war->tallyOf(asked->side);
        // Goes through the fighters and not the tally, so a fighter who has no tally entry yet is
        // listed with zero kills and deaths.
        for (const std::string& id : world_.wars().fightersOf(guild)) {
            const auto t = tally.find(id);
            // The name is left empty on purpose: the loop below takes it from the guild member
            // row.
            fighters.push_back(
                {id, "", t == tally.end() ? 0 : t->second.kills, t == tally.end() ? 0 : t->second.deaths});
        }
    } else if (const auto past = world_.wars().past(asked->war, now)) {
        guild = asked->side == WarTable::ATTACKER ? past->attacker : past->defender;
        fighters = past->side(asked->side);
    } else {
        return code(UNKNOWN);
    }
    ReplyFields f;
    f.set("respond", OK).set("warID", asked->war).set("realmGuildID", guild);
    auto& rows = f.groups["numParticipant"];
    for (const WarTable::PastFighter& fighter : fighters) {
        std::string name = fighter.name;
        // A name kept with the past war wins over the present one. If there is no name in the
        // member row either, the row is sent with an empty name.
        if (name.empty()) {
            const ReplyFields::Row member = guildMemberRow(fighter.playerId);
            const auto it = member.find("pChar_Name");
            if (it != member.end()) name = it->second;
        }
        rows.push_back({{"pCharName", name},
                        {"kill", WireText::decimal(fighter.kills, KILL_WIDTH)},
                        {"death", WireText::decimal(fighter.deaths, KILL_WIDTH)},
                        {"realmPlayerID", fighter.playerId}});
    }
    return f;
}

}  // namespace standin
