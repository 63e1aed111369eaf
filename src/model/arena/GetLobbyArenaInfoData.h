// GetLobbyArenaInfoData: the reply of the arena lobby poll. Further fields of the reply are added
// with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class GetLobbyArenaInfoData : public BaseQORData {};
