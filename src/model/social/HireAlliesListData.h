// HireAlliesListData: the reply of the list of hireable players. Further fields of the reply are
// added with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class HireAlliesListData : public BaseQORData {};
