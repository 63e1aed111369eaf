// GuildTable: the stand-in world's guilds: each guild's name, description, announcement and ranking
// figures, and who holds which role in it (the owner, the admins, the plain members and the
// players who applied), with the rules a new guild must meet (gold and level of its founder) and the
// most players a guild takes. Players no account has (the roster) carry their own name, class and
// level. Seeded from guilds.json. Safe from any thread (its own lock); reads hand out copies.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {

class GuildTable {
public:
    static constexpr size_t GUILD_ID_WIDTH = 8;
    static constexpr size_t NAME_WIDTH = 30;

    enum class Role { None, Applicant, Member, Admin, Owner };

    struct Guild {
        std::string id;
        std::string name;
        std::string createdDateTime;
        std::string description;
        std::string announcement;
        std::string owner;
        std::vector<std::string> admins;  // without the owner
        std::vector<std::string> members;
        std::vector<std::string> applicants;
        size_t maxPlayers = 20;
        int64_t wins = 0, defeats = 0, kills = 0, killed = 0;
        int64_t ranking = 0, points = 0, attackPower = 0;
        // The owner, the admins and the members.
        size_t size() const { return 1 + admins.size() + members.size(); }
        Role roleOf(const std::string& playerId) const;
    };
    // A player no account has, as the member lists show it.
    struct RosterPlayer {
        std::string name;
        std::string className;
        int level = 1;
        // "Y" with the pro pack.
        std::string proPack = "N";
    };
    struct Rules {
        int64_t createGold = 50000;
        int level = 10;
        size_t maxPlayers = 20;
    };

    // False with the reason when the text is not a valid seed (unknown fields are ignored; every
    // guild id is 8 characters, names are unique and at most 30 characters, a player holds one role
    // in one guild at most, applicants aside).
    bool load(const std::string& jsonText, std::string& reason);

    std::vector<Guild> all() const;
    std::optional<Guild> find(const std::string& guildId) const;
    // The guild of that name, compared without case, blanks at both ends aside.
    std::optional<Guild> findByName(const std::string& name) const;
    // The guild the player owns, administers or belongs to (applications aside).
    std::optional<Guild> guildOf(const std::string& playerId) const;
    std::optional<RosterPlayer> rosterPlayer(const std::string& playerId) const;
    Rules rules() const;

    // Runs change on the guild under the lock; false, without running it, for an unknown guild.
    bool change(const std::string& guildId, const std::function<void(Guild&)>& change);
    // A new guild owned by owner, numbered after the highest number of its realm; returns its id.
    std::string create(const std::string& realmId, const std::string& name, const std::string& owner,
                       const std::string& createdDateTime);
    bool remove(const std::string& guildId);
    // Takes the player's applications to every guild back.
    void withdrawApplications(const std::string& playerId);

private:
    mutable std::mutex mutex_;
    std::map<std::string, Guild> guilds_;
    std::map<std::string, RosterPlayer> roster_;
    Rules rules_;
};

}  // namespace standin
