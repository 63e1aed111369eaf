// GetAlliesInfoData: the reply of the allies list. Further fields of the reply are added with the
// feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class GetAlliesInfoData : public BaseQORData {};
