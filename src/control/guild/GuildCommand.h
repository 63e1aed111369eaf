// GuildCommand: the command of the guild and guild-war requests. Creating it has no other effect.
// Main thread only.
#pragma once
#include <string>

class GuildCommand {
public:
    // Fetches the guild announcement (page letter "L" for the latest).
    void getAnnouncement(const std::string& guildId, const std::string& pageLetter);
    // Revives a dead opponent in a guild war.
    void reviveOpponentInWar(const std::string& realmPlayerId);
};
