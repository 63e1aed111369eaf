/*
 * Turns pointer input on the slider art into evenly spaced thumb positions. A press sets the held
 * flag; stage moves while it is set, and clicks, go through snapToStagePoint to snapToLocalX,
 * which stores the position, places the thumb and raises the event. The listeners in shown_ exist
 * only while the art is on the stage, while artAdded_ and artRemoved_ stay to renew and drop them.
 */
#include "minigame/component/slider/SliderView.h"

#include <algorithm>
#include <string>

#include "minigame/SlotArt.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace slot {

namespace {
constexpr const char* kArtClass = "MySlider";
constexpr double kDefaultBarWidth = 75;
}  // namespace

SliderView::SliderView(std::shared_ptr<qor::DisplayObjectContainer> sliderUI, bool createNewInstane)
    : sliderUI_(std::move(sliderUI)), createNewInstane_(createNewInstane) {
    if (!sliderUI_) {
        SlotArt::reportMissing("Game777UI", "the part \"slider\"");
        // An empty sprite takes the place of absent art, so the methods below can use sliderUI_
        // without a null check.
        sliderUI_ = std::make_shared<qor::Sprite>();
    }
    // These handlers live in this object's subscriptions, so they end with it.
    artAdded_ =
        sliderUI_->addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this](qor::Event&) { onArtAdded(); });
    artRemoved_ = sliderUI_->addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE,
                                              [this](qor::Event&) { onArtRemoved(); });
}

void SliderView::addContent() {
    if (createNewInstane_) addChild(sliderUI_);
    for (int i = 0; i < static_cast<int>(numStep_); ++i) {
        auto step = SlotArt::create("Step");
        if (!step) step = std::make_shared<qor::Sprite>();
        step->setName("step" + std::to_string(i));
        step->setX(i * multiplerRatio);
        step->setAlpha(0);
        sliderUI_->addChild(step);
        steps_.push_back(step);
    }
}

void SliderView::init() {
    sliderModel = std::make_shared<SliderModel>();
    sliderController = std::make_shared<SliderController>(sliderModel);
    sliderModel->setRatio(0);
    // Art already on the stage has had its added event, so the pointer listeners are set up here.
    if (sliderUI_->onStage()) onArtAdded();
}

void SliderView::onArtAdded() {
    // Both init and the added event can lead here; without clearing first, one pointer move would
    // be handled twice.
    shown_.clear();
    qor::Stage* stage = sliderUI_->stage();
    if (!stage) return;
    shown_ += stage->addEventListener(qor::MouseEvent::MOUSE_MOVE, [this](qor::Event& e) {
        auto* m = dynamic_cast<qor::MouseEvent*>(&e);
        if (m && mouseDown_) snapToStagePoint(m->stageX, m->stageY);
    });
    // Listened for on the stage, so releasing the button beside the slider also ends the drag.
    shown_ += stage->addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { mouseDown_ = false; });
    shown_ +=
        sliderUI_->addEventListener(qor::MouseEvent::MOUSE_DOWN, [this](qor::Event&) { mouseDown_ = true; });
    shown_ += sliderUI_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event& e) {
        if (auto* m = dynamic_cast<qor::MouseEvent*>(&e)) snapToStagePoint(m->stageX, m->stageY);
    });
    shown_ +=
        sliderUI_->addEventListener(qor::DisplayEvent::ENTER_FRAME, [this](qor::Event&) { holdThumb(); });
    enable_ = true;
}

void SliderView::onArtRemoved() {
    shown_.clear();
    mouseDown_ = false;
}

double SliderView::barWidth() const {
    auto bar = SlotArt::part(sliderUI_.get(), "_slideBar", kArtClass);
    return bar ? bar->width() : kDefaultBarWidth;
}

void SliderView::placeThumb(double x) {
    if (auto thumb = SlotArt::part(sliderUI_.get(), "_slideThumb", kArtClass)) thumb->setX(x);
    if (auto touched = SlotArt::part(sliderUI_.get(), "_slideTouched", kArtClass)) touched->setX(x);
}

void SliderView::snapToStagePoint(double stageX, double stageY) {
    snapToLocalX(sliderUI_->globalToLocal({stageX, stageY}).x);
}

void SliderView::snapToLocalX(double localX) {
    const double width = barWidth();
    const double interval = snapInterval(width);
    // Stored before the enable test, so snap follows the pointer even while the thumb and the
    // event are held back.
    snap = snapOf(localX, interval);
    if (!enable_) return;
    // On a 75 wide bar the interval is 8.33: x = 30 gives snap 4 and the thumb at 33.3, while x =
    // 100 gives snap 12 and the thumb stops at 75. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp requires.
    placeThumb(std::clamp(snap * interval, 0.0, std::max(0.0, width)));
    dispatchEvent(UPDATE_SNAP);
    sliderUI_->invalidate();
}

void SliderView::moveThumb(double x, bool fromClick) {
    if (!enable_ || !(mouseDown_ || fromClick)) return;
    placeThumb(x);
    dispatchEvent(THUMB_MOVE);
}

void SliderView::holdThumb() {
    auto thumb = sliderUI_->getChildByName("_slideThumb");
    if (!thumb) return;
    // With the default spacing this is 7.5 * 10 = 75, whatever the real width of the bar.
    const double maxX = multiplerRatio * 10;
    if (thumb->x() < 0)
        placeThumb(0);
    else if (thumb->x() > maxX)
        placeThumb(maxX);
}

}  // namespace slot
