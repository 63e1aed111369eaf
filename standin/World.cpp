/*
 * Runs the game world on a scaled clock and keeps characters, items, chat and event logs behind
 * one mutex. No timer drives it: a character catches up when touch fetches it, and the bot's lines
 * are added when chat is read or posted. The private helpers do not lock, so the public methods
 * take the mutex before calling them, and pointers from touch are used only while it is held. Chat
 * lines and event entries draw their ids from the same counter.
 */
#include "standin/World.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

#include "standin/WireText.h"

namespace standin {

namespace {

// A steady clock never jumps when the system time is set, so world time cannot run backwards
// because of that.
int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A tenth rounded down, but at least 1 so that small maxima still recover: 95 gives 9 and 7 gives
// 1.
int64_t stepOf(int64_t maximum) { return std::max<int64_t>(1, maximum / 10); }

// The position of a name becomes the last digit of that bot's player id in runBots, so reordering
// the list changes who has which id.
const char* const kBotNames[] = {"Herald Quill", "Old Maren", "Brother Fenwick"};
const char* const kBotLines[] = {
    "The mines of Greyfold are open again.",
    "A caravan arrives at the market square.",
    "Who&apos;s up for a hunt in the Ashwood?",
    "Dragon balls found near the old mill &#9733; hurry!",
    "Guild wars start at dusk; ready your blades.",
    "The merchant has new potions in stock.",
};

}  // namespace

World::World() : World(Options{}) {}

// Without a clock the steady one is used. A clock passed in only drives the time elapsed; the
// starting date still comes from the system clock. The bot generator, the mines and the blacksmith
// each get the same seed.
World::World(Options options, RealClock clock)
    : options_(options), clock_(clock ? std::move(clock) : RealClock(steadyMs)), rng_(options.seed), mines_(options.seed), blacksmith_(options.seed) {
    startRealMs_ = clock_();
    // Must be set before the bot's first due time and the seeded chat, as both are reckoned from
    // it.
    startUnix_ = WireText::nowUnixSeconds();
    nextBotAt_ = startUnix_ + BOT_LINE_SECONDS;
    seedChat();
}

// Scales the real time elapsed since construction: with a timeScale of 60, 1500 real milliseconds
// are 90 world seconds. Scaling before rounding keeps fractions of a second from being lost.
int64_t World::nowSeconds() const {
    const double elapsedMs = static_cast<double>(clock_() - startRealMs_) * options_.timeScale;
    return startUnix_ + static_cast<int64_t>(std::floor(elapsedMs / 1000.0));
}

int64_t World::nowMillis() const {
    const double elapsedMs = static_cast<double>(clock_() - startRealMs_) * options_.timeScale;
    return startUnix_ * 1000 + static_cast<int64_t>(std::floor(elapsedMs));
}

// Within each channel the lines are added oldest first, because addLine numbers them in call order
// and readers get them in stored order. The leading 0 is a placeholder that addLine replaces with
// the real id.
void World::seedChat() {
    const int64_t t = startUnix_;
    addLine(WORLD_CHANNEL, {0, "", "", "Welcome to Qorvandel! Be kind in the world channel.", t - 600});
    addLine(WORLD_CHANNEL, {0, "Brannoc", "SG10000000005", "Anyone seen the Pale One near Greyfold?", t - 300});
    addLine(WORLD_CHANNEL, {0, "Vessa", "SG10000000003", "Selling Twin Fangs, it&apos;s a steal", t - 120});
    addLine(guildChannel("SG100120"), {0, "Elowen", "SG10000000001", "Oaks, we gather at the north gate.", t - 200});
    addLine(guildChannel("SG100045"), {0, "Vessa", "SG10000000003", "Night Market opens at moonrise.", t - 150});
}

void World::addLine(const std::string& channel, ChatLine line) {
    // Ids rise within a channel but may have gaps, since other channels and the event logs use the
    // same counter.
    line.mID = nextMessageId_++;
    auto& lines = channels_[channel];
    lines.push_back(std::move(line));
    constexpr size_t keep = 200;
    // Drops the oldest lines once a channel holds more than 200, so a reader far behind can miss
    // some.
    if (lines.size() > keep) lines.erase(lines.begin(), lines.begin() + static_cast<long>(lines.size() - keep));
}

void World::runBots(int64_t now) {
    // A long pause (or a large time scale) catches up with a few lines, not thousands.
    constexpr int64_t maxCatchUp = 10;
    if (now - nextBotAt_ > maxCatchUp * BOT_LINE_SECONDS) {
        // With now at 1000 and a line due at 100, the next due time moves to 955, and the loop
        // adds ten lines dated 955 to 1000.
        nextBotAt_ = now - (maxCatchUp - 1) * BOT_LINE_SECONDS;
    }
    while (nextBotAt_ <= now) {
        std::uniform_int_distribution<size_t> who(0, std::size(kBotNames) - 1);
        std::uniform_int_distribution<size_t> what(0, std::size(kBotLines) - 1);
        const size_t n = who(rng_);
        addLine(WORLD_CHANNEL, {0, kBotNames[n], "SG1999999990" + std::to_string(n), kBotLines[what(rng_)], nextBotAt_});
        nextBotAt_ += BOT_LINE_SECONDS;
    }
}

void World::bringUpToDate(Character& c, int64_t now) {
    if (c.dead) {
        // Nothing changes while the character is dead; event entries that fall due meanwhile are
        // added after the revival with their own dates.
        if (now < c.reviveAt) return;
        c.dead = false;
        c.hp = std::max<int64_t>(1, c.hpMax / 2);
        // Recovery counts from the moment of revival, not from this read, so a late read still
        // grants the steps since then. Energy is left as it was at death.
        c.recoveredAt = c.reviveAt;
        c.killedByName.clear();
        c.killedById.clear();
    }
    const bool full = c.hp >= c.hpMax && c.energy >= c.energyMax;
    if (full) {
        // While nothing is missing the mark follows the clock; otherwise time spent at full
        // strength would count as recovery right after the next loss.
        c.recoveredAt = now;
    } else if (now > c.recoveredAt) {
        const int64_t steps = (now - c.recoveredAt) / RECOVERY_STEP_SECONDS;
        c.hp = std::min(c.hpMax, c.hp + steps * stepOf(c.hpMax));
        c.energy = std::min(c.energyMax, c.energy + steps * stepOf(c.energyMax));
        // Moves on by whole steps only, so the remainder counts towards the next one: after 150
        // seconds two steps are granted and 30 seconds carry over.
        c.recoveredAt += steps * RECOVERY_STEP_SECONDS;
        if (c.hp >= c.hpMax && c.energy >= c.energyMax) c.recoveredAt = now;
    }
    // Adds one entry for every 90 seconds passed, each dated when it fell due rather than when it
    // was read.
    while (c.nextEventAt <= now) {
        EventEntry e;
        e.mID = std::to_string(nextMessageId_++);
        e.name = "Vessa";
        e.pID = "SG10000000003";
        e.value = "Vessa looked at your profile.";
        e.type = "A";
        e.date = c.nextEventAt;
        c.events.push_back(std::move(e));
        c.nextEventAt += EVENT_SECONDS;
    }
}

// Expects a character that was just brought up to date, whose mark is then less than one step old.
// With 20 seconds gone it gives 40, and never less than 1 while something is missing.
int64_t World::secondsToRecovery(const Character& c) const {
    const int64_t now = nowSeconds();
    if (c.dead) return std::max<int64_t>(0, c.reviveAt - now);
    if (c.hp >= c.hpMax && c.energy >= c.energyMax) return 0;
    return std::max<int64_t>(1, RECOVERY_STEP_SECONDS - (now - c.recoveredAt));
}

// The caller must hold the mutex. A character is created on first sight if an account has it,
// otherwise the result is null. The map does not move its elements on insertion, so the pointer
// stays good when others are added.
Character* World::touch(const std::string& realmId, const std::string& pCharId) {
    const std::string id = realmId + pCharId;
    auto it = characters_.find(id);
    if (it == characters_.end()) {
        auto account = accounts_.findByCharacter(realmId, pCharId);
        if (!account) return nullptr;
        addStarterCharacter(*account);
        it = characters_.find(id);
    }
    const int64_t now = nowSeconds();
    bringUpToDate(it->second, now);
    return &it->second;
}

std::optional<Character> World::character(const std::string& realmId, const std::string& pCharId) {
    std::lock_guard<std::mutex> lock(mutex_);
    Character* c = touch(realmId, pCharId);
    if (!c) return std::nullopt;
    return *c;
}

std::vector<Character> World::guildMates(const std::string& realmGuildId, const std::string& exceptPlayerId,
                                        size_t max) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Character> out;
    // The first three characters are the realm and the next five the guild number, so "SG100045"
    // is guild 00045; a number of 00000 means no guild.
    if (realmGuildId.size() < 8 || realmGuildId.compare(3, 5, "00000") == 0) return out;
    // Covers only characters already in the map and copies them as stored, without bringUpToDate,
    // so their hit points may lag behind the clock.
    for (const auto& [id, c] : characters_) {
        if (out.size() == max) break;
        if (id != exceptPlayerId && c.realmGuildId == realmGuildId) out.push_back(c);
    }
    return out;
}

bool World::changeItems(const std::string& realmId, const std::string& pCharId,
                        const std::function<void(ItemStock&)>& change) {
    std::lock_guard<std::mutex> lock(mutex_);
    Character* c = touch(realmId, pCharId);
    if (!c) return false;
    ItemStock stock{*c, items_, templates_,
                    [this](const std::string& templateId, int64_t quantity) { return newItem(templateId, quantity); }};
    // Runs with the mutex held, and the mutex is not recursive: the callback must work through the
    // stock and not call World methods that lock, or it would block itself.
    change(stock);
    return true;
}

void World::setCombatStatus(const std::string& playerId, const std::string& status) {
    // The first three characters name the realm and the rest the character, so a shorter id has no
    // character part to look up.
    if (playerId.size() <= 3) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (Character* c = touch(playerId.substr(0, 3), playerId.substr(3))) c->combatStatus = status;
}

void World::clearCombatStatus(const std::string& playerId, const std::string& status) {
    if (playerId.size() <= 3) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // Clearing only a matching status keeps the end of one activity from wiping the status another
    // has set since.
    if (Character* c = touch(playerId.substr(0, 3), playerId.substr(3)); c && c->combatStatus == status) {
        c->combatStatus.clear();
    }
}

std::optional<ItemTemplate> World::itemTemplate(const std::string& templateId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Ids are trimmed so that one padded with blanks from a fixed-width field still matches.
    auto it = templates_.find(WireText::trimmed(templateId));
    if (it == templates_.end()) return std::nullopt;
    return it->second;
}

std::optional<ItemTemplate> World::templateByDownloadId(const std::string& downloadId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [id, t] : templates_) {
        if (t.downloadId() == downloadId) return t;
    }
    return std::nullopt;
}

std::optional<ItemInstance> World::item(const std::string& itemId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = items_.find(WireText::trimmed(itemId));
    if (it == items_.end()) return std::nullopt;
    return it->second;
}

std::vector<ItemTemplate> World::templates() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<ItemTemplate> out;
    for (const auto& [id, t] : templates_) out.push_back(t);
    return out;
}

std::vector<ChatLine> World::chatLines(const std::string& channel, const std::string& sinceId) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Comes before the lookup so that the world channel's due lines are part of this answer.
    runBots(nowSeconds());
    const auto it = channels_.find(channel);
    if (it == channels_.end()) return {};
    const std::vector<ChatLine>& lines = it->second;
    std::vector<ChatLine> out;
    if (sinceId.empty()) {
        // Without a starting id the newest page is given: of 50 lines, those from index 30 on.
        const size_t from = lines.size() > CHAT_PAGE ? lines.size() - CHAT_PAGE : 0;
        out.assign(lines.begin() + static_cast<long>(from), lines.end());
        return out;
    }
    char* end = nullptr;
    const long long since = std::strtoll(sinceId.c_str(), &end, 10);
    // An id that is not wholly a number gives no lines rather than the latest page.
    if (!end || *end != '\0') return {};
    for (const ChatLine& line : lines) {
        if (line.mID > since) out.push_back(line);
        // Stops at the oldest lines after the given id, not the newest, so a client that passes
        // back the last id it got pages forward without skipping any.
        if (out.size() == CHAT_PAGE) break;
    }
    return out;
}

void World::postChat(const std::string& channel, const std::string& name, const std::string& pID,
                     const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    const int64_t now = nowSeconds();
    // Adds the bot's due lines first so that they get lower ids than the new line, keeping the
    // world channel in order of time.
    runBots(now);
    addLine(channel, {0, name, pID, value, now});
}

std::pair<int64_t, int64_t> World::unreadCounts(const std::string& realmId, const std::string& pCharId) {
    std::lock_guard<std::mutex> lock(mutex_);
    Character* c = touch(realmId, pCharId);
    if (!c) return {0, 0};
    const int64_t unread =
        std::count_if(c->events.begin(), c->events.end(), [](const EventEntry& e) { return e.unread; });
    return {unread, c->unreadWall};
}

std::vector<EventEntry> World::readEvents(const std::string& realmId, const std::string& pCharId) {
    std::lock_guard<std::mutex> lock(mutex_);
    Character* c = touch(realmId, pCharId);
    if (!c) return {};
    // Copied before the flags are cleared, so the caller can still tell which entries were new.
    std::vector<EventEntry> out = c->events;
    for (EventEntry& e : c->events) e.unread = false;
    return out;
}

bool World::deleteEvent(const std::string& realmId, const std::string& pCharId, const std::string& mID) {
    std::lock_guard<std::mutex> lock(mutex_);
    Character* c = touch(realmId, pCharId);
    if (!c) return false;
    const auto before = c->events.size();
    c->events.erase(std::remove_if(c->events.begin(), c->events.end(),
                                   [&](const EventEntry& e) { return e.mID == mID; }),
                    c->events.end());
    // The size tells whether an entry with that id was there, so deleting it a second time gives
    // false.
    return c->events.size() != before;
}

std::vector<std::string> World::announcements() const {
    return {"Double experience in the Ashwood this weekend!", "The auction house opens its new wing."};
}

}  // namespace standin

namespace standin {

// Accounts are searched first, so an account's character wins over an opponent of the same name.
// An empty name is refused at once, as it would match an account without a character name.
std::optional<std::string> World::playerIdByName(const std::string& name) const {
    auto lower = [](std::string s) {
        for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    };
    const std::string wanted = lower(name);
    if (wanted.empty()) return std::nullopt;
    for (const Account& a : accounts_.all()) {
        if (lower(a.charName) == wanted) return a.realmId + a.pCharId;
    }
    // The battle page's opponents are characters too.
    return battle_.idByName(name);
}

}  // namespace standin
