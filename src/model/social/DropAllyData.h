// DropAllyData: the reply of the drop-ally request. Further fields of the reply are added with the
// feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class DropAllyData : public BaseQORData {};
