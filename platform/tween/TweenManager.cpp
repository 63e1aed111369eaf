#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace qor {

TweenManager::TweenManager(EventLoop& loop, int64_t intervalMs)
    : loop_(loop), intervalMs_(intervalMs < 1 ? 1 : intervalMs), self_(std::make_shared<TweenManager*>(this)) {}

TweenManager::~TweenManager() {
    *self_ = nullptr;
    for (auto& tween : tweens_) tween->kill(false);
}

TweenManager& TweenManager::main() {
    static TweenManager manager(EventLoop::main());
    return manager;
}

std::shared_ptr<Tween> TweenManager::start(std::weak_ptr<void> owner, std::vector<TweenTrack> tracks,
                                           TweenOptions options) {
    // An owner token that was never bound to an object counts as no owner at all.
    const bool hasOwner = owner.owner_before(std::weak_ptr<void>{}) || std::weak_ptr<void>{}.owner_before(owner);
    if (hasOwner && options.overwrite) killTweensOf(owner, false);
    auto tween = std::make_shared<Tween>(Tween::Key{}, self_, std::move(owner), hasOwner, std::move(tracks),
                                         std::move(options), loop_.nowMs());
    if (!tween->prepare()) return tween;
    const auto& opts = tween->options();
    if (opts.durationMs == 0 && opts.delayMs == 0) {
        // Nothing to wait for: apply the end now, so that "set at once" needs no tick.
        tween->update(loop_.nowMs());
        if (!tween->active()) return tween;
    }
    tweens_.push_back(tween);
    ensureTicking();
    return tween;
}

std::shared_ptr<Tween> TweenManager::start(std::vector<TweenTrack> tracks, TweenOptions options) {
    return start(std::weak_ptr<void>{}, std::move(tracks), std::move(options));
}

size_t TweenManager::killTweensOf(const std::weak_ptr<void>& owner, bool complete) {
    // Work on a copy: completing a tween runs its callback, which may start or kill others.
    auto list = tweens_;
    size_t count = 0;
    for (auto& tween : list) {
        if (tween->active() && tween->ownedBy(owner)) {
            tween->kill(complete);
            ++count;
        }
    }
    prune();
    return count;
}

void TweenManager::killAll(bool complete) {
    auto list = tweens_;
    for (auto& tween : list) tween->kill(complete);
    prune();
}

bool TweenManager::isTweening(const std::weak_ptr<void>& owner) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& tween) { return tween->active() && tween->ownedBy(owner); });
}

size_t TweenManager::activeCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween->active(); }));
}

void TweenManager::update() {
    const int64_t now = loop_.nowMs();
    ++updating_;
    // Tweens started by a callback during this pass wait for the next tick.
    auto list = tweens_;
    for (auto& tween : list) tween->update(now);
    --updating_;
    prune();
    if (anyMovable()) {
        ensureTicking();
    } else {
        tick_.cancel();
    }
}

void TweenManager::prune() {
    if (updating_ > 0) return;
    std::erase_if(tweens_, [](const auto& tween) { return !tween->active(); });
}

bool TweenManager::anyMovable() const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [](const auto& tween) { return tween->active() && !tween->paused(); });
}

void TweenManager::ensureTicking() {
    if (tick_.pending() || updating_ > 0) return;
    tick_ = loop_.callLater(intervalMs_, [this] { update(); });
}

}  // namespace qor
