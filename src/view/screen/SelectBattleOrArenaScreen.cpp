/*
 * Fills the screen from its art and turns a click on one of four named buttons into an event
 * raised on the screen itself. The constructor pairs part names with event names in one table and
 * subscribes them in a single loop. Leaving the stage drops the subscriptions, so a button raises
 * nothing afterwards.
 */
#include "view/screen/SelectBattleOrArenaScreen.h"

#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"

SelectBattleOrArenaScreen::SelectBattleOrArenaScreen() {
    setName("selectBattleOrArenaScreen");
    addContent(ART_CLASS);
    const std::pair<const char*, const char*> buttons[] = {{"battleButton", CLICK_BATTLE_BUTTON},
                                                           {"createArenaButton", CLICK_CREATE_ARENA_BUTTON},
                                                           {"joinArenaButton", CLICK_JOIN_ARENA_BUTTON},
                                                           {"homeButton", BACK_TO_HOME_SCREEN}};
    for (const auto& [part, event] : buttons) {
        auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS);
        // A part the lookup does not find is skipped, and the remaining buttons still get their
        // listeners.
        if (!button) continue;
        // Raw this: the subscriptions live in buttonSubs_, cleared when the screen leaves the stage.
        buttonSubs_ += button->addEventListener(qor::MouseEvent::CLICK, [this, event = event](qor::Event&) {
            auto self = weak_from_this().lock();  // a listener may remove the screen
            dispatchEvent(event);
        });
    }
}

SelectBattleOrArenaScreen::~SelectBattleOrArenaScreen() = default;

void SelectBattleOrArenaScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    buttonSubs_.clear();
}
