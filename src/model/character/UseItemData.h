// UseItemData: the reply of the use-item request. Further fields of the reply are added with the
// feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class UseItemData : public BaseQORData {};
