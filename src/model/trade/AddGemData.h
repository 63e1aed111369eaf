// AddGemData: the reply of adding or replacing a gem. Further fields of the reply are added with
// the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class AddGemData : public BaseQORData {};
