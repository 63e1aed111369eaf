// AllMessageData: a record of wall messages that nothing fills yet. Further fields of the reply
// are added with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class AllMessageData : public BaseQORData {};
