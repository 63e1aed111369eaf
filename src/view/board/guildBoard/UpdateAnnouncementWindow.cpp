/*
 * Collects a new announcement and hands it to whoever listens on the editor, sending nothing
 * itself. The constructor prepares the field, wires both buttons and listens for the window's own
 * stage events. Entering the stage gives the field the focus, and leaving it shuts the buttons
 * down. An accepted text is raised first, and the window closes after that.
 */
#include "view/board/guildBoard/UpdateAnnouncementWindow.h"

#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/window/WindowLayer.h"

UpdateAnnouncementWindow::UpdateAnnouncementWindow() {
    setName("updateAnnouncementWindow");
    addContent(ART_CLASS);
    announcementTxt = ArtLibrary::part<qor::TextField>(content, "announcementTxt", ART_CLASS);
    if (announcementTxt) {
        announcementTxt->setType(qor::TextFieldType::Input);
        announcementTxt->setMaxChars(MAX_CHARS);
        announcementTxt->setText("");
    }
    wireButton("updateBtn", &UpdateAnnouncementWindow::onUpdateClick);
    wireButton("closeBtn", &UpdateAnnouncementWindow::onCloseClick);
    // Raw this: the subscriptions are members and end with the window.
    stageSubs_ += addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        // A stage event whose target is a child of the window is ignored.
        if (de && de->target() == this) onStageEntered();
    });
    stageSubs_ += addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        if (de && de->target() == this) onStageLeft();
    });
}

UpdateAnnouncementWindow::~UpdateAnnouncementWindow() = default;

void UpdateAnnouncementWindow::wireButton(const char* part, void (UpdateAnnouncementWindow::*fn)()) {
    auto clip = ArtLibrary::part<qor::DisplayObjectContainer>(content, part, ART_CLASS);
    if (!clip) return;
    // The clip is one button: its label and face take no taps of their own.
    clip->setMouseChildren(false);
    if (auto sprite = std::dynamic_pointer_cast<qor::Sprite>(clip)) sprite->setButtonMode(true);
    buttons_.push_back(clip);
    buttonSubs_ += clip->addEventListener(qor::MouseEvent::CLICK, [this, fn](qor::Event&) { (this->*fn)(); });
}

void UpdateAnnouncementWindow::onStageEntered() {
    // The flag is set even when no stage is found, so the focus is asked for at most once and a
    // later return to the stage does not take it again.
    if (focused_ || !announcementTxt) return;
    focused_ = true;
    if (auto* s = stage()) s->setFocus(announcementTxt.get());
}

void UpdateAnnouncementWindow::onStageLeft() {
    // This is one-way: nothing here wires the buttons again if the window comes back to the stage.
    buttonSubs_.clear();
    for (const auto& button : buttons_) button->setMouseEnabled(false);
}

void UpdateAnnouncementWindow::setOldAnnouncement(const std::string& text) {
    if (announcementTxt) announcementTxt->setText(text);
}

void UpdateAnnouncementWindow::onUpdateClick() {
    if (isClosed()) return;
    // A text of blanks only, such as "   ", trims to empty; the alert then opens while the editor
    // stays up with its text.
    const std::string text =
        QORLogic::removeWhiteSpace(announcementTxt ? announcementTxt->text() : std::string());
    if (text.empty()) {
        WindowLayer::getInstance()->openAlertWindow(BLANK_NOTICE);
        return;
    }
    // The opener closes every window from inside the event; stay alive until the handler returns.
    auto self = shared_from_this();
    ObjectDataEvent e(ON_UPDATE_ANNOUNCEMENT, false, false, text);
    dispatchEvent(e);
    // The opener may already have closed this window during the raise, so close can run here on a
    // closed window.
    close(NO_EFFECT);
}

void UpdateAnnouncementWindow::onCloseClick() {
    auto self = shared_from_this();
    close(NO_EFFECT);
}
