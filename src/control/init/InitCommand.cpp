#include "control/init/InitCommand.h"

#include "control/OpenOperation.h"

void InitCommand::loadInit() { OPEN_OPERATION("InitCommand::loadInit"); }
void InitCommand::loadSwfContent() { OPEN_OPERATION("InitCommand::loadSwfContent"); }
