// BaseController: the slot machine's controller base, a plain event source with no members of its
// own. Main thread only.
#pragma once
#include "platform/core/EventSource.h"

namespace slot {

class BaseController : public qor::EventSource {
  public:
    BaseController() = default;
};

}  // namespace slot
