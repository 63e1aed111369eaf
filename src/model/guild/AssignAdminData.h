// AssignAdminData: the reply of the assign-admin request. Further fields of the reply are added
// with the feature that reads them. Main thread only.
#pragma once
#include "model/guild/BaseMemberActionData.h"

class AssignAdminData : public BaseMemberActionData {};
