#include "view/homeComp/ChatInput.h"

#include "event/ObjectDataEvent.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"

ChatInput::ChatInput() {
    setName("chatInputText");
    setEmptyAlpha(PLACEHOLDER_ALPHA);
    addInputUIContent(ART_CLASS);
    // First listener of the widget: an empty line (Enter on an empty field) goes no further.
    ownSubs_ += addEventListener(USER_FILL_CONTENT, [](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        const std::string* line = data ? data->dataAs<std::string>() : nullptr;
        if (!line || line->empty()) e.stopImmediatePropagation();
    });
    if (auto send = ArtLibrary::part<qor::DisplayObject>(content, SEND_BUTTON, ART_CLASS)) {
        if (auto button = std::dynamic_pointer_cast<qor::Sprite>(send)) button->setButtonMode(true);
        // Raw this: the subscription is a member and ends with the widget.
        ownSubs_ += send->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onSend(); });
    }
}

std::string ChatInput::text() const { return inputTxt() ? inputTxt()->text() : std::string(); }

void ChatInput::setText(const std::string& value) {
    if (inputTxt()) inputTxt()->setText(value);
}

void ChatInput::onSend() {
    if (!inputTxt()) return;
    // A listener may take the panel off; stay alive until the handler returns.
    auto self = shared_from_this();
    const std::string line = text();
    if (!line.empty() && line != emptyText()) {
        ObjectDataEvent e(USER_FILL_CONTENT, false, false, line);
        dispatchEvent(e);
    }
    setText("");
}
