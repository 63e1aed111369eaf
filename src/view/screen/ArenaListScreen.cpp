/*
 * Requests go out through ArenaRequests, and answers come back as events of the shared mainData
 * store, whose records the reply handlers then read. The constructor builds the scrolling area,
 * subscribes and sends the first list request. A good list reply replaces the whole set of rows,
 * and each row's join event carries its ids back into a join request. A loading window goes up
 * with the first list request and with each join, and the matching reply takes it down. Once left_
 * is set, both reply handlers return at once.
 */
#include "view/screen/ArenaListScreen.h"

#include <algorithm>
#include <cmath>

#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/arena/GetArenaListData.h"
#include "model/combat/CombatStatusPayload.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Rectangle.h"
#include "scrollControl/ScrollControlVosk.h"
#include "view/ArtLibrary.h"
#include "view/arenaInfo/ArenaInfo.h"
#include "view/screen/ArenaRequests.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

// Reads a server text as a count from 0 to 1e15. A value that is not finite becomes 0, a negative
// one is raised to 0, and the cast cuts off a fraction, so 3.9 becomes 3. The upper bound keeps
// the double exact and well inside int64_t, where a cast out of range would be undefined.
int64_t wholeNumber(const std::string& text) {
    const double value = CombatStatusPayload::number(QORLogic::removeWhiteSpace(text));
    return std::isfinite(value) ? int64_t(std::clamp(value, 0.0, 1e15)) : 0;
}

}  // namespace

ArenaListScreen::ArenaListScreen(std::shared_ptr<ArenaRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<ArenaRequests>()) {
    setName("arenaListScreen");
    addContent(ART_CLASS);
    holder_ = std::make_shared<qor::Sprite>();
    holder_->setName("arenaInfoHolder");
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "arenaInfoContainer", ART_CLASS)) {
        // The height is read before the scroll rectangle is set and before rows can go in; the
        // scroll control gets this same value as its visible height.
        const double height = area->height();
        area->setScrollRect(qor::Rectangle{0, 0, area->width(), height});
        area->addChild(holder_);
        auto track = ArtLibrary::part<qor::Sprite>(content, "scroll", ART_CLASS);
        auto thumb = ArtLibrary::part<qor::Sprite>(content, "scroll.scrollChild", ART_CLASS);
        if (track && thumb) {
            scroll_ = std::make_unique<ScrollControlVosk>(holder_, height, thumb, track->height(), track, thumb->y(),
                                                          thumb->x());
        }
    }
    // Raw this: every subscription lives in a bag cleared when the screen leaves the stage.
    if (auto refresh = ArtLibrary::part<qor::DisplayObject>(content, "refreshButton", ART_CLASS)) {
        buttonSubs_ += refresh->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { requests_->getArenaList(); });
    }
    // The store subscriptions come before the request at the end, so even a reply delivered during
    // that call reaches onListReply.
    storeSubs_ += mainData.subscribe(MainData::UPDATE_GET_ARENA_LIST_DATA, [this](qor::Event&) { onListReply(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_JOIN_ARENA_DATA, [this](qor::Event&) { onJoinReply(); });
    WindowLayer::getInstance()->openLoadingWindow();
    requests_->getArenaList();
}

ArenaListScreen::~ArenaListScreen() = default;

// The rows are kept, but their listeners go with rowSubs_, so a join raised later no longer calls
// into the screen. Resetting scroll_ ends the scroll control while holder_ still exists.
void ArenaListScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    left_ = true;
    storeSubs_.clear();
    buttonSubs_.clear();
    rowSubs_.clear();
    scroll_.reset();
}

std::shared_ptr<qor::DisplayObject> ArenaListScreen::artPart(const char* path) const {
    return content ? content->findByPath(path) : nullptr;
}

std::string ArenaListScreen::totalPlayerText(const std::string& peopleNum) {
    return "Total players: " + std::to_string(wholeNumber(peopleNum)) + "/" + std::to_string(MAX_PLAYERS);
}

// Maps the one-character codes "1" to "8" onto indexes 0 to 7: "4" gives index 3, "fullSlots". An
// empty code, "0", "9" or a longer code such as "12" gives null. The order of the table is
// therefore part of the protocol.
const char* ArenaListScreen::joinNoticeKey(const std::string& code) {
    static const char* const keys[] = {"notEnoughDragonBall", "notEnoughCrystal", "notEnoughGold",
                                       "fullSlots",           "sessionNoAvai",    "playerWrongClass",
                                       "currentlyInGuildWar", "notEnoughLevel"};
    if (code.size() != 1 || code[0] < '1' || code[0] > '8') return nullptr;
    return keys[code[0] - '1'];
}

void ArenaListScreen::onListReply() {
    if (left_) return;
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    const auto list = mainData.getArenaListData();
    const std::string code = QORLogic::removeWhiteSpace(list->respond());
    // A refused list leaves the rows already shown in place, because they are cleared further
    // down.
    if (code != "0") {
        windows->openAlertWindow(LIST_FAIL_NOTICE + code);
        return;
    }
    rowSubs_.clear();
    for (const auto& row : rows_) row->removeFromParent();
    rows_.clear();
    // By now the old rows are gone, so a reply without sessions leaves the list empty.
    if (!list->numOfSessions) return;
    double y = 0;
    for (const FieldMap& session : *list->numOfSessions) {
        auto row = std::make_shared<ArenaInfo>();
        row->combatId = session.textOr("combatId");
        row->leaderId = session.textOr("leaderId");
        row->setLeaderName(session.textOr("leaderName"));
        row->setClassType(QORLogic::removeWhiteSpace(session.textOr("partyClass")));
        row->setDragonBallNumber(wholeNumber(session.textOr("wagerDB")));
        row->setCrystalNumber(wholeNumber(session.textOr("wagerCrystal")));
        row->setGoldNumber(wholeNumber(session.textOr("wagerGold")));
        row->setTotalPlayer(totalPlayerText(session.textOr("peopleNum")));
        row->setY(y);
        // The next row starts where this one ends: with a first row 40 high the second sits at y
        // 40. The height is taken after the texts are set.
        y += row->height();
        // The listener is stored on the row itself, so holding the row by a shared pointer there
        // would keep it alive in a cycle.
        std::weak_ptr<ArenaInfo> weakRow = row;
        // Raw this: the subscription lives in rowSubs_, cleared with the rows or on leaving.
        rowSubs_ += row->addEventListener(ArenaInfo::JOIN_BUTTON_CLICK, [this, weakRow](qor::Event&) {
            if (auto r = weakRow.lock()) onJoin(r->leaderId, r->combatId);
        });
        holder_->addChild(row);
        rows_.push_back(row);
    }
}

void ArenaListScreen::onJoin(const std::string& leaderId, const std::string& combatId) {
    WindowLayer::getInstance()->openLoadingWindow();
    requests_->joinArena(leaderId, combatId);
}

// Closes the loading window whatever the code is. Code "0" raises the success event, codes "1" to
// "8" open their notice, and another code, or a missing reply, opens no further window.
void ArenaListScreen::onJoinReply() {
    if (left_) return;
    WindowLayer::getInstance()->closeAllWindow();
    const auto reply = mainData.joinArenaData();
    const std::string code = reply ? QORLogic::removeWhiteSpace(reply->textOr("respond")) : std::string();
    if (code == "0") {
        auto self = weak_from_this().lock();  // the home screen replaces the list
        dispatchEvent(JOIN_ARENA_SUCCESS);
        return;
    }
    if (const char* key = joinNoticeKey(code)) {
        WindowLayer::getInstance()->openAlertWindow(WindowText::get("alertWindow", key, key));
    }
}
