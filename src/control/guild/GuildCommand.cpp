#include "control/guild/GuildCommand.h"

#include "control/OpenOperation.h"

void GuildCommand::getAnnouncement(const std::string&, const std::string&) { OPEN_OPERATION("GuildCommand::getAnnouncement"); }
void GuildCommand::reviveOpponentInWar(const std::string&) { OPEN_OPERATION("GuildCommand::reviveOpponentInWar"); }
