// WarHistoryData: the reply of the guild-war history. Further fields of the reply are added with
// the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class WarHistoryData : public BaseQORData {
public:
    static constexpr const char* GET_WAR_HISTORY_COMPLETE = "getWarHistoryComplete";

};
