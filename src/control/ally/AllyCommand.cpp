#include "control/ally/AllyCommand.h"

#include "control/OpenOperation.h"

void AllyCommand::searchAllyByName(const std::string&) { OPEN_OPERATION("AllyCommand::searchAllyByName"); }
