// PartyReplyNotice: the notices of the create and join replies that the home screen shows: a refused
// create always reads CREATE_FAILED; a refused join reads the alert text of its code ("1" level too
// high, "2" too low, "3" full, "4" wrong password, "5" no longer open) and other codes read nothing.
// Texts come from gameDescription.window.alertWindow of the start-up document. Main thread only.
#pragma once
#include <string>

class PartyReplyNotice {
  public:
    static constexpr const char* CREATE_FAILED = "Create party failed";

    PartyReplyNotice() = delete;

    // The alertWindow key of a join code, or "" for "0" and every code without a notice.
    static std::string joinNoticeKey(const std::string& respond);
    // The notice of a join reply, or "" when none is shown.
    static std::string joinNotice(const std::string& respond);
    // The notice of a create reply, or "" for "0".
    static std::string createNotice(const std::string& respond);
};
