// BaseModel: the slot machine's model base, a plain event source with no members of its own.
// Main thread only.
#pragma once
#include "platform/core/EventSource.h"

namespace slot {

class BaseModel : public qor::EventSource {
  public:
    BaseModel() = default;
};

}  // namespace slot
