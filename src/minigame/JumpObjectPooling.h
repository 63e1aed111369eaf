// JumpObjectPooling: the module's one pool of coins. Free coins occupy slots 0..counter-1; a take
// hands out the coin in slot counter-1 (it stays in its slot); when none is free, GROWTH_VALUE new
// coins are put at the front. A coin given back goes into slot counter. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace slot {

class JumpObject;

class JumpObjectPooling {
  public:
    // Makes exactly maxPoolSize coins; growth is at least 1.
    static void initialize(uint32_t maxPoolSize, uint32_t growthValue);
    static std::shared_ptr<JumpObject> getJumpObject();
    static void disposeJumpObject(const std::shared_ptr<JumpObject>& coin);
    // Drops every coin (the pool must be initialised again before use).
    static void clear();

    static uint32_t MAX_VALUE() { return state().maxValue; }
    static uint32_t GROWTH_VALUE() { return state().growthValue; }
    static uint32_t counter() { return state().counter; }
    static size_t size() { return state().pool.size(); }
    static const std::vector<std::shared_ptr<JumpObject>>& pool() { return state().pool; }
    static std::shared_ptr<JumpObject> currentJumpObject() { return state().current; }

  private:
    struct State {
        uint32_t maxValue = 0;
        uint32_t growthValue = 1;
        uint32_t counter = 0;
        std::vector<std::shared_ptr<JumpObject>> pool;
        std::shared_ptr<JumpObject> current;
    };
    static State& state();
};

}  // namespace slot
