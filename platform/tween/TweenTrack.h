// TweenTrack: one animated number of a tween, reached through a getter/setter pair so that the
// tween engine knows nothing of what it animates. Plain value; main thread only.
#pragma once
#include <functional>
#include <string>

namespace qor {

struct TweenTrack {
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    enum class Kind {
        To,      // from the value the getter reads when the tween starts, to `to`
        From,    // from `from` (set when the tween is created) back to the value read at creation
        FromTo,  // from `from` (set when the tween is created) to `to`
    };

    Getter get;
    Setter set;
    Kind kind = Kind::To;
    double from = 0.0;
    double to = 0.0;
    // Optional label for logs ("x", "alpha", ...).
    std::string name;

    static TweenTrack toValue(Getter get, Setter set, double to, std::string name = {}) {
        return TweenTrack{std::move(get), std::move(set), Kind::To, 0.0, to, std::move(name)};
    }
    static TweenTrack fromValue(Getter get, Setter set, double from, std::string name = {}) {
        return TweenTrack{std::move(get), std::move(set), Kind::From, from, 0.0, std::move(name)};
    }
    static TweenTrack fromTo(Getter get, Setter set, double from, double to, std::string name = {}) {
        return TweenTrack{std::move(get), std::move(set), Kind::FromTo, from, to, std::move(name)};
    }
};

}  // namespace qor
