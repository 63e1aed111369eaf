// GetVaultInfoData: the reply of the allies' vault information. Further fields of the reply are
// added with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class GetVaultInfoData : public BaseQORData {};
