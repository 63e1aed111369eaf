/*
 * Builds a scaled bitmap from a snapshot and takes itself off its parent at the first tap. The tap
 * is armed by setImgData, not by the constructor, so a screen without that call does not react to
 * clicks.
 */
#include "view/character/FullCharacter.h"

#include "model/MainData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"

FullCharacter::FullCharacter() {
    setName("fullCharacter");
    addContent(ART_CLASS);
}

void FullCharacter::setImgData(std::shared_ptr<const qor::BitmapData> bitmap) {
    imgData_ = std::move(bitmap);
    // A second snapshot replaces the first instead of covering it.
    if (view_ && view_->parent()) view_->removeFromParent();
    view_ = std::make_shared<qor::Bitmap>(imgData_, true);
    view_->setName("view");
    content->addChild(view_);
    if (!imgData_ || imgData_->empty()) {
        qor::logWarn("FullCharacter: the snapshot is empty; the full view shows only its backdrop");
    } else {
        // A 300 by 400 snapshot gets scale 2 and shows as 600 by 800. One taller than the stage
        // after scaling gets a negative y, so its top is cut off, not its bottom.
        const double scale = VIEW_WIDTH / double(imgData_->width());
        view_->setScaleX(scale);
        view_->setScaleY(scale);
        const double w = imgData_->width() * scale;
        const double h = imgData_->height() * scale;
        view_->setPosition((mainData.stageWidth - w) / 2, mainData.stageHeight - h);
    }
    content->setMouseChildren(false);
    // Raw this: the subscription is a member and ends with the screen.
    tapSub_ = content->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onTap(); });
}

void FullCharacter::onTap() {
    tapSub_.reset();
    // The parent may hold the last reference; stay alive until the call returns.
    auto self = weak_from_this().lock();
    removeFromParent();
}

void FullCharacter::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    tapSub_.reset();
    if (content) content->removeChildren();
}
