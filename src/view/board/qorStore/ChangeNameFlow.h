// ChangeNameFlow: the change of the character's name from the store: the device's text dialog
// "New name" (prompt: the current name), or ChangeNameWindow where the device has none; a name
// that is empty or only white space is refused with a notice, any other is kept in newName of
// the store record and sent with the change-name flag under the loading window. A cancelled
// dialog sends nothing. Main thread only.
#pragma once
#include <string>

class ChangeNameFlow {
  public:
    ChangeNameFlow() = delete;

    static constexpr const char* DIALOG_TITLE = "New name";
    static constexpr const char* FIELD_NAME = "inputName";

    // Opens the device's dialog or, without one, the store's own window.
    static void start();
    // Sends the change of name to name as typed, or refuses a blank one. True when it was sent.
    static bool submit(const std::string& name);
};
