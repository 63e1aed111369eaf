/*
 * Produces scripted chat on demand: no timer runs, and reading a channel is what makes overdue
 * lines appear. Each call works out under mutex_ which lines are due and moves the schedule on,
 * then posts them to the World after releasing the lock. Round-robin counters choose the speaker
 * and the line, so the same sequence of reads at the same world times gives the same chat.
 */
#include "standin/ChatBots.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace standin {

bool ChatBots::load(const std::string& jsonText, std::string& reason) {
    try {
        const auto doc = nlohmann::json::parse(jsonText);
        std::vector<Bot> bots;
        const auto botList = doc.value("bots", nlohmann::json::array());
        for (const auto& j : botList) {
            Bot b;
            b.name = j.at("name").get<std::string>();
            b.pID = j.at("pID").get<std::string>();
            b.channel = j.at("channel").get<std::string>();
            for (const auto& line : j.at("lines")) b.lines.push_back(line.get<std::string>());
            // rfind with position 0 can match just at the start, so this is a prefix test.
            const bool known = b.channel == World::WORLD_CHANNEL || b.channel.rfind("guild:", 0) == 0;
            if (b.name.empty() || b.pID.size() != 13 || b.lines.empty() || !known) {
                reason = "chat bot \"" + b.name + "\": a name, a 13-character pID, lines and a world or guild: channel";
                return false;
            }
            bots.push_back(std::move(b));
        }
        std::lock_guard<std::mutex> lock(mutex_);
        bots_ = std::move(bots);
        system_.clear();
        party_.clear();
        announcements_.clear();
        const auto systemLines = doc.value("system", nlohmann::json::array());
        const auto partyLines = doc.value("party", nlohmann::json::array());
        for (const auto& line : systemLines) system_.push_back(line.get<std::string>());
        for (const auto& line : partyLines) party_.push_back(line.get<std::string>());
        // Kept in a named variable because items() refers to the object it is called on; a
        // temporary could be gone before the loop runs.
        const auto announcements = doc.value("guildAnnouncements", nlohmann::json::object());
        for (const auto& [guild, text] : announcements.items()) {
            announcements_[guild] = text.get<std::string>();
        }
        // At least 1 second, since the loops in catchUp step by these intervals and would never
        // end with 0.
        every_ = std::max<int64_t>(1, doc.value("everySeconds", int64_t(4)));
        systemEvery_ = std::max<int64_t>(1, doc.value("systemEverySeconds", int64_t(45)));
        partyEvery_ = std::max<int64_t>(1, doc.value("partyEverySeconds", int64_t(6)));
        return true;
    } catch (const std::exception& e) {
        reason = std::string("chat.json: ") + e.what();
        return false;
    }
}

bool ChatBots::loadDirectory(const std::string& dir, std::string& reason) {
    std::ifstream in(dir + "/chat.json");
    // A missing file counts as success and leaves the current lines unchanged.
    if (!in) return true;
    std::stringstream text;
    text << in.rdbuf();
    return load(text.str(), reason);
}

void ChatBots::catchUp(World& world) {
    struct Due {
        std::string channel, name, pID, value;
    };
    std::vector<Due> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const int64_t now = world.nowSeconds();
        // Negative means not yet scheduled. The first call puts the first bot line one interval
        // ahead, while a system line is due at once.
        if (nextAt_ < 0) nextAt_ = now + every_;
        if (nextSystemAt_ < 0) nextSystemAt_ = now;
        // After a long pause the schedule jumps forward. With an interval of 4, now 1000 and the
        // next line due at 900, the gap of 100 exceeds 40, so it restarts at 1000 - 36 = 964 and
        // posts ten lines, 964 to 1000. The system schedule restarts at now and posts one.
        if (now - nextAt_ > MAX_CATCH_UP * every_) nextAt_ = now - (MAX_CATCH_UP - 1) * every_;
        if (now - nextSystemAt_ > MAX_CATCH_UP * systemEvery_) nextSystemAt_ = now;
        while (!bots_.empty() && nextAt_ <= now) {
            // The counters grow without being reset, and the modulo keeps them in range even when
            // a reload changes the number of bots.
            Bot& b = bots_[nextBot_++ % bots_.size()];
            due.push_back({b.channel, b.name, b.pID, b.lines[b.next++ % b.lines.size()]});
            nextAt_ += every_;
        }
        while (!system_.empty() && nextSystemAt_ <= now) {
            due.push_back({World::WORLD_CHANNEL, "", "", system_[nextSystem_++ % system_.size()]});
            nextSystemAt_ += systemEvery_;
        }
    }
    // Bot lines go out before system lines, whatever their due times were.
    for (const Due& d : due) world.postChat(d.channel, d.name, d.pID, d.value);
}

void ChatBots::partyRead(World& world, const std::string& partyKey, const std::string& readerId) {
    constexpr size_t ID = 13;
    // The key is a 13-character leader id followed by the combat id, so a key no longer than 13
    // has no combat id.
    if (partyKey.size() <= ID) return;
    const auto party = world.parties().party(partyKey.substr(0, ID), partyKey.substr(ID));
    if (!party) return;
    std::string speaker;
    for (const std::string& member : party->members) {
        if (member != readerId) {
            speaker = member;
            break;
        }
    }
    // Also covers a party with no member but the reader, where speaker is still empty.
    if (speaker.size() != ID) return;
    const auto c = world.character(speaker.substr(0, 3), speaker.substr(3));
    std::string line;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (party_.empty()) return;
        const int64_t now = world.nowSeconds();
        // A new key is due immediately, so the first read gets a line. With an interval of 6,
        // further reads stay silent until 6 seconds later, and a long pause still brings one line,
        // not several.
        auto [at, fresh] = partyNextAt_.try_emplace(partyKey, now);
        if (at->second > now) return;
        at->second = now + partyEvery_;
        line = party_[partyNext_[partyKey]++ % party_.size()];
    }
    // The speaker's id stands in for the name when the World has no such character.
    world.postChat(World::partyChannel(partyKey), c ? c->name : speaker, speaker, line);
}

std::string ChatBots::guildAnnouncement(const std::string& realmGuildId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = announcements_.find(realmGuildId);
    return it == announcements_.end() ? std::string() : it->second;
}

size_t ChatBots::botCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bots_.size();
}

}  // namespace standin
