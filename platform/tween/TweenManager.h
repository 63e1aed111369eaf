// TweenManager: runs every tween of one event loop from a single ticker, a repeating call about
// 60 times a second that is scheduled only while some tween can move and cancelled when none
// can. Tweens are found again by their owner token (killTweensOf). Main thread only; must not be
// destroyed from inside one of its tweens' callbacks.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/EventLoop.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperties.h"

namespace qor {

class TweenManager {
public:
    static constexpr int64_t kDefaultIntervalMs = 16;

    explicit TweenManager(EventLoop& loop = EventLoop::main(), int64_t intervalMs = kDefaultIntervalMs);
    // Ends every tween silently.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the main loop.
    static TweenManager& main();

    // Starts a tween of tracks for owner. From- and fromTo-tracks take their from value now; a
    // tween with no length and no delay ends inside this call. A dead owner gives a killed tween.
    std::shared_ptr<Tween> start(std::weak_ptr<void> owner, std::vector<TweenTrack> tracks, TweenOptions options);
    // A tween that belongs to no object; it runs until it ends or is killed.
    std::shared_ptr<Tween> start(std::vector<TweenTrack> tracks, TweenOptions options);

    // Tweens target's named properties to the given values; the target is the owner. The names
    // are looked up in TweenProperties<Registry>, by default the target's own type: for
    // properties registered on a base class, name it (to<DisplayObject>(clip, ...)). Unknown
    // names are logged and skipped.
    template <typename Registry = void, typename T>
    std::shared_ptr<Tween> to(const std::shared_ptr<T>& target,
                              const std::vector<std::pair<std::string, double>>& values, TweenOptions options) {
        std::shared_ptr<RegistryOf<Registry, T>> registered = target;
        return start(target, TweenProperties<RegistryOf<Registry, T>>::toTracks(registered, values), std::move(options));
    }
    // Sets target's named properties to the given values now and tweens them back.
    template <typename Registry = void, typename T>
    std::shared_ptr<Tween> from(const std::shared_ptr<T>& target,
                                const std::vector<std::pair<std::string, double>>& values, TweenOptions options) {
        std::shared_ptr<RegistryOf<Registry, T>> registered = target;
        return start(target, TweenProperties<RegistryOf<Registry, T>>::fromTracks(registered, values),
                     std::move(options));
    }

    // Stops every running tween of owner; with complete, each jumps to its end and completes.
    // Returns how many were stopped.
    size_t killTweensOf(const std::weak_ptr<void>& owner, bool complete = false);
    void killAll(bool complete = false);
    bool isTweening(const std::weak_ptr<void>& owner) const;
    // Running tweens, paused ones included.
    size_t activeCount() const;
    bool ticking() const { return tick_.pending(); }

    // One update of every tween at the loop's present time; the ticker calls it.
    void update();

    int64_t nowMs() const { return loop_.nowMs(); }
    int64_t intervalMs() const { return intervalMs_; }

private:
    friend class Tween;
    template <typename Registry, typename T>
    using RegistryOf = std::conditional_t<std::is_void_v<Registry>, T, Registry>;
    void ensureTicking();
    void prune();
    bool anyMovable() const;

    EventLoop& loop_;
    int64_t intervalMs_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::shared_ptr<TweenManager*> self_;
    ScheduledCall tick_;
    int updating_ = 0;
};

}  // namespace qor
