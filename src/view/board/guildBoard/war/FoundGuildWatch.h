// FoundGuildWatch: how the war history, result and details screens answer a guild search: a reply
// "0" (a guild was found; the guild board shows its page) closes the screen. The notices of the
// other codes are the guild board's, which answers every search reply before these screens do; a
// second notice, or closing the windows after the board's notice, would hide or double it.
#pragma once
#include <functional>

#include "platform/core/EventSource.h"

class FoundGuildWatch {
  public:
    FoundGuildWatch() = delete;

    // Subscribes on the model store; close runs inside the raise of a reply "0".
    [[nodiscard]] static qor::Subscription closeOnFound(std::function<void()> close);
};
