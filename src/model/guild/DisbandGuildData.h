// DisbandGuildData: the reply of the disband-guild request. Further fields of the reply are added
// with the feature that reads them. Main thread only.
#pragma once
#include "model/guild/BaseActionToGuildData.h"

class DisbandGuildData : public BaseActionToGuildData {};
