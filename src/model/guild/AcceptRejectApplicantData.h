// AcceptRejectApplicantData: the reply of the accept-or-reject-applicant request: the reply head only. Main
// thread only.
#pragma once
#include "model/guild/BaseActionToGuildData.h"

class AcceptRejectApplicantData : public BaseActionToGuildData {
  public:
    static constexpr const char* ACCEPT_APPLICANT_PARAM = "A";
    static constexpr const char* REJECT_APPLICANT_PARAM = "R";
    static constexpr const char* ACCEPT_REJECT_RESPOND = "acceptRejectApplicantRespond";
};
