// ApplyGuildData: the reply of the apply-to-guild request: the reply head only. Main thread only.
#pragma once
#include "model/guild/BaseActionToGuildData.h"

class ApplyGuildData : public BaseActionToGuildData {
  public:
    static constexpr const char* APPLY_GUILD_DATA_RESPOND = "applyGuildDataRespond";
};
