// ChatInput: the chat panel's input box: a TextFocusInput on the art "_ChatInput" (field
// "inputContent", button "sendButton") with the placeholder "Chat Input Here" at opacity 0.9 and
// at most 200 characters. The send button raises "userFillContent" with the typed text when it is
// neither empty nor the placeholder, and empties the field in every case; Enter on an empty field
// raises nothing either. Owns its art and subscriptions. Main thread only.
#pragma once
#include <string>

#include "platform/core/EventSource.h"
#include "view/TextFocusInput.h"

class ChatInput : public TextFocusInput {
public:
    static constexpr const char* ART_CLASS = "_ChatInput";
    static constexpr const char* SEND_BUTTON = "sendButton";
    static constexpr double PLACEHOLDER_ALPHA = 0.9;

    ChatInput();

    // What the send button does.
    void onSend();
    std::string text() const;
    void setText(const std::string& text);

    const char* kindName() const override { return "ChatInput"; }

private:
    qor::SubscriptionBag ownSubs_;
};
