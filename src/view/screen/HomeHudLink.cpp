/*
 * Builds the HUD panel and stands between it and the home screen. Screen codes travel outward from
 * the panel through a listener to the callback given at construction; badge counts, button states
 * and the player card travel inward as plain forwarded calls.
 */
#include "view/screen/HomeHudLink.h"

#include "event/ObjectDataEvent.h"
#include "view/homeComp/CharacterTab.h"
#include "view/homeComp/UserInfomation.h"

HomeHudLink::HomeHudLink(std::function<void(const std::string& code)> codes) {
    panel_ = std::make_shared<CharacterTab>();
    panel_->setName("characterTab");
    // The listener owns the callback and does not capture this. An event without a string payload,
    // or an empty callback, is ignored.
    codeSub_ = panel_->addEventListener(CharacterTab::GAME_SCREEN_CHANGE, [codes = std::move(codes)](qor::Event& e) {
        auto* event = dynamic_cast<ObjectDataEvent*>(&e);
        const std::string* code = event ? event->dataAs<std::string>() : nullptr;
        if (code && codes) codes(*code);
    });
}

HomeHudLink::~HomeHudLink() = default;

void HomeHudLink::hideRightAndTopButton() { panel_->hideRightAndTopButton(); }

void HomeHudLink::showRightAndTopButton() { panel_->showRightAndTopButton(); }

void HomeHudLink::clearCurrentBtn() {
    panel_->setCurrentBtn(nullptr);
    panel_->selectHomeButton();
}

void HomeHudLink::setTotalLogNotify(int count) { panel_->setTotalLogNotify(count); }

void HomeHudLink::setTotalWallNotify(int count) { panel_->setTotalWallNotify(count); }

int HomeHudLink::totalLogNotify() const { return panel_->totalLogNotify(); }

int HomeHudLink::totalWallNotify() const { return panel_->totalWallNotify(); }

void HomeHudLink::setUserData(const UserData& card) {
    // Without a player card the data is dropped, not kept for later.
    if (panel_->uInfo) panel_->uInfo->setUData(card);
}

const UserData& HomeHudLink::userData() const {
    // Static, so the returned reference stays valid when there is no player card.
    static const UserData none;
    return panel_->uInfo ? panel_->uInfo->uData() : none;
}
