/*
 * Shows the slot machine's view on a board. The constructor registers the view's class, directs
 * SlotArt to ArtLibrary if the art is found there, then calls addContent; registration must come
 * first, because addContent passes an unregistered name to BaseBoard.
 */
#include "view/board/slotMachine/SlotMachineBoard.h"

#include "engine/utils/ClassRegistry.h"
#include "minigame/SlotArt.h"
#include "minigame/promoteEvent/miniGame/game777/MiniGame777View.h"
#include "view/ArtLibrary.h"

void SlotMachineBoard::registerClasses() {
    auto& registry = ClassRegistry<qor::DisplayObjectContainer>::instance();
    if (registry.contains(slot::MiniGame777View::CLASS_NAME)) return;
    registry.add(slot::MiniGame777View::CLASS_NAME, []() -> std::shared_ptr<qor::DisplayObjectContainer> {
        return slot::BaseView::create<slot::MiniGame777View>();
    });
}

SlotMachineBoard::SlotMachineBoard() {
    registerClasses();
    // When the game has loaded the machine's module with its others, the art comes from there.
    if (ArtLibrary::find(slot::Game777UI::CLASS_NAME))
        slot::SlotArt::setLibrary([](const std::string& className) { return ArtLibrary::find(className); });
    // A virtual call in a constructor stops at this class, so an override in a derived class would
    // not run here.
    addContent(slot::MiniGame777View::CLASS_NAME);
}

void SlotMachineBoard::addContent(const std::string& className) {
    auto& registry = ClassRegistry<qor::DisplayObjectContainer>::instance();
    if (!registry.contains(className)) {
        BaseBoard::addContent(className);
        return;
    }
    content = registry.create(className);
    // A failed creation leaves content null and adds no child.
    if (content) addChild(content);
}
