/*
 * Runs a clip's timeline: a playhead picks a frame, the frame's children are put on the display,
 * and the frame's script runs. Ticks, the goto methods and the single steps all move through
 * enterFrame, which sets the playhead, then the content, then calls the script, so a script sees
 * its own frame in place. Until the first frame's script has had its turn, scriptPending_ keeps
 * ticks coming even for a stopped clip. Methods that change playback or the frame count end with
 * refreshFrameTicks, which tells the stage whether ticks are still wanted.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace qor {

int MovieClip::addFrame(std::vector<FrameChild> children, std::string label) {
    std::erase_if(children, [](const FrameChild& c) { return !c.object; });
    frames_.push_back(Frame{std::move(children)});
    int n = int(frames_.size());
    if (!label.empty()) addFrameLabel(n, std::move(label));
    // True only for the first frame, since the playhead starts at 1 and is clamped to existing
    // frames. The content shows at once, while the script waits for the first tick.
    if (n == current_) showFrameContent(n);
    refreshFrameTicks();
    return n;
}

int MovieClip::addFrame(const std::vector<std::shared_ptr<DisplayObject>>& children, std::string label) {
    std::vector<FrameChild> list;
    for (auto& c : children) list.push_back({c, std::nullopt});
    return addFrame(std::move(list), std::move(label));
}

void MovieClip::addFrameLabel(int frame, std::string label) {
    if (frame < 1 || label.empty()) return;
    labels_.push_back({std::move(label), frame});
    // Sorting by frame makes frameOfLabel find the lowest frame carrying a name. The stable sort
    // keeps labels of one frame in the order they were added: with "a" then "b" on frame 3,
    // currentLabel gives "b" and currentFrameLabel gives "a".
    std::stable_sort(labels_.begin(), labels_.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
}

void MovieClip::addFrameScript(int frame, std::function<void()> fn) {
    if (frame < 1) return;
    if (fn)
        scripts_[frame] = std::move(fn);
    else
        scripts_.erase(frame);
}

int MovieClip::frameOfLabel(const std::string& label) const {
    for (auto& l : labels_)
        if (l.name == label) return l.frame;
    return 0;
}

bool MovieClip::resolve(const std::string& label, int& frame) const {
    frame = frameOfLabel(label);
    if (frame > 0) return true;
    logWarn("MovieClip ", describe(), ": no frame labelled \"", label, "\"; the playhead stays at frame ",
            current_, " (check the labels in the content module)");
    return false;
}

std::string MovieClip::currentLabel() const {
    std::string found;
    for (auto& l : labels_)
        if (l.frame <= current_) found = l.name;
    return found;
}

std::string MovieClip::currentFrameLabel() const {
    for (auto& l : labels_)
        if (l.frame == current_) return l.name;
    return {};
}

void MovieClip::play() {
    playing_ = true;
    refreshFrameTicks();
}

void MovieClip::stop() {
    playing_ = false;
    refreshFrameTicks();
}

void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    frame = std::clamp(frame, 1, totalFrames());
    // Going to the current frame does not run its script again, unless that script is still
    // waiting for the first tick; then it runs here instead.
    if (frame != current_ || scriptPending_) enterFrame(frame);
    refreshFrameTicks();
}

void MovieClip::gotoAndStop(const std::string& label) {
    int f;
    if (resolve(label, f)) gotoAndStop(f);
}

void MovieClip::gotoAndPlay(int frame) {
    playing_ = true;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != current_ || scriptPending_) enterFrame(frame);
    refreshFrameTicks();
}

void MovieClip::gotoAndPlay(const std::string& label) {
    int f;
    if (resolve(label, f)) gotoAndPlay(f);
}

void MovieClip::nextFrame() {
    playing_ = false;
    if (current_ < totalFrames()) enterFrame(current_ + 1);
    refreshFrameTicks();
}

void MovieClip::prevFrame() {
    playing_ = false;
    if (current_ > 1) enterFrame(current_ - 1);
    refreshFrameTicks();
}

void MovieClip::frameTick() {
    if (scriptPending_) {
        // The first frame shows for one tick; its script runs now.
        scriptPending_ = false;
        runScript(current_);
        refreshFrameTicks();
        return;
    }
    // The modulo wraps the playhead: in a clip of 3 frames, 2 goes to 2 % 3 + 1 = 3, and 3 goes to
    // 3 % 3 + 1 = 1.
    if (playing_ && totalFrames() > 1) enterFrame(current_ % totalFrames() + 1);
    refreshFrameTicks();
}

void MovieClip::enterFrame(int n) {
    current_ = n;
    scriptPending_ = false;
    showFrameContent(n);
    runScript(n);
}

void MovieClip::runScript(int n) {
    auto it = scripts_.find(n);
    if (it == scripts_.end()) return;
    auto fn = it->second;  // the script may replace or remove itself
    fn();
}

void MovieClip::showFrameContent(int n) {
    if (n < 1 || n > int(frames_.size())) return;
    const Frame frame = frames_[n - 1];  // a copy: handlers below may add frames
    auto wanted = [&](const DisplayObject* o) {
        return std::any_of(frame.children.begin(), frame.children.end(),
                           [o](const auto& c) { return c.object.get() == o; });
    };
    // Only children placed by an earlier frame are removed; those added by other code stay.
    // Children wanted again are not taken off, so they get no leave and enter in between.
    for (auto& w : timelineChildren_) {
        auto o = w.lock();
        if (o && o->parent() == this && !wanted(o.get())) removeChild(o.get());
    }
    timelineChildren_.clear();
    int index = 0;
    for (auto& c : frame.children) {
        if (c.placement) {
            c.object->setPosition(c.placement->x, c.placement->y);
            c.object->setScaleX(c.placement->scaleX);
            c.object->setScaleY(c.placement->scaleY);
            c.object->setRotation(c.placement->rotation);
            c.object->setAlpha(c.placement->alpha);
        }
        if (c.object->parent() == this)
            setChildIndex(c.object.get(), index);
        else
            addChildAt(c.object, index);
        // The index advances only if the child really ended up here, as handlers run by adding it
        // may have moved it elsewhere. Frame children thus fill the lowest indices, below children
        // added by other code.
        if (c.object->parent() == this) ++index;
        timelineChildren_.push_back(c.object);
    }
}

}  // namespace qor
