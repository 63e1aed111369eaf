// ToggleChatHistoryEvents: the event names of ToggleChatHistory, the chat history with two
// heights. ToggleChatHistory derives from this, so ToggleChatHistory::HEIGHT_CHATHISTORY_CHANGE
// names the same constant; code that only hears the events includes this header.
#pragma once

struct ToggleChatHistoryEvents {
    // Heights of the collapsed and the full history.
    static constexpr int SMALL_HEIGHT = 70;
    static constexpr int LARGE_HEIGHT = 644;
    // Bubbling, data {newHeight}.
    static constexpr const char* HEIGHT_CHATHISTORY_CHANGE = "heightChatHistoryChange";
};
