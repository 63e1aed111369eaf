#include "view/screen/HomeScreen.h"

#include <algorithm>
#include <cmath>

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"

namespace {

// Shrinks the field's font until its text fits the box: a long name keeps the whole greeting in
// view instead of running past the field's edges.
void fitOnOneLine(qor::TextField& field) {
    constexpr double kSmallest = 8;
    const double room = field.boxWidth() - 2 * qor::TextField::GUTTER;
    double size = field.getTextFormat().size.value_or(12);
    while (field.textWidth() > room && size > kSmallest) {
        size = std::max(kSmallest, std::floor(size * room / field.textWidth()));
        qor::TextFormat smaller;
        smaller.size = size;
        field.setTextFormat(smaller);
    }
}

}  // namespace

HomeScreen::HomeScreen() {
    addContent(ART_CLASS);
    background_ = ArtLibrary::part<qor::DisplayObject>(content, "background", ART_CLASS);
    for (const char* marker : MARKERS) {
        if (auto m = content->findByPath(marker)) m->setVisible(false);
    }
    if (auto greeting = ArtLibrary::part<qor::TextField>(content, "welcomeText", ART_CLASS)) {
        const auto login = mainData.loginData();
        // Names arrive padded with blanks to their field width.
        greeting->setText("Welcome, " + QORLogic::removeWhiteSpace(login->pCharName.value_or("")) + "!");
        fitOnOneLine(*greeting);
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
