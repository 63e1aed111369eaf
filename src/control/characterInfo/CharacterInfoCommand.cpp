#include "control/characterInfo/CharacterInfoCommand.h"

#include "control/OpenOperation.h"

void CharacterInfoCommand::getProfileAndInventory() { OPEN_OPERATION("CharacterInfoCommand::getProfileAndInventory"); }
void CharacterInfoCommand::getRecoveryInfo() { OPEN_OPERATION("CharacterInfoCommand::getRecoveryInfo"); }
