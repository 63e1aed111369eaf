// ToggleChatHistory: a chat history with the panel's two states: toggleChat true (collapsed) or
// false (expanded). Every assignment announces the matching height, 70 or 644, in a bubbling
// "heightChatHistoryChange" whose data is the height (an int); the history itself keeps its size,
// the panel and the home screen lay themselves out. Main thread only.
#pragma once
#include "view/chat/ChatHistory.h"
#include "view/chat/ToggleChatHistoryEvents.h"

class ToggleChatHistory : public ChatHistory, public ToggleChatHistoryEvents {
public:
    bool toggleChat() const { return toggleChat_; }
    void setToggleChat(bool collapsed);

    // The height an event of this history announces, or none for another event.
    static std::optional<int> newHeightOf(const qor::Event& event);

    const char* kindName() const override { return "ToggleChatHistory"; }

private:
    bool toggleChat_ = false;
};
