// KickMemberData: the reply of the kick-member request. Further fields of the reply are added with
// the feature that reads them. Main thread only.
#pragma once
#include "model/guild/BaseMemberActionData.h"

class KickMemberData : public BaseMemberActionData {};
