// Easing: the curves a tween uses to map its linear progress (0..1) onto the share of the way
// travelled. Every curve gives exactly 0 at 0 and exactly 1 at 1; back and elastic overshoot in
// between. Pure functions, usable from any thread.
#pragma once
#include <optional>
#include <string_view>

namespace qor {

enum class Ease {
    Linear,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    SineIn, SineOut, SineInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};

class Easing {
public:
    // The overshoot of the back curves (about 10 % past the end).
    static constexpr double kBackOvershoot = 1.70158;

    // The eased share for progress t; t is clamped to 0..1.
    static double apply(Ease ease, double t);
    // "quadOut", "backInOut", ...: the curve's name, for logs and configuration.
    static std::string_view name(Ease ease);
    // The curve of a name given by name(); empty for an unknown name.
    static std::optional<Ease> fromName(std::string_view name);
};

}  // namespace qor
