// DiggingController: the model of a dig. The model store holds one for the whole run. Its operation,
// and the finds of a successful dig that it keeps, come with the mines screen. Main thread only.
#pragma once
#include "logic/FieldMap.h"

class DiggingController {
public:
    // Acts on a whole cut digging reply: code 6 hands over to a monster fight, 0 keeps the finds
    // and raises MinesEvent::DIGGING_COMPLETE, any other code raises MinesEvent::DIGGING_FAIL.
    void setDiggingData(const FieldMap& reply);
};
