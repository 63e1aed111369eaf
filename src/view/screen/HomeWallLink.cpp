/*
 * Moves the wall screen through open, replace and close with three subscriptions of different
 * lifetimes. openSub_ lasts from subscribe() to release(), while closeSub_ and wallLeftSub_ belong
 * to the wall now shown and are made anew for the next. onShowWallScreen puts up the wall, after
 * which either onCloseWallScreen or onWallLeft ends the episode, each dropping the subscriptions
 * it no longer needs.
 */
#include "view/screen/HomeWallLink.h"

#include "engine/utils/ClassRegistry.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEvent.h"
#include "view/BaseScreen.h"
#include "view/board/BattleOtherPlayerProfile.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/WallScreenEvents.h"

namespace {

MainData& store() { return MainData::getInstance(); }

}  // namespace

HomeWallLink::HomeWallLink(HomeScreen& home) : home_(home) {}

void HomeWallLink::subscribe() {
    // Raw this: every subscription is a member and ends with release() or this object.
    openSub_ = store().subscribe(BattleOtherPlayerProfile::ON_OPEN_WALL, [this](qor::Event& e) { onShowWallScreen(e); });
}

HomeWallLink::~HomeWallLink() = default;

void HomeWallLink::release() {
    // Set before the subscriptions end, so a handler that still runs afterwards returns without
    // touching the home screen.
    released_ = true;
    openSub_.reset();
    closeSub_.reset();
    wallLeftSub_.reset();
}

void HomeWallLink::onOwnWallOpened(const std::shared_ptr<BaseScreen>& wall) {
    if (released_ || !wall) return;
    wallLeftSub_ = wall->addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this, target = wall.get()](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        // Only the wall's own removal counts, not that of another object whose event reaches this
        // listener. The captured pointer serves for this comparison alone.
        if (de && de->target() == static_cast<qor::DisplayObject*>(target)) onWallLeft(true);
    });
}

void HomeWallLink::onShowWallScreen(qor::Event& event) {
    if (released_) return;
    const FieldMap* player = ObjectDataEvent::fieldMapOf(event);
    if (!player) {
        qor::logWarn("HomeScreen: \"", BattleOtherPlayerProfile::ON_OPEN_WALL,
                     "\" came without the player's pID and pName; no wall is opened");
        // Listeners awaiting the wall's back button are told as if a wall had closed. A close
        // still awaited from an earlier opening hears it too.
        store().raise(WallScreenEvents::BACK_BUTTON_CLICK);
        return;
    }
    store().wallSelectedId = player->textOr("pID");
    store().wallSelectedName = player->textOr("pName");
    // Checked before anything is removed, so a wall already on display is not taken down for one
    // that cannot be created.
    if (!ClassRegistry<BaseScreen>::instance().contains(HomeScreen::wallScreenInfo.className)) {
        qor::logInfo("HomeScreen: the wall screen (class \"", HomeScreen::wallScreenInfo.className,
                     "\") is not part of this build; the profile board is shown again");
        store().raise(WallScreenEvents::BACK_BUTTON_CLICK);
        return;
    }
    // The wall that goes now is replaced, not left: the HUD's own wall keeps its flag for the close.
    replacing_ = true;
    home_.removeScreen(HomeScreen::wallScreenInfo);
    replacing_ = false;
    wallLeftSub_.reset();
    auto wall = home_.addScreen(HomeScreen::wallScreenInfo);
    if (!wall) {
        store().raise(WallScreenEvents::BACK_BUTTON_CLICK);
        return;
    }
    // Raw this: the subscriptions are members and end with release() or this object.
    closeSub_ = store().subscribe(WallScreenEvents::BACK_BUTTON_CLICK, [this](qor::Event&) { onCloseWallScreen(); });
    wallLeftSub_ = wall->addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this, target = wall.get()](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        if (de && de->target() == static_cast<qor::DisplayObject*>(target)) onWallLeft(false);
    });
}

void HomeWallLink::onCloseWallScreen() {
    // Both end before the removal below, so taking the wall down does not run onWallLeft and a
    // second back click finds no listener.
    closeSub_.reset();
    wallLeftSub_.reset();
    if (released_) return;
    store().wallSelectedId.clear();
    store().wallSelectedName.clear();
    if (store().isOpenByOtherPlayerProfile) {
        // Cleared before the screens go, so code that runs during their removal already sees the
        // flag down.
        store().isOpenByOtherPlayerProfile = false;
        home_.removeAllScreen();
    } else {
        home_.removeScreen(HomeScreen::wallScreenInfo);
    }
}

void HomeWallLink::onWallLeft(bool ownWall) {
    // During a replacement the old wall's removal must change nothing here, or the flag would be
    // lost before the close reads it.
    if (released_ || replacing_) return;
    wallLeftSub_.reset();
    // Another player's wall that went without its close awaits it no more.
    if (!ownWall) closeSub_.reset();
    store().isOpenByOtherPlayerProfile = false;
}
