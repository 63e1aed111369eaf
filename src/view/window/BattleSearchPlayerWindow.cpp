/*
 * Collects a player name and hands it on as an event; the search itself is left to the listeners.
 * The search button and the Enter key both lead to onSearch, which raises the event and then
 * closes the window, while the back button closes it without that event. The input helper is
 * created in the constructor, so open and onSearch can use it unchecked, but its text field may be
 * null and is tested each time.
 */
#include "view/window/BattleSearchPlayerWindow.h"

#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/TextFocusInput.h"
#include "view/window/WindowLayer.h"

BattleSearchPlayerWindow::BattleSearchPlayerWindow() {
    setName("battleSearchPlayerWindow");
    addContent(ART_CLASS);
    if (auto own = ArtLibrary::part<qor::TextField>(content, "myNameTxt", ART_CLASS)) {
        own->setText(QORLogic::removeWhiteSpace(mainData.homeData()->pCharName.value_or("")));
    }
    input_ = std::make_shared<TextFocusInput>();
    input_->setEmptyText(PLACEHOLDER);
    input_->addInputTarget(ArtLibrary::part<qor::DisplayObjectContainer>(content, "nameInput", ART_CLASS));
    // Raw this: the subscriptions are members and end with the window.
    if (auto back = ArtLibrary::part<qor::DisplayObject>(content, "backBtn", ART_CLASS)) {
        subs_ += back->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onBack(); });
    }
    if (auto search = ArtLibrary::part<qor::DisplayObject>(content, "searchBtn", ART_CLASS)) {
        subs_ += search->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onSearch(); });
    }
    // Listens on the window itself, so Enter pressed in the name field works once the key event
    // reaches the window.
    subs_ += addEventListener(qor::KeyboardEvent::KEY_DOWN, [this](qor::Event& e) {
        auto* key = dynamic_cast<qor::KeyboardEvent*>(&e);
        if (key && key->keyCode == qor::Keyboard::ENTER) onSearch();
    });
}

BattleSearchPlayerWindow::~BattleSearchPlayerWindow() = default;

void BattleSearchPlayerWindow::open(const std::string& effect) {
    // The base call makes the window visible before the focus is set; a window that is not on a
    // stage opens without focus.
    BaseWindow::open(effect);
    const auto& field = input_->inputTxt();
    if (auto* s = stage(); s && field) s->setFocus(field.get());
}

void BattleSearchPlayerWindow::onSearch() {
    // Enter or a click arriving after the window has closed must not raise a second search.
    if (isClosed()) return;
    const auto& field = input_->inputTxt();
    // The placeholder counts as no input; otherwise "Player Search" would be searched for as a
    // name.
    const std::string name =
        field && !input_->showsPlaceholder() ? QORLogic::removeWhiteSpace(field->text()) : std::string();
    if (name.empty()) {
        WindowLayer::getInstance()->openAlertWindow(EMPTY_NAME_NOTICE);
        return;
    }
    // A listener may close every window; stay alive until the handler returns.
    auto self = shared_from_this();
    ObjectDataEvent event(ON_SEARCH_PLAYER_BY_NAME, false, false, name);
    dispatchEvent(event);
    close(NO_EFFECT);
}

void BattleSearchPlayerWindow::onBack() {
    auto self = shared_from_this();
    close(NO_EFFECT);
}
