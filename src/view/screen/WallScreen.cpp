/*
 * Shows one player's wall and lets the viewer post, delete messages on their own wall, or block
 * the wall's owner. The constructor asks for the messages and the blacklist; from then on the
 * screen is driven by events from the model store, and the reply with the messages rebuilds all
 * rows. Requests go out through WallRequests, and results are read back from the store's wall
 * controller or from the event's data. The flags left_, ownWall_ and blockUnderWay_ decide which
 * clicks and replies still count, and leaving the stage ends all subscriptions.
 */
#include "view/screen/WallScreen.h"

#include <algorithm>
#include <charconv>
#include <regex>
#include <vector>

#include "event/ObjectDataEvent.h"
#include "event/WallMessageEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "model/social/ListOfBlacklistData.h"
#include "model/social/WallDataConsts.h"
#include "model/social/WallMessageControler.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/screen/ElementMessageWall.h"
#include "view/screen/WallRequests.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/PostToWallWindow.h"
#include "view/window/WindowLayer.h"

namespace {

// Holds the replacement clock; while the function is empty, unixNow reads the event loop's clock.
std::function<int64_t()>& clockOverride() {
    static std::function<int64_t()> now;
    return now;
}

int64_t unixNow() {
    if (clockOverride()) return clockOverride()();
    return qor::EventLoop::main().clock().unixSeconds();
}

std::shared_ptr<qor::TextField> buttonLabel(const std::shared_ptr<qor::DisplayObjectContainer>& button) {
    return ArtLibrary::part<qor::TextField>(button, "_txtButtonName", WallScreen::ART_CLASS);
}

}  // namespace

WallScreen::WallScreen() {
    setName("wallScreen");
    addContent(ART_CLASS);
    title_ = ArtLibrary::part<qor::TextField>(content, "_txtUserNameWall", ART_CLASS);
    postBtn_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, "_btnPostWall", ART_CLASS);
    blockBtn_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, "_btnBlockWall", ART_CLASS);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("messageList");
    // The list is placed once after all rows of a reply are in, not after each row.
    list_->isResetScroll = false;
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "elementContainer", ART_CLASS)) {
        list_->setData(area);
        content->addChild(list_);
    }
    // Raw this: every subscription is a member and ends when the screen leaves the stage.
    if (auto back = ArtLibrary::part<qor::DisplayObject>(content, "backButton", ART_CLASS)) {
        subs_ += back->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onBackButton(); });
    }
    subs_ += mainData.subscribe(WallDataConsts::GET_ALL_MESSAGE_IN_WALL_RESPOND,
                                [this](qor::Event&) { onGetAllMessageInWallRespond(); });
    auto& requests = WallRequests::current();
    requests.getAllMessageInWall(mainData.wallSelectedId);
    requests.getListOfBlackList(mainData.wallSelectedId);

    if (postBtn_) {
        // With its children closed to the mouse, a click on the label counts as a click on the
        // button itself.
        postBtn_->setMouseChildren(false);
        if (auto name = buttonLabel(postBtn_)) name->setText(POST_LABEL);
        // Stays hidden until the wall's reply arrives, because posting needs the owner id that
        // comes with it.
        postBtn_->setVisible(false);
        subs_ += postBtn_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onPostButton(); });
    }
    if (blockBtn_) blockBtn_->setMouseChildren(false);
    setBlockLabel(BLOCK_LABEL);
    if (blockBtn_) {
        blockBtn_->setVisible(false);
        subs_ += blockBtn_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onBlockButton(); });
    }
    subs_ += mainData.subscribe(WallDataConsts::POST_MESSAGE_COMPLETE, [this](qor::Event&) { onPostComplete(); });
    subs_ += mainData.subscribe(WallDataConsts::POST_MESSAGE_FAIL, [this](qor::Event& e) { onPostFail(e); });
    subs_ += mainData.subscribe(WallDataConsts::GET_LIST_OF_BLACK_LIST_COMPLETE,
                                [this](qor::Event&) { onBlacklistRead(); });
    // Closed again by onGetAllMessageInWallRespond, which closes all windows.
    WindowLayer::getInstance()->openLoadingWindow();
}

WallScreen::~WallScreen() = default;

void WallScreen::setClockForTests(std::function<int64_t()> now) { clockOverride() = std::move(now); }

// Joins realm id and character id without a separator, the form userIDWall is compared with: realm
// "2" and character "15" give "215". An id that is not set adds nothing.
std::string WallScreen::ownIdentity() {
    const auto login = MainData::getInstance().loginData();
    return QORLogic::removeWhiteSpace(login->realmId.value_or("") + login->pCharId.value_or(""));
}

// ---- texts ----

std::string WallScreen::messageText(const std::string& value) {
    // Matches from "&#" to the nearest ";", so "Hi&#33;" becomes "Hi". The pattern is static and
    // therefore compiled only once.
    static const std::regex references("&#.*?;");
    return QORLogic::stringReplace(value, references, "");
}

std::string WallScreen::ageText(int64_t now, const std::string& date) {
    const std::string digits = QORLogic::removeWhiteSpace(date);
    int64_t then = 0;
    // from_chars succeeds on a leading number and stops at the first other character, so the end
    // has to be checked as well: "12x" would otherwise read as 12. A number too large for 64 bits
    // is reported in ec.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), then);
    // No date (or no number) reads as the epoch, which is older than any unit: "Never".
    if (ec != std::errc() || end != digits.data() + digits.size()) then = 0;
    return QORLogic::convertTimeToString(now, then);
}

// ---- the wall ----

void WallScreen::setWallData(const std::string& userName, bool showBlockButton) {
    if (title_) title_->setText(userName + TITLE_SUFFIX);
    if (blockBtn_) blockBtn_->setVisible(showBlockButton);
}

void WallScreen::setMessageContent(const std::string& userId, const std::string& userName,
                                   const std::string& messageId, const std::string& message,
                                   const std::string& timePass, bool deleteAllowed) {
    auto row = std::make_shared<ElementMessageWall>();
    row->setContentMessage(userId, userName, messageId, message, timePass, deleteAllowed);
    // Held weakly because the list is given the row and the row keeps this guard; a shared pointer
    // here could make the two keep each other alive. The guard refuses taps once the list is gone
    // or while it reports recent movement.
    std::weak_ptr<ScrollViewVosk> list = list_;
    row->setTapGuard([list] {
        auto alive = list.lock();
        return alive && !alive->isRecentMoving();
    });
    // Raw this: the subscription is a member and ends when the rows go or the screen leaves.
    rowSubs_ += row->addEventListener(WallDataConsts::DELETE_MESSAGE_IN_WALL_CLICK,
                                      [this](qor::Event& e) { onDeleteClick(e); });
    list_->addRow(row);
}

// Runs for the first reading of the wall and again after each completed post, so it replaces the
// rows rather than adding to them.
void WallScreen::onGetAllMessageInWallRespond() {
    if (left_) return;
    // Set before the label is chosen; from here on onBlacklistRead accepts replies, which it
    // ignores until the wall's owner is known.
    setScreenDataLoaded(true);
    WindowLayer::getInstance()->closeAllWindow();
    if (postBtn_) postBtn_->setVisible(true);
    const auto wall = mainData.wallMessageController();
    ownWall_ = wall->userIDWall == ownIdentity();
    // While a block or unblock request is waiting, the label is left alone, since onBlockAnswered
    // will set it from the answer.
    if (!ownWall_ && !blockUnderWay_) {
        const bool blocked = mainData.listOfBlacklistData()->checkUserInBlockList(wall->userIDWall);
        setBlockLabel(blocked ? UNBLOCK_LABEL : BLOCK_LABEL);
    }
    setWallData(wall->userNameWall, !ownWall_);

    // The listeners go together with the old rows; otherwise rowSubs_ would grow with every reply.
    rowSubs_.clear();
    list_->removeAll();
    std::vector<MessageData> messages;
    if (const auto* array = wall->wallMessageArray()) messages = *array;
    // Sorts a copy, so the store's array keeps its own order. Being stable, the sort leaves
    // messages with equal dates in the order the store gave them.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const MessageData& a, const MessageData& b) { return a.date > b.date; });
    // Read once, so all ages in the list are measured against the same moment.
    const int64_t now = unixNow();
    for (const MessageData& m : messages) {
        // Passing ownWall_ as the last argument allows deleting only on the player's own wall;
        // onDeleteClick checks the same flag again.
        setMessageContent(m.pID, m.name, m.mID, messageText(m.value), ageText(now, m.date), ownWall_);
    }
    list_->updateScroll();
}

void WallScreen::onBlacklistRead() {
    // The blacklist is read after the wall, so its reply usually comes second: the label follows it.
    if (left_ || ownWall_ || blockUnderWay_ || !screenDataLoaded()) return;
    const auto wall = mainData.wallMessageController();
    const bool blocked = mainData.listOfBlacklistData()->checkUserInBlockList(wall->userIDWall);
    setBlockLabel(blocked ? UNBLOCK_LABEL : BLOCK_LABEL);
}

void WallScreen::onBackButton() {
    if (left_) return;
    // Keeps the screen alive through both raises, as a listener of the first may let go of it. The
    // event is raised on the screen and then on the model store, so listeners of either hear it.
    auto self = weak_from_this().lock();
    dispatchEvent(BACK_BUTTON_CLICK);
    mainData.raise(BACK_BUTTON_CLICK);
}

// ---- posting ----

void WallScreen::onPostButton() {
    if (left_) return;
    // Only one post window is kept at a time. The subscription to the earlier one is dropped
    // before it is closed, so nothing it raises while closing reaches this screen.
    if (auto open = postWindow_.lock()) {
        postWindowSub_.reset();
        open->close(PostToWallWindow::NO_EFFECT);
    }
    auto window = std::make_shared<PostToWallWindow>();
    // Raw this: the subscription is a member and ends when the screen leaves the stage.
    postWindowSub_ = window->addEventListener(PostToWallWindow::ON_POST_MESSAGE_TO_WALL, [this](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        const auto* text = data ? data->dataAs<std::string>() : nullptr;
        if (text) onPostMessageToWall(*text);
    });
    // The screen can look the window up again only while something else keeps it alive; once it is
    // gone, lock() gives null and there is nothing to close.
    postWindow_ = window;
    WindowLayer::getInstance()->openWindow(window);
}

void WallScreen::onPostMessageToWall(const std::string& text) {
    if (left_) return;
    // Takes away the post window before the loading window goes up; the loading window then stays
    // until onPostComplete or onPostFail closes it.
    WindowLayer::getInstance()->closeAllWindow();
    WindowLayer::getInstance()->openLoadingWindow();
    WallRequests::current().postMessageOnWall(text, mainData.wallMessageController()->userIDWall);
}

// Does not add the new message itself: it asks for the whole wall again, and the reply rebuilds
// the rows with the message in its place.
void WallScreen::onPostComplete() {
    if (left_) return;
    WindowLayer::getInstance()->closeAllWindow();
    const auto wall = mainData.wallMessageController();
    mainData.wallSelectedName = wall->userNameWall;
    WallRequests::current().getAllMessageInWall(wall->userIDWall);
}

void WallScreen::onPostFail(qor::Event& event) {
    if (left_) return;
    WindowLayer::getInstance()->closeAllWindow();
    auto* refused = dynamic_cast<WallMessageEvent*>(&event);
    const auto* reason = refused ? refused->dataAs<std::string>() : nullptr;
    // A missing, empty or blank reason gets the fixed notice in an alert window; a reason with
    // text is shown as it came.
    if (!reason || QORLogic::removeWhiteSpace(*reason).empty()) {
        WindowLayer::getInstance()->openAlertWindow(POST_REFUSED_NOTICE);
        return;
    }
    // Either button only closes the question.
    auto confirm = std::make_shared<ConfirmWindow>();
    WindowLayer::getInstance()->openWindow(confirm);
    confirm->setNotice(*reason);
}

// ---- block and unblock ----

void WallScreen::setBlockLabel(const std::string& text) {
    // Remembered apart from the text field because onBlockButton reads it to tell which way to
    // switch, and this works even when the art has no label.
    blockLabel_ = text;
    if (auto name = buttonLabel(blockBtn_)) name->setText(text);
}

void WallScreen::setButtonBusy(bool busy) {
    if (!blockBtn_) return;
    blockBtn_->setMouseEnabled(!busy);
    blockBtn_->setAlpha(busy ? BUSY_ALPHA : 1);
}

void WallScreen::onBlockButton() {
    if (left_ || ownWall_ || blockUnderWay_) return;
    // The label names the action on offer: while it reads BLOCK_LABEL a click blocks, otherwise it
    // unblocks.
    const bool blocking = blockLabel_ == BLOCK_LABEL;
    // Set before the request goes out, so another click is ignored until the answer comes and
    // label updates from list replies are held back.
    blockUnderWay_ = true;
    setButtonBusy(true);
    // Subscribes only to the answer that fits this request, and does so before sending it, so even
    // an answer raised during the call is heard.
    const char* answer = blocking ? WallDataConsts::ADD_AN_USER_TO_BLACK_LIST : WallDataConsts::REMOVE_AN_USER_TO_BLACK_LIST;
    // Raw this: the subscription is a member and ends when the screen leaves the stage.
    blockSubs_ += mainData.subscribe(answer, [this, blocking](qor::Event& e) { onBlockAnswered(e, blocking); });
    const std::string owner = mainData.wallMessageController()->userIDWall;
    if (blocking)
        WallRequests::current().addAnUserToBlackList(owner);
    else
        WallRequests::current().removeAnUserToBlackList(owner);
}

void WallScreen::onBlockAnswered(qor::Event& event, bool blocking) {
    // The subscription serves a single answer; left in place, it would run this handler again for
    // the next request of the same kind. The direction arrives by value and does not depend on the
    // listener that is dropped here.
    blockSubs_.clear();
    blockUnderWay_ = false;
    if (left_) return;
    auto* answered = dynamic_cast<WallMessageEvent*>(&event);
    const auto* code = answered ? answered->dataAs<std::string>() : nullptr;
    setButtonBusy(false);
    // Anything but the accepted code, including an event of another type or without text, counts
    // as a refusal: the label stays as it was and a notice opens.
    if (code && *code == WallMessageControler::ACCEPTED) {
        setBlockLabel(blocking ? UNBLOCK_LABEL : BLOCK_LABEL);
    } else {
        WindowLayer::getInstance()->openAlertWindow(blocking ? BLOCK_REFUSED_NOTICE : UNBLOCK_REFUSED_NOTICE);
    }
    // Asked for after a refusal too, so that the reply, through onBlacklistRead, brings the label
    // in line with the list the store then holds.
    WallRequests::current().getListOfBlackList("");
}

// ---- deleting ----

void WallScreen::onDeleteClick(qor::Event& event) {
    if (left_ || !ownWall_) return;
    auto* click = dynamic_cast<WallMessageEvent*>(&event);
    const auto* id = click ? click->dataAs<std::string>() : nullptr;
    if (!id) return;
    // Kept until the question is answered. A later delete click replaces both this id and
    // confirmSub_, so only the newest question can delete, and only the message it was asked
    // about.
    deleteId_ = *id;
    auto confirm = std::make_shared<ConfirmWindow>();
    // Raw this: the subscription is a member and ends when the screen leaves the stage.
    confirmSub_ = confirm->addEventListener(ConfirmWindow::CONFIRM, [this](qor::Event&) { onDeleteConfirmed(); });
    WindowLayer::getInstance()->openWindow(confirm);
    confirm->setNotice(WallDataConsts::DELETE_MESSAGE_TEXT);
}

void WallScreen::onDeleteConfirmed() {
    // Dropping the subscription and clearing the id afterwards make one confirmation send one
    // request; an empty id sends none.
    confirmSub_.reset();
    if (left_ || deleteId_.empty()) return;
    WallRequests::current().deleteMessageOnWall(deleteId_);
    deleteId_.clear();
}

void WallScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    // Nothing here sets this back, so a screen that has left the stage is finished: its handlers
    // return early even if a call still reaches them.
    left_ = true;
    subs_.clear();
    rowSubs_.clear();
    blockSubs_.clear();
    postWindowSub_.reset();
    confirmSub_.reset();
    list_->removeAll();
    // Drops the blacklist and the message dictionary from the shared store, so they do not outlive
    // the screen there.
    mainData.setListOfBlacklistData(nullptr);
    mainData.dicMIdMessageWall = nullptr;
}
