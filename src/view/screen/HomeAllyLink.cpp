#include "view/screen/HomeAllyLink.h"

#include "event/ObjectDataEvent.h"
#include "model/MainData.h"
#include "platform/core/Log.h"
#include "view/board/BattleOtherPlayerProfileEvents.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/OtherAllyScreen.h"

HomeAllyLink::HomeAllyLink(HomeScreen& home) : home_(home) {}

void HomeAllyLink::subscribe() {
    // Raw this: the subscription is a member and ends with release().
    openSub_ = MainData::getInstance().subscribe(BattleOtherPlayerProfileEvents::OPEN_ALLIES_BOARD, [this](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        const std::string* id = data ? data->dataAs<std::string>() : nullptr;
        if (!id) {
            qor::logWarn("HomeScreen: \"", BattleOtherPlayerProfileEvents::OPEN_ALLIES_BOARD,
                         "\" came without a player id; no allies screen is opened");
            return;
        }
        onShowAlliesScreen(*id);
    });
}

void HomeAllyLink::release() {
    released_ = true;
    openSub_.reset();
    closeSub_.reset();
}

void HomeAllyLink::onShowAlliesScreen(const std::string& realmPlayerId) {
    if (released_) return;
    home_.removeScreen(HomeScreen::otherAllyScreenInfo);
    auto screen = std::dynamic_pointer_cast<OtherAllyScreen>(home_.addScreen(HomeScreen::otherAllyScreenInfo));
    // After the adding, which hides the layers beneath a feature screen: the chat stays up here.
    home_.chatTabLayer->setVisible(true);
    if (!screen) return;
    // Raw this: the subscription is a member and ends with release() or the close.
    closeSub_ = MainData::getInstance().subscribe(OtherAllyScreen::HOME_BUTTON_CLICK,
                                                  [this](qor::Event&) { onCloseOtherAllyScreen(); });
    if (request_) screen->setAlliesRequest(request_);
    screen->setRealmPlayerId(realmPlayerId);
}

void HomeAllyLink::onCloseOtherAllyScreen() {
    closeSub_.reset();
    if (released_) return;
    home_.chatTabLayer->setVisible(false);
    home_.removeScreen(HomeScreen::otherAllyScreenInfo);
}
