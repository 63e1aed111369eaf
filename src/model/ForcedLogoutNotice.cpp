/*
 * Keeps one replaceable set of window handlers and forwards each forced logout call to it, or to
 * the log when the handler is empty.
 */
#include "model/ForcedLogoutNotice.h"

#include <utility>

#include "platform/core/Log.h"

ForcedLogoutNotice::Handlers& ForcedLogoutNotice::current() {
    // Created on first use, so handlers can be installed at any point of start-up.
    static Handlers handlers;
    return handlers;
}

ForcedLogoutNotice::Handlers ForcedLogoutNotice::setHandlers(Handlers handlers) {
    // Handing back the old set lets a caller restore it later.
    return std::exchange(current(), std::move(handlers));
}

void ForcedLogoutNotice::resetHandlers() { current() = Handlers{}; }

void ForcedLogoutNotice::closeAllWindows() {
    // Copied first: a handler may replace the handlers while it runs.
    auto fn = current().closeAllWindows;
    if (fn) {
        fn();
    } else {
        qor::logInfo("ForcedLogoutNotice: close all windows (no window manager installed its handler)");
    }
}

void ForcedLogoutNotice::openAlert(const std::string& text) {
    // Copied for the same reason as in closeAllWindows.
    auto fn = current().openAlert;
    if (fn) {
        fn(text);
    } else {
        qor::logInfo("ForcedLogoutNotice: alert \"", text,
                     "\" (no window manager installed its handler; nothing is shown)");
    }
}
