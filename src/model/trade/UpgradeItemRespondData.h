// UpgradeItemRespondData: the reply of an upgrade. Further fields of the reply are added with the
// feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class UpgradeItemRespondData : public BaseQORData {};
