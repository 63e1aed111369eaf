// UpgradeItemData: the blacksmith's upgrade offer for one item. Further fields of the reply are
// added with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class UpgradeItemData : public BaseQORData {};
