// ChatHistoryEvents: the event names of ChatHistory, the base of the chat histories. ChatHistory
// derives from this, so ChatHistory::CHAT_NAME_ROW_CLICK names the same constant; code that only
// hears the events includes this header.
#pragma once

struct ChatHistoryEvents {
    // Raised on the chat panel when a sender name is tapped.
    static constexpr const char* CHAT_NAME_ROW_CLICK = "chatNameRowClick";
};
