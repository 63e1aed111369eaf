// AnnouncementData: the reply of the guild announcement. GET_MESSAGE_PARAM_LAST is the page letter
// of the latest announcement. Further fields of the reply are added with the feature that reads
// them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class AnnouncementData : public BaseQORData {
public:
    static constexpr const char* GET_MESSAGE_PARAM_LAST = "L";

};
