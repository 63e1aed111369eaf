/*
 * Keeps the parties and the fights they can be opened on, and applies the rules for creating,
 * joining, kicking and leaving. load fills both tables from JSON and addFight adds single fights;
 * create copies a fight's monster and level range into a new party, which join, kick and leave
 * then change. Parties are found by leader id plus combat id, or by searching the members. A
 * started party stays in the table but leaves the lists and refuses joins. Disbanding removes the
 * party and records its key in disbanded_.
 */
#include "standin/PartyTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace standin {

// "abcdef" becomes "abcd", "ab" gets two blanks, and an empty text becomes four blanks, which
// isPrivate reads as public. Applying it twice changes nothing, so stored and typed passwords
// compare equal in this form.
std::string PartyTable::wirePassword(const std::string& text) {
    std::string out = text.substr(0, std::min(text.size(), PASSWORD_WIDTH));
    out.resize(PASSWORD_WIDTH, ' ');
    return out;
}

// Builds both tables in local variables and swaps them in at the end, so malformed input leaves
// the current ones in place.
bool PartyTable::load(const std::string& jsonText, std::string& reason) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(jsonText);
        std::map<std::string, Fight> fights;
        for (const auto& f : doc.at("fights")) {
            Fight fight;
            fight.combatId = f.at("combatID").get<std::string>();
            fight.monsterTmpId = f.at("monsterTmpID").get<std::string>();
            fight.minLevel = f.value("minLevel", 1);
            fight.maxLevel = f.value("maxLevel", 100);
            // When a combat id is repeated, the last fight in the file wins.
            fights[fight.combatId] = fight;
        }
        std::vector<Party> parties;
        for (const auto& p : doc.at("parties")) {
            Party party;
            party.leaderId = p.at("leaderID").get<std::string>();
            party.leaderName = p.at("leaderName").get<std::string>();
            party.combatId = p.at("combatID").get<std::string>();
            party.monsterTmpId = p.at("monsterTmpID").get<std::string>();
            party.minLevel = p.value("minLevel", 1);
            party.maxLevel = p.value("maxLevel", 100);
            party.password = wirePassword(p.value("password", std::string()));
            party.members = p.value("members", std::vector<std::string>());
            party.unlisted = p.value("unlisted", false);
            // Puts the leader in front when the list is empty or starts with someone else. This
            // comes before the size check, so eight other players plus the added leader make 9 and
            // are refused.
            if (party.members.empty() || party.members.front() != party.leaderId) {
                party.members.insert(party.members.begin(), party.leaderId);
            }
            if (party.members.size() > MAX_MEMBERS) {
                reason = "the party of " + party.leaderId + " has more than 8 members";
                return false;
            }
            parties.push_back(party);
        }
        // Locked only for the swap; parsing does not hold up other threads.
        std::lock_guard<std::mutex> lock(mutex_);
        fights_ = std::move(fights);
        parties_ = std::move(parties);
        return true;
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
}

std::vector<PartyTable::Party> PartyTable::list(bool privateParties) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Party> out;
    for (const Party& p : parties_) {
        if (!p.started && !p.unlisted && p.isPrivate() == privateParties) out.push_back(p);
    }
    return out;
}

std::optional<PartyTable::Party> PartyTable::party(const std::string& leaderId, const std::string& combatId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Party& p : parties_) {
        if (p.leaderId == leaderId && p.combatId == combatId) return p;
    }
    return std::nullopt;
}

// Takes no lock: the caller must hold mutex_, which is not recursive and so could not be locked
// again here. Started parties count too, so their members cannot create or join another.
bool PartyTable::inAnyParty(const std::string& playerId) const {
    for (const Party& p : parties_) {
        if (std::find(p.members.begin(), p.members.end(), playerId) != p.members.end()) return true;
    }
    return false;
}

// Membership is checked before the fight, so a player already in a party gets AlreadyInParty even
// for an unknown combat id.
PartyTable::CreateResult PartyTable::create(const std::string& leaderId, const std::string& leaderName,
                                            const std::string& combatId, const std::string& password) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (inAnyParty(leaderId)) return CreateResult::AlreadyInParty;
    auto fight = fights_.find(combatId);
    if (fight == fights_.end()) return CreateResult::UnknownFight;
    Party p;
    p.leaderId = leaderId;
    p.leaderName = leaderName;
    p.combatId = combatId;
    // Copied from the fight, so join needs only the party to check levels.
    p.monsterTmpId = fight->second.monsterTmpId;
    p.minLevel = fight->second.minLevel;
    p.maxLevel = fight->second.maxLevel;
    p.password = wirePassword(password);
    p.members = {leaderId};
    parties_.push_back(p);
    return CreateResult::Created;
}

PartyTable::JoinResult PartyTable::join(const std::string& playerId, int level, const std::string& leaderId,
                                        const std::string& combatId, const std::string& password) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(parties_.begin(), parties_.end(),
                           [&](const Party& p) { return p.leaderId == leaderId && p.combatId == combatId; });
    // A player already in a party (its own included) cannot take a second place anywhere.
    if (it == parties_.end() || it->started || inAnyParty(playerId)) return JoinResult::NotOpen;
    // The password first, so that a stranger learns nothing more of a private party.
    if (wirePassword(password) != it->password) return JoinResult::WrongPassword;
    // With 7 members the newcomer becomes the eighth; with 8 the answer is Full.
    if (it->members.size() >= MAX_MEMBERS) return JoinResult::Full;
    // Both ends of the range are included: for 1 to 100, level 100 may join and 101 is too high.
    if (level > it->maxLevel) return JoinResult::LevelTooHigh;
    if (level < it->minLevel) return JoinResult::LevelTooLow;
    it->members.push_back(playerId);
    return JoinResult::Joined;
}

// Also finds parties that have started or are unlisted.
std::optional<PartyTable::Party> PartyTable::partyOf(const std::string& playerId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Party& p : parties_) {
        if (std::find(p.members.begin(), p.members.end(), playerId) != p.members.end()) return p;
    }
    return std::nullopt;
}

// Finds the party by its leader alone, so a player who leads none gets NotLeader, whoever the
// target is.
PartyTable::KickResult PartyTable::kick(const std::string& leaderId, const std::string& playerId) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(parties_.begin(), parties_.end(), [&](const Party& p) { return p.leaderId == leaderId; });
    if (it == parties_.end()) return KickResult::NotLeader;
    auto member = std::find(it->members.begin(), it->members.end(), playerId);
    // Leaders cannot remove themselves here; they go through leave, which disbands the party.
    if (playerId == leaderId || member == it->members.end()) return KickResult::NotMember;
    it->members.erase(member);
    return KickResult::Kicked;
}

// Handles the first party that has the player and returns at once, as the erase invalidates the
// loop's iterator.
PartyTable::LeaveResult PartyTable::leave(const std::string& playerId) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = parties_.begin(); it != parties_.end(); ++it) {
        if (it->leaderId == playerId) {
            // Recorded before the erase, while the ids can still be read from the party.
            disbanded_.insert(it->leaderId + it->combatId);
            parties_.erase(it);
            return LeaveResult::Disbanded;
        }
        auto member = std::find(it->members.begin(), it->members.end(), playerId);
        if (member != it->members.end()) {
            it->members.erase(member);
            return LeaveResult::Left;
        }
    }
    return LeaveResult::NotInParty;
}

void PartyTable::disband(const std::string& leaderId, const std::string& combatId) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(parties_.begin(), parties_.end(),
                           [&](const Party& p) { return p.leaderId == leaderId && p.combatId == combatId; });
    // A party that is not in the table leaves no record, so disbanded does not report it on
    // account of this call.
    if (it == parties_.end()) return;
    disbanded_.insert(leaderId + combatId);
    parties_.erase(it);
}

void PartyTable::addFight(const Fight& fight) {
    std::lock_guard<std::mutex> lock(mutex_);
    // emplace keeps an entry that is already there, so a known fight retains its monster and level
    // range.
    fights_.emplace(fight.combatId, fight);
}

// Only sets the flag: party and partyOf still find the party, while list and join pass it over. An
// unknown party is ignored.
void PartyTable::markStarted(const std::string& leaderId, const std::string& combatId) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Party& p : parties_) {
        if (p.leaderId == leaderId && p.combatId == combatId) p.started = true;
    }
}

bool PartyTable::disbanded(const std::string& leaderId, const std::string& combatId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The key must be joined in the same order as in leave and disband: leader id, then combat id.
    return disbanded_.count(leaderId + combatId) > 0;
}

int64_t PartyTable::openedAt(const std::string& leaderId, const std::string& combatId, int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(parties_.begin(), parties_.end(),
                           [&](const Party& p) { return p.leaderId == leaderId && p.combatId == combatId; });
    if (it == parties_.end()) return -1;
    // -1 marks a lobby not polled yet. A first call with 500 stores 500, and a later call with 560
    // still returns 500.
    if (it->openedAt < 0) it->openedAt = now;
    return it->openedAt;
}

}  // namespace standin
