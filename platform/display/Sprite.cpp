/*
 * Passes drag requests to the stage, which holds the one current drag; off the stage they do
 * nothing and dragging is false.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Stage.h"

namespace qor {

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds) {
    if (Stage* s = stage()) s->beginDrag(*this, lockCenter, bounds);
}

void Sprite::stopDrag() {
    if (Stage* s = stage()) s->endDrag(this);
}

bool Sprite::dragging() const {
    Stage* s = stage();
    return s && s->dragTarget() == this;
}

}  // namespace qor
