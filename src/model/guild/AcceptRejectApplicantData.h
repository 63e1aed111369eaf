// AcceptRejectApplicantData: the reply of the accept-or-reject-applicant request. Further fields
// of the reply are added with the feature that reads them. Main thread only.
#pragma once
#include "model/guild/BaseActionToGuildData.h"

class AcceptRejectApplicantData : public BaseActionToGuildData {};
