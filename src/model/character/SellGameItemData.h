// SellGameItemData: the reply of the sell request. Further fields of the reply are added with the
// feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class SellGameItemData : public BaseQORData {};
