// LogData: one entry of the event log: the message text, how long ago it happened (as shown), its
// message id, the player it concerns and its type ("A": that player can be viewed), plus the Unix
// second it happened, from which the shown time is worked out again while the log stays open.
// A plain value. Main thread only.
#pragma once
#include <cstdint>
#include <string>

class LogData {
public:
    // The type of an entry whose player can be viewed.
    static constexpr const char* TYPE_VIEWABLE = "A";

    std::string logContent;
    std::string timeElapse;
    std::string mID;
    std::string pCharID;
    std::string type;
    // Unix seconds of the event; 0 when the message carried none (shown as never).
    int64_t date = 0;
};
