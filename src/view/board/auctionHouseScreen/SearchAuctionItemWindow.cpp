/*
 * Drives the search tabs from one table, TABS, which ties each button to its panel and its Tab
 * value. The constructor wires the buttons and then goes through choose(), as a tap or
 * setCurrentSearchBtn() does, so the lit button, the shown panel, currentTab_ and control_ change
 * together. sendSearchRequest() takes its request from whichever control is current at that
 * moment. Both ways out, search and cancel, do nothing once the window is closed.
 */
#include "view/board/auctionHouseScreen/SearchAuctionItemWindow.h"

#include "control/MainCommand.h"
#include "control/auctionHouse/AuctionHouseCommand.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/board/auctionHouseScreen/AuctionSearchControl.h"
#include "view/board/auctionHouseScreen/ItemNameSearchControl.h"
#include "view/board/auctionHouseScreen/ItemTypeSearchControl.h"
#include "view/window/WindowLayer.h"

const SearchAuctionItemWindow::TabArt SearchAuctionItemWindow::TABS[3] = {
    {"auctionItemBtn", "auctionItemSearchOption", Tab::Category},
    {"itemTypeButton", "itemTypeSearchOption", Tab::Type},
    {"itemNameButton", "itemNameSearchOption", Tab::Name},
};

SearchAuctionItemWindow::SearchAuctionItemWindow() {
    setName("searchAuctionItemWindow");
    addContent(ART_CLASS);
    for (const TabArt& tab : TABS) {
        if (auto button = ArtLibrary::part<qor::DisplayObject>(content, tab.button, ART_CLASS)) {
            // Clear until chosen: choose() shows the chosen tab by setting its button's alpha to 1
            // and the last one's back to 0.
            button->setAlpha(0);
            // Raw this: the subscriptions live in subs_, which ends with the window.
            subs_ += button->addEventListener(qor::MouseEvent::CLICK,
                                              [this, t = tab.tab](qor::Event&) { choose(t); });
        }
        if (auto panel = ArtLibrary::part<qor::DisplayObject>(content, tab.panel, ART_CLASS))
            panel->setVisible(false);
    }
    // The entry is set up once here and not in choose(), so changing tabs does not clear it from
    // this class.
    if (auto input = ArtLibrary::part<qor::TextField>(content, "itemNameSearchOption.inputName", ART_CLASS)) {
        input->setType(qor::TextFieldType::Input);
        input->setMaxChars(ItemNameSearchControl::MAX_NAME);
        input->setText("");
    }
    if (auto cancel = ArtLibrary::part<qor::DisplayObject>(content, "cancelButton", ART_CLASS)) {
        subs_ += cancel->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onCancel(); });
    }
    if (auto search = ArtLibrary::part<qor::DisplayObject>(content, "searchButton", ART_CLASS)) {
        subs_ +=
            search->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { sendSearchRequest(); });
    }
    // Comes last, when the panels are hidden; no button is current yet, so choose() has no earlier
    // tab to undo.
    choose(Tab::Category);
}

SearchAuctionItemWindow::~SearchAuctionItemWindow() = default;

std::shared_ptr<qor::DisplayObject> SearchAuctionItemWindow::artPart(const char* path) const {
    return content ? content->findByPath(path) : nullptr;
}

// A null button, or one that is not a tab's, changes nothing. Without the null test, a null button
// would match a tab whose art part is missing.
void SearchAuctionItemWindow::setCurrentSearchBtn(const std::shared_ptr<qor::DisplayObject>& button) {
    for (const TabArt& tab : TABS) {
        if (button && button == artPart(tab.button)) {
            choose(tab.tab);
            return;
        }
    }
}

void SearchAuctionItemWindow::choose(Tab tab) {
    // The old tab is undone first, while currentTab_ still names it. Choosing the same tab again
    // hides its panel here and shows it again below.
    if (currentSearchBtn_) {
        currentSearchBtn_->setAlpha(0);
        for (const TabArt& t : TABS) {
            if (t.tab == currentTab_) {
                if (auto panel = artPart(t.panel)) panel->setVisible(false);
            }
        }
    }
    // The old control goes before the new one is made, so two controls never work on the same
    // panel when a tab is chosen again.
    control_.reset();
    for (const TabArt& t : TABS) {
        if (t.tab != tab) continue;
        currentTab_ = tab;
        currentSearchBtn_ = artPart(t.button);
        if (currentSearchBtn_) currentSearchBtn_->setAlpha(1);
        auto panel = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(artPart(t.panel));
        if (panel) panel->setVisible(true);
        switch (tab) {
            case Tab::Category:
                control_ = std::make_unique<AuctionSearchControl>(panel);
                break;
            case Tab::Type:
                control_ = std::make_unique<ItemTypeSearchControl>(panel);
                break;
            case Tab::Name:
                control_ = std::make_unique<ItemNameSearchControl>(panel);
                break;
        }
    }
}

void SearchAuctionItemWindow::sendSearchRequest() {
    if (isClosed() || !control_) return;
    // Read before close(), while the control and its panel are still in place; the request is held
    // by value from here on.
    const FieldMap request = control_->getRequest();
    // The window may go with its close; stay alive until this returns.
    auto self = shared_from_this();
    WindowLayer::getInstance()->openLoadingWindow();
    close(NO_EFFECT);
    MainCommand::getInstance().auctionHouseCommand->getListingAHItemData(request);
}

void SearchAuctionItemWindow::onCancel() {
    if (isClosed()) return;
    auto self = shared_from_this();
    close(NO_EFFECT);
}
