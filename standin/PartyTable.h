// PartyTable: the stand-in's open parties and the fights a party may be opened on, seeded from the
// readable file parties.json. A party has a leader, a fight (combat id) with its monster, a level
// range, a password (blank for a public party) and its members, at most MAX_MEMBERS. The table
// decides the create and join rules: a player who already leads or belongs to an open party may
// open no other; a fight must be one the table knows; a join is refused, in this order, for a party
// that is not open (or a player already in one), a wrong password, a full party, or a level above
// or below the party's range. Every public
// member takes the table's own lock, so any server thread may call any of them; reads hand out
// copies.
#pragma once
#include <map>
#include <mutex>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace standin {

class PartyTable {
public:
    static constexpr size_t MAX_MEMBERS = 8;
    // Passwords are kept and compared as the 4 characters the wire carries.
    static constexpr size_t PASSWORD_WIDTH = 4;

    struct Party {
        std::string leaderId;    // realm + character id, 13 characters
        std::string leaderName;
        std::string combatId;    // 10 characters
        std::string monsterTmpId;
        int minLevel = 1;
        int maxLevel = 100;
        std::string password;    // 4 characters; all blanks for a public party
        std::vector<std::string> members;  // player ids, the leader first
        int64_t openedAt = -1;             // world seconds of the lobby's first poll, -1 before it
        bool started = false;              // its leader has started the fight: no longer listed or open
        bool unlisted = false;             // its members were placed in it: shown in neither list

        bool isPrivate() const { return password.find_first_not_of(' ') != std::string::npos; }
    };
    struct Fight {
        std::string combatId;
        std::string monsterTmpId;
        int minLevel = 1;
        int maxLevel = 100;
    };

    // The outcomes the game role turns into reply codes.
    enum class CreateResult { Created, AlreadyInParty, UnknownFight };
    enum class JoinResult { Joined, LevelTooHigh, LevelTooLow, Full, WrongPassword, NotOpen };
    enum class KickResult { Kicked, NotLeader, NotMember };
    enum class LeaveResult { Left, Disbanded, NotInParty };

    // Replaces the table by the file's fights and parties. False with the reason when malformed.
    bool load(const std::string& jsonText, std::string& reason);

    // The open parties, private ones (true) or public ones (false), in the order they were opened.
    std::vector<Party> list(bool privateParties) const;
    std::optional<Party> party(const std::string& leaderId, const std::string& combatId) const;

    // Opens a party of leaderId on the fight combatId with a 4-character password.
    CreateResult create(const std::string& leaderId, const std::string& leaderName, const std::string& combatId,
                        const std::string& password);
    // Adds playerId (of that level) to the party of leaderId on combatId.
    JoinResult join(const std::string& playerId, int level, const std::string& leaderId,
                    const std::string& combatId, const std::string& password);

    // The open party that playerId leads or belongs to.
    std::optional<Party> partyOf(const std::string& playerId) const;
    // The leader leaderId removes playerId (not the leader) from the leader's open party.
    KickResult kick(const std::string& leaderId, const std::string& playerId);
    // playerId leaves its open party; a leader leaving disbands it.
    LeaveResult leave(const std::string& playerId);
    // Closes the party of leaderId on combatId, as when its leader leaves.
    void disband(const std::string& leaderId, const std::string& combatId);
    // Whether the party of leaderId on combatId was disbanded.
    bool disbanded(const std::string& leaderId, const std::string& combatId) const;
    // The lobby's opening time: now on its first call for that party, the same value afterwards;
    // -1 for a party that is not open.
    int64_t openedAt(const std::string& leaderId, const std::string& combatId, int64_t now);

    // Makes combatId a fight a party may be opened on (a hunt offer), unless the table knows it.
    void addFight(const Fight& fight);
    // The party's fight has begun: the party leaves the lists and takes no one new.
    void markStarted(const std::string& leaderId, const std::string& combatId);

    // The password as the wire carries it: padded with blanks or cut to PASSWORD_WIDTH.
    static std::string wirePassword(const std::string& text);

private:
    bool inAnyParty(const std::string& playerId) const;

    mutable std::mutex mutex_;
    std::vector<Party> parties_;
    // leader id + combat id of the parties disbanded since the table was loaded.
    std::set<std::string> disbanded_;
    std::map<std::string, Fight> fights_;
};

}  // namespace standin
