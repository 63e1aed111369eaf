#include "view/board/guildBoard/war/InWar.h"

#include <utility>

InWar::InWar(std::shared_ptr<GuildPageInfoData> pageRecord) : pageRecord_(std::move(pageRecord)) {}

InWar::~InWar() = default;
