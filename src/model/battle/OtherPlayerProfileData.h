// OtherPlayerProfileData: the reply of another player's profile. Further fields of the reply are
// added with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class OtherPlayerProfileData : public BaseQORData {
public:
    static constexpr const char* GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE = "OtherPlayerProfileDataComplete";

};
