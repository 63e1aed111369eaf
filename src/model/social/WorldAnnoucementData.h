// WorldAnnoucementData: the reply of the world announcement. Further fields of the reply are added
// with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class WorldAnnoucementData : public BaseQORData {};
