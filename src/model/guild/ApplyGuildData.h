// ApplyGuildData: the reply of the apply-to-guild request. Further fields of the reply are added
// with the feature that reads them. Main thread only.
#pragma once
#include "model/guild/BaseActionToGuildData.h"

class ApplyGuildData : public BaseActionToGuildData {};
