// Itest: the module's one test switch; when on, the money pop-up would show a sample gain on every
// click of the stage. Off in this module.
#pragma once

namespace slot {

class Itest {
  public:
    static constexpr bool test = false;
};

}  // namespace slot
