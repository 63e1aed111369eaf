/*
 * Builds the battle page, fetches the opponent list and passes on what the player picks. A list
 * reply reaches onBattleData through the model store, which turns the stored page into rows and
 * closes the loading window that the constructor or onRefresh opened. Searching runs through a
 * separate window whose typed name comes back as an event. A profile request travels from a row
 * through the shared selection state to this board, which raises it again for the home screen.
 * Once the board has left the stage, released_ stays true and the reply and button handlers do
 * nothing.
 */
#include "view/board/BattlePageBoard.h"

#include <any>
#include <vector>

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/battle/BattlePageData.h"
#include "model/battle/BattleSelectionData.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/BattlePageRenderer.h"
#include "view/board/BattleRequests.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/window/BattleSearchPlayerWindow.h"
#include "view/window/WindowLayer.h"

BattlePageBoard::BattlePageBoard() {
    setName("battleBoard");
    BattleRequests::current().getBattlePageData();
    WindowLayer::getInstance()->openLoadingWindow();
    addContent(ART_CLASS);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("battleList");
    list_->classNameForItem = ScrollViewVosk::rowClass<BattlePageRenderer>();
    // If the art has no "list" part, the list is never displayed, but list_ itself still exists,
    // so onBattleData can fill it without a null check.
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "list", ART_CLASS)) {
        list_->setData(area);
        content->addChild(list_);
    }
    // Raw this: the subscriptions are members, dropped when the board leaves the stage.
    subs_ += mainData.subscribe(BattlePageData::GET_BATTLE_DATA_COMPLETE, [this](qor::Event&) { onBattleData(); });
    subs_ += mainData.battleSelectionData()->subscribe(BattleSelectionData::SHOW_PROFILE_BOARD,
                                                       [this](qor::Event& e) { onShowProfileBoard(e); });
    wire("battleArenaButton", &BattlePageBoard::onArena);
    wire("refreshBtn", &BattlePageBoard::onRefresh);
    wire("searchBtn", &BattlePageBoard::onSearch);
}

BattlePageBoard::~BattlePageBoard() = default;

// Ties a named art part to a member function. A part the art lacks is skipped, so that button does
// nothing and the rest of the board still works.
void BattlePageBoard::wire(const char* part, void (BattlePageBoard::*action)()) {
    auto control = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS);
    if (!control) return;
    subs_ += control->addEventListener(qor::MouseEvent::CLICK, [this, action](qor::Event&) {
        if (!released_) (this->*action)();
    });
}

void BattlePageBoard::onBattleData() {
    if (released_) return;
    setScreenDataLoaded(true);
    list_->removeAll();
    std::vector<std::any> rows;
    auto page = mainData.battlePageData();
    if (page->numOfPlayer) {
        // Each row is copied into the std::any as a FieldMap by value. BattlePageRenderer::row()
        // casts to exactly that type, so storing a pointer or another type here would leave the
        // rows without data. A page with no player list gives an empty list, and the windows still
        // close.
        for (const FieldMap& row : *page->numOfPlayer) rows.emplace_back(row);
    }
    list_->setDataList(std::move(rows));
    WindowLayer::getInstance()->closeAllWindow();
}

// The old rows stay in place until the reply arrives, because only onBattleData removes them.
void BattlePageBoard::onRefresh() {
    WindowLayer::getInstance()->openLoadingWindow();
    BattleRequests::current().getBattlePageData();
}

void BattlePageBoard::onSearch() {
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    // The old window's subscription goes before that window is closed, so nothing it raises while
    // closing can start a search.
    searchSub_.reset();
    if (searchWindow_) searchWindow_->close(BattleSearchPlayerWindow::NO_EFFECT);
    searchWindow_ = std::make_shared<BattleSearchPlayerWindow>();
    // Raw this: the subscription is a member, dropped when the board leaves the stage.
    searchSub_ = searchWindow_->addEventListener(BattleSearchPlayerWindow::ON_SEARCH_PLAYER_BY_NAME,
                                                 [this](qor::Event& e) { onSearchPlayerByName(e); });
    windows->openWindow(searchWindow_);
}

void BattlePageBoard::onSearchPlayerByName(qor::Event& event) {
    if (released_) return;
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const std::string* name = data ? data->dataAs<std::string>() : nullptr;
    if (!name) return;
    // The name pointer leads into the event's data. The copy keeps the text usable while the
    // subscription is dropped and the windows are closed. After the reset this window is no longer
    // heard, so one window yields at most one search.
    const std::string typed = *name;
    searchSub_.reset();
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    windows->openLoadingWindow();
    BattleRequests::current().searchAllyByName(typed);
}

void BattlePageBoard::onShowProfileBoard(qor::Event& event) {
    if (released_) return;
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const FieldMap* row = data ? data->dataAs<FieldMap>() : nullptr;
    if (!row) return;
    // The home screen hides this board inside the raise; stay alive until it returns.
    auto keep = shared_from_this();
    ObjectDataEvent open(HomeScreenEvents::ON_OPEN_OTHER_PLAYER_PROFILE, false, false, *row);
    mainData.raise(open);
}

void BattlePageBoard::onArena() {
    // A listener may take the board down during the dispatch; this reference keeps it alive until
    // the call returns.
    auto keep = shared_from_this();
    qor::DisplayEvent event(BACK_TO_SELECT_BATTLE_OR_ARENA_SCREEN);
    dispatchEvent(event);
}

// The base handler runs on every removal, but the board's own cleanup runs once, guarded by
// released_. The flag is set before the subscriptions are dropped.
void BattlePageBoard::onScreenRemovedFromStage() {
    BaseBoard::onScreenRemovedFromStage();
    if (released_) return;
    released_ = true;
    subs_.clear();
    searchSub_.reset();
    mainData.setBattlePageData(nullptr);
}
