// Until: the slot machine's random numbers, one instance over a uniform source of reals in
// [0, 1). The source can be replaced (tests inject a scripted one). Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <random>

namespace slot {

class Until {
  public:
    using Source = std::function<double()>;

    static Until& getInstance();

    // One draw in [0, 1).
    double draw();
    // True when a draw is above 0.5.
    bool getRandomBoolean() { return draw() > 0.5; }
    // min + draw * (max - min), a real in [min, max).
    double createRandomNumInRange(double min, double max) { return min + draw() * (max - min); }
    // draw * 16777215 cut to a whole number.
    uint32_t getRandomColor() { return static_cast<uint32_t>(draw() * 16777215.0); }
    // A whole number drawn uniformly from 0..count-1.
    int32_t randomIndex(int32_t count);

    // Replaces the source; an empty one restores the default generator.
    void setSource(Source source) { source_ = std::move(source); }

  private:
    Until();
    Source source_;
    std::mt19937 engine_;
};

}  // namespace slot
