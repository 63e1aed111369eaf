#include "control/forum/ForumCommand.h"

#include "control/OpenOperation.h"

void ForumCommand::getForumInfo() { OPEN_OPERATION("ForumCommand::getForumInfo"); }
