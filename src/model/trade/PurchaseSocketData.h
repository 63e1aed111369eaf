// PurchaseSocketData: the reply of a socket purchase. Further fields of the reply are added with
// the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class PurchaseSocketData : public BaseQORData {};
