// The World's seeding from its readable files (accounts.txt, items.json, characters.json,
// events.json, mines.json, monsters.json, parties.json, fights.json, merchant.json, guilds.json, wars.json).
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "standin/World.h"
#include "standin/WireText.h"

namespace standin {

namespace {

// Fills a World from one directory of seed files. loadDirectory drives it: it reads each file into
// text, hands that text to a loader, and stops at the first failure with a reason that the caller
// can print. The accounts come first, then the item templates, then the characters, because each
// step looks things up in the one before; the remaining files are optional and build on those
// three. The loaders defined here write templates_, items_ and characters_ under mutex_, and turn
// JSON exceptions into a false result.
bool readFile(const std::string& path, std::string& text, std::string& reason) {
    // Binary mode keeps the bytes as they are, with no newline translation on any platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "cannot open '" + path + "'";
        return false;
    }
    std::stringstream s;
    // An empty file makes this insertion set the stream's fail bit, yet str() still gives an empty
    // text and the result is true. A JSON loader then reports that text as malformed, so an empty
    // file is not the same as an absent one.
    s << in.rdbuf();
    text = s.str();
    return true;
}

// [current, maximum] or a single number for both.
void readPair(const nlohmann::json& j, int64_t& current, int64_t& maximum, int64_t fallback) {
    // [180, 250] gives current 180 and maximum 250, and a plain 250 sets both. An array of another
    // length, a string or null takes the fallback without an error, while a non-number inside a
    // pair throws and is reported by the caller's catch.
    if (j.is_array() && j.size() == 2) {
        current = j[0].get<int64_t>();
        maximum = j[1].get<int64_t>();
    } else if (j.is_number()) {
        current = maximum = j.get<int64_t>();
    } else {
        current = maximum = fallback;
    }
}

}  // namespace

// Returns false on the first file that fails, with the file's name put before the reason. Nothing
// is rolled back: what earlier steps loaded stays in the World, so a caller should give up on this
// World after a failure, as main does.
bool World::loadDirectory(const std::string& dir, const std::string& accountsFile, std::string& reason) {
    std::string text;
    // Must run before loadCharacters, which seeds just those characters that have an account here.
    // A given accountsFile replaces the one in the directory, so the accounts may cover fewer
    // characters than the other files name.
    if (!accounts_.loadFile(accountsFile.empty() ? dir + "/accounts.txt" : accountsFile, reason)) return false;
    // Templates must be in place before the characters, whose worn and carried items are checked
    // against them. The || skips the loader when reading failed, so the reason from readFile
    // survives to be prefixed.
    if (!readFile(dir + "/items.json", text, reason) || !loadItems(text, reason)) {
        reason = "items.json: " + reason;
        return false;
    }
    if (!readFile(dir + "/characters.json", text, reason) || !loadCharacters(text, reason)) {
        reason = "characters.json: " + reason;
        return false;
    }
    const std::string eventsFile = dir + "/events.json";
    // Optional file: when it cannot be opened the step is skipped and loading goes on, but once it
    // opens, a malformed text fails the whole load. The same pattern serves the files below.
    // Events come after the characters because they fill logs of characters that already exist.
    if (std::ifstream(eventsFile).good()) {
        if (!readFile(eventsFile, text, reason) || !loadEvents(text, reason)) {
            reason = "events.json: " + reason;
            return false;
        }
    }
    const std::string minesFile = dir + "/mines.json";
    if (std::ifstream(minesFile).good()) {
        if (!readFile(minesFile, text, reason) || !mines_.load(text, reason)) {
            reason = "mines.json: " + reason;
            return false;
        }
    }
    const std::string blacksmithFile = dir + "/blacksmith.json";
    if (std::ifstream(blacksmithFile).good()) {
        if (!readFile(blacksmithFile, text, reason) || !blacksmith_.load(text, reason)) {
            reason = "blacksmith.json: " + reason;
            return false;
        }
    }
    const std::string monstersFile = dir + "/monsters.json";
    if (std::ifstream(monstersFile).good()) {
        if (!readFile(monstersFile, text, reason) || !monsters_.loadText(text, reason)) {
            reason = "monsters.json: " + reason;
            return false;
        }
    }
    const std::string partiesFile = dir + "/parties.json";
    if (std::ifstream(partiesFile).good()) {
        if (!readFile(partiesFile, text, reason) || !parties_.load(text, reason)) {
            reason = "parties.json: " + reason;
            return false;
        }
    }
    const std::string fightsFile = dir + "/fights.json";
    if (std::ifstream(fightsFile).good()) {
        if (!readFile(fightsFile, text, reason) || !fights_.load(text, reason)) {
            reason = "fights.json: " + reason;
            return false;
        }
    }
    const std::string opponentsFile = dir + "/opponents.json";
    if (std::ifstream(opponentsFile).good()) {
        if (!readFile(opponentsFile, text, reason) || !battle_.load(text, reason)) {
            reason = "opponents.json: " + reason;
            return false;
        }
    }
    const std::string wallsFile = dir + "/walls.json";
    if (std::ifstream(wallsFile).good()) {
        if (!readFile(wallsFile, text, reason) || !walls_.load(text, nowSeconds(), reason)) {
            reason = "walls.json: " + reason;
            return false;
        }
        // Carries the wall table's unread counts over to the owners. An owner for whom unread()
        // gives no value is skipped here and so keeps the count that characters.json set.
        for (const std::string& owner : walls_.owners())
            if (const auto unread = walls_.unread(owner, nowSeconds())) setUnreadWall(owner, *unread);
    }
    const std::string arenasFile = dir + "/arenas.json";
    if (std::ifstream(arenasFile).good()) {
        if (!readFile(arenasFile, text, reason) || !arenas_.load(text, nowSeconds(), reason)) {
            reason = "arenas.json: " + reason;
            return false;
        }
    }
    const std::string alliesFile = dir + "/allies.json";
    if (std::ifstream(alliesFile).good()) {
        if (!readFile(alliesFile, text, reason) || !allies_.load(text, nowSeconds(), reason)) {
            reason = "allies.json: " + reason;
            return false;
        }
    }
    const std::string guildsFile = dir + "/guilds.json";
    if (std::ifstream(guildsFile).good()) {
        if (!readFile(guildsFile, text, reason) || !guilds_.load(text, reason)) {
            reason = "guilds.json: " + reason;
            return false;
        }
        // The guilds' players wear their guild's id and name (players no account has are left alone).
        for (const GuildTable::Guild& g : guilds_.all()) {
            // A copy, so that adding the members and the owner leaves the guild's own admin list
            // alone. A player named in more than one role is just written twice with the same
            // values.
            std::vector<std::string> holders = g.admins;
            holders.insert(holders.end(), g.members.begin(), g.members.end());
            holders.push_back(g.owner);
            for (const std::string& p : holders) {
                // A player id is a 3-character realm id followed by the character id. Anything of
                // 3 characters or fewer has no character part, so the substr calls below would
                // have nothing to look up.
                if (p.size() <= 3) continue;
                // Runs after loadCharacters, so guilds.json overrides the guild given in
                // characters.json. If two guilds list the same player, the one that comes later in
                // guilds_.all() wins.
                changeItems(p.substr(0, 3), p.substr(3), [&g](ItemStock& s) {
                    s.character.realmGuildId = g.id;
                    s.character.guildName = g.name;
                });
            }
        }
    }
    const std::string warsFile = dir + "/wars.json";
    if (std::ifstream(warsFile).good()) {
        if (!readFile(warsFile, text, reason) || !wars_.load(text, nowSeconds(), reason)) {
            reason = "wars.json: " + reason;
            return false;
        }
    }
    const std::string merchantFile = dir + "/merchant.json";
    if (std::ifstream(merchantFile).good()) {
        std::set<std::string> known;
        // Collects the ids loaded from items.json, which the merchant's loader receives along with
        // its text. This is why the merchant cannot be loaded before the items.
        for (const ItemTemplate& t : templates()) known.insert(t.id);
        if (!readFile(merchantFile, text, reason) || !merchant_.load(text, known, reason)) {
            reason = "merchant.json: " + reason;
            return false;
        }
    }
    return true;
}

// Replaces the log of each character named under "events"; characters not named keep theirs.
// Entries are built in a local list and moved in when complete, so a bad entry leaves that
// character's log as it was, though characters handled earlier already have their new one.
bool World::loadEvents(const std::string& jsonText, std::string& reason) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(jsonText);
        std::lock_guard<std::mutex> lock(mutex_);
        const int64_t now = nowSeconds();
        for (const auto& [playerId, list] : doc.at("events").items()) {
            auto it = characters_.find(playerId);
            // A character whose account another accounts file left out has no log to fill.
            if (it == characters_.end()) continue;
            Character& c = it->second;
            // Counted before the old log is replaced. The old entries are the placeholders
            // loadCharacters made from the "unread" number, so that number carries over to the
            // real entries.
            const size_t unread = size_t(std::count_if(c.events.begin(), c.events.end(),
                                                       [](const EventEntry& e) { return e.unread; }));
            std::vector<EventEntry> events;
            for (const nlohmann::json& j : list) {
                EventEntry e;
                // The file holds the id as a whole number, the record as text. at() throws on a
                // missing key, which makes mID, ago, type and value required, while pID and name
                // fall back to empty.
                e.mID = std::to_string(j.at("mID").get<int64_t>());
                // "ago" counts seconds back from the load, so an entry with ago 3600 is one hour
                // old whenever the world is started.
                e.date = now - j.at("ago").get<int64_t>();
                e.type = j.at("type").get<std::string>();
                e.pID = j.value("pID", std::string());
                e.name = j.value("name", std::string());
                e.value = j.at("value").get<std::string>();
                events.push_back(std::move(e));
            }
            // Oldest first, as the log keeps them; the newest `unread` of them unread.
            std::stable_sort(events.begin(), events.end(),
                             [](const EventEntry& a, const EventEntry& b) { return a.date < b.date; });
            // With 5 events and unread 2, i + 2 >= 5 holds for indexes 3 and 4, the two newest. If
            // unread is as large as the list or larger, the whole list is unread; if it is 0, none
            // is. The sort above must come first for the tail to be the newest.
            for (size_t i = 0; i < events.size(); ++i) events[i].unread = i + unread >= events.size();
            c.events = std::move(events);
        }
        return true;
    } catch (const std::exception& e) {
        // Reached for broken JSON, a missing required key and a value of the wrong type alike;
        // what() tells them apart. The lock_guard has already released mutex_ by then.
        reason = std::string("malformed: ") + e.what();
        return false;
    }
}

// Builds the whole set in a local map and swaps it in at the end, so a failure leaves the former
// templates_ untouched. The lock is needed just for that swap, not for the parsing.
bool World::loadItems(const std::string& jsonText, std::string& reason) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(jsonText);
        std::map<std::string, ItemTemplate> loaded;
        for (const nlohmann::json& j : doc.at("templates")) {
            ItemTemplate t;
            t.id = j.at("id").get<std::string>();
            if (t.id.size() != 5) {
                reason = "template id '" + t.id + "' must have 5 characters";
                return false;
            }
            t.name = j.at("name").get<std::string>();
            t.type = j.at("type").get<std::string>();
            t.quality = j.at("quality").get<std::string>();
            t.classAllowed = j.value("class", std::string("A"));
            t.gender = j.value("gender", std::string("A"));
            t.level = j.value("level", 1);
            t.maxQuantity = j.value("maxQuantity", 1);
            // The level must be read before the prices, since the defaults depend on it: level 3
            // costs 50 * 3 + 20 = 170 gold and sells for 20 * 3 + 5 = 65. The int64_t factor makes
            // the multiplication 64-bit.
            t.priceBuy = j.value("priceBuy", int64_t{50} * t.level + 20);
            t.priceSell = j.value("priceSell", int64_t{20} * t.level + 5);
            t.jpeg = j.value("jpeg", false);
            if (j.contains("stats")) {
                for (const auto& [name, value] : j.at("stats").items()) t.stats[name] = value.get<int64_t>();
            }
            // When two templates share an id, the later one in the file replaces the earlier.
            loaded[t.id] = std::move(t);
        }
        std::lock_guard<std::mutex> lock(mutex_);
        templates_ = std::move(loaded);
        return true;
    } catch (const std::exception& e) {
        reason = std::string("malformed: ") + e.what();
        return false;
    }
}

// Creates an instance in items_ and returns its id, which the caller puts in a slot or a bag. It
// takes no lock itself: loadCharacters calls it while holding mutex_, and locking that std::mutex
// again here would deadlock.
std::string World::newItem(const std::string& templateId, int64_t quantity) {
    ItemInstance item;
    item.id = WireText::decimal(nextItemNumber_++, 9);
    item.templateId = templateId;
    item.quantity = quantity;
    // Copied before the move below, which leaves item.id unspecified.
    const std::string id = item.id;
    items_[id] = std::move(item);
    return id;
}

// Gives an account's character its identity, basic values and first items, replacing any record
// under the same player id. Like newItem it expects mutex_ to be held.
void World::addStarterCharacter(const Account& a) {
    Character c;
    c.realmId = a.realmId;
    c.pCharId = a.pCharId;
    c.name = a.charName;
    c.className = a.classType;
    c.gender = a.gender;
    c.hp = c.hpMax = 250;
    c.energy = c.energyMax = 20;
    c.gold = 500;
    // The realm id followed by five zeros is the value used until a guild is set; realm "SG1"
    // gives "SG100000".
    c.realmGuildId = a.realmId + "00000";
    const int64_t now = nowSeconds();
    c.recoveredAt = now;
    c.nextEventAt = now + EVENT_SECONDS;
    c.worn["bodyAmourId"] = newItem("A1001", 1);
    // Class D starts with J1001 and the other classes with H1001. The starter template ids are
    // fixed here, so items.json has to keep them.
    c.worn["rWeaponId"] = newItem(a.classType == "D" ? "J1001" : "H1001", 1);
    c.bag.push_back(newItem("FF201", 3));
    // std::move is only a cast, so playerId() still reads the intact record for the key; the
    // contents move in the assignment that follows.
    characters_[c.playerId()] = std::move(c);
}

// Starts each character from the starter record and then overwrites it from the file. mutex_ is
// held for the whole loop, and a failure part-way keeps the characters seeded so far.
bool World::loadCharacters(const std::string& jsonText, std::string& reason) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(jsonText);
        std::lock_guard<std::mutex> lock(mutex_);
        const int64_t now = nowSeconds();
        for (const auto& [playerId, j] : doc.at("characters").items()) {
            // 3 characters of realm id plus 10 of character id. The key "SG10000000005" splits
            // into "SG1" and "0000000005" for the account lookup below.
            if (playerId.size() != 13) {
                reason = "character key '" + playerId + "' must be the realm id and the 10-digit character id";
                return false;
            }
            auto account = accounts_.findByCharacter(playerId.substr(0, 3), playerId.substr(3));
            // A character whose account another accounts file left out is not seeded.
            if (!account) continue;
            addStarterCharacter(*account);
            Character& c = characters_[playerId];
            // The file's items replace the starter ones instead of joining them. The starter items
            // have already taken numbers from nextItemNumber_, so the items made below get later
            // ids.
            c.worn.clear();
            c.bag.clear();
            c.level = j.value("level", 1);
            c.xp = j.value("xp", int64_t{0});
            c.requiredXp = j.value("requiredXp", int64_t{100});
            c.gold = j.value("gold", int64_t{0});
            // A null value that makes readPair use its fallback. The contains() test in front is
            // needed because operator[] on a const object must not be used with a missing key; the
            // static object also lets both branches be references, without a copy.
            static const nlohmann::json none;
            readPair(j.contains("hp") ? j["hp"] : none, c.hp, c.hpMax, 250);
            readPair(j.contains("energy") ? j["energy"] : none, c.energy, c.energyMax, 20);
            readPair(j.contains("kills") ? j["kills"] : none, c.kills, c.killed, 0);
            if (j.contains("guild")) {
                c.realmGuildId = j["guild"].at(0).get<std::string>();
                c.guildName = j["guild"].at(1).get<std::string>();
            }
            c.proBackInd = j.value("proBackInd", std::string("N"));
            c.combatStatus = j.value("combatStatus", std::string());
            c.numOfSlots = j.value("numOfSlots", 20);
            c.justLevelledUp = j.value("justLevelledUp", false);
            if (j.contains("unread")) {
                // "unread" is [events, wall messages]. The first number becomes that many
                // placeholder entries, unread by default; events.json may replace them later while
                // keeping the count.
                const int64_t events = j["unread"].at(0).get<int64_t>();
                for (int64_t i = 0; i < events; ++i) {
                    EventEntry e;
                    e.mID = std::to_string(nextMessageId_++);
                    e.name = "Brannoc";
                    e.pID = "SG10000000005";
                    e.value = i % 2 == 0 ? "Brannoc attacked you and won 120 gold." : "You won a battle against Corvin.";
                    e.type = i % 2 == 0 ? "A" : "B";
                    // One hour apart and oldest first, as the log keeps them: with 3 events the
                    // dates are now - 10800, now - 7200 and now - 3600.
                    e.date = now - 3600 * (events - i);
                    c.events.push_back(std::move(e));
                }
                c.unreadWall = j["unread"].at(1).get<int64_t>();
            }
            if (j.contains("spirit")) {
                const nlohmann::json& s = j["spirit"];
                c.dead = true;
                // Comes after the hp pair was read, so a spirit has 0 current hp whatever the file
                // gave, while hpMax stays.
                c.hp = 0;
                c.killedByName = s.value("killedByName", std::string());
                c.killedById = s.value("killedById", std::string());
                c.reviveAt = now + s.value("reviveIn", int64_t{300});
            }
            static const nlohmann::json noItems = nlohmann::json::object();
            // Without a "wear" key the loop runs over an empty object and the character wears
            // nothing.
            const nlohmann::json& wear = j.contains("wear") ? j["wear"] : noItems;
            for (const auto& [slot, templateId] : wear.items()) {
                const std::string id = templateId.get<std::string>();
                if (!templates_.count(id)) {
                    reason = playerId + " wears the unknown template '" + id + "'";
                    return false;
                }
                c.worn[slot] = newItem(id, 1);
            }
            static const nlohmann::json noBag = nlohmann::json::array();
            const nlohmann::json& bag = j.contains("bag") ? j["bag"] : noBag;
            for (const nlohmann::json& entry : bag) {
                // {"template", "quantity", "id"}: an item of a fixed instance id (the war items
                // window knows the dragon balls' and the crystals' ids).
                if (entry.is_object()) {
                    const std::string id = entry.at("template").get<std::string>();
                    const std::string itemId = entry.at("id").get<std::string>();
                    // items_ holds both fixed and numbered instances, so the count() test refuses
                    // an id that any item created so far already uses, on this character or
                    // another.
                    if (!templates_.count(id) || itemId.size() != 9 || items_.count(itemId)) {
                        reason = playerId + " carries " + id + " as '" + itemId +
                                 "': a known template and an item id of 9 characters used once";
                        return false;
                    }
                    // The two gem sockets are not given here and keep their default "00".
                    items_[itemId] = ItemInstance{itemId, id, entry.at("quantity").get<int64_t>()};
                    c.bag.push_back(itemId);
                    continue;
                }
                const std::string id = entry.at(0).get<std::string>();
                if (!templates_.count(id)) {
                    reason = playerId + " carries the unknown template '" + id + "'";
                    return false;
                }
                const std::string itemId = newItem(id, entry.at(1).get<int64_t>());
                // [template, quantity, first socket, second socket]
                for (size_t socket = 0; socket < 2 && entry.size() > 2 + socket; ++socket) {
                    // ["H1001", 1, "YY"] has size 3: socket 0 runs because 3 > 2, socket 1 does
                    // not because 3 > 3 is false, so the second socket stays "00".
                    const std::string gem = entry.at(2 + socket).get<std::string>();
                    if (gem.size() != 2) {
                        reason = playerId + " carries " + id + " with the socket '" + gem + "' (2 characters)";
                        return false;
                    }
                    (socket == 0 ? items_[itemId].gem1SlotId : items_[itemId].gem2SlotId) = gem;
                }
                c.bag.push_back(itemId);
            }
        }
        return true;
    } catch (const std::exception& e) {
        reason = std::string("malformed: ") + e.what();
        return false;
    }
}

}  // namespace standin
