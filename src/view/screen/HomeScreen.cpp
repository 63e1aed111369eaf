#include "view/screen/HomeScreen.h"

#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"

HomeScreen::HomeScreen() {
    addContent(ART_CLASS);
    background_ = ArtLibrary::part<qor::DisplayObject>(content, "background", ART_CLASS);
    for (const char* marker : MARKERS) {
        if (auto m = content->findByPath(marker)) m->setVisible(false);
    }
    if (auto greeting = ArtLibrary::part<qor::TextField>(content, "welcomeText", ART_CLASS)) {
        const auto login = mainData.loginData();
        greeting->setText("Welcome, " + login->pCharName.value_or("") + "!");
    }
    if (auto logout = ArtLibrary::part<qor::DisplayObject>(content, "logoutButton", ART_CLASS)) {
        // Raw this: the subscription is a member and ends with the screen.
        subs_ += logout->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) {
            // The shell removes this screen inside the raise; stay alive until it returns.
            auto self = weak_from_this().lock();
            mainData.raise(ON_LOGOUT);
        });
    }
}

void HomeScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    subs_.clear();
}
