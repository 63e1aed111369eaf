// DisbandGuildData: the reply of the disband-guild request: the reply head only. Its event name
// is written in lower case with underscores. Main thread only.
#pragma once
#include "model/guild/BaseActionToGuildData.h"

class DisbandGuildData : public BaseActionToGuildData {
  public:
    static constexpr const char* GET_DISBAND_DATA_COMPLETE = "get_disband_data_complete";
};
