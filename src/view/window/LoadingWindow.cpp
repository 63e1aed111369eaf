#include "view/window/LoadingWindow.h"

#include "platform/core/Log.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

LoadingWindow::LoadingWindow() {
    setName("loadingWindow");
    addContent(ART_CLASS);
}

LoadingWindow::~LoadingWindow() = default;

void LoadingWindow::startCloseTimer() {
    timerSub_.reset();
    closeTimer_ = std::make_unique<qor::Timer>(CLOSE_DELAY_MS, 1);
    // Raw this: the timer and its subscription are members and end with the window.
    timerSub_ = closeTimer_->subscribe(qor::Timer::TIMER_COMPLETE, [this](qor::Event&) { onTimeOut(); });
    closeTimer_->start();
}

void LoadingWindow::onTimeOut() {
    auto self = shared_from_this();
    qor::logInfo("LoadingWindow: no reply within ", CLOSE_DELAY_MS, " ms; closing and showing the time-out notice");
    close(NO_EFFECT);
    WindowLayer::getInstance()->openAlertWindow(
        WindowText::get("alertWindow", "connectionTimeout", "The connection timed out. Please try again."));
}

void LoadingWindow::close(const std::string& effect) {
    auto self = shared_from_this();
    BaseWindow::close(effect);
    if (closeTimer_) closeTimer_->stop();
    // Dropped from inside its own raise: the timer's listener storage is pinned for the raise.
    timerSub_.reset();
    closeTimer_.reset();
}
