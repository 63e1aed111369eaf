/*
 * Runs a pop-up's life from hidden, through open, to closed and out of its parent. One tween slot
 * serves both directions, so open and close kill the tween in progress before they set up their
 * own. Each closing path that takes the window down ends in leaveAndAnnounce, directly or, for the
 * shrinking close, through closeComplete when the tween ends. The closed_ flag and the parent
 * check together keep CLOSE_COMPLETE from being raised twice.
 */
#include "view/window/BaseWindow.h"

#include "model/MainData.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEvent.h"
#include "platform/tween/DisplayTween.h"
#include "view/ArtLibrary.h"

BaseWindow::BaseWindow() : mainData(MainData::getInstance()) { setVisible(false); }

BaseWindow::~BaseWindow() {
    if (tween_) tween_->kill();
}

void BaseWindow::addContent(const std::string& className) {
    content = ArtLibrary::create(className, kindName());
    addChild(content);
}

void BaseWindow::open(const std::string& effect) {
    const double centreX = mainData.stageWidth / 2.0;
    const double centreY = mainData.stageHeight / 2.0;
    // Needs a window already held by a shared_ptr, so open and close cannot be called from a
    // constructor.
    auto self = std::static_pointer_cast<qor::DisplayObject>(shared_from_this());
    if (tween_) tween_->kill();
    tween_.reset();
    if (effect == MIDDLE_EFFECT) {
        setPosition(centreX, centreY);
        setScaleX(0);
        setScaleY(0);
        setAlpha(1);
        setVisible(true);
        qor::TweenOptions options;
        options.durationMs = static_cast<int64_t>(openingTime_ * 1000);
        options.ease = qor::Ease::BackOut;
        tween_ = qor::DisplayTween::to(self, {{"scaleX", 1}, {"scaleY", 1}}, options);
    } else if (effect == LEFT_EFFECT) {
        // Starts a fifth of the stage width left of the centre and slides in while fading: on a
        // stage 1000 wide, x runs from 300 to 500.
        setPosition(centreX - mainData.stageWidth / 5.0, centreY);
        setScaleX(1);
        setScaleY(1);
        setAlpha(0);
        setVisible(true);
        qor::TweenOptions options;
        options.durationMs = static_cast<int64_t>(openingTime_ * 1000);
        options.ease = qor::Ease::BackOut;
        tween_ = qor::DisplayTween::to(self, {{"alpha", 1}, {"x", centreX}}, options);
    } else {
        if (effect != NO_EFFECT) {
            qor::logWarn(kindName(), ": unknown open effect \"", effect, "\"; opening with \"", NO_EFFECT, "\"");
        }
        setPosition(centreX, centreY);
        setScaleX(1);
        setScaleY(1);
        setAlpha(1);
        setVisible(true);
    }
}

void BaseWindow::close(const std::string& effect) {
    // The layer may hold the last reference; stay alive until the call returns.
    auto self = std::static_pointer_cast<qor::DisplayObject>(shared_from_this());
    if (closed_) {
        // Already leaving: only an immediate close of a window still shrinking away does more.
        if (effect == NO_EFFECT && parent()) {
            if (tween_) tween_->kill();
            tween_.reset();
            leaveAndAnnounce();
        }
        return;
    }
    if (effect == MIDDLE_EFFECT) {
        // Set before the animation starts, so isClosed() is already true during the 200 ms shrink,
        // although the window still has its parent.
        closed_ = true;
        if (tween_) tween_->kill();
        qor::TweenOptions options;
        options.durationMs = static_cast<int64_t>(closingTime_ * 1000);
        options.ease = qor::Ease::Linear;
        // The callback holds the window weakly, so it does not keep it alive; if the window is
        // gone by then, nothing runs.
        std::weak_ptr<qor::DisplayObject> weak = self;
        options.onComplete = [weak] {
            if (auto window = std::static_pointer_cast<BaseWindow>(weak.lock())) window->closeComplete();
        };
        tween_ = qor::DisplayTween::to(self, {{"scaleX", 0}, {"scaleY", 0}}, std::move(options));
        return;
    }
    if (effect == LEFT_EFFECT) {
        // This effect has no closing animation: the window stays.
        qor::logWarn(kindName(), ": \"", LEFT_EFFECT, "\" does not close a window; close it with \"", NO_EFFECT, "\"");
        return;
    }
    if (effect != NO_EFFECT) {
        qor::logWarn(kindName(), ": unknown close effect \"", effect, "\"; closing with \"", NO_EFFECT, "\"");
    }
    closed_ = true;
    if (tween_) tween_->kill();
    tween_.reset();
    leaveAndAnnounce();
}

void BaseWindow::closeComplete() {
    auto self = shared_from_this();
    closed_ = true;
    if (content) {
        removeChild(content);
        content.reset();
    }
    // Not killed from inside its own completion: the tween ends by itself.
    tween_.reset();
    openingTime_ = 0;
    closingTime_ = 0;
    // Without a parent the window has already left and been announced, so the event is not raised
    // again.
    if (parent()) leaveAndAnnounce();
}

// Callers hold a shared_ptr to the window, because leaving the parent may drop the last other
// reference before the event is dispatched. Listeners find the window already without a parent.
void BaseWindow::leaveAndAnnounce() {
    removeFromParent();
    qor::DisplayEvent e(CLOSE_COMPLETE);
    dispatchEvent(e);
}
