#include "control/arena/ArenaCommand.h"

#include "control/OpenOperation.h"

void ArenaCommand::createArena(int64_t, int64_t, int64_t, const std::string&) { OPEN_OPERATION("ArenaCommand::createArena"); }
