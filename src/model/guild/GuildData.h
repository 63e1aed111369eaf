// GuildData: the guild being managed on the member board. Further fields of the reply are added
// with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class GuildData : public BaseQORData {};
