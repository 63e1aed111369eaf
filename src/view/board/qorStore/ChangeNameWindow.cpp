/*
 * Collects a new name in a prompted field and passes it to ChangeNameFlow::submit. The OK button
 * and the Enter key both run onOk, which closes the window only after submit has accepted the
 * name. A refused name leaves the window open with its text, so the player can correct it.
 */
#include "view/board/qorStore/ChangeNameWindow.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/TextFocusInput.h"
#include "view/board/qorStore/ChangeNameFlow.h"

ChangeNameWindow::ChangeNameWindow() {
    setName("changeNameWindow");
    addContent(ART_CLASS);
    input_ = std::make_shared<TextFocusInput>();
    input_->setEmptyText(PROMPT);
    input_->addInputTarget(ArtLibrary::part<qor::DisplayObjectContainer>(content, "uInput", ART_CLASS));
    // Raw this: the subscriptions are members and end with the window.
    if (auto ok = ArtLibrary::part<qor::DisplayObject>(content, "okBtn", ART_CLASS)) {
        subs_ += ok->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onOk(); });
    }
    if (auto cancel = ArtLibrary::part<qor::DisplayObject>(content, "cancelBtn", ART_CLASS)) {
        subs_ += cancel->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onCancel(); });
    }
    subs_ += addEventListener(qor::KeyboardEvent::KEY_DOWN, [this](qor::Event& e) {
        auto* key = dynamic_cast<qor::KeyboardEvent*>(&e);
        if (key && key->keyCode == qor::Keyboard::ENTER) onOk();
    });
}

ChangeNameWindow::~ChangeNameWindow() = default;

void ChangeNameWindow::onOk() {
    const auto& field = input_->inputTxt();
    // The placeholder is tested on its own because it must not be sent as a name. Text made of
    // blanks is not empty, so it passes here and submit refuses it.
    if (!field || input_->showsPlaceholder() || field->text().empty()) return;
    // A listener of what follows may close every window; stay alive until the handler returns.
    auto self = shared_from_this();
    if (!ChangeNameFlow::submit(field->text())) return;
    field->setText("");
    close(NO_EFFECT);
}

void ChangeNameWindow::onCancel() {
    // Closing may drop the last outside owner while the button's listener is still running.
    auto self = shared_from_this();
    close(NO_EFFECT);
}
