// LogTab: the event-log screen of the home hub on the art "_LogListTabBG": a back button and one
// LogListBox. When first placed on the display it moves up 3 units, listens on the model store for
// the message list and for "viewProfile", opens the loading window and asks for the list; every
// list that arrives while it is on the display replaces its rows, newest message id first (ids
// compared as numbers). While on the display a one-second timer works the rows' elapsed times out
// again. Leaving the display ends its listening and its timer and empties the store's message list,
// so no later reply reaches it. Owns its art, the list box and the timer. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/core/Timer.h"
#include "view/BaseScreen.h"
#include "view/homeComp/LogData.h"

class FieldMap;
class LogListBox;

class LogTab : public BaseScreen {
public:
    static constexpr const char* ART_CLASS = "_LogListTabBG";
    // Raised on the log when its back button is clicked.
    static constexpr const char* BACK_BUTTON_CLICK = "backButtonClick";
    // Heard by the home screen; nothing in the log raises it.
    static constexpr const char* LOG_DELETED = "logDeleted";
    // Never raised.
    static constexpr const char* DISPLAY_LOG_TAB = "displayLogTab";
    static constexpr double OPEN_LIFT = 3;
    // How often the shown elapsed times are worked out again while the log is on the display.
    static constexpr int64_t TIME_REFRESH_MS = 1000;

    // requestList sends the message-list request; none: the chat command's getMessageList.
    explicit LogTab(std::function<void()> requestList = nullptr);
    ~LogTab() override;

    // Hands the entries to the list box.
    void setLogListDatas(std::vector<LogData> entries);
    // Asks for the list again (loading window shown); the rows are replaced when it arrives.
    void refresh();
    // true: close all windows, open the loading window, ask for the list and hear "viewProfile";
    // false: stop hearing "viewProfile".
    void openLogTab(bool open);

    // The entries of a message-list payload in the order shown, elapsed times as of now (Unix
    // seconds); none for a payload that is not a well-formed document.
    static std::optional<std::vector<LogData>> parseLogList(const std::string& payload, int64_t now);
    // The shown text for an event at date, as of now.
    static std::string elapsed(int64_t now, int64_t date);

    const std::shared_ptr<LogListBox>& logListBox() const { return logListBox_; }
    bool timeRefreshRunning() const { return timer_ && timer_->running(); }

    const char* kindName() const override { return "LogTab"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    void onAddedToStage();
    void onUpdateMessageListData();
    void onViewProfile(qor::Event& event);
    void onBackClick();
    void refreshTimes();
    void send();

    std::function<void()> requestList_;
    std::shared_ptr<LogListBox> logListBox_;
    std::unique_ptr<qor::Timer> timer_;
    qor::Subscription timerSub_;
    qor::Subscription addedSub_;
    qor::Subscription backSub_;
    qor::Subscription listSub_;
    qor::Subscription viewSub_;
    bool released_ = false;
};
