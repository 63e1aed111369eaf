/*
 * Both operations pass their name to OPEN_OPERATION; the pick search then answers false.
 */
#include "model/mines/MinesController.h"

#include "control/OpenOperation.h"

void MinesController::setMinesData(const FieldList&) { OPEN_OPERATION("MinesController::setMinesData"); }

bool MinesController::findPickInInventory() {
    OPEN_OPERATION("MinesController::findPickInInventory");
    return false;
}
