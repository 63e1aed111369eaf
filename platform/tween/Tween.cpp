/*
 * Moves a list of tracks from start to end values as time advances, and runs the callbacks. The
 * manager calls prepare() once after construction and then update() on each tick, which runs
 * begin() when the delay is over, apply() during the passes and applyFinal() at the end. Once
 * state_ leaves Running it never returns; setters and callbacks can change it, so it is tested
 * again before work continues after them.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenManager.h"

namespace qor {

// starts_ takes its size from the member tracks_, as the parameter has been moved from by then;
// this relies on tracks_ being declared before starts_.
Tween::Tween(Key, std::weak_ptr<TweenManager*> manager, std::weak_ptr<void> owner, bool hasOwner,
             std::vector<TweenTrack> tracks, TweenOptions options, int64_t nowMs)
    : manager_(std::move(manager)),
      owner_(std::move(owner)),
      hasOwner_(hasOwner),
      tracks_(std::move(tracks)),
      starts_(tracks_.size(), 0.0),
      options_(std::move(options)),
      startMs_(nowMs) {
    if (options_.durationMs < 0) options_.durationMs = 0;
    // A negative delay would otherwise begin the tween partway through its first pass.
    if (options_.delayMs < 0) options_.delayMs = 0;
}

bool Tween::ownedBy(const std::weak_ptr<void>& owner) const {
    if (!hasOwner_) return false;
    // Neither pointer ordering before the other means both share one control block, which still
    // works after the owner has died, when lock() would return null.
    return !owner_.owner_before(owner) && !owner.owner_before(owner_);
}

bool Tween::prepare() {
    auto pin = owner_.lock();
    if (hasOwner_ && !pin) {
        state_ = State::Killed;
        return false;
    }
    for (auto& track : tracks_) {
        if (!track.get || !track.set) continue;
        if (track.kind == TweenTrack::Kind::From) {
            // The getter must run before the setter overwrites the value: with x at 100 and from =
            // 0, to becomes 100 and x becomes 0.
            track.to = track.get();
            track.set(track.from);
        } else if (track.kind == TweenTrack::Kind::FromTo) {
            track.set(track.from);
        }
    }
    return true;
}

void Tween::begin() {
    // Set before any getter or callback runs, so that a completing kill() from inside them does
    // not begin the tween twice.
    started_ = true;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const auto& track = tracks_[i];
        if (track.kind == TweenTrack::Kind::To) {
            starts_[i] = track.get ? track.get() : 0.0;
        } else {
            starts_[i] = track.from;
        }
    }
    if (options_.onStart) {
        auto callback = options_.onStart;  // the callback may kill the tween and reset options_
        callback();
    }
}

void Tween::apply(double eased) {
    for (size_t i = 0; i < tracks_.size() && state_ == State::Running; ++i) {
        const auto& track = tracks_[i];
        // The share is not clamped, so overshoot passes through: from 20 to 100 with eased = 1.1
        // sets 108.
        if (track.set) track.set(starts_[i] + (track.to - starts_[i]) * eased);
    }
}

// With yoyo, repeat = 1 makes two passes and returns to starts_. An endless yoyo completed by
// kill() lands on the end value.
void Tween::applyFinal() {
    // A yoyo with an even number of passes ends where it began.
    const bool endsAtStart = options_.yoyo && options_.repeat >= 0 && (options_.repeat + 1) % 2 == 0;
    for (size_t i = 0; i < tracks_.size() && state_ == State::Running; ++i) {
        const auto& track = tracks_[i];
        // The exact end value, not start + span * 1, so that rounding never leaves it a hair off.
        if (track.set) track.set(endsAtStart ? starts_[i] : track.to);
    }
}

void Tween::update(int64_t nowMs) {
    if (state_ != State::Running || paused_) return;
    auto pin = owner_.lock();  // keeps the owner alive while its setters run
    if (hasOwner_ && !pin) {
        state_ = State::Killed;
        return;
    }
    const int64_t elapsed = nowMs - startMs_;
    if (elapsed < options_.delayMs) return;
    if (!started_) {
        begin();
        // onStart may have killed or paused the tween; in both cases the tracks must not move now.
        if (state_ != State::Running || paused_) return;
    }
    const int64_t t = elapsed - options_.delayMs;
    const int64_t duration = options_.durationMs;
    // A zero duration is never endless. Its total is then 0 and t is at least 0 here, so the
    // branch below returns before anything divides by duration.
    const bool endless = options_.repeat < 0 && duration > 0;
    // Widened before adding 1, so the largest int repeat does not overflow. A duration of 200 with
    // repeat = 2 gives 600.
    const int64_t total = duration * (static_cast<int64_t>(options_.repeat < 0 ? 0 : options_.repeat) + 1);
    if (!endless && t >= total) {
        applyFinal();
        if (state_ != State::Running) return;
        if (options_.onUpdate) {
            auto callback = options_.onUpdate;
            callback();
        }
        if (state_ != State::Running) return;
        // Set before onComplete, so the callback sees an ended tween and a kill() from it does
        // nothing.
        state_ = State::Finished;
        if (options_.onComplete) {
            auto callback = options_.onComplete;
            callback();
        }
        return;
    }
    // With duration 200 and t = 250, pass is 1 and x is 0.25; under yoyo that pass runs backwards
    // and eases 0.75.
    const int64_t pass = t / duration;
    const double x = static_cast<double>(t % duration) / static_cast<double>(duration);
    const bool backwards = options_.yoyo && pass % 2 == 1;
    apply(Easing::apply(options_.ease, backwards ? 1.0 - x : x));
    if (state_ != State::Running) return;
    if (options_.onUpdate) {
        auto callback = options_.onUpdate;
        callback();
    }
}

void Tween::kill(bool complete) {
    if (state_ != State::Running) return;
    if (!complete) {
        state_ = State::Killed;
        return;
    }
    auto pin = owner_.lock();
    if (hasOwner_ && !pin) {
        state_ = State::Killed;
        return;
    }
    // Completing during the delay still runs onStart and fills starts_, which applyFinal() needs
    // when a yoyo ends at its start.
    if (!started_) {
        begin();
        if (state_ != State::Running) return;
    }
    paused_ = false;
    applyFinal();
    if (state_ != State::Running) return;
    state_ = State::Finished;
    if (options_.onComplete) {
        auto callback = options_.onComplete;
        callback();
    }
}

int64_t Tween::managerNow() const {
    auto link = manager_.lock();
    // Two checks: the link itself may be gone, or the manager's destructor may have set the
    // pointer in it to null.
    return link && *link ? (*link)->nowMs() : startMs_;
}

void Tween::wakeManager() const {
    auto link = manager_.lock();
    if (link && *link) (*link)->ensureTicking();
}

void Tween::pause() {
    if (state_ != State::Running || paused_) return;
    paused_ = true;
    pausedAtMs_ = managerNow();
}

void Tween::resume() {
    if (state_ != State::Running || !paused_) return;
    paused_ = false;
    // Shifts the start by the time spent paused: started at 1000, paused at 1300 and resumed at
    // 1800, startMs_ becomes 1500 and elapsed is still 300.
    startMs_ += managerNow() - pausedAtMs_;
    // The manager stops its ticker when no tween can move, so a resumed tween has to ask for it
    // again.
    wakeManager();
}

}  // namespace qor
