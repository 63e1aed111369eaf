// ListOfBlacklistData: the blacklist of the wall being shown. Further fields of the reply are
// added with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class ListOfBlacklistData : public BaseQORData {};
