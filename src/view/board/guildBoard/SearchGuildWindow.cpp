/*
 * Wires the two buttons of the guild search art to their handlers and keeps the text field for the
 * search. A missing art part costs only its own function: an absent button is not wired, and an
 * absent field searches with an empty name, padded like a typed one.
 */
#include "view/board/guildBoard/SearchGuildWindow.h"

#include "control/MainCommand.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/board/guildBoard/WelcomeBoard.h"
#include "view/window/WindowLayer.h"

SearchGuildWindow::SearchGuildWindow() {
    setName("searchGuildWindow");
    addContent(ART_CLASS);
    searchInput_ = ArtLibrary::part<qor::TextField>(content, "searchInput", ART_CLASS);
    // Raw this: the subscriptions are members and end with the window.
    if (auto search = ArtLibrary::part<qor::DisplayObject>(content, "searchButton", ART_CLASS)) {
        subs_ += search->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onSearchClick(); });
    }
    if (auto back = ArtLibrary::part<qor::DisplayObject>(content, "backButton", ART_CLASS)) {
        subs_ += back->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onBackClick(); });
    }
}

SearchGuildWindow::~SearchGuildWindow() = default;

std::shared_ptr<qor::DisplayObject> SearchGuildWindow::artPart(const char* path) const {
    return content ? content->findByPath(path) : nullptr;
}

void SearchGuildWindow::onSearchClick() {
    if (isClosed()) return;
    WindowLayer::getInstance()->openLoadingWindow();
    MainCommand::getInstance().guildCommand->searchGuildByName(
        WelcomeBoard::nameField(searchInput_ ? searchInput_->text() : std::string()));
}

void SearchGuildWindow::onBackClick() {
    // Held until the handler returns, since close may drop the last owner. For a window no
    // shared_ptr owns, lock() gives null where shared_from_this would throw.
    auto self = weak_from_this().lock();
    close(NO_EFFECT);
}
