// BaseActionToGuildData: the base of the replies of the guild actions (leave, disband, accept or
// reject an applicant, apply); its records carry the reply head. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class BaseActionToGuildData : public BaseQORData {};
