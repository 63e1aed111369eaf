/*
 * Keeps the guilds, the roster and the guild rules in memory, filled from one JSON text and
 * guarded by one mutex. Loading builds and checks everything in local variables and replaces the
 * three together at the end, so a rejected text leaves the earlier data in place. Lookups hand out
 * copies, which stay valid after the lock is released but do not follow later edits; lasting edits
 * go through the changing methods. A player may apply to several guilds, while a loaded text may
 * give that player only one role as owner, admin or member.
 */
#include "standin/GuildTable.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <nlohmann/json.hpp>

#include "standin/WireText.h"

namespace standin {

namespace {

// The form in which names are compared: blanks at the ends and letter case do not count, so " Iron
// Wolves " equals "iron wolves". The cast to unsigned char is needed because tolower is undefined
// for negative char values.
std::string folded(const std::string& text) {
    std::string out = WireText::trimmed(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A missing key gives an empty list. An entry that is not a string throws, which load turns into a
// failure.
std::vector<std::string> ids(const nlohmann::json& j, const char* key) {
    std::vector<std::string> out;
    const nlohmann::json list = j.value(key, nlohmann::json::array());
    for (const auto& id : list) out.push_back(id.get<std::string>());
    return out;
}

}  // namespace

// The order of the tests is the order of rank: a player listed both as member and as applicant
// counts as a member. The empty id is turned away first, so it cannot match an empty owner.
GuildTable::Role GuildTable::Guild::roleOf(const std::string& playerId) const {
    if (playerId.empty()) return Role::None;
    if (playerId == owner) return Role::Owner;
    if (contains(admins, playerId)) return Role::Admin;
    if (contains(members, playerId)) return Role::Member;
    if (contains(applicants, playerId)) return Role::Applicant;
    return Role::None;
}

bool GuildTable::load(const std::string& jsonText, std::string& reason) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(jsonText);
        // Starts from the defaults of Rules, so a key absent from the text keeps its default.
        Rules rules;
        const auto create = doc.value("create", nlohmann::json::object());
        rules.createGold = create.value("gold", rules.createGold);
        rules.level = create.value("level", rules.level);
        rules.maxPlayers = doc.value("maxPlayers", rules.maxPlayers);
        std::map<std::string, RosterPlayer> roster;
        // Held in a named variable because items() refers to the object it is called on, which
        // must outlive the loop.
        const nlohmann::json rosterDoc = doc.value("roster", nlohmann::json::object());
        for (const auto& [id, j] : rosterDoc.items()) {
            // A roster entry is an array of two strings, a number and an optional fourth string,
            // "N" when left out. A shorter array makes at() throw and fails the load.
            roster[id] = {j.at(0).get<std::string>(), j.at(1).get<std::string>(), j.at(2).get<int>(),
                          j.size() > 3 ? j.at(3).get<std::string>() : std::string("N")};
        }
        std::map<std::string, Guild> guilds;
        std::set<std::string> names, placed;
        for (const auto& j : doc.at("guilds")) {
            Guild g;
            g.id = j.at("id").get<std::string>();
            g.name = j.at("name").get<std::string>();
            g.owner = j.at("owner").get<std::string>();
            g.createdDateTime = j.value("created", std::string("2026-01-01 12:00:00"));
            g.description = j.value("description", std::string());
            g.announcement = j.value("announcement", std::string());
            g.admins = ids(j, "admins");
            g.members = ids(j, "members");
            g.applicants = ids(j, "applicants");
            g.maxPlayers = j.value("maxPlayers", rules.maxPlayers);
            g.wins = j.value("wins", int64_t{0});
            g.defeats = j.value("defeats", int64_t{0});
            g.kills = j.value("kills", int64_t{0});
            g.killed = j.value("killed", int64_t{0});
            g.ranking = j.value("ranking", int64_t{0});
            g.points = j.value("points", int64_t{0});
            g.attackPower = j.value("attackPower", int64_t{0});
            if (g.id.size() != GUILD_ID_WIDTH || guilds.count(g.id)) {
                reason = "guild \"" + g.id + "\": an id of 8 characters used once";
                return false;
            }
            // The insert stands last, so only a name of valid length is recorded. It fails when an
            // earlier guild has the same folded name, which makes "Wolves" and "wolves" a clash.
            if (WireText::trimmed(g.name).empty() || WireText::charLength(g.name) > int64_t(NAME_WIDTH) ||
                !names.insert(folded(g.name)).second) {
                reason = "guild " + g.id + ": a name of 1 to 30 characters no other guild has";
                return false;
            }
            // Applicants are left out on purpose of this check, since applying elsewhere is
            // allowed. The set placed spans all guilds, so a player who is admin in one and member
            // in another is refused, and so is one named twice within the same guild.
            std::vector<std::string> holders = g.admins;
            holders.insert(holders.end(), g.members.begin(), g.members.end());
            holders.push_back(g.owner);
            for (const std::string& p : holders) {
                if (!placed.insert(p).second) {
                    reason = "guild " + g.id + ": player " + p + " already holds a role in a guild";
                    return false;
                }
            }
            // The key is read before the move takes place, because std::move is only a cast and
            // the assignment itself empties g.
            guilds[g.id] = std::move(g);
        }
        // The lock is taken only for the swap, so readers do not wait for parsing and never see
        // new guilds beside old rules.
        std::lock_guard<std::mutex> lock(mutex_);
        rules_ = rules;
        roster_ = std::move(roster);
        guilds_ = std::move(guilds);
        return true;
    } catch (const std::exception& e) {
        // Malformed JSON, a missing required key and a value of the wrong type all end here, with
        // the exception's text as the reason.
        reason = e.what();
        return false;
    }
}

std::vector<GuildTable::Guild> GuildTable::all() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Guild> out;
    for (const auto& [id, g] : guilds_) out.push_back(g);
    return out;
}

std::optional<GuildTable::Guild> GuildTable::find(const std::string& guildId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = guilds_.find(guildId);
    if (it == guilds_.end()) return std::nullopt;
    return it->second;
}

std::optional<GuildTable::Guild> GuildTable::findByName(const std::string& name) const {
    const std::string wanted = folded(name);
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [id, g] : guilds_) {
        if (folded(g.name) == wanted) return g;
    }
    return std::nullopt;
}

// An application does not make a player part of a guild, so applicants are passed over. Guilds are
// searched in id order and the first match is returned.
std::optional<GuildTable::Guild> GuildTable::guildOf(const std::string& playerId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [id, g] : guilds_) {
        const Role role = g.roleOf(playerId);
        if (role != Role::None && role != Role::Applicant) return g;
    }
    return std::nullopt;
}

std::optional<GuildTable::RosterPlayer> GuildTable::rosterPlayer(const std::string& playerId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = roster_.find(playerId);
    if (it == roster_.end()) return std::nullopt;
    return it->second;
}

GuildTable::Rules GuildTable::rules() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return rules_;
}

bool GuildTable::change(const std::string& guildId, const std::function<void(Guild&)>& change) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = guilds_.find(guildId);
    if (it == guilds_.end()) return false;
    change(it->second);
    return true;
}

// Numbers the guild one above the highest in its realm: with "00100003" and "00100007" present,
// realm "001" gets "00100008". Gaps are not refilled, but the highest number is given again once
// its guild is removed. Name and owner are stored as passed, so whether they are free is for the
// caller to settle.
std::string GuildTable::create(const std::string& realmId, const std::string& name, const std::string& owner,
                               const std::string& createdDateTime) {
    std::lock_guard<std::mutex> lock(mutex_);
    int64_t highest = 0;
    for (const auto& [id, g] : guilds_) {
        if (id.compare(0, realmId.size(), realmId) != 0) continue;
        try {
            // An id whose rest does not start with a number throws here and is left out of the
            // count.
            highest = std::max<int64_t>(highest, std::stoll(id.substr(realmId.size())));
        } catch (const std::exception&) {
        }
    }
    std::string number = std::to_string(highest + 1);
    // The min keeps the unsigned subtraction from wrapping when the realm id is longer than a
    // guild id. A realm of three characters leaves five digits, so 8 becomes "00008".
    const size_t digits = GUILD_ID_WIDTH - std::min(realmId.size(), GUILD_ID_WIDTH);
    if (number.size() < digits) number.insert(0, digits - number.size(), '0');
    Guild g;
    g.id = realmId + number;
    g.name = name;
    g.owner = owner;
    g.createdDateTime = createdDateTime;
    g.maxPlayers = rules_.maxPlayers;
    guilds_[g.id] = g;
    return g.id;
}

bool GuildTable::remove(const std::string& guildId) {
    std::lock_guard<std::mutex> lock(mutex_);
    return guilds_.erase(guildId) > 0;
}

// Clears the player from the applicants of all guilds at once; roles as owner, admin or member
// stay as they are.
void GuildTable::withdrawApplications(const std::string& playerId) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [id, g] : guilds_) std::erase(g.applicants, playerId);
}

}  // namespace standin
