/*
 * Runs guild wars from declaration through preparation and fighting to a record in the history. No
 * timer moves them: the calls that look up or change a war first run advance, which carries each
 * war through the phases whose end has passed and hands finished ones to finish. Wars under way
 * are in current_ and ended ones in history_, both guarded by mutex_ together with the rules and
 * the id counter. Guild names and fighters are asked of guilds_ when a war ends.
 */
#include "standin/WarTable.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

namespace standin {

namespace {

// The member pointer picks the column to add up, so kills and deaths share one loop.
int64_t sum(const std::vector<WarTable::PastFighter>& fighters, int64_t WarTable::PastFighter::*field) {
    int64_t total = 0;
    for (const auto& f : fighters) total += f.*field;
    return total;
}

bool isPhase(const std::string& letter) { return letter == "D" || letter == "P" || letter == "W"; }

}  // namespace

std::string WarTable::War::sideOf(const std::string& guildId) const {
    // Without this test, an empty id would match a war whose attacker or defender is empty.
    if (guildId.empty()) return "";
    if (guildId == attacker) return ATTACKER;
    if (guildId == defender) return DEFENDER;
    return "";
}

int64_t WarTable::PastWar::kills(const std::string& s) const { return sum(side(s), &PastFighter::kills); }
int64_t WarTable::PastWar::deaths(const std::string& s) const { return sum(side(s), &PastFighter::deaths); }

// The owner comes first, then admins, then members; an unknown guild gives an empty list. finish
// takes the rows of a past war from here, in this order.
std::vector<std::string> WarTable::fightersOf(const std::string& guildId) const {
    std::vector<std::string> out;
    const auto g = guilds_.find(guildId);
    if (!g) return out;
    out.push_back(g->owner);
    out.insert(out.end(), g->admins.begin(), g->admins.end());
    out.insert(out.end(), g->members.begin(), g->members.end());
    return out;
}

// Adds up the live tally, whether or not its players are still in the guild. advance compares
// these totals to decide the war.
int64_t WarTable::War::kills(const std::string& side) const {
    int64_t total = 0;
    for (const auto& entry : tallyOf(side)) total += entry.second.kills;
    return total;
}

int64_t WarTable::War::deaths(const std::string& side) const {
    int64_t total = 0;
    for (const auto& entry : tallyOf(side)) total += entry.second.deaths;
    return total;
}

std::string WarTable::dateTime(int64_t unixSeconds) {
    // Zero or less counts as no time and gives an empty text. Other values are written in UTC:
    // 86400 becomes "1970-01-02 00:00:00".
    if (unixSeconds <= 0) return "";
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    // gmtime_r fills the caller's tm, where gmtime would share a static one between threads.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// guilds_ must already know the guilds when this runs, since a war under way between unknown ones
// is refused. Everything is read into locals and stored at the end, so a failure keeps the earlier
// wars and rules.
bool WarTable::load(const std::string& jsonText, int64_t now, std::string& reason) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(jsonText);
        // Starts from the defaults of Rules, and each key missing from the text keeps its default.
        Rules rules;
        const auto phases = doc.value("phaseSeconds", nlohmann::json::object());
        rules.declareSeconds = phases.value("D", rules.declareSeconds);
        rules.preparationSeconds = phases.value("P", rules.preparationSeconds);
        rules.warSeconds = phases.value("W", rules.warSeconds);
        rules.declareGold = doc.value("declareGold", rules.declareGold);
        rules.reviveCrystals = doc.value("reviveCrystals", rules.reviveCrystals);
        rules.killGold = doc.value("killGold", rules.killGold);
        rules.winGold = doc.value("winGold", rules.winGold);
        // The lists are read from values that outlive their loops.
        std::map<std::string, std::string> answers;
        const nlohmann::json answerDoc = doc.value("answers", nlohmann::json::object());
        for (const auto& [id, answer] : answerDoc.items()) answers[id] = answer.get<std::string>();
        std::map<std::string, War> current;
        // ids spans current and past wars, so no id is used in both lists. busy holds the guilds
        // of the current wars alone.
        std::set<std::string> ids, busy;
        int64_t highest = 0;
        // Remembers the highest number among the seeded ids, so that nextId goes on after it: with
        // "W000000041" as the highest, the next war gets 42. An id without a number after its
        // first character is skipped and does not fail the load.
        const auto number = [&highest](const std::string& id) {
            try {
                highest = std::max<int64_t>(highest, std::stoll(id.substr(1)));
            } catch (const std::exception&) {
            }
        };
        const auto knownGuild = [this](const std::string& id) { return guilds_.find(id).has_value(); };
        for (const auto& j : doc.value("current", nlohmann::json::array())) {
            War w;
            w.id = j.at("id").get<std::string>();
            w.attacker = j.at("attacker").get<std::string>();
            w.defender = j.at("defender").get<std::string>();
            const std::string phase = j.at("phase").get<std::string>();
            if (w.id.size() != WAR_ID_WIDTH || !ids.insert(w.id).second) {
                reason = "war \"" + w.id + "\": an id of 10 characters used once";
                return false;
            }
            if (!isPhase(phase)) {
                reason = "war " + w.id + ": the phase is D, P or W";
                return false;
            }
            // The inserts into busy are part of the test: a guild that already attacks or defends
            // in an earlier entry makes its insert fail.
            if (!knownGuild(w.attacker) || !knownGuild(w.defender) || w.attacker == w.defender ||
                !busy.insert(w.attacker).second || !busy.insert(w.defender).second) {
                reason = "war " + w.id + ": two known guilds, each in one war under way at most";
                return false;
            }
            w.phase = phase[0];
            // Without secondsLeft the war has its whole phase still ahead, at the length set by
            // the rules just read.
            const int64_t length = w.phase == DECLARED      ? rules.declareSeconds
                                   : w.phase == PREPARATION ? rules.preparationSeconds
                                                            : rules.warSeconds;
            w.phaseEndsAt = now + j.value("secondsLeft", length);
            // Times of stages not yet reached keep their default. For a war in preparation at now
            // 10000, declaredAt is 9400 and acceptedAt 9700 unless the text says otherwise, and
            // startedAt is left alone.
            w.declaredAt = now - j.value("declaredAgo", int64_t{600});
            if (w.phase != DECLARED) w.acceptedAt = now - j.value("acceptedAgo", int64_t{300});
            if (w.phase == AT_WAR) w.startedAt = now - j.value("startedAgo", int64_t{60});
            const auto tally = j.value("tally", nlohmann::json::object());
            for (const char* side : {ATTACKER, DEFENDER}) {
                const nlohmann::json sideTally = tally.value(side, nlohmann::json::object());
                for (const auto& [player, t] : sideTally.items()) {
                    w.tallyOf(side)[player] = {t.at(0).get<int64_t>(), t.at(1).get<int64_t>()};
                }
            }
            for (const auto& player : j.value("dead", nlohmann::json::array()))
                w.dead.insert(player.get<std::string>());
            w.attackerGold = j.value("attackerGold", int64_t{0});
            w.defenderGold = j.value("defenderGold", int64_t{0});
            number(w.id);
            current[w.id] = std::move(w);
        }
        std::vector<PastWar> history;
        for (const auto& j : doc.value("history", nlohmann::json::array())) {
            PastWar p;
            p.id = j.at("id").get<std::string>();
            if (p.id.size() != WAR_ID_WIDTH || !ids.insert(p.id).second) {
                reason = "war \"" + p.id + "\": an id of 10 characters used once";
                return false;
            }
            p.attacker = j.at("attacker").get<std::string>();
            p.attackerName = j.at("attackerName").get<std::string>();
            p.defender = j.at("defender").get<std::string>();
            p.defenderName = j.at("defenderName").get<std::string>();
            p.result = j.at("result").get<std::string>();
            if (p.result.size() != 1) {
                reason = "war " + p.id + ": a result of one letter";
                return false;
            }
            p.attackerGold = j.value("attackerGold", int64_t{0});
            p.defenderGold = j.value("defenderGold", int64_t{0});
            const int64_t daysAgo = j.value("endedDaysAgo", int64_t{1});
            // The times are worked out backwards from the end. With endedDaysAgo 2 the end is now
            // - 172800; the start lies one war phase before it, the acceptance one preparation
            // phase before that, and the declaration another 3600 seconds earlier.
            p.endedAt = now - daysAgo * 86400;
            p.startedAt = p.endedAt - rules.warSeconds;
            p.acceptedAt = p.startedAt - rules.preparationSeconds;
            p.declaredAt = p.acceptedAt - 3600;
            for (const char* side : {"attackers", "defenders"}) {
                auto& fighters = std::string(side) == "attackers" ? p.attackers : p.defenders;
                for (const auto& f : j.value(side, nlohmann::json::array())) {
                    fighters.push_back({f.at(0).get<std::string>(), f.at(1).get<std::string>(),
                                        f.at(2).get<int64_t>(), f.at(3).get<int64_t>()});
                }
            }
            number(p.id);
            history.push_back(std::move(p));
        }
        // Oldest first; wars with the same end keep the order of the text. finish appends, so wars
        // that end later stand behind the seeded ones.
        std::stable_sort(history.begin(), history.end(),
                         [](const PastWar& a, const PastWar& b) { return a.endedAt < b.endedAt; });
        std::lock_guard<std::mutex> lock(mutex_);
        rules_ = rules;
        answers_ = std::move(answers);
        current_ = std::move(current);
        history_ = std::move(history);
        lastNumber_ = highest;
        return true;
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
}

void WarTable::setPhaseSeconds(int64_t seconds, int64_t now) {
    if (seconds <= 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.declareSeconds = rules_.preparationSeconds = rules_.warSeconds = seconds;
    // A running phase can be cut short but not extended. With seconds 60, a war with 500 seconds
    // left drops to 60, and one with 20 left keeps its 20.
    for (auto& [id, w] : current_) w.phaseEndsAt = std::min(w.phaseEndsAt, now + seconds);
}

// The flag is just kept for callers: advance does not read it, so phases still end at their own
// times.
void WarTable::setCountdownZero(bool zero) {
    std::lock_guard<std::mutex> lock(mutex_);
    countdownZero_ = zero;
}

bool WarTable::countdownZero() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return countdownZero_;
}

WarTable::Rules WarTable::rules() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return rules_;
}

int64_t WarTable::secondsLeft(const War& war, int64_t now) {
    // The war passed in may be a copy taken earlier, whose phase has ended by now; it then shows 0
    // and not a negative number.
    return std::max<int64_t>(0, war.phaseEndsAt - now);
}

// Needs mutex_ held. Zeros fill the number up to the id width, so 42 becomes "W000000042", and ids
// of that width sort in the map in the order they were given out.
std::string WarTable::nextId() {
    std::string digits = std::to_string(++lastNumber_);
    if (digits.size() < WAR_ID_WIDTH - 1) digits.insert(0, WAR_ID_WIDTH - 1 - digits.size(), '0');
    return "W" + digits;
}

// Adds the record of an ended war to history_ and leaves the war in current_, which the caller
// must erase. mutex_ is held here while guilds_ is asked, so nothing reached through guilds_ may
// call back into this table: the mutex is not recursive.
void WarTable::finish(War& war, const std::string& result, int64_t at) {
    PastWar p;
    p.id = war.id;
    p.attacker = war.attacker;
    p.defender = war.defender;
    const auto a = guilds_.find(war.attacker);
    const auto d = guilds_.find(war.defender);
    // The names are stored with the record, so it does not depend on a later look-up. A guild that
    // is already gone leaves an empty name.
    p.attackerName = a ? a->name : std::string();
    p.defenderName = d ? d->name : std::string();
    p.result = result;
    // "A" and "B" are wins of the attacker: by kills, and by the defender's forfeit. The other two
    // results passed in, "M" and "N", are wins of the defender. The winner's gold is what the side
    // earned in fights plus winGold.
    const bool attackerWon = result == "A" || result == "B";
    p.attackerGold = war.attackerGold + (attackerWon ? rules_.winGold : 0);
    p.defenderGold = war.defenderGold + (attackerWon ? 0 : rules_.winGold);
    p.declaredAt = war.declaredAt;
    p.acceptedAt = war.acceptedAt;
    p.startedAt = war.startedAt;
    p.endedAt = at;
    // The fighters of each side as the guilds stand at the end, with what they did.
    for (const char* side : {ATTACKER, DEFENDER}) {
        auto& fighters = std::string(side) == ATTACKER ? p.attackers : p.defenders;
        const auto& tally = war.tallyOf(side);
        for (const std::string& player : fightersOf(war.guildOf(side))) {
            const auto t = tally.find(player);
            // A fighter without a tally still gets a row, with zeros, while a tallied player who
            // has left the guild gets none.
            fighters.push_back({player, "", t == tally.end() ? 0 : t->second.kills,
                                t == tally.end() ? 0 : t->second.deaths});
        }
    }
    history_.push_back(std::move(p));
}

// Needs mutex_ held. Must run before current_ or history_ is searched by time, or a war would be
// seen in a phase that is already over.
void WarTable::advance(int64_t now) {
    for (auto it = current_.begin(); it != current_.end();) {
        War& w = it->second;
        bool over = false;
        // Several phases may have passed since the last call, so each new one is counted from the
        // end of the one before, not from now. With a declaration ending at 1000, preparation of
        // 300 and war of 600, a call at 2000 sets the start to 1300 and the end to 1900, just as
        // timely calls would.
        while (!over && now >= w.phaseEndsAt) {
            const int64_t at = w.phaseEndsAt;
            // A declaration nobody answered in time counts as accepted at its deadline.
            if (w.phase == DECLARED) {
                w.phase = PREPARATION;
                w.acceptedAt = at;
                w.phaseEndsAt = at + rules_.preparationSeconds;
            } else if (w.phase == PREPARATION) {
                w.phase = AT_WAR;
                w.startedAt = at;
                w.phaseEndsAt = at + rules_.warSeconds;
            } else {
                // Kills decide; the defender holds on a draw.
                finish(w, w.kills(ATTACKER) > w.kills(DEFENDER) ? "A" : "M", at);
                over = true;
            }
        }
        // erase returns the next war, which keeps the loop valid after a removal.
        it = over ? current_.erase(it) : std::next(it);
    }
}

// Returns a copy, so the caller can read it without the lock, but changes to it do not reach the
// table. A war that ends in this very call is no longer found here, but by past.
std::optional<WarTable::War> WarTable::current(const std::string& warId, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    advance(now);
    const auto it = current_.find(warId);
    if (it == current_.end()) return std::nullopt;
    return it->second;
}

std::optional<WarTable::War> WarTable::currentOf(const std::string& guildId, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    advance(now);
    for (const auto& [id, w] : current_) {
        if (!w.sideOf(guildId).empty()) return w;
    }
    return std::nullopt;
}

std::optional<WarTable::War> WarTable::currentOfPlayer(const std::string& playerId, int64_t now) {
    // Takes no lock itself, since currentOf locks the same mutex and a second lock by this thread
    // would not work.
    const auto g = guilds_.guildOf(playerId);
    if (!g) return std::nullopt;
    return currentOf(g->id, now);
}

std::optional<WarTable::PastWar> WarTable::past(const std::string& warId, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Moves a war that has just run out into the history, so it is found at once.
    advance(now);
    for (const PastWar& p : history_) {
        if (p.id == warId) return p;
    }
    return std::nullopt;
}

std::vector<WarTable::PastWar> WarTable::history(const std::string& guildId, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    advance(now);
    std::vector<PastWar> out;
    for (const PastWar& p : history_) {
        if (p.attacker == guildId || p.defender == guildId) out.push_back(p);
    }
    return out;
}

// Takes the two guilds as given: that they exist, differ and have no other war under way is for
// the caller to settle first. The declaration's price is not taken here either.
std::string WarTable::declare(const std::string& attacker, const std::string& defender, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    advance(now);
    War w;
    w.id = nextId();
    w.attacker = attacker;
    w.defender = defender;
    w.phase = DECLARED;
    w.declaredAt = now;
    w.phaseEndsAt = now + rules_.declareSeconds;
    current_[w.id] = w;
    return w.id;
}

// Applies while the war is still declared. An answer after the deadline finds the war already
// moved on by advance and gives false.
bool WarTable::answer(const std::string& defender, bool accept, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    advance(now);
    for (auto it = current_.begin(); it != current_.end(); ++it) {
        War& w = it->second;
        if (w.defender != defender || w.phase != DECLARED) continue;
        if (!accept) {
            // A declined war leaves no record in the history. Erasing inside the loop works
            // because the method returns before the iterator is used again.
            current_.erase(it);
            return true;
        }
        w.phase = PREPARATION;
        w.acceptedAt = now;
        // Preparation is counted from the answer, so accepting early brings the war forward.
        w.phaseEndsAt = now + rules_.preparationSeconds;
        return true;
    }
    return false;
}

// Possible only during the fighting. If the war's time has run out, advance has already settled it
// by kills and this returns false.
bool WarTable::forfeit(const std::string& guildId, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    advance(now);
    for (auto it = current_.begin(); it != current_.end(); ++it) {
        War& w = it->second;
        const std::string side = w.sideOf(guildId);
        if (side.empty() || w.phase != AT_WAR) continue;
        // The side that gives up loses whatever the kills say. finish has to come before the
        // erase, because w refers to the entry in current_.
        finish(w, side == ATTACKER ? "N" : "B", now);
        current_.erase(it);
        return true;
    }
    return false;
}

std::optional<std::string> WarTable::seededAnswer(const std::string& playerId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = answers_.find(playerId);
    if (it == answers_.end()) return std::nullopt;
    return it->second;
}

// Books one fight for both players and pays killGold to the winner's side. side is the side of the
// player who attacked in this fight, which can be the war's defender.
bool WarTable::recordAttack(const std::string& warId, const std::string& side, const std::string& attacker,
                            const std::string& target, bool attackerWon, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    advance(now);
    const auto it = current_.find(warId);
    if (it == current_.end() || it->second.phase != AT_WAR || (side != ATTACKER && side != DEFENDER))
        return false;
    War& w = it->second;
    const std::string other = side == ATTACKER ? DEFENDER : ATTACKER;
    const std::string& winnerSide = attackerWon ? side : other;
    // One fight adds one kill and one death. If the attacking player wins, he gets the kill and
    // the target the death; if he loses, it is the other way round. A player's first fight creates
    // his entry with zeros.
    w.tallyOf(side)[attacker].*(attackerWon ? &Tally::kills : &Tally::deaths) += 1;
    w.tallyOf(other)[target].*(attackerWon ? &Tally::deaths : &Tally::kills) += 1;
    (winnerSide == ATTACKER ? w.attackerGold : w.defenderGold) += rules_.killGold;
    // Just a beaten target is put among the dead; an attacking player who loses has the death in
    // his tally alone.
    if (attackerWon) w.dead.insert(target);
    return true;
}

bool WarTable::revive(const std::string& warId, const std::string& playerId, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    advance(now);
    const auto it = current_.find(warId);
    if (it == current_.end() || it->second.phase != AT_WAR) return false;
    // True only if he was among the dead, so a second call gives false and a caller that charges
    // on true charges once. The tally keeps his deaths.
    return it->second.dead.erase(playerId) > 0;
}

}  // namespace standin
