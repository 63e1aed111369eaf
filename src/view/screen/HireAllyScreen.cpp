/*
 * Lists players who can be hired at a given dragon ball cost, page by page, and hires one after a
 * confirmation. The cost and page number together form each list request; the reply arrives
 * through mainData and is turned into rows_, from which rebuild fills the scroll list. A row's
 * hire click notes the player id, the confirm window sends the request, and awaitingHire_ links
 * the later reply to it. Leaving the stage sets left_, drops the subscriptions and empties both
 * replies.
 */
#include "view/screen/HireAllyScreen.h"

#include <algorithm>
#include <cctype>

#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/social/HireAlliesListData.h"
#include "model/social/HireAllyData.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/allyInfo/AllyInfo.h"
#include "view/screen/HireRequests.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

// Ties a reply code to the key of its window text and the words passed along as fallback. Code
// "0", success, is not in the table because hireNotice answers it first.
struct HireCode {
    const char* code;
    const char* key;
    const char* fallback;
};
constexpr HireCode HIRE_CODES[] = {
    {"1", "invalidPlayer", "This player cannot be hired."},
    {"2", "notEnoughDragonBall", "You do not have enough dragon balls."},
    {"3", "maxAllies", "You already have as many allies as you can hire."},
    {"4", "notEnoughGold", "You do not have enough gold."},
    {"5", "canNotHireOwnAlly", "This player is already your ally."},
};

}  // namespace

HireAllyScreen::HireAllyScreen(std::shared_ptr<HireRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<HireRequests>()) {
    setName("hireAllyScreen");
    addContent(ART_CLASS);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("hireAllyList");
    // Without the area the list has no container; rebuild tests for that and then keeps rows_
    // without showing them.
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "alliesContainer", ART_CLASS)) {
        list_->setData(area);
        content->addChild(list_);
    }
    wire("homeBtn", &HireAllyScreen::onHomeClick);
    wire("searchButton", &HireAllyScreen::onSearchClick);
    wire("nextButton", &HireAllyScreen::onNextClick);
    wire("backButton", &HireAllyScreen::onBackClick);
    show("backButton", false);
    show("backButtonDisable", true);
    // Next starts enabled because the length of the first page is not known yet; onListReply
    // corrects it.
    show("nextButton", true);
    show("nextButtonDisable", false);
    setText("pageNumber", pageText(currentPage_));
    setText("hireCost", costText(numDragonBall_));
    // Raw this: every subscription lives in a bag cleared when the screen leaves the stage.
    storeSubs_ += mainData.subscribe(MainData::UPDATE_GET_HIRE_ALLIES_LIST_DATA, [this](qor::Event&) { onListReply(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_HIRE_ALLY_DATA, [this](qor::Event&) { onHireReply(); });
    WindowLayer::getInstance()->openLoadingWindow();
    // Comes after the store subscriptions, so that the reply finds its listener.
    request();
}

HireAllyScreen::~HireAllyScreen() = default;

void HireAllyScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    // The guards in the handlers read this flag, so a late call does nothing.
    left_ = true;
    storeSubs_.clear();
    buttonSubs_.clear();
    rowSubs_.clear();
    confirmSubs_.clear();
    awaitingHire_ = false;
    // Listeners are gone first, so the two announcements below reach none of this screen's.
    mainData.setHireAllyData(nullptr);
    mainData.setGetHireAlliesListData(nullptr);
}

// ---- texts ----

std::string HireAllyScreen::pageText(int page) { return "Page " + std::to_string(page); }

std::string HireAllyScreen::pageField(int page) {
    // Pads to two digits: 7 gives "07" and 12 gives "12". A page above LAST_PAGE is sent as
    // LAST_PAGE, and a negative one gives "00".
    return (page < 10 ? "0" : "") + std::to_string(std::clamp(page, 0, LAST_PAGE));
}

// Turns any text into exactly four digits: "25 balls" gives "0025", "12345" is cut to "1234" and
// empty text gives "0000".
std::string HireAllyScreen::costField(const std::string& cost) {
    std::string digits;
    for (char c : cost) {
        // The cast is needed because isdigit is undefined for negative char values, which bytes of
        // non-ASCII text can have.
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    if (digits.size() > 4) digits.resize(4);
    return std::string(4 - digits.size(), '0') + digits;
}

std::string HireAllyScreen::costText(const std::string& cost) {
    // stoi cannot throw here, since costField returns four digits whatever the input. It reads
    // them as decimal despite leading zeros, so "0025" shows as "25 Dragon Balls" and "0001" as "1
    // Dragon Ball".
    const int number = std::stoi(costField(cost));
    return std::to_string(number) + " Dragon Ball" + (number > 1 ? "s" : "");
}

// Expects a code already stripped of white space, as the comparison is exact: "4" finds
// notEnoughGold, " 4" would end as HIRE_FAILED.
std::string HireAllyScreen::hireNotice(const std::string& code) {
    if (code == "0") return HIRE_SUCCESS;
    for (const auto& c : HIRE_CODES) {
        if (code == c.code) return WindowText::get("alertWindow", c.key, c.fallback);
    }
    // A code the screen does not know is still a failed hire, never an empty notice.
    return HIRE_FAILED;
}

// ---- parts ----

std::shared_ptr<qor::DisplayObject> HireAllyScreen::artPart(const char* path) const {
    return content ? content->findByPath(path) : nullptr;
}

void HireAllyScreen::wire(const char* part, void (HireAllyScreen::*handler)()) {
    auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS);
    if (!button) return;
    // Raw this: the subscription lives in buttonSubs_, cleared when the screen leaves the stage.
    buttonSubs_ += button->addEventListener(qor::MouseEvent::CLICK, [this, handler](qor::Event&) { (this->*handler)(); });
}

void HireAllyScreen::show(const char* part, bool visible) {
    if (auto p = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS)) p->setVisible(visible);
}

void HireAllyScreen::setText(const char* part, const std::string& text) {
    if (auto field = ArtLibrary::part<qor::TextField>(content, part, ART_CLASS)) field->setText(text);
}

// ---- buttons ----

void HireAllyScreen::onHomeClick() {
    // The home screen removes this screen while the event runs.
    auto self = weak_from_this().lock();
    qor::DisplayEvent e(HOME_BUTTON_CLICK);
    dispatchEvent(e);
}

void HireAllyScreen::onSearchClick() {
    // Keeps the screen alive until the event has run, in case a listener lets go of it.
    auto self = weak_from_this().lock();
    qor::DisplayEvent e(SEARCH_BUTTON_CLICK);
    dispatchEvent(e);
}

void HireAllyScreen::request() { requests_->getHireAlliesList(numDragonBall_, pageField(currentPage_)); }

void HireAllyScreen::onNextClick() {
    // Stops at LAST_PAGE, the highest page pageField can send.
    if (left_ || currentPage_ >= LAST_PAGE) return;
    ++currentPage_;
    // After a step forward the page is at least 2, so going back is possible. The next button is
    // left to onListReply, which knows whether the new page is full.
    show("backButton", true);
    show("backButtonDisable", false);
    setText("pageNumber", pageText(currentPage_));
    WindowLayer::getInstance()->openLoadingWindow();
    request();
}

void HireAllyScreen::onBackClick() {
    if (left_ || currentPage_ <= 1) return;
    // Tested before the page is lowered: from page 2 the step leads to page 1, where there is
    // nothing to go back to.
    if (currentPage_ == 2) {
        show("backButton", false);
        show("backButtonDisable", true);
    }
    // The page just left lies after the new one, so going forward is possible again.
    show("nextButton", true);
    show("nextButtonDisable", false);
    --currentPage_;
    setText("pageNumber", pageText(currentPage_));
    WindowLayer::getInstance()->openLoadingWindow();
    request();
}

void HireAllyScreen::searchByDragonBall(const std::string& cost) {
    if (left_) return;
    // Stored in its four-digit form, which is what request sends and costText shows.
    numDragonBall_ = costField(cost);
    // A new cost means a new result list, so paging starts over. Both members must be set before
    // request reads them.
    currentPage_ = 1;
    setText("pageNumber", pageText(currentPage_));
    show("backButton", false);
    show("backButtonDisable", true);
    request();
    setText("hireCost", costText(numDragonBall_));
}

void HireAllyScreen::searchByName(const FieldMap& player) {
    // Leaves the list and page alone: the player's record travels in the event, for its listener
    // to open the profile.
    ObjectDataEvent open(HomeScreenEvents::ON_OPEN_OTHER_PLAYER_PROFILE, false, false, player);
    mainData.raise(open);
}

// ---- the list ----

void HireAllyScreen::onListReply() {
    const auto reply = mainData.getHireAlliesListData();
    // A record without a code is an emptied one, not a reply. Returning before closeAllWindow
    // keeps it from closing windows that are open for something else.
    if (left_ || !reply->respond()) return;
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    // On failure the method ends before rows_ is touched, so the rows shown before stay.
    if (QORLogic::removeWhiteSpace(reply->respond()) != "0") {
        windows->openAlertWindow(LIST_FAILED, ALERT_TITLE);
        return;
    }
    // A success without a player list counts as no players: the list is emptied and next is
    // disabled.
    const std::vector<FieldMap> players = reply->numPlayers.value_or(std::vector<FieldMap>());
    // A page short of full is the last; the page number cannot go past two digits either.
    const bool more = players.size() >= size_t(PAGE_SIZE) && currentPage_ < LAST_PAGE;
    show("nextButton", more);
    show("nextButtonDisable", !more);
    rowSubs_.clear();
    rows_.clear();
    for (const FieldMap& player : players) {
        // Rows beyond what the reply holds come with every field empty.
        if (QORLogic::removeWhiteSpace(player.textOr("pCharName")).empty()) continue;
        auto row = std::make_shared<AllyInfo>();
        row->fill(player, AllyInfo::HIRE_ROW);
        if (row->hireButton) row->hireButton->setVisible(true);
        rows_.push_back(row);
    }
    rebuild();
}

void HireAllyScreen::rebuild() {
    // Cleared first so that each row has just one hire listener. Otherwise every rebuild would add
    // another, and one click would ask for confirmation several times.
    rowSubs_.clear();
    // Taking the rows out of the list does not destroy them, as rows_ still holds them.
    if (list_->container()) list_->removeAll();
    for (const auto& row : rows_) {
        // The row holds this listener, so a strong pointer to the row inside it would keep the row
        // alive for as long as the listener stays.
        std::weak_ptr<AllyInfo> weakRow = row;
        // Raw this: the subscription lives in rowSubs_, cleared with the rows or on leaving.
        rowSubs_ += row->addEventListener(AllyInfo::HIRE_CLICK, [this, weakRow](qor::Event&) {
            if (auto r = weakRow.lock()) onHireClick(r->pId());
        });
        if (list_->container()) list_->addRow(row);
    }
    if (list_->container()) list_->updateScroll();
}

// ---- hiring ----

void HireAllyScreen::onHireClick(const std::string& playerId) {
    if (left_) return;
    // Used twice: for the hire request, and on success to find the row to remove.
    currentAllyId_ = playerId;
    // Cuts off an earlier confirm window, whose answer would otherwise act on the id just stored.
    confirmSubs_.clear();
    confirm_ = std::make_shared<ConfirmWindow>();
    // Raw this: the subscriptions live in confirmSubs_, cleared on leaving.
    confirmSubs_ += confirm_->addEventListener(ConfirmWindow::CONFIRM, [this](qor::Event&) { onHireConfirmed(); });
    confirmSubs_ += confirm_->addEventListener(ConfirmWindow::REJECT, [this](qor::Event&) { onHireRejected(); });
    WindowLayer::getInstance()->openWindow(confirm_);
    confirm_->setNotice(CONFIRM_NOTICE);
}

void HireAllyScreen::onHireRejected() {
    confirmSubs_.clear();
    // Forgets the player, as nothing is to be sent.
    currentAllyId_.clear();
}

void HireAllyScreen::onHireConfirmed() {
    confirmSubs_.clear();
    if (left_) return;
    // Set before the request goes out, so that onHireReply accepts the answer however soon it
    // comes.
    awaitingHire_ = true;
    WindowLayer::getInstance()->openLoadingWindow();
    requests_->hireAlly(currentAllyId_);
}

void HireAllyScreen::onHireReply() {
    // A hire sent from elsewhere (the hire window of a profile opened over this screen) is its
    // sender's to answer.
    if (left_ || !awaitingHire_) return;
    const auto reply = mainData.hireAllyData();
    // An emptied record (no code at all) is no reply.
    if (!reply->respond()) return;
    // One reply per request: later updates of the hire data are ignored until the next confirmed
    // hire.
    awaitingHire_ = false;
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    const std::string code = QORLogic::removeWhiteSpace(reply->respond());
    if (code == "0") {
        // Gold is taken over only on success; after any other code both the gold and the rows stay
        // as they were.
        mainData.homeData()->gold = reply->gold;
        auto hired = std::find_if(rows_.begin(), rows_.end(), [&](const auto& r) { return r->pId() == currentAllyId_; });
        // The row may be missing if another page was listed in the meantime; then there is nothing
        // to remove and no rebuild.
        if (hired != rows_.end()) {
            rows_.erase(hired);
            rebuild();
        }
    }
    // Opened last, because closeAllWindow above would have closed it along with the loading
    // window.
    windows->openAlertWindow(hireNotice(code), ALERT_TITLE);
}
