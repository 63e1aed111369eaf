// MovieClip: a sprite with a timeline of frames (numbered from 1). Each frame lists the children
// shown on it; the same child object may appear on several frames and keeps its state between
// them. Frames may carry labels and scripts. A playing clip advances one frame per stage frame
// and loops; the stage ticks a clip only while it plays (or before its first frame's script has
// had its tick), so stopped clips cost nothing. Content loaders build the timeline with addFrame.
// Main thread only.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace qor {

// Placement a frame gives one of its children as the frame is entered (keyframe values).
struct FramePlacement {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

struct FrameChild {
    std::shared_ptr<DisplayObject> object;
    std::optional<FramePlacement> placement;  // none: the child keeps whatever state it has
};

struct FrameLabel {
    std::string name;
    int frame;
};

class MovieClip : public Sprite {
  public:
    MovieClip() { setWantsFrameTicks(true); }

    // Appends a frame showing these children (bottom first). Returns its number.
    int addFrame(std::vector<FrameChild> children, std::string label = {});
    int addFrame(const std::vector<std::shared_ptr<DisplayObject>>& children, std::string label = {});
    // Gives an existing frame a label (a label names the first frame that carries it).
    void addFrameLabel(int frame, std::string label);
    // Runs fn each time the playhead enters the frame (replaces an earlier script of that frame;
    // an empty fn removes it). A script for the current frame added before the clip's first
    // frame tick runs on that tick.
    void addFrameScript(int frame, std::function<void()> fn);

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

    int currentFrame() const { return current_; }
    int totalFrames() const { return std::max<int>(1, int(frames_.size())); }
    bool isPlaying() const { return playing_; }
    // The label of the current frame, or of the nearest labelled frame before it; empty if none.
    std::string currentLabel() const;
    // The label carried by the current frame itself; empty if none.
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& currentLabels() const { return labels_; }
    // The frame a label names, or 0 when no frame carries it.
    int frameOfLabel(const std::string& label) const;

    const char* kindName() const override { return "MovieClip"; }
    void frameTick() override;

  private:
    struct Frame {
        std::vector<FrameChild> children;
    };
    bool resolve(const std::string& label, int& frame) const;
    // Asks the stage for ticks while the clip plays or its first tick is still to come.
    void refreshFrameTicks() { setWantsFrameTicks(scriptPending_ || (playing_ && totalFrames() > 1)); }
    // Shows frame n's children and runs its script.
    void enterFrame(int n);
    void showFrameContent(int n);
    void runScript(int n);

    std::vector<Frame> frames_;
    std::vector<FrameLabel> labels_;
    std::map<int, std::function<void()>> scripts_;
    std::vector<std::weak_ptr<DisplayObject>> timelineChildren_;
    int current_ = 1;
    bool playing_ = true;
    bool scriptPending_ = true;  // the first frame's script has not run yet
};

}  // namespace qor
