#include "view/board/guildBoard/war/WarStatus.h"

#include <utility>

WarStatus::WarStatus() = default;

WarStatus::~WarStatus() = default;
