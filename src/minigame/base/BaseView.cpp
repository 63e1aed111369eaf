/*
 * Connects a view to its stage events and then runs its three steps, once per object however often
 * construct is called.
 */
#include "minigame/base/BaseView.h"

#include "platform/display/DisplayEvent.h"

namespace slot {

void BaseView::construct() {
    if (constructed_) return;
    constructed_ = true;
    // The subscriptions live in this object, so they end with it.
    addedSub_ = addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this](qor::Event& e) {
        // A DisplayEvent aimed at another object, such as a child, is not passed to the hook.
        if (auto* d = dynamic_cast<qor::DisplayEvent*>(&e); d && d->target() != this) return;
        onAddedToStage(e);
    });
    removedSub_ = addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this](qor::Event& e) {
        if (auto* d = dynamic_cast<qor::DisplayEvent*>(&e); d && d->target() != this) return;
        onRemovedFromStage(e);
    });
    addContent();
    init();
    debut();
}

}  // namespace slot
