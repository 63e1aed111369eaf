// CollectVaultData: the reply of the allies' vault collection. Further fields of the reply are
// added with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class CollectVaultData : public BaseQORData {};
