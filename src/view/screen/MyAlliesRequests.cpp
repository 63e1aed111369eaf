/*
 * Forwards each call of the allies screen unchanged to the registry's ally command, which is
 * looked up anew every time and must already exist.
 */
#include "view/screen/MyAlliesRequests.h"

#include "control/MainCommand.h"
#include "control/ally/AllyCommand.h"

namespace {
AllyCommand& command() { return *MainCommand::getInstance().allyCommand; }
}  // namespace

void MyAlliesRequests::getAlliesInfo() { command().getAlliesInfo(); }
void MyAlliesRequests::getVaultInfo() { command().getVaultInfo(); }
void MyAlliesRequests::collectVault() { command().collectVault(); }
void MyAlliesRequests::dropAlly(const std::string& allyId) { command().dropAlly(allyId); }
