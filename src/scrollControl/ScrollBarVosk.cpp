/*
 * Loads the bar's art, finds its two parts and measures their difference in height once, before
 * any resize, so that setHeight can keep it.
 */
#include "scrollControl/ScrollBarVosk.h"

#include "view/ArtLibrary.h"

namespace {

std::shared_ptr<qor::DisplayObject> partOrStandIn(const std::shared_ptr<qor::DisplayObjectContainer>& art,
                                                  const char* name) {
    if (auto found = ArtLibrary::part<qor::DisplayObject>(art, name, ScrollBarVosk::ART_CLASS)) return found;
    auto standIn = std::make_shared<qor::Sprite>();
    standIn->setName(name);
    art->addChild(standIn);
    return standIn;
}

}  // namespace

ScrollBarVosk::ScrollBarVosk() {
    addContent(ART_CLASS);
    background = partOrStandIn(content, "scrollBackground");
    scrollChild_ = partOrStandIn(content, "scrollChild");
    if (auto thumb = std::dynamic_pointer_cast<qor::Sprite>(scrollChild_)) {
        thumb->setButtonMode(true);
        thumb->setUseHandCursor(true);
    }
    heightDistance_ = background->height() - scrollChild_->height();
}

// A track drawn 100 high with a thumb of 90 has a gap of 10, so a height of 590 makes the thumb
// 580.
void ScrollBarVosk::setHeight(double h) {
    background->setHeight(h);
    scrollChild_->setHeight(h - heightDistance_);
}

void ScrollBarVosk::setWidth(double w) {
    background->setWidth(w);
    scrollChild_->setWidth(w);
}

double ScrollBarVosk::getHeight() const { return scrollChild_->height(); }
double ScrollBarVosk::getWidth() const { return scrollChild_->width(); }
