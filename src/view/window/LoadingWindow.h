// LoadingWindow: blocks input while a request is outstanding. It has no button: a reply handler,
// closeAllWindow or its own 30000 ms time-out closes it; the time-out then shows the
// "connectionTimeout" notice. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/core/Timer.h"
#include "view/window/BaseWindow.h"

class LoadingWindow : public BaseWindow {
public:
    static constexpr const char* ART_CLASS = "_LoadingWindow";
    static constexpr int64_t CLOSE_DELAY_MS = 30000;

    LoadingWindow();
    ~LoadingWindow() override;

    // Starts the one-shot time-out.
    void startCloseTimer();
    // Closes, then stops and drops the time-out.
    void close(const std::string& effect = NO_EFFECT) override;

    bool closeTimerRunning() const { return closeTimer_ && closeTimer_->running(); }

    const char* kindName() const override { return "LoadingWindow"; }

private:
    void onTimeOut();

    std::unique_ptr<qor::Timer> closeTimer_;
    qor::Subscription timerSub_;
};
