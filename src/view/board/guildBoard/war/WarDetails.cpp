#include "view/board/guildBoard/war/WarDetails.h"

#include <utility>

WarDetails::WarDetails(std::string warID, std::string warDetailsParam)
    : warID_(std::move(warID)), side_(std::move(warDetailsParam)) {}

WarDetails::~WarDetails() = default;
