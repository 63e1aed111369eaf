/*
 * Keeps coins in one vector used as a stack, with counter marking the end of the free part. Taking
 * lowers counter and giving back raises it, so each coin taken should be returned once.
 */
#include "minigame/JumpObjectPooling.h"

#include "minigame/JumpObject.h"

namespace slot {

JumpObjectPooling::State& JumpObjectPooling::state() {
    static State s;
    return s;
}

void JumpObjectPooling::initialize(uint32_t maxPoolSize, uint32_t growthValue) {
    State& s = state();
    s.maxValue = maxPoolSize;
    s.growthValue = growthValue < 1 ? 1 : growthValue;
    s.counter = maxPoolSize;
    s.current.reset();
    s.pool.assign(maxPoolSize, nullptr);
    for (uint32_t i = maxPoolSize; i-- > 0;) s.pool[i] = JumpObject::make();
}

std::shared_ptr<JumpObject> JumpObjectPooling::getJumpObject() {
    State& s = state();
    if (s.counter == 0) {
        std::vector<std::shared_ptr<JumpObject>> fresh;
        for (uint32_t i = 0; i < s.growthValue; ++i) fresh.push_back(JumpObject::make());
        // At counter 0 no slot holds a free coin, so new ones go in front, where the free part
        // lies. With growth 1, counter becomes 1 and then 0 after the take.
        s.pool.insert(s.pool.begin(), fresh.begin(), fresh.end());
        s.counter = s.growthValue;
    }
    --s.counter;
    s.current = s.pool[s.counter];
    return s.current;
}

void JumpObjectPooling::disposeJumpObject(const std::shared_ptr<JumpObject>& coin) {
    if (!coin) return;
    State& s = state();
    if (s.counter < s.pool.size())
        s.pool[s.counter] = coin;
    else
        s.pool.push_back(coin);
    ++s.counter;
}

void JumpObjectPooling::clear() {
    State& s = state();
    s.pool.clear();
    s.counter = 0;
    s.current.reset();
}

}  // namespace slot
