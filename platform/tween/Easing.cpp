/*
 * Turns a tween's linear progress into an eased share and translates curves to and from their text
 * names. Easing::apply settles both ends itself and passes everything strictly between 0 and 1 to
 * curve(), which picks a formula by switch; the power and bounce families share small helpers.
 * Both name lookups scan the same table, so one row serves both directions. No mutable state is
 * held.
 */
#include "platform/tween/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace qor {
namespace {

constexpr double kPi = std::numbers::pi;

double powIn(double t, int n) { return std::pow(t, n); }
// The in-curve turned round, 1 - powIn(1 - t): for n = 2 and t = 0.25 it gives 1 - 0.5625 =
// 0.4375.
double powOut(double t, int n) { return 1.0 - std::pow(1.0 - t, n); }
// The factor 2^(n-1) makes the halves meet at the middle. For n = 3, t = 0.25 gives 4 * 0.015625 =
// 0.0625, its mirror t = 0.75 gives 0.9375, and both formulas yield 0.5 at t = 0.5.
double powInOut(double t, int n) {
    return t < 0.5 ? std::pow(2.0, n - 1) * std::pow(t, n) : 1.0 - std::pow(-2.0 * t + 2.0, n) / 2.0;
}

// Four parabolas that meet at height 1. Since n1 is d1 squared, the first reaches exactly 1 at t =
// 1/d1. Each later one is centred by shifting t, and its added constant is the low point of that
// bounce: at t = 2/d1 the second gives 0.25 + 0.75 = 1. Changing one constant alone breaks the
// joins.
double bounceOut(double t) {
    constexpr double n1 = 7.5625;
    constexpr double d1 = 2.75;
    if (t < 1.0 / d1) return n1 * t * t;
    if (t < 2.0 / d1) {
        t -= 1.5 / d1;
        return n1 * t * t + 0.75;
    }
    if (t < 2.5 / d1) {
        t -= 2.25 / d1;
        return n1 * t * t + 0.9375;
    }
    t -= 2.625 / d1;
    return n1 * t * t + 0.984375;
}

// Expects t strictly between 0 and 1. The expo formulas do not reach the ends by themselves:
// ExpoIn at t = 0 would give 2^-10, about 0.001, so callers go through Easing::apply.
double curve(Ease ease, double t) {
    constexpr double c1 = Easing::kBackOvershoot;
    constexpr double c2 = c1 * 1.525;
    // c3 - c1 is 1, which is what lets BackIn arrive at 1. On the way it dips below zero: t = 0.5
    // gives about 0.338 - 0.425 = -0.088.
    constexpr double c3 = c1 + 1.0;
    constexpr double c4 = 2.0 * kPi / 3.0;
    constexpr double c5 = 2.0 * kPi / 4.5;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::QuadIn: return powIn(t, 2);
        case Ease::QuadOut: return powOut(t, 2);
        case Ease::QuadInOut: return powInOut(t, 2);
        case Ease::CubicIn: return powIn(t, 3);
        case Ease::CubicOut: return powOut(t, 3);
        case Ease::CubicInOut: return powInOut(t, 3);
        case Ease::QuartIn: return powIn(t, 4);
        case Ease::QuartOut: return powOut(t, 4);
        case Ease::QuartInOut: return powInOut(t, 4);
        case Ease::QuintIn: return powIn(t, 5);
        case Ease::QuintOut: return powOut(t, 5);
        case Ease::QuintInOut: return powInOut(t, 5);
        case Ease::SineIn: return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::SineOut: return std::sin(t * kPi / 2.0);
        case Ease::SineInOut: return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::ExpoIn: return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::ExpoOut: return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::ExpoInOut:
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::CircIn: return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::CircOut: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::CircInOut:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
        case Ease::BackIn: return c3 * t * t * t - c1 * t * t;
        case Ease::BackOut: return 1.0 + c3 * std::pow(t - 1.0, 3) + c1 * std::pow(t - 1.0, 2);
        case Ease::BackInOut:
            return t < 0.5 ? (std::pow(2.0 * t, 2) * ((c2 + 1.0) * 2.0 * t - c2)) / 2.0
                           : (std::pow(2.0 * t - 2.0, 2) * ((c2 + 1.0) * (2.0 * t - 2.0) + c2) + 2.0) / 2.0;
        case Ease::ElasticIn: return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * c4);
        // A sine with a period of 0.3 in t, damped by 2^(-10t). The 0.75 offset puts the sine at
        // -1 for t = 0, so the curve starts from 0.
        case Ease::ElasticOut: return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * c4) + 1.0;
        case Ease::ElasticInOut:
            return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * c5)) / 2.0
                           : (std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * c5)) / 2.0 + 1.0;
        case Ease::BounceIn: return 1.0 - bounceOut(1.0 - t);
        case Ease::BounceOut: return bounceOut(t);
        case Ease::BounceInOut:
            // Each half is squeezed to half width and height. For t = 0.25, bounceOut(0.5) is
            // 0.765625, so the result is about 0.117.
            return t < 0.5 ? (1.0 - bounceOut(1.0 - 2.0 * t)) / 2.0 : (1.0 + bounceOut(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value outside the enumerators, which then behaves as Linear.
    return t;
}

struct Named {
    Ease ease;
    std::string_view name;
};

// A new curve needs a row here, a larger array size and a case in curve(). Too many rows do not
// compile, but too few do, and leave a trailing Linear entry with an empty name.
constexpr std::array<Named, 31> kNames{{
    {Ease::Linear, "linear"},
    {Ease::QuadIn, "quadIn"}, {Ease::QuadOut, "quadOut"}, {Ease::QuadInOut, "quadInOut"},
    {Ease::CubicIn, "cubicIn"}, {Ease::CubicOut, "cubicOut"}, {Ease::CubicInOut, "cubicInOut"},
    {Ease::QuartIn, "quartIn"}, {Ease::QuartOut, "quartOut"}, {Ease::QuartInOut, "quartInOut"},
    {Ease::QuintIn, "quintIn"}, {Ease::QuintOut, "quintOut"}, {Ease::QuintInOut, "quintInOut"},
    {Ease::SineIn, "sineIn"}, {Ease::SineOut, "sineOut"}, {Ease::SineInOut, "sineInOut"},
    {Ease::ExpoIn, "expoIn"}, {Ease::ExpoOut, "expoOut"}, {Ease::ExpoInOut, "expoInOut"},
    {Ease::CircIn, "circIn"}, {Ease::CircOut, "circOut"}, {Ease::CircInOut, "circInOut"},
    {Ease::BackIn, "backIn"}, {Ease::BackOut, "backOut"}, {Ease::BackInOut, "backInOut"},
    {Ease::ElasticIn, "elasticIn"}, {Ease::ElasticOut, "elasticOut"}, {Ease::ElasticInOut, "elasticInOut"},
    {Ease::BounceIn, "bounceIn"}, {Ease::BounceOut, "bounceOut"}, {Ease::BounceInOut, "bounceInOut"},
}};

}  // namespace

// The negated first test also catches NaN, for which every ordered comparison is false, so NaN
// yields 0.0.
double Easing::apply(Ease ease, double t) {
    // The ends are fixed points of every curve; pinning them keeps rounding from leaving a tween
    // a hair short of its start or end.
    if (!(t > 0.0)) return 0.0;
    if (t >= 1.0) return 1.0;
    return curve(ease, t);
}

// The view points at a string literal and stays valid for the whole program. A value without a row
// gets the same linear fallback as in curve().
std::string_view Easing::name(Ease ease) {
    for (const auto& n : kNames) {
        if (n.ease == ease) return n.name;
    }
    return "linear";
}

// The match is exact and case-sensitive: "quadOut" is found, "QuadOut" is not.
std::optional<Ease> Easing::fromName(std::string_view name) {
    for (const auto& n : kNames) {
        if (n.name == name) return n.ease;
    }
    return std::nullopt;
}

}  // namespace qor
