// UpdateGuildInfoRespondData: the reply of the guild description update: the reply head only. Main thread
// only.
#pragma once
#include "model/BaseQORData.h"

class UpdateGuildInfoRespondData : public BaseQORData {
  public:
    static constexpr const char* UPDATE_GUILD_INFO_COMPLETE = "updateNewInfoComplete";
};
