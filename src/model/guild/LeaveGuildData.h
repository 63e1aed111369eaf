// LeaveGuildData: the reply of the leave-guild request. Further fields of the reply are added with
// the feature that reads them. Main thread only.
#pragma once
#include "model/guild/BaseActionToGuildData.h"

class LeaveGuildData : public BaseActionToGuildData {};
