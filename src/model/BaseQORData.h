// BaseQORData: the base of every reply record. Holds the reply head (command id, time stamp,
// length, result code) and turns the result codes "L" and "H" (the account is in use elsewhere)
// into a forced logout: the polling stops and the player is logged out at once, and 1000 ms later
// every window closes and the code's notice opens. Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "logic/Record.h"

class BaseQORData : public Record {
public:
    static constexpr const char* STOP_TIMER_GET_RECOVERY = "stopTimerGetRecovery";
    // The delay between the logout and its notice.
    static constexpr int NOTICE_DELAY_MS = 1000;

    BaseQORData() = default;

    Text commandId;
    Text timeStamp;
    Text messLength;
    // The number the command gave the request this record answers (0: none); set by the client,
    // never read from the wire, so a waiter can tell its own reply from another's of the same kind.
    std::uint64_t requestNumber = 0;

    const Text& respond() const { return respond_; }
    // Stores the code; exactly "L" or "H" then forces the logout (see the banner).
    void setRespond(std::string code);

    const FieldTable& fieldTable() const override { return headFieldTable(); }
    // The four head fields; derived records build their tables on top of it.
    static const FieldTable& headFieldTable();

private:
    Text respond_;
};
