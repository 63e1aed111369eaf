// KickMemberData: the reply of the kick-member request: the reply head only. Main thread only.
#pragma once
#include "model/guild/BaseMemberActionData.h"

class KickMemberData : public BaseMemberActionData {
  public:
    static constexpr const char* KICK_MEMBER_RESPOND = "kickMemberRespond";
};
