/*
 * Requests the event log, turns the reply held by the model store into rows and keeps their ages
 * current. Arriving on the stage starts the subscriptions, the timer and the first request; a
 * reply then passes through parseLogList to the list box, and each timer tick rewrites only the
 * age texts. A row's view button comes back as an event on the store and is passed on there as a
 * request to open a profile. Leaving the stage sets released_, after which refreshes, replies and
 * ticks do nothing.
 */
#include "view/homeComp/LogTab.h"

#include <charconv>

#include "control/MainCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "model/social/ChatPayload.h"
#include "model/social/MessageStatusData.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"
#include "view/homeComp/CloseBox.h"
#include "view/homeComp/LogListBox.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/window/WindowLayer.h"

namespace {

// A decimal Unix time; 0 (never) for anything else.
int64_t dateOf(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a" stops at the letter and an overflow sets the error,
    // so both give 0, as do "-5" and an empty text.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return 0;
    return value;
}

int64_t unixNow() { return qor::EventLoop::main().clock().unixSeconds(); }

// Joins realmId and pCharId with nothing between them, the form onViewProfile compares with
// realmPlayerID: "3" and "15" give "315". A missing half counts as empty text.
std::string ownId() {
    auto login = MainData::getInstance().loginData();
    return QORLogic::removeWhiteSpace(login->realmId.value_or("")) +
           QORLogic::removeWhiteSpace(login->pCharId.value_or(""));
}

}  // namespace

LogTab::LogTab(std::function<void()> requestList) : requestList_(std::move(requestList)) {
    setName("logTab");
    addContent(ART_CLASS);
    if (auto back = ArtLibrary::part<qor::DisplayObject>(content, "backButton", ART_CLASS)) {
        if (auto button = std::dynamic_pointer_cast<qor::Sprite>(back)) button->setButtonMode(true);
        // Raw this: the subscription is a member and ends with the log, which owns the button.
        backSub_ = back->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onBackClick(); });
    }
    logListBox_ = std::make_shared<LogListBox>();
    logListBox_->setName("logListBox");
    addChild(logListBox_);
    addedSub_ = addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        // An arrival whose target is a child is ignored; only the log's own placement starts it.
        if (de && de->target() == this) onAddedToStage();
    });
}

LogTab::~LogTab() = default;

void LogTab::onAddedToStage() {
    // Dropping the subscription makes this a one-time step, so the log is not lifted twice and no
    // second timer is started.
    addedSub_.reset();
    if (released_) return;
    setY(y() - OPEN_LIFT);
    // Raw this: the subscriptions and the timer are members, ended when the log leaves the display.
    listSub_ = mainData.subscribe(MainData::UPDATE_MESSAGE_LIST_DATA, [this](qor::Event&) { onUpdateMessageListData(); });
    viewSub_ = mainData.subscribe(CloseBox::VIEW_PROFILE, [this](qor::Event& e) { onViewProfile(e); });
    timer_ = std::make_unique<qor::Timer>(TIME_REFRESH_MS);
    timerSub_ = timer_->subscribe(qor::Timer::TIMER, [this](qor::Event&) { refreshTimes(); });
    timer_->start();
    // Opened before the request goes out, so that even a reply arriving during send() finds the
    // window there to close.
    WindowLayer::getInstance()->openLoadingWindow();
    send();
}

void LogTab::send() {
    if (requestList_) requestList_();
    else MainCommand::getInstance().getChatInfoCommand->getMessageList();
}

void LogTab::refresh() {
    if (released_) return;
    auto windows = WindowLayer::getInstance();
    // Closing has to come before opening, or the loading window would be closed as well.
    windows->closeAllWindow();
    windows->openLoadingWindow();
    send();
}

void LogTab::openLogTab(bool open) {
    if (released_) return;
    if (!open) {
        // Only the view event is dropped. The list subscription and the timer stay, so a log
        // closed this way still takes replies and updates its ages.
        viewSub_.reset();
        return;
    }
    refresh();
    viewSub_ = mainData.subscribe(CloseBox::VIEW_PROFILE, [this](qor::Event& e) { onViewProfile(e); });
}

void LogTab::setLogListDatas(std::vector<LogData> entries) { logListBox_->setLogListData(std::move(entries)); }

std::string LogTab::elapsed(int64_t now, int64_t date) { return QORLogic::convertTimeToString(now, date); }

// No value means the payload could not be read, and the caller keeps its old rows. A readable
// payload without messages gives an empty vector instead, which empties the list.
std::optional<std::vector<LogData>> LogTab::parseLogList(const std::string& payload, int64_t now) {
    const auto messages = ChatPayload::read(payload);
    if (!messages) return std::nullopt;
    std::vector<LogData> out;
    for (const FieldMap& msg : ChatPayload::eventLogOrder(*messages)) {
        LogData entry;
        entry.logContent = msg.textOr("value");
        entry.mID = msg.textOr("mID");
        // The numeric date is kept beside the text made from it because refreshTimes needs it to
        // work out the age again.
        entry.date = dateOf(msg.textOr("date"));
        entry.timeElapse = elapsed(now, entry.date);
        entry.pCharID = msg.textOr("pID");
        entry.type = msg.textOr("type");
        out.push_back(std::move(entry));
    }
    return out;
}

void LogTab::onUpdateMessageListData() {
    if (released_) return;
    // Done before parsing, so an unreadable payload does not leave the loading window open.
    WindowLayer::getInstance()->closeAllWindow();
    const std::string payload = mainData.messageListData()->payloadField.value_or("");
    auto entries = parseLogList(payload, unixNow());
    if (!entries) {
        qor::logWarn("LogTab: the event-log payload is not a well-formed document; the list stays as it was");
        return;
    }
    setLogListDatas(std::move(*entries));
}

void LogTab::refreshTimes() {
    if (released_) return;
    // Read once, so all rows are measured against the same second.
    const int64_t now = unixNow();
    for (const auto& row : logListBox_->rows()) {
        const std::string text = elapsed(now, row->entry().date);
        // A row is touched only when its text differs from the one in its entry, which spares most
        // ticks any display work.
        if (text != row->entry().timeElapse) row->setTimeText(text);
    }
}

void LogTab::onViewProfile(qor::Event& event) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    // An event of another type, or one that carries no FieldMap, leaves player null and is
    // ignored.
    const FieldMap* player = data ? data->dataAs<FieldMap>() : nullptr;
    if (!player) return;
    // The handlers may take this log off the display; stay alive until the raise returns.
    auto self = weak_from_this().lock();
    if (player->textOr("realmPlayerID") == ownId()) {
        mainData.raise(HomeScreenEvents::OPEN_PROFILE_SCREEN);
    } else {
        // Another player's record is handed on unchanged, whereas the player's own profile is
        // opened without data.
        ObjectDataEvent open(HomeScreenEvents::ON_OPEN_OTHER_PLAYER_PROFILE, false, false, *player);
        mainData.raise(open);
    }
}

void LogTab::onBackClick() {
    // Holds a reference during the dispatch, since a listener may release the last other one.
    auto self = weak_from_this().lock();
    qor::DisplayEvent e(BACK_BUTTON_CLICK);
    dispatchEvent(e);
}

void LogTab::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    // Nothing sets this back to false, so a log that has left the stage stays inert and a new one
    // is needed to show the list again.
    released_ = true;
    addedSub_.reset();
    listSub_.reset();
    viewSub_.reset();
    timerSub_.reset();
    if (timer_) timer_->stop();
    timer_.reset();
    // Comes after listSub_ is reset, so an update raised by emptying the store could not reach
    // onUpdateMessageListData.
    mainData.setMessageListData(nullptr);
}
