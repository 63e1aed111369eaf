/*
 * Ties a screen's art to its teardown: addContent puts the art in, and kill takes out first the
 * art, then the screen.
 */
#include "view/BaseScreen.h"

#include "model/MainData.h"
#include "platform/display/DisplayEvent.h"
#include "view/ArtLibrary.h"

BaseScreen::BaseScreen() : mainData(MainData::getInstance()) {
    removedSub_ = addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        // A notice aimed at another object, such as a child, must not count as the screen leaving.
        if (de && de->target() != this) return;
        onScreenRemovedFromStage();
    });
}

BaseScreen::~BaseScreen() = default;

// Ending the subscription is what makes the notice run once; an override that skips this call
// would run again on a later removal.
void BaseScreen::onScreenRemovedFromStage() { removedSub_.reset(); }

void BaseScreen::addContent(const std::string& className) {
    content = ArtLibrary::create(className, kindName());
    addChild(content);
}

void BaseScreen::close() { mainData.raise(ON_MIDDLE_SCREEN_CLOSE); }

void BaseScreen::destroy() { kill(); }

void BaseScreen::kill() {
    // The parent may hold the last reference; stay alive until the call returns.
    auto self = weak_from_this().lock();
    // content is public and may have been moved to another parent, which then keeps it.
    if (content && content->parent() == this) removeChild(content);
    removeFromParent();
}
