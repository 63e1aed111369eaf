// World: the stand-in's one in-memory game world: the accounts, the characters with their worn and
// carried items, the item templates, the chat channels and the event logs, and the world's clock.
// Seeded at start from the readable files of a directory (accounts.txt, items.json,
// characters.json). Time-driven changes (recovery, revival, the chat bot's lines, new event-log
// entries) are applied lazily, whenever a character or a channel is read, up to the world's now.
// Every public member takes the one lock, so any server thread may call any of them; reads hand
// out copies. The mine table (mines()) and the fight table (fights()) keep locks of their own.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "standin/AccountTable.h"
#include "standin/AllyTable.h"
#include "standin/FightTable.h"
#include "standin/GuildTable.h"
#include "standin/WarTable.h"
#include "standin/MerchantStock.h"
#include "standin/BattleTable.h"
#include "standin/BlacksmithTable.h"
#include "standin/MineTable.h"
#include "standin/MonsterTable.h"
#include "standin/PartyTable.h"
#include "standin/ArenaTable.h"
#include "standin/WallTable.h"
#include "standin/WorldTypes.h"

namespace standin {

class World {
public:
    // Seconds of world time between two recovery steps; each step gives back a tenth of the maxima.
    static constexpr int64_t RECOVERY_STEP_SECONDS = 60;
    // Seconds of world time between two lines of the world channel's bot.
    static constexpr int64_t BOT_LINE_SECONDS = 5;
    // Seconds of world time between two new event-log entries of a character.
    static constexpr int64_t EVENT_SECONDS = 90;
    // The most lines one chat read hands out.
    static constexpr size_t CHAT_PAGE = 20;
    static constexpr const char* WORLD_CHANNEL = "world";

    struct Options {
        // World seconds per real second.
        double timeScale = 1.0;
        // Seeds every random choice (the bot's lines).
        uint32_t seed = 1;
    };
    // Milliseconds of real time from an arbitrary origin.
    using RealClock = std::function<int64_t()>;

    World();
    explicit World(Options options, RealClock clock = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Reads accounts.txt (or accountsFile when given), items.json, characters.json and, when present,
    // events.json, mines.json, monsters.json, parties.json, fights.json, merchant.json and allies.json
    // from dir.
    // False with the reason when a file cannot be read or is malformed.
    bool loadDirectory(const std::string& dir, const std::string& accountsFile, std::string& reason);
    bool loadItems(const std::string& jsonText, std::string& reason);
    bool loadCharacters(const std::string& jsonText, std::string& reason);
    // Replaces the event logs of the characters events.json names (after loadCharacters); the
    // newest entries, as many as each character had unread before, stay unread.
    bool loadEvents(const std::string& jsonText, std::string& reason);
    // The player id of the character with that name (compared without case), or none.
    std::optional<std::string> playerIdByName(const std::string& name) const;
    AccountTable& accounts() { return accounts_; }
    // The mines and the random source of the digs (seeded by the world's seed).
    MineTable& mines() { return mines_; }
    // The monsters, the hunt list's offers and the engaged fights (monsters.json).
    MonsterTable& monsters() { return monsters_; }
    // The open parties (parties.json; locked on its own).
    PartyTable& parties() { return parties_; }
    // The arena lobbies (arenas.json; locked on its own).
    ArenaTable& arenas() { return arenas_; }
    // The running fights (fights.json; locked on its own, and it calls into the World).
    FightTable& fights() { return fights_; }
    // What the merchant sells (merchant.json; locked on its own).
    MerchantStock& merchant() { return merchant_; }
    // The blacksmith's rules and the random source of its outcomes (blacksmith.json; locked on its own).
    BlacksmithTable& blacksmith() { return blacksmith_; }
    // The battle page's opponents (opponents.json; locked on its own).
    BattleTable& battle() { return battle_; }
    // Who has hired whom, the allies' vaults and the hireable players (allies.json; locked on its own).
    AllyTable& allies() { return allies_; }
    // The players' walls (walls.json; locked on its own).
    WallTable& walls() { return walls_; }
    // The guilds and who holds which role in them (guilds.json; locked on its own).
    GuildTable& guilds() { return guilds_; }
    // The guild wars under way and finished (wars.json; locked on its own).
    WarTable& wars() { return wars_; }
    // Sets the unread wall messages the counters reply gives a character (the wall table counts them).
    void setUnreadWall(const std::string& playerId, int64_t unread) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = characters_.find(playerId); it != characters_.end()) it->second.unreadWall = unread;
    }
    // The seed of every random choice (--seed).
    uint32_t seed() const { return options_.seed; }

    // The world's now in Unix seconds: the real start time plus the scaled real time since.
    int64_t nowSeconds() const;
    // The world's now in milliseconds, on the same clock.
    int64_t nowMillis() const;

    // The character, brought up to now (created with a starter kit on first sight of an account);
    // none for a character no account has.
    std::optional<Character> character(const std::string& realmId, const std::string& pCharId);
    // Seconds until the next recovery step, or until revival while dead; 0 when fully recovered.
    int64_t secondsToRecovery(const Character& c) const;

    // Up to max other characters of the guild (none for a guild number of 0), as they stand now.
    std::vector<Character> guildMates(const std::string& realmGuildId, const std::string& exceptPlayerId,
                                      size_t max) const;

    // What an item action may change: the character (brought up to now) and the item instances,
    // with the templates to read; valid only inside changeItems.
    struct ItemStock {
        Character& character;
        std::map<std::string, ItemInstance>& items;
        const std::map<std::string, ItemTemplate>& templates;
        // Makes a new item instance of the template and returns its id (not yet in any bag).
        std::function<std::string(const std::string& templateId, int64_t quantity)> newItem;
    };
    // Runs change on the character's stock under the lock; false, without running it, for a
    // character no account has.
    bool changeItems(const std::string& realmId, const std::string& pCharId,
                     const std::function<void(ItemStock&)>& change);

    // The combat status of a player's character ("S", "G" fighting, "P" in a party lobby, "" none);
    // clearCombatStatus empties it only while it is `status`. Unknown players are left alone.
    void setCombatStatus(const std::string& playerId, const std::string& status);
    void clearCombatStatus(const std::string& playerId, const std::string& status);

    std::optional<ItemTemplate> itemTemplate(const std::string& templateId) const;
    std::optional<ItemTemplate> templateByDownloadId(const std::string& downloadId) const;
    std::optional<ItemInstance> item(const std::string& itemId) const;
    std::vector<ItemTemplate> templates() const;

    // ---- chat ----
    // The channel of a guild or of a party: "guild:" + realm guild id, "party:" + leader + fight.
    static std::string guildChannel(const std::string& realmGuildId) { return "guild:" + realmGuildId; }
    static std::string partyChannel(const std::string& key) { return "party:" + key; }
    // The latest lines (sinceId empty) or those after sinceId, oldest first, at most CHAT_PAGE.
    std::vector<ChatLine> chatLines(const std::string& channel, const std::string& sinceId);
    void postChat(const std::string& channel, const std::string& name, const std::string& pID,
                  const std::string& value);

    // ---- event log ----
    // Unread event-log entries and unread wall messages.
    std::pair<int64_t, int64_t> unreadCounts(const std::string& realmId, const std::string& pCharId);
    // The entries, oldest first; reading them marks them read.
    std::vector<EventEntry> readEvents(const std::string& realmId, const std::string& pCharId);
    bool deleteEvent(const std::string& realmId, const std::string& pCharId, const std::string& mID);

    // The announcement ticker's texts.
    std::vector<std::string> announcements() const;

private:
    Character* touch(const std::string& realmId, const std::string& pCharId);
    void bringUpToDate(Character& c, int64_t now);
    void runBots(int64_t now);
    void addLine(const std::string& channel, ChatLine line);
    std::string newItem(const std::string& templateId, int64_t quantity);
    void addStarterCharacter(const Account& a);
    void seedChat();

    mutable std::mutex mutex_;
    Options options_;
    RealClock clock_;
    int64_t startRealMs_ = 0;
    int64_t startUnix_ = 0;
    std::mt19937 rng_;
    AccountTable accounts_;
    MonsterTable monsters_;
    PartyTable parties_;
    ArenaTable arenas_;
    MerchantStock merchant_;
    std::map<std::string, ItemTemplate> templates_;
    std::map<std::string, ItemInstance> items_;
    std::map<std::string, Character> characters_;  // by player id
    std::map<std::string, std::vector<ChatLine>> channels_;
    int64_t nextItemNumber_ = 100000001;
    int64_t nextMessageId_ = 5000;
    int64_t nextBotAt_ = 0;
    MineTable mines_;
    FightTable fights_{*this};
    BlacksmithTable blacksmith_;
    BattleTable battle_;
    AllyTable allies_;
    WallTable walls_;
    GuildTable guilds_;
    WarTable wars_{guilds_};
};

}  // namespace standin
