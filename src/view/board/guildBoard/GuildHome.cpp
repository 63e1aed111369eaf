#include "view/board/guildBoard/GuildHome.h"

#include <utility>

GuildHome::GuildHome(std::string guildId) : guildId_(std::move(guildId)) {}

GuildHome::~GuildHome() = default;
