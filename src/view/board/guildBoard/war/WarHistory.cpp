#include "view/board/guildBoard/war/WarHistory.h"

#include <utility>

WarHistory::WarHistory(std::string realmGuildID) : realmGuildID_(std::move(realmGuildID)) {}

WarHistory::~WarHistory() = default;
