// Tween: one animation of a list of tracks over time, with an easing curve, a delay, repeats,
// yoyo and start/update/complete callbacks. Created and driven by a TweenManager; it holds its
// owner only weakly and stops without a word, calling nothing, once the owner is gone. Safe to
// kill, pause or resume from inside its own callbacks. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Easing.h"
#include "platform/tween/TweenTrack.h"

namespace qor {

class TweenManager;

struct TweenOptions {
    // Length of one pass; 0 jumps to the end values on the first update.
    int64_t durationMs = 0;
    // Wait before the first pass; to-tracks read their start values when it ends.
    int64_t delayMs = 0;
    Ease ease = Ease::QuadOut;
    // Passes after the first; a negative count repeats without end.
    int repeat = 0;
    // Every second pass runs backwards.
    bool yoyo = false;
    // Kill (without completing) the owner's other tweens before this one starts.
    bool overwrite = false;
    std::function<void()> onStart;   // once, when the delay has passed
    std::function<void()> onUpdate;  // after each update that moved the tracks
    std::function<void()> onComplete;  // once, after the last update (or a completing kill)
};

class Tween {
public:
    enum class State { Running, Finished, Killed };

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Stops the tween. With complete, the tracks first jump to their final values and onComplete
    // runs (when the owner is still alive). Does nothing once the tween has ended.
    void kill(bool complete = false);
    // A paused tween keeps its place in time; resume carries on from there.
    void pause();
    void resume();

    State state() const { return state_; }
    bool active() const { return state_ == State::Running; }
    bool paused() const { return paused_; }
    bool started() const { return started_; }
    const TweenOptions& options() const { return options_; }
    // True when owner is this tween's owner (compared by identity; a dead owner still matches).
    bool ownedBy(const std::weak_ptr<void>& owner) const;

private:
    friend class TweenManager;
    struct Key {};

public:
    // Made by TweenManager::start only.
    Tween(Key, std::weak_ptr<TweenManager*> manager, std::weak_ptr<void> owner, bool hasOwner,
          std::vector<TweenTrack> tracks, TweenOptions options, int64_t nowMs);

private:
    // Applies the from values of from- and fromTo-tracks. False when the owner is already gone.
    bool prepare();
    // Moves the tracks to where they are at nowMs; ends the tween after its last pass.
    void update(int64_t nowMs);
    void begin();
    void applyFinal();
    void apply(double eased);
    bool ownerGone() const { return hasOwner_ && owner_.expired(); }
    int64_t managerNow() const;
    void wakeManager() const;

    std::weak_ptr<TweenManager*> manager_;
    std::weak_ptr<void> owner_;
    bool hasOwner_;
    std::vector<TweenTrack> tracks_;
    std::vector<double> starts_;
    TweenOptions options_;
    int64_t startMs_;
    int64_t pausedAtMs_ = 0;
    State state_ = State::Running;
    bool paused_ = false;
    bool started_ = false;
};

}  // namespace qor
