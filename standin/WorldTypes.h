// WorldTypes: the plain records of the stand-in world: item templates, item instances, characters,
// chat lines and event-log entries. Values only; the World guards them.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace standin {

struct ItemTemplate {
    std::string id;        // 5 characters
    std::string name;
    std::string type;      // one letter or digit (see items.json)
    std::string quality;   // N U E L D R P
    std::string classAllowed = "A";
    std::string gender = "A";  // F or M: only that sex may wear it; A: anyone
    int level = 1;
    int maxQuantity = 1;
    int64_t priceBuy = 0;   // gold, per piece
    int64_t priceSell = 0;  // gold a sale gives, per piece
    bool jpeg = false;     // its pictures are served as JPEG bytes
    std::map<std::string, int64_t> stats;  // wire field name to value

    std::string downloadId() const { return "pic" + id; }
};

struct ItemInstance {
    std::string id;          // 9 digits
    std::string templateId;
    int64_t quantity = 1;
    // Gem sockets: "00" none, "YY" open, otherwise the id of the gem set in it.
    std::string gem1SlotId = "00";
    std::string gem2SlotId = "00";
};

// The ten worn slots, by their names in the character summary.
inline const std::vector<std::string>& wornSlotFields() {
    static const std::vector<std::string> fields = {"helmId",  "bodyAmourId", "gaunttletsId", "BootsId",
                                                    "leggingsId", "neckLaceId", "rRingId", "lRingId",
                                                    "rWeaponId", "lWeaponId"};
    return fields;
}

struct EventEntry {
    std::string mID;
    std::string value;
    std::string pID;
    std::string name;
    int64_t date = 0;
    std::string type;  // "A" carries a profile button
    bool unread = true;
};

struct Character {
    std::string realmId;
    std::string pCharId;
    std::string name;
    std::string className;
    std::string gender;
    int level = 1;
    int64_t xp = 0;
    int64_t requiredXp = 100;
    int64_t gold = 0;
    int64_t hp = 0, hpMax = 0;
    int64_t energy = 0, energyMax = 0;
    int64_t kills = 0, killed = 0;
    std::string realmGuildId;
    std::string guildName;
    std::string proBackInd = "N";
    std::string combatStatus;
    int numOfSlots = 20;
    bool justLevelledUp = false;
    // Spirit mode: dead until reviveAt (world seconds).
    bool dead = false;
    std::string killedByName;
    std::string killedById;
    int64_t reviveAt = 0;
    // World second of the last recovery step.
    int64_t recoveredAt = 0;
    std::map<std::string, std::string> worn;  // slot field to item instance id
    std::vector<std::string> bag;             // item instance ids
    std::vector<EventEntry> events;
    int64_t unreadWall = 0;
    int64_t nextEventAt = 0;  // world second of the next event-log entry

    std::string playerId() const { return realmId + pCharId; }
};

struct ChatLine {
    int64_t mID = 0;
    std::string name;
    std::string pID;  // empty: a line from the system
    std::string value;
    int64_t date = 0;
};

}  // namespace standin
