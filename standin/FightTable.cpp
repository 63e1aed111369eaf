/*
 * Runs fights by the clock but without a timer: requests first call advance(), which plays the
 * rounds that fell due since the last call. The lookups, status() and act() take the mutex, and
 * helpers such as round(), attack() and finish() work on a Fight while it is held. Blows append
 * messages, checkEnd() notices when too few fighters stand, and finish() pays rewards before
 * settle() writes the fighters' state back to the World. Each fighter's cursor marks how far
 * status() has delivered the messages, which lets trim() drop old ones.
 */
#include "standin/FightTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>

#include "standin/FightDocument.h"
#include "standin/FightSpoils.h"
#include "standin/World.h"

namespace standin {

namespace {

std::string key(const std::string& leaderId, const std::string& combatId) { return leaderId + combatId; }

int64_t draw(std::mt19937& rng, int64_t low, int64_t high) {
    // An empty or inverted range yields low and uses up no random number; the distribution below
    // requires low not to exceed high.
    if (high <= low) return low;
    return std::uniform_int_distribution<int64_t>(low, high)(rng);
}
// The roll is 0 to 99, so 80 succeeds on 0 to 79, 100 always succeeds and 0 never does.
bool chance(std::mt19937& rng, int percent) { return draw(rng, 0, 99) < percent; }

void say(Fight& f, std::string type, std::string value, std::map<std::string, std::string> attributes = {}) {
    f.messages.push_back(FightMessage{std::move(type), std::move(value), std::move(attributes)});
}

// The power text of an aimed attack as a share of a normal blow; none when it is not a number
// from 0 to MAX_POWER. An empty text is a blow of normal strength.
std::optional<double> powerOf(const std::string& text) {
    if (text.empty()) return 1.0;
    char* end = nullptr;
    const double p = std::strtod(text.c_str(), &end);
    // The end check refuses trailing text such as "50x". The finite check is needed for NaN, which
    // would slip through both range comparisons.
    if (!end || *end != '\0' || !std::isfinite(p) || p < 0 || p > FightTable::MAX_POWER) return std::nullopt;
    return p / 100.0;
}

// The loot a won fight may find: the fight items.
const char* const kFinds[] = {FightTable::POTION, FightTable::CRYSTAL, FightTable::DRAGON_BALL};

}  // namespace

int64_t FightTable::coolDownMs(FightAction action) {
    switch (action) {
        case FightAction::Physical: return 1000;
        case FightAction::Magic: return 1500;
        case FightAction::Special: return 3000;
        case FightAction::Item: return 1000;
        case FightAction::Run: return 2000;
    }
    return 1000;
}

void FightTable::setHosts(std::vector<std::string> hosts) {
    std::lock_guard<std::mutex> lock(mutex_);
    hosts_ = std::move(hosts);
    nextHost_ = 0;
}

// Hands out the hosts in turn and moves the shared position, so the caller must hold the mutex.
std::string FightTable::nextHost(const std::string& fallback) {
    if (hosts_.empty()) return fallback;
    return hosts_[nextHost_++ % hosts_.size()];
}

Fighter FightTable::makeFighter(const std::string& id, int level) const {
    Fighter f;
    f.id = id;
    if (isBot(id)) {
        f.bot = true;
        // The name uses the last two characters, so a bot id needs at least two; substr would
        // throw on a shorter one. A level 5 bot gets 300 + 40 * 5 = 500 hit points.
        f.name = "Bot " + id.substr(id.size() - 2);
        f.level = level;
        f.className = "W";
        f.hpMax = f.hp = 300 + 40 * level;
        f.energyMax = f.energy = 60;
        return f;
    }
    if (id.size() > 3) {
        // A player id is split into its first three characters and the rest, the two parts by
        // which the World finds a character. If none is found, the fighter keeps just its id and
        // the defaults of Fighter.
        if (const auto c = world_.character(id.substr(0, 3), id.substr(3))) {
            f.name = c->name;
            f.level = c->level;
            f.className = c->className;
            f.gender = c->gender;
            f.hpMax = std::max<int64_t>(1, c->hpMax);
            // At least one hit point, so a character stored with zero does not enter the fight
            // already beaten.
            f.hp = std::clamp<int64_t>(c->hp, 1, f.hpMax);
            f.energyMax = c->energyMax;
            f.energy = c->energy;
        }
    }
    return f;
}

// Each entry is opened as soon as it is read, so when a later one is refused the earlier ones are
// already in the table. Malformed JSON, missing keys and wrong types throw and end up as the
// reason text.
bool FightTable::load(const std::string& jsonText, std::string& reason) {
    std::vector<Fight> loaded;
    try {
        const nlohmann::json doc = nlohmann::json::parse(jsonText);
        for (const nlohmann::json& j : doc.at("fights")) {
            Opening o;
            o.combatId = j.at("combatID").get<std::string>();
            o.leaderId = j.at("leaderID").get<std::string>();
            o.kind = j.value("kind", std::string("monster")) == "arena" ? Fight::Kind::Arena : Fight::Kind::Monster;
            o.monsterId = j.value("monsterTmpID", std::string());
            o.fighterIds = j.at("fighters").get<std::vector<std::string>>();
            o.party = o.fighterIds.size() > 1 && o.kind == Fight::Kind::Monster;
            if (o.combatId.size() != 10 || o.leaderId.size() != 13 || o.fighterIds.empty() ||
                o.fighterIds.front() != o.leaderId) {
                reason = "fight '" + o.combatId + "' needs a 10-character combat id and a 13-character leader "
                         "listed first among its fighters";
                return false;
            }
            // open() locks the mutex itself, and std::mutex is not recursive, so the lock below
            // may be taken only after it returns. open() also hands back a copy, which is why the
            // stored fight is looked up again for the changes.
            const auto opened = open(o);
            if (!opened) {
                reason = "fight '" + o.combatId + "' names an unknown monster or appears twice";
                return false;
            }
            std::lock_guard<std::mutex> lock(mutex_);
            Fight* f = find(o.leaderId, o.combatId);
            // A negative start means the clock is not running yet: advance() leaves the fight
            // alone until the first status() or act() starts it.
            f->startedAt = -1;
            // Time already spent shortens the fight instead of moving its start: an elapsed of 30
            // seconds takes 30000 ms off the length.
            f->lengthMs -= 1000 * j.value("elapsed", int64_t{0});
            if (j.contains("monsterHp")) f->monsterHp = std::clamp<int64_t>(j["monsterHp"].get<int64_t>(), 1, f->monsterHpMax);
        }
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
    return true;
}

// The pointer leads into the vector fights_, so it holds only while the mutex is held and nothing
// is added or erased.
Fight* FightTable::find(const std::string& leaderId, const std::string& combatId) {
    for (Fight& f : fights_) {
        if (f.leaderId == leaderId && f.combatId == combatId) return &f;
    }
    return nullptr;
}

std::optional<Fight> FightTable::open(const Opening& o) {
    std::optional<Monster> monster;
    if (o.kind == Fight::Kind::Monster) {
        monster = world_.monsters().find(o.monsterId);
        if (!monster) return std::nullopt;
    }
    Fight f;
    f.combatId = o.combatId;
    f.leaderId = o.leaderId;
    f.kind = o.kind;
    f.party = o.party;
    f.lengthMs = o.kind == Fight::Kind::Arena ? ARENA_FIGHT_MS : MONSTER_FIGHT_MS;
    if (monster) {
        f.monsterId = monster->id;
        f.monsterName = monster->name;
        f.monsterLevel = monster->level;
        f.monsterHp = f.monsterHpMax = monster->hp;
    }
    for (const std::string& id : o.fighterIds) {
        // A repeated id is entered once, at its first position. Bots take the monster's level, or
        // 10 in the arena.
        if (std::none_of(f.fighters.begin(), f.fighters.end(), [&](const Fighter& x) { return x.id == id; })) {
            f.fighters.push_back(makeFighter(id, monster ? monster->level : 10));
        }
    }
    // The seed comes from the World's seed and the fight's two ids, so within one build the same
    // fight starts from the same random sequence.
    std::seed_seq seq{world_.seed(), uint32_t(std::hash<std::string>{}(key(o.leaderId, o.combatId)))};
    f.rng.seed(seq);
    const int64_t now = world_.nowMillis();
    std::lock_guard<std::mutex> lock(mutex_);
    if (Fight* old = find(o.leaderId, o.combatId)) {
        // The earlier fight with these ids may have run out of time unnoticed, so it is brought up
        // to date before being judged. One still running blocks the new fight; a finished one is
        // erased to make room.
        advance(*old, now);
        if (!old->over) return std::nullopt;
        fights_.erase(fights_.begin() + (old - fights_.data()));
    }
    f.host = nextHost(o.fallbackHost);
    startClock(f, now);
    say(f, "3", o.kind == Fight::Kind::Arena ? "The arena fight begins." : "You face " + f.monsterName + ".");
    fights_.push_back(std::move(f));
    return fights_.back();
}

void FightTable::startClock(Fight& f, int64_t now) {
    f.startedAt = now;
    f.nextRoundAt = now + ROUND_MS;
}

std::optional<Fight> FightTable::fight(const std::string& leaderId, const std::string& combatId) {
    std::lock_guard<std::mutex> lock(mutex_);
    Fight* f = find(leaderId, combatId);
    if (!f) return std::nullopt;
    advance(*f, world_.nowMillis());
    // A fight opened before any host was known gets one on a later lookup, and then keeps it.
    if (f->host.empty()) f->host = nextHost({});
    return *f;
}

std::optional<Fight> FightTable::fightOf(const std::string& playerId) {
    std::lock_guard<std::mutex> lock(mutex_);
    const int64_t now = world_.nowMillis();
    for (Fight& f : fights_) {
        // Fights passed on the way to the match are advanced too, so this lookup can end and
        // settle other players' fights.
        advance(f, now);
        if (f.over) continue;
        for (const Fighter& x : f.fighters) {
            if (x.id != playerId || x.left) continue;
            if (f.host.empty()) f.host = nextHost({});
            return f;
        }
    }
    return std::nullopt;
}

void FightTable::advance(Fight& f, int64_t now) {
    if (f.over || f.startedAt < 0) return;
    const int64_t endsAt = f.startedAt + f.lengthMs;
    // Plays the missed rounds in order. If ROUND_MS were 3000, a first call 10 seconds after the
    // start would play the rounds of seconds 3, 6 and 9. The next time steps from the previous due
    // time, not from now, so late calls do not shift the schedule. A round due exactly at the end
    // is not played.
    while (!f.over && f.nextRoundAt <= now && f.nextRoundAt < endsAt) {
        round(f);
        f.nextRoundAt += ROUND_MS;
    }
    // Running out of time counts as not won, for a monster fight and for the arena alike.
    if (!f.over && now >= endsAt) {
        say(f, "9", "Time is up.");
        finish(f, false, nullptr);
    }
}

void FightTable::round(Fight& f) {
    std::vector<size_t> standing;
    for (size_t i = 0; i < f.fighters.size(); ++i) {
        if (f.fighters[i].standing()) standing.push_back(i);
    }
    if (standing.empty()) return;
    if (f.kind == Fight::Kind::Monster) {
        Fighter& victim = f.fighters[standing[size_t(draw(f.rng, 0, int64_t(standing.size()) - 1))]];
        if (chance(f.rng, 80)) {
            // A level 5 monster deals 4 + 30 plus 0 to 20, so 34 to 54. The cap at the victim's
            // remaining hit points keeps them from going below zero and makes taken count real
            // losses.
            const int64_t damage = std::min(victim.hp, 4 + f.monsterLevel * 6 + draw(f.rng, 0, f.monsterLevel * 4));
            victim.hp -= damage;
            victim.taken += damage;
            say(f, "2", f.monsterName + " hits " + victim.name + " for " + std::to_string(damage) + ".",
                {{"src", "M"}, {"hit", "1"}, {"sty", "PHY"}, {"pID", victim.id}});
            if (victim.hp <= 0) {
                victim.dead = true;
                say(f, "9", victim.name + " has fallen.");
            }
        } else {
            say(f, "2", f.monsterName + " misses " + victim.name + ".",
                {{"src", "M"}, {"hit", "0"}, {"sty", "PHY"}, {"pID", victim.id}});
        }
        // Must come before the bots strike: if the monster felled the last fighter, the fight is
        // over and the loop below does nothing.
        checkEnd(f);
    }
    // The bots strike too: the monster, or in the arena another fighter who still stands.
    for (Fighter& bot : f.fighters) {
        // Tested anew for each bot, because an earlier bot's blow may have ended the fight or
        // felled this one.
        if (f.over || !bot.bot || !bot.standing()) continue;
        std::string target;
        if (f.kind == Fight::Kind::Arena) {
            std::vector<std::string> others;
            for (const Fighter& x : f.fighters) {
                if (x.standing() && x.id != bot.id) others.push_back(x.id);
            }
            if (others.empty()) break;
            target = others[size_t(draw(f.rng, 0, int64_t(others.size()) - 1))];
        }
        // Bots strike straight through attack() with a physical blow, which costs no energy, and
        // are bound by the round rhythm instead of the cool-downs that act() checks.
        attack(f, bot, FightAction::Physical, target, "");
    }
}

// Checks power, target and energy before changing anything, so a refused attack costs nothing. Ok
// means the attempt was made, hit or miss; a miss still uses up energy.
FightTable::Code FightTable::attack(Fight& f, Fighter& me, FightAction action, const std::string& target,
                                    const std::string& powerText) {
    const auto power = powerOf(powerText);
    if (!power) return Code::BadInput;
    Fighter* victim = nullptr;
    const bool druidHeal = action == FightAction::Special && me.className == "D";
    // The target matters only in the arena, where it must be another fighter who still stands. The
    // healing special needs none.
    if (f.kind == Fight::Kind::Arena && !druidHeal) {
        victim = f.fighter(target);
        if (!victim || victim == &me || !victim->standing()) return Code::BadInput;
    }
    const int64_t cost = action == FightAction::Magic ? MAGIC_ENERGY : action == FightAction::Special ? SPECIAL_ENERGY : 0;
    if (me.energy < cost) return Code::NotEnough;
    me.energy -= cost;
    if (druidHeal) {
        ++me.specials;
        for (Fighter& x : f.fighters) {
            // Heals a quarter of the maximum, rounded down: 90 gives 22. In a monster fight
            // everyone standing gains; in the arena, where the others are opponents, only the
            // caster does.
            if (x.standing() && (f.kind == Fight::Kind::Monster || x.id == me.id)) x.hp = std::min(x.hpMax, x.hp + x.hpMax / 4);
        }
        say(f, "5", me.name + " calls on the grove; wounds close.", {{"success", "1"}, {"pID", me.id}});
        return Code::Ok;
    }
    std::string style = "PHY";
    // At level 10 this is 10 + 60 plus 0 to 30, so 70 to 100. Magic replaces it with 95 to 135,
    // while a special builds on this roll.
    int64_t base = 10 + me.level * 6 + draw(f.rng, 0, me.level * 3);
    int hitPercent = 90;
    if (action == FightAction::Physical) {
        ++me.attacks;
    } else if (action == FightAction::Magic) {
        ++me.casts;
        style = "MAG";
        base = 15 + me.level * 8 + draw(f.rng, 0, me.level * 4);
        hitPercent = 85;
    } else {
        ++me.specials;
        style = me.className == "R" ? "BST" : "BEZ";
        // Multiplies before dividing to keep the integer precision: a base of 70 becomes 87 for
        // class "R" and 157 for the others.
        base = base * (me.className == "R" ? 5 : 9) / 4;
        hitPercent = 100;
    }
    const std::string victimName = victim ? victim->name : f.monsterName;
    if (!chance(f.rng, hitPercent)) {
        say(f, "2", me.name + " misses " + victimName + ".", {{"src", "P"}, {"hit", "0"}, {"sty", style}, {"pID", me.id}});
        return Code::Ok;
    }
    // A base of 70 at power text "150" gives 105. Even power 0 does one point, since a blow that
    // hits is reported with damage.
    int64_t damage = std::max<int64_t>(1, std::llround(double(base) * *power));
    if (victim) {
        // Capped at what is left, so dealt and taken add up to hit points really lost.
        damage = std::min(damage, victim->hp);
        victim->hp -= damage;
        victim->taken += damage;
    } else {
        damage = std::min(damage, f.monsterHp);
        f.monsterHp -= damage;
    }
    me.dealt += damage;
    say(f, "2", me.name + " hits " + victimName + " for " + std::to_string(damage) + ".",
        {{"src", "P"}, {"hit", "1"}, {"sty", style}, {"pID", me.id}});
    if (victim && victim->hp <= 0) {
        victim->dead = true;
        say(f, "9", victim->name + " has fallen.");
    }
    if (!victim && f.monsterHp <= 0) {
        // The kill is handled here because checkEnd() looks at the fighters and not at the
        // monster's hit points. Returning at once keeps the fight from being ended twice.
        say(f, "8", f.monsterName + " is slain by " + me.name + ".", {{"pID", me.id}});
        finish(f, true, &me);
        return Code::Ok;
    }
    checkEnd(f);
    return Code::Ok;
}

// Called after anything that can reduce the number standing. The test for over makes a repeated
// call harmless, so finish() pays and settles once.
void FightTable::checkEnd(Fight& f) {
    if (f.over) return;
    size_t standing = 0, fallen = 0;
    const Fighter* last = nullptr;
    for (const Fighter& x : f.fighters) {
        if (x.standing()) {
            ++standing;
            last = &x;
        }
        if (x.dead) ++fallen;
    }
    if (f.kind == Fight::Kind::Arena) {
        // The last one standing wins the arena. If nobody stands, it ends without a winner and
        // last is null.
        if (standing <= 1) finish(f, standing == 1, last);
        return;
    }
    if (standing > 0) return;
    // When all the fighters ran and none fell, the fight ends without the message of defeat.
    if (fallen > 0) say(f, "7", "Your party has fallen.");
    finish(f, false, nullptr);
}

void FightTable::finish(Fight& f, bool won, const Fighter* winner) {
    f.over = true;
    f.won = won;
    if (won) {
        const auto monster = world_.monsters().find(f.monsterId);
        for (Fighter& x : f.fighters) {
            if (!x.standing() || x.bot) continue;
            // The winner is recognised by address, so the pointer must lead into this fight's own
            // fighters and not to a copy.
            if (f.kind == Fight::Kind::Arena && &x != winner) continue;
            int64_t gold = 0, xp = 0;
            if (f.kind == Fight::Kind::Monster && monster) {
                gold = draw(f.rng, monster->minGold, monster->maxGold);
                xp = draw(f.rng, monster->minXP, monster->maxXP);
            } else {
                // An arena winner at level 10 gets 500 to 600 gold and 200 experience.
                gold = 50 * x.level + draw(f.rng, 0, 100);
                xp = 20 * x.level;
            }
            bool levelUp = false;
            std::string found;
            bool pending = false;
            const bool finds = f.kind == Fight::Kind::Monster && chance(f.rng, 60);
            const std::string templateId = kFinds[size_t(draw(f.rng, 0, int64_t(std::size(kFinds)) - 1))];
            // Edits the stock inside the World's call and carries the outcome out through the
            // captured variables, so the messages can be written afterwards.
            world_.changeItems(x.id.substr(0, 3), x.id.substr(3), [&](World::ItemStock& stock) {
                FightSpoils spoils(stock);
                levelUp = spoils.reward(gold, xp);
                if (finds) {
                    const auto t = stock.templates.find(templateId);
                    found = t == stock.templates.end() ? templateId : t->second.name;
                    // A find that does not fit is announced as pending and is not put into the
                    // bag.
                    pending = !spoils.give(templateId, 1);
                }
            });
            say(f, "4", x.name + " gains " + std::to_string(xp) + " experience and " + std::to_string(gold) + " gold.",
                {{"pID", x.id}, {"xp", std::to_string(xp)}, {"gold", std::to_string(gold)}, {"lvlUp", levelUp ? "1" : "0"}});
            if (f.kind == Fight::Kind::Arena) {
                say(f, "11", x.name + " wins " + std::to_string(gold) + " gold.",
                    {{"pID", x.id}, {"item", "Gold"}, {"pending", "0"}, {"qty", std::to_string(gold)}});
            } else if (finds) {
                say(f, "11", x.name + (pending ? " finds a " + found + " but the bag is full." : " finds a " + found + "."),
                    {{"pID", x.id}, {"item", found}, {"pending", pending ? "1" : "0"}, {"qty", "1"}});
            }
        }
    }
    say(f, "1", "Combat Ended");
    settle(f);
}

void FightTable::settle(Fight& f) {
    // In seconds, unlike the fight's own clock, which runs in milliseconds. endFight() uses it
    // only for the fallen.
    const int64_t reviveAt = world_.nowSeconds() + REVIVE_SECONDS;
    for (const Fighter& x : f.fighters) {
        // Runners were already written back by run() when they left, and writing them again would
        // overwrite what their characters have done since. Bots and ids without a second part have
        // no character to update.
        if (x.bot || x.left || x.id.size() <= 3) continue;
        world_.changeItems(x.id.substr(0, 3), x.id.substr(3), [&](World::ItemStock& stock) {
            FightSpoils(stock).endFight(x, f.monsterName.empty() ? "the arena" : f.monsterName, reviveAt);
        });
    }
    if (f.party) world_.parties().disband(f.leaderId, f.combatId);
}

FightTable::Code FightTable::useItem(Fight& f, Fighter& me, const std::string& item) {
    // Refuses other items before the stock is touched, so an unknown name cannot use anything up.
    if (item != POTION && item != CRYSTAL && item != DRAGON_BALL) return Code::BadInput;
    bool taken = false;
    int64_t healPercent = 30;
    world_.changeItems(me.id.substr(0, 3), me.id.substr(3), [&](World::ItemStock& stock) {
        taken = FightSpoils(stock).take(item);
        const auto t = stock.templates.find(item);
        if (t != stock.templates.end() && t->second.stats.count("HP_Percent")) healPercent = t->second.stats.at("HP_Percent");
    });
    if (!taken) return Code::NotEnough;
    std::string what;
    if (item == POTION) {
        // With 200 maximum hit points, 100 left and 30 percent, the potion adds 60 and leaves 160.
        // The percentage comes from the template's HP_Percent if it has one, else it stays 30.
        me.hp = std::min(me.hpMax, me.hp + me.hpMax * healPercent / 100);
        what = "drinks a healing potion";
    } else if (item == CRYSTAL) {
        // A fifth of the maximum, but at least one point, so that a small maximum still gains
        // something: 60 gives 12.
        me.energy = std::min(me.energyMax, me.energy + std::max<int64_t>(1, me.energyMax / 5));
        what = "breaks a crystal";
    } else {
        me.hp = me.hpMax;
        me.energy = me.energyMax;
        what = "raises a dragon ball";
    }
    say(f, "10", me.name + " " + what + ".", {{"pID", me.id}, {"success", "1"}, {"item", item}});
    if (item != CRYSTAL) say(f, "5", me.name + " is healed.", {{"pID", me.id}, {"success", "1"}});
    return Code::Ok;
}

FightTable::Code FightTable::run(Fight& f, Fighter& me) {
    const bool away = chance(f.rng, 70);
    say(f, "6", away ? me.name + " runs from the fight." : me.name + " tries to run but is cornered.",
        {{"pID", me.id}, {"success", away ? "1" : "0"}});
    // A failed try also returns Ok, so act() starts the cool-down and the fighter cannot try again
    // at once.
    if (!away) return Code::Ok;
    me.left = true;
    world_.changeItems(me.id.substr(0, 3), me.id.substr(3), [&](World::ItemStock& stock) {
        // Written back now because settle() skips those who left. The revive time of 0 is not
        // used: act() refuses the fallen, so a runner is alive.
        FightSpoils(stock).endFight(me, f.monsterName, 0);
    });
    checkEnd(f);
    return Code::Ok;
}

FightTable::Reply FightTable::status(const std::string& playerId, const std::string& leaderId,
                                     const std::string& combatId) {
    std::lock_guard<std::mutex> lock(mutex_);
    Fight* f = find(leaderId, combatId);
    if (!f) return {};
    const int64_t now = world_.nowMillis();
    // The first request starts a loaded fight's clock. This has to come before advance(), which
    // ignores fights that have not started.
    if (f->startedAt < 0) startClock(*f, now);
    advance(*f, now);
    Fighter* me = f->fighter(playerId);
    if (!me) return {};
    const int64_t left = std::max<int64_t>(0, f->startedAt + f->lengthMs - now) / 1000;
    // The order matters: the document is built from the old cursor, then the cursor moves to the
    // end, and only then may trim() drop messages. Trimming first could discard messages this
    // fighter has not been sent.
    Reply reply{Code::Ok, FightDocument::build(*f, playerId, me->cursor, f->over ? 0 : left)};
    me->cursor = f->endMessage();
    trim(*f);
    return reply;
}

FightTable::Reply FightTable::act(const std::string& playerId, const std::string& leaderId,
                                  const std::string& combatId, FightAction action, const std::string& target,
                                  const std::string& power, const std::string& item) {
    std::lock_guard<std::mutex> lock(mutex_);
    Fight* f = find(leaderId, combatId);
    if (!f) return {};
    const int64_t now = world_.nowMillis();
    if (f->startedAt < 0) startClock(*f, now);
    advance(*f, now);
    Fighter* me = f->fighter(playerId);
    if (!me) return {};
    Reply reply;
    // Checked before the end of the fight, so someone who ran gets NotInFight even after the
    // others have finished.
    if (me->left) {
        reply.code = Code::NotInFight;
    } else if (f->over || me->dead) {
        reply.code = Code::Over;
    } else if (now < me->readyAt[action]) {
        reply.code = Code::CoolingDown;
    } else {
        switch (action) {
            case FightAction::Item: reply.code = useItem(*f, *me, item); break;
            case FightAction::Run: reply.code = run(*f, *me); break;
            default: reply.code = attack(*f, *me, action, target, power); break;
        }
        if (reply.code == Code::Ok) me->readyAt[action] = now + coolDownMs(action);
    }
    const int64_t left = std::max<int64_t>(0, f->startedAt + f->lengthMs - now) / 1000;
    // Starts at the cursor but does not move it, so the next status() sends these messages again
    // along with newer ones.
    reply.document = FightDocument::build(*f, playerId, me->cursor, f->over ? 0 : left);
    return reply;
}

void FightTable::trim(Fight& f) {
    // The slowest player still in the fight decides: with cursors 7 and 4, messages below index 4
    // go. Bots and runners are left out, since their cursors would hold everything back. If nobody
    // counts, all messages are dropped.
    size_t seen = f.endMessage();
    for (const Fighter& x : f.fighters) {
        if (!x.bot && !x.left) seen = std::min(seen, x.cursor);
    }
    while (f.firstMessage < seen && !f.messages.empty()) {
        f.messages.pop_front();
        // Must rise with each removal, as message indices are turned into container positions by
        // subtracting it.
        ++f.firstMessage;
    }
}

}  // namespace standin
