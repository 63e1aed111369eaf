/*
 * Parses opponents from JSON into one list and hands out copies of them, so a caller's edits never
 * reach the table. Lookups scan that list under mutex_, and two calls change an opponent in place:
 * a battle can mark it dead, and a revival undoes that. The list stays empty until a load
 * succeeds, so before then every lookup finds nothing.
 */
#include "standin/BattleTable.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <nlohmann/json.hpp>

namespace standin {

namespace {

// The match is exact and case-sensitive: "C" passes, while "c" and the empty string do not.
bool isReplyCode(const std::string& code) {
    static const std::set<std::string> codes = {"0", "1", "5", "6", "7", "8", "9", "C", "F", "S"};
    return codes.count(code) > 0;
}

std::string lower(std::string s) {
    // tolower is undefined for negative values other than EOF, so each char, which may be signed,
    // goes through unsigned char first.
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

}  // namespace

// Builds the new list aside and moves it in at the end, so a false return leaves the current
// opponents as they were. A missing required key or a value of the wrong type throws in the JSON
// library, and the exception text becomes the reason.
bool BattleTable::load(const std::string& jsonText, std::string& reason) {
    std::vector<Opponent> loaded;
    try {
        const nlohmann::json doc = nlohmann::json::parse(jsonText);
        std::set<std::string> seen;
        for (const auto& j : doc.at("opponents")) {
            Opponent o;
            Character& c = o.character;
            const std::string id = j.at("id").get<std::string>();
            // The size test guarantees that the split below yields 3 and 10 characters. insert
            // gives false in second when the id was already seen.
            if (id.size() != 13 || !seen.insert(id).second) {
                reason = "opponent id '" + id + "' must be 13 characters (realm id and character id) and unique";
                return false;
            }
            c.realmId = id.substr(0, 3);
            c.pCharId = id.substr(3);
            c.name = j.at("name").get<std::string>();
            c.className = j.value("class", std::string("W"));
            c.gender = j.value("gender", std::string("M"));
            c.level = j.value("level", 1);
            c.gold = j.value("gold", int64_t{0});
            c.xp = j.value("xp", int64_t{0});
            // Opponents start at full health: level 5 gives 200 + 20 * 5 = 300 for both values.
            c.hp = c.hpMax = 200 + 20 * c.level;
            c.energy = c.energyMax = 30;
            c.proBackInd = j.value("proBackInd", std::string("N"));
            if (j.contains("guild")) {
                c.realmGuildId = j["guild"].at(0).get<std::string>();
                c.guildName = j["guild"].at(1).get<std::string>();
            } else {
                c.realmGuildId = "SG100000";
            }
            c.dead = j.value("dead", false);
            o.answer = j.value("answer", std::string("0"));
            if (!isReplyCode(o.answer)) {
                reason = "opponent '" + id + "' answers '" + o.answer + "', which is no reply code";
                return false;
            }
            if (j.contains("wear")) {
                for (const auto& [slot, templateId] : j["wear"].items()) o.wear[slot] = templateId.get<std::string>();
            }
            if (j.contains("allies")) o.allies = j["allies"].get<std::vector<std::string>>();
            // Without its own xpReward an opponent is worth ten times its level, so 50 at level 5.
            o.xpReward = j.value("xpReward", int64_t{10} * c.level);
            loaded.push_back(std::move(o));
        }
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
    // Parsing is finished here, so other threads wait for no more than the move.
    std::lock_guard<std::mutex> lock(mutex_);
    opponents_ = std::move(loaded);
    return true;
}

std::vector<BattleTable::Opponent> BattleTable::all() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return opponents_;
}

std::optional<BattleTable::Opponent> BattleTable::find(const std::string& playerId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Opponent& o : opponents_) {
        if (o.character.playerId() == playerId) return o;
    }
    return std::nullopt;
}

std::optional<std::string> BattleTable::idByName(const std::string& name) const {
    const std::string wanted = lower(name);
    // An empty name would otherwise match an opponent whose own name is empty.
    if (wanted.empty()) return std::nullopt;
    std::lock_guard<std::mutex> lock(mutex_);
    // Names are not checked for duplicates on load; the first in file order wins.
    for (const Opponent& o : opponents_) {
        if (lower(o.character.name) == wanted) return o.character.playerId();
    }
    return std::nullopt;
}

std::optional<std::string> BattleTable::fight(const std::string& playerId) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Opponent& o : opponents_) {
        if (o.character.playerId() != playerId) continue;
        // Tested before the stored code, so a second battle after a "1" gets "9".
        if (o.character.dead) return std::string("9");
        if (o.answer == "1") o.character.dead = true;
        return o.answer;
    }
    return std::nullopt;
}

// Clearing the dead flag is not enough when the stored code is "1" or "9": the next battle would
// kill the opponent again or still report it dead. Other codes, such as "5", survive the revival.
std::optional<std::string> BattleTable::revive(const std::string& playerId) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Opponent& o : opponents_) {
        if (o.character.playerId() != playerId) continue;
        if (!o.character.dead) return std::string("1");
        o.character.dead = false;
        // Revived, it fights on as an ordinary opponent.
        if (o.answer == "9" || o.answer == "1") o.answer = "0";
        return std::string("0");
    }
    return std::nullopt;
}

}  // namespace standin
