// GetCombatStatusData: the reply of every combat-server request (status, run, physical, magic and
// special attack, item use). Further fields of the reply are added with the feature that reads
// them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class GetCombatStatusData : public BaseQORData {};
