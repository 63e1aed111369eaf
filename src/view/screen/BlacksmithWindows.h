// BlacksmithWindows: the blacksmith screen's use of the window layer: its own loading windows (so a
// follow-up reply can close only those), the notices with the default title, the success notice that
// stays up until the player closes it, and the connection notice of a lost or unreadable reply. Holds
// the windows weakly. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

class AlertWindow;
class LoadingWindow;

class BlacksmithWindows {
public:
    void openLoading();
    // Closes the loading windows this object opened; every other window stays.
    void closeLoading();
    // Closes every window, or only the own loading windows while a success notice is up.
    void closeWindows();
    // A notice (nothing for an empty text).
    void alert(const std::string& text);
    // A notice that the next closeWindows leaves up.
    void successNotice(const std::string& text);
    void connectionNotice();
    bool successNoticeShown() const;
    // A text of the start-up document's alertWindow section.
    static std::string notice(const char* key, const char* fallback);

private:
    std::vector<std::weak_ptr<LoadingWindow>> loading_;
    std::weak_ptr<AlertWindow> successNotice_;
};
