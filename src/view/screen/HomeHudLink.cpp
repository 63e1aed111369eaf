#include "view/screen/HomeHudLink.h"

#include "platform/core/Log.h"
#include "platform/display/Sprite.h"

HomeHudLink::HomeHudLink(std::function<void(const std::string& code)> codes) {
    (void)codes;
    auto placeholder = std::make_shared<qor::Sprite>();
    placeholder->setName("characterTab");
    panel_ = placeholder;
    qor::logWarn("HomeScreen: the HUD panel is not part of this build; the hub shows without it");
}

void HomeHudLink::hideRightAndTopButton() {}

void HomeHudLink::showRightAndTopButton() {}

void HomeHudLink::setTotalLogNotify(int count) { totalLogNotify_ = count; }

void HomeHudLink::setTotalWallNotify(int count) { totalWallNotify_ = count; }

void HomeHudLink::setUserData(const UserData& card) { card_ = card; }
