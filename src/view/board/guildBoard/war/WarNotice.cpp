/*
 * Opens an alert and ties the follow-up to its closing through a one-time listener that owns its
 * own subscription.
 */
#include "view/board/guildBoard/war/WarNotice.h"

#include <memory>

#include "platform/core/EventSource.h"
#include "view/window/AlertWindow.h"
#include "view/window/BaseWindow.h"
#include "view/window/WindowLayer.h"

void WarNotice::show(const std::string& text, const std::string& title, std::function<void()> then) {
    auto window = WindowLayer::getInstance()->openAlertWindow(text, title);
    // Without a window there is no CLOSE_COMPLETE to wait for, so the follow-up runs now.
    if (!window) {
        if (then) then();
        return;
    }
    // The subscription lives in its own listener: it goes with the window.
    auto held = std::make_shared<qor::Subscription>();
    *held = window->addEventListener(BaseWindow::CLOSE_COMPLETE,
                                     [held, then = std::move(then)](qor::Event&) mutable {
                                         auto keep = held;  // the reset below ends this very listener
                                         // Moved to a local so that it outlives the listener. The
                                         // subscription ends before the call, so the follow-up
                                         // runs at most once.
                                         auto run = std::move(then);
                                         then = nullptr;
                                         held->reset();
                                         if (run) run();
                                     });
}
