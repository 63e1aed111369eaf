// ForcedLogoutNotice: where a forced logout sends its two window calls (close every window, then
// open the alert with the notice). The window manager installs its own handlers when it exists;
// until then, and whenever a handler is empty, the call is written to the log. Tests install
// recording handlers. Main thread only.
#pragma once
#include <functional>
#include <string>

class ForcedLogoutNotice {
public:
    struct Handlers {
        std::function<void()> closeAllWindows;
        // Opens the alert with this text and the alert's default title.
        std::function<void(const std::string&)> openAlert;
    };

    ForcedLogoutNotice() = delete;

    // Installs new handlers and returns the ones they replace.
    static Handlers setHandlers(Handlers handlers);
    // Back to the logging defaults.
    static void resetHandlers();

    static void closeAllWindows();
    static void openAlert(const std::string& text);

private:
    static Handlers& current();
};
