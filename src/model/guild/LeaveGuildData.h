// LeaveGuildData: the reply of the leave-guild request: the reply head only. Main thread only.
#pragma once
#include "model/guild/BaseActionToGuildData.h"

class LeaveGuildData : public BaseActionToGuildData {
  public:
    static constexpr const char* LEAVE_GUILD_DATA_RESPOND = "leaveGuildDataRespond";
};
