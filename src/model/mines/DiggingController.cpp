/*
 * Passes the operation's name to OPEN_OPERATION and ignores the reply.
 */
#include "model/mines/DiggingController.h"

#include "control/OpenOperation.h"

void DiggingController::setDiggingData(const FieldMap&) { OPEN_OPERATION("DiggingController::setDiggingData"); }
