/*
 * Stores the collapsed state before dispatching its height, so a listener that reads toggleChat()
 * sees the new value. Setting the same state again dispatches again.
 */
#include "view/chat/ToggleChatHistory.h"

#include "event/ObjectDataEvent.h"

void ToggleChatHistory::setToggleChat(bool collapsed) {
    toggleChat_ = collapsed;
    ObjectDataEvent change(HEIGHT_CHATHISTORY_CHANGE, true, false, collapsed ? SMALL_HEIGHT : LARGE_HEIGHT);
    dispatchEvent(change);
}

// An event of another type, or one whose data is not an int, gives nullopt.
std::optional<int> ToggleChatHistory::newHeightOf(const qor::Event& event) {
    const auto* data = dynamic_cast<const ObjectDataEvent*>(&event);
    if (!data) return std::nullopt;
    if (const int* height = data->dataAs<int>()) return *height;
    return std::nullopt;
}
