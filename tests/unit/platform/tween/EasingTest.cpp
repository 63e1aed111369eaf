/*
 * Checks the easing curves as pure functions of progress from 0 to 1. One table of curves with
 * their midpoint values feeds both the value test and the name round trip, so a curve added there
 * is covered by both. The other tests check clamping and the symmetry between In and Out curves.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qor::Ease;
using qor::Easing;

struct EaseCase {
    Ease ease;
    // Expected result at progress 0.5. For example, QuadIn gives 0.5 * 0.5 = 0.25, and ExpoIn
    // gives 2^(10 * 0.5 - 10) = 2^-5 = 0.03125.
    double atHalf;
};

// Values at the midpoint worked out by hand from each curve's definition.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5},
    {Ease::QuadIn, 0.25}, {Ease::QuadOut, 0.75}, {Ease::QuadInOut, 0.5},
    {Ease::CubicIn, 0.125}, {Ease::CubicOut, 0.875}, {Ease::CubicInOut, 0.5},
    {Ease::QuartIn, 0.0625}, {Ease::QuartOut, 0.9375}, {Ease::QuartInOut, 0.5},
    {Ease::QuintIn, 0.03125}, {Ease::QuintOut, 0.96875}, {Ease::QuintInOut, 0.5},
    {Ease::SineIn, 1.0 - std::sqrt(0.5)}, {Ease::SineOut, std::sqrt(0.5)}, {Ease::SineInOut, 0.5},
    {Ease::ExpoIn, 0.03125}, {Ease::ExpoOut, 0.96875}, {Ease::ExpoInOut, 0.5},
    {Ease::CircIn, 1.0 - std::sqrt(0.75)}, {Ease::CircOut, std::sqrt(0.75)}, {Ease::CircInOut, 0.5},
    {Ease::BackIn, -0.0876975}, {Ease::BackOut, 1.0876975}, {Ease::BackInOut, 0.5},
    {Ease::ElasticIn, -0.015625}, {Ease::ElasticOut, 1.015625}, {Ease::ElasticInOut, 0.5},
    {Ease::BounceIn, 0.234375}, {Ease::BounceOut, 0.765625}, {Ease::BounceInOut, 0.5},
};

TEST(EasingTest, EveryCurveAtStartMiddleAndEnd) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(Easing::name(c.ease)));
        // Exact on purpose: the bare ExpoIn formula gives 2^-10 at 0, so the ends need to be
        // pinned for a tween to start and finish on its given values.
        EXPECT_EQ(Easing::apply(c.ease, 0.0), 0.0);
        EXPECT_NEAR(Easing::apply(c.ease, 0.5), c.atHalf, 1e-6);
        EXPECT_EQ(Easing::apply(c.ease, 1.0), 1.0);
    }
}

TEST(EasingTest, ProgressOutsideTheRangeIsClamped) {
    // It is the progress that is clamped, not the result: BackOut itself rises above 1 on the way.
    // NaN counts as 0.
    EXPECT_EQ(Easing::apply(Ease::BackOut, -0.5), 0.0);
    EXPECT_EQ(Easing::apply(Ease::ElasticIn, 2.0), 1.0);
    EXPECT_EQ(Easing::apply(Ease::QuadIn, std::nan("")), 0.0);
}

TEST(EasingTest, InAndOutMirrorEachOther) {
    const std::pair<Ease, Ease> pairs[] = {{Ease::QuadIn, Ease::QuadOut}, {Ease::BackIn, Ease::BackOut},
                                           {Ease::ElasticIn, Ease::ElasticOut}, {Ease::BounceIn, Ease::BounceOut},
                                           {Ease::ExpoIn, Ease::ExpoOut}, {Ease::CircIn, Ease::CircOut}};
    for (auto [in, out] : pairs) {
        for (double t : {0.1, 0.3, 0.7, 0.9}) {
            // An In curve is its Out curve turned by half a circle. For QuadIn at 0.3: 0.09 = 1 -
            // QuadOut(0.7) = 1 - 0.91.
            EXPECT_NEAR(Easing::apply(in, t), 1.0 - Easing::apply(out, 1.0 - t), 1e-9) << Easing::name(in);
        }
    }
}

TEST(EasingTest, NamesRoundTrip) {
    for (const auto& c : kCases) EXPECT_EQ(Easing::fromName(Easing::name(c.ease)), c.ease);
    // An unknown name gives an empty optional, not a default curve.
    EXPECT_FALSE(Easing::fromName("wobbly").has_value());
}

}  // namespace
