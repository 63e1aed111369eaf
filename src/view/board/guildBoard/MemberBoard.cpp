#include "view/board/guildBoard/MemberBoard.h"

#include <utility>

MemberBoard::MemberBoard(std::string realmGuildID) : realmGuildID_(std::move(realmGuildID)) {}

MemberBoard::~MemberBoard() = default;
