/*
 * Fetches the rankings once and then switches between them locally: a tab tap reads the stored
 * reply and sends no new request. A selection runs from the tab's part name to its label text, and
 * that text picks both the title and the list. Row taps come back as events on the model store,
 * where the board decides which profile to open. The released_ flag, set once when the board
 * leaves the stage, turns later calls of the handlers into no-ops.
 */
#include "view/board/LeaderBoard.h"

#include <any>
#include <vector>

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/leaderBoard/LeaderBoardData.h"
#include "model/login/LoginData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/LeaderBoardRenderer.h"
#include "view/board/LeaderBoardRequests.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"

// Returns a pointer into data, valid only while that record keeps the list. A list that is present
// but empty gives a pointer to an empty vector; an absent list or an unknown label gives null.
const std::vector<FieldMap>* LeaderBoard::listFor(const LeaderBoardData& data, const std::string& label) {
    const OptionalFieldList* list = label == WARRIOR ? &data.numOfRecordW
                                    : label == DRUID ? &data.numOfRecordD
                                    : label == ROGUE ? &data.numOfRecordR
                                    : label == GUILD ? &data.numberOfRecordGuild
                                                     : nullptr;
    return list && *list ? &**list : nullptr;
}

LeaderBoard::LeaderBoard(std::shared_ptr<LeaderBoardRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<LeaderBoardRequests>()) {
    setName("leaderBoard");
    // Raw this: every subscription and the timer are members, dropped when the board leaves the stage.
    showSub_ = mainData.subscribe(SHOW_LEADER_BOARD, [this](qor::Event&) { onShowLeaderBoard(); });
    addContent(ART_CLASS);
    titleList_ = ArtLibrary::part<qor::TextField>(content, "titleList", ART_CLASS);
    listArea_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, "list", ART_CLASS);
    if (auto home = ArtLibrary::part<qor::DisplayObject>(content, "homeButton", ART_CLASS)) {
        buttonSubs_ += home->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onHomeButton(); });
    }
    for (const Tab& tab : TABS) wireTab(tab);

    // The list view is made even when the art has no list area, so list_ is never null after
    // construction; renderList() then stops at its container check.
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("leaderBoardList");
    list_->classNameForItem = ScrollViewVosk::rowClass<LeaderBoardRenderer>();
    if (listArea_) {
        list_->setData(listArea_, ROW_GAP);
        content->addChild(list_);
    }

    requests_->getLeaderBoardData();
    loading_ = WindowLayer::getInstance()->openLoadingWindow();
    profileSub_ = mainData.subscribe(LeaderBoardRenderer::SHOW_OTHER_PROFILE_ON_LEADER_BOARD,
                                     [this](qor::Event& e) { onShowOtherProfile(e); });
    setVisible(false);
}

LeaderBoard::~LeaderBoard() = default;

void LeaderBoard::wireTab(const Tab& tab) {
    auto control = ArtLibrary::part<qor::DisplayObjectContainer>(content, tab.part, ART_CLASS);
    if (!control) return;
    // The tab is one button: its label and face take no taps of their own.
    control->setMouseChildren(false);
    if (auto sprite = std::dynamic_pointer_cast<qor::Sprite>(control)) sprite->setButtonMode(true);
    const std::string part = tab.part;
    buttonSubs_ += control->addEventListener(qor::MouseEvent::CLICK, [this, part](qor::Event&) {
        if (!released_) setCurrentMenu(part);
    });
}

std::shared_ptr<qor::DisplayObject> LeaderBoard::part(const std::string& path) const {
    // The list's viewport now stands inside the list view.
    if (path == "list") return listArea_;
    return content ? content->findByPath(path) : nullptr;
}

std::shared_ptr<qor::TextField> LeaderBoard::labelField(const std::string& tabPart) const {
    return ArtLibrary::part<qor::TextField>(content, tabPart + ".label", ART_CLASS);
}

// The text found here selects the data as well as the title, so a label drawn in the art must
// match one of the names listFor() compares. A part that is neither in the art nor in TABS gives
// "", which renders an empty list.
std::string LeaderBoard::labelOf(const std::string& tabPart) const {
    if (auto label = labelField(tabPart)) return label->text();
    for (const Tab& tab : TABS) {
        if (tabPart == tab.part) return tab.label;
    }
    return {};
}

std::string LeaderBoard::title() const { return titleList_ ? titleList_->text() : std::string(); }

// For "_druidBtn" the label reads "Druid", the title becomes "Most Powerful Druid" and the rows
// come from numOfRecordD.
void LeaderBoard::setCurrentMenu(const std::string& tabPart) {
    if (released_) return;
    // The old label is reset before the new one is highlighted. When the selected tab is chosen
    // again both are the same field, and the reverse order would leave it white.
    if (!currentMenu_.empty()) {
        if (auto old = labelField(currentMenu_)) old->setTextColor(LABEL_COLOR);
    }
    currentMenu_ = tabPart;
    if (auto label = labelField(currentMenu_)) label->setTextColor(SELECTED_LABEL_COLOR);
    renderList(labelOf(currentMenu_));
}

void LeaderBoard::renderList(const std::string& label) {
    if (titleList_) titleList_->setText(TITLE_PREFIX + label);
    if (!list_->container()) return;
    list_->removeAll();
    std::vector<std::any> rows;
    if (const auto* source = listFor(*mainData.leaderBoardData(), label)) {
        rows.reserve(source->size());
        // Each row gets its own copy, so it stays valid after release() drops the store's record.
        // The held type must stay exactly shared_ptr<const FieldMap>: the renderer's any_cast
        // matches no other and would show a blank row.
        for (const FieldMap& row : *source) rows.emplace_back(std::make_shared<const FieldMap>(row));
    }
    // The list is placed once after all rows are in, not again after every row.
    list_->isResetScroll = false;
    list_->setDataList(std::move(rows));
    list_->isResetScroll = true;
    list_->updateScroll();
}

void LeaderBoard::onShowLeaderBoard() {
    if (released_) return;
    setVisible(true);
    // One tick after the delay closes the loading window. A repeated show event replaces the timer
    // and its subscription, so the wait starts afresh.
    closeTimer_ = std::make_unique<qor::Timer>(MainData::timeOpenSmoothDelay, 1);
    // Raw this: the timer and its subscription are members, stopped when the board leaves the stage.
    closeSub_ = closeTimer_->subscribe(qor::Timer::TIMER_COMPLETE, [this](qor::Event&) { closeLoadingWindow(); });
    closeTimer_->start();
    // Each show event selects the first tab again, whichever was chosen before, and thereby
    // renders the fresh data.
    setCurrentMenu(TABS[0].part);
}

void LeaderBoard::closeLoadingWindow() {
    // Only the board's own loading window: a notice opened meanwhile stays for the player.
    auto window = loading_.lock();
    // The reference is dropped before closing, so the timer and release() can both come here and
    // the second call finds nothing. A window that is gone or has no parent is left alone.
    loading_.reset();
    if (window && window->parent()) window->close(LoadingWindow::NO_EFFECT);
}

void LeaderBoard::onShowOtherProfile(qor::Event& event) {
    if (released_) return;
    // A guild page opened from this board is up; its member board answers its own rows.
    if (!mainData.guildSelectedFromLeaderBoard.empty()) return;
    // An event of another type, or one carrying no FieldMap, is ignored.
    const auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const FieldMap* row = data ? data->dataAs<FieldMap>() : nullptr;
    if (!row) return;
    const std::string playerId = QORLogic::removeWhiteSpace(row->textOr("realmPlayerID"));
    if (playerId.empty()) {
        qor::logWarn("LeaderBoard: a player row without a player identity was tapped; no profile opens "
                     "(check the server's ranking rows)");
        return;
    }
    const auto login = mainData.loginData();
    // The player's own identity is the realm id followed directly by the character id: "12" and
    // "345" give "12345", which is compared with the row's realmPlayerID. A missing half counts as
    // "".
    const std::string ownId =
        QORLogic::removeWhiteSpace(login->realmId.value_or("")) + QORLogic::removeWhiteSpace(login->pCharId.value_or(""));
    // The home screen may take this board down inside the raise.
    auto keep = weak_from_this().lock();
    if (playerId == ownId) {
        mainData.raise(HomeScreenEvents::OPEN_PROFILE_SCREEN);
        return;
    }
    // The whole row travels with the event, so the listener gets the other player's fields as the
    // ranking sent them.
    ObjectDataEvent open(HomeScreenEvents::ON_OPEN_OTHER_PLAYER_PROFILE, false, false, *row);
    mainData.raise(open);
}

void LeaderBoard::onHomeButton() {
    if (released_) return;
    // The home screen takes the board down inside the raise.
    auto keep = weak_from_this().lock();
    dispatchEvent(HOME_BUTTON_CLICK);
}

void LeaderBoard::onScreenRemovedFromStage() {
    BaseBoard::onScreenRemovedFromStage();
    release();
}

void LeaderBoard::release() {
    if (released_) return;
    // Set before the teardown, so a handler reached while it runs returns at once. It also makes
    // the rest run a single time: a second removal cannot wipe the record that a later board has
    // since loaded.
    released_ = true;
    showSub_.reset();
    profileSub_.reset();
    buttonSubs_.clear();
    if (closeTimer_) closeTimer_->stop();
    closeSub_.reset();
    // The stopped timer will no longer close the loading window, so it is closed here.
    closeLoadingWindow();
    // The next board starts from an empty record.
    mainData.setLeaderBoardData(nullptr);
}
