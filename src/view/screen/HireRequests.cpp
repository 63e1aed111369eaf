/*
 * Passes each hiring call unchanged to the ally command, fetched from MainCommand on every call,
 * so allyCommand must be set before the first one.
 */
#include "view/screen/HireRequests.h"

#include "control/MainCommand.h"
#include "control/ally/AllyCommand.h"

namespace {
AllyCommand& command() { return *MainCommand::getInstance().allyCommand; }
}  // namespace

void HireRequests::getHireAlliesList(const std::string& cost, const std::string& page) {
    command().getHireAlliesList(cost, page);
}
void HireRequests::hireAlly(const std::string& playerId) { command().hireAlly(playerId); }
void HireRequests::searchAllyByName(const std::string& name) { command().searchAllyByName(name); }
