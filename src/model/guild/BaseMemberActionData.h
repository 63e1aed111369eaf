// BaseMemberActionData: the base of the replies of the member actions (kick, assign admin); its
// records carry the reply head. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class BaseMemberActionData : public BaseQORData {};
