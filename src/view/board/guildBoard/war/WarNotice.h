// WarNotice: a notice of the war screens whose follow-up (reading the guild page again) waits until
// the notice has closed. The guild page closes every window when a page record arrives, so a
// re-read sent with the notice would take the notice away before the player could read it. With
// the device's own alerts (which closing the windows does not touch) the follow-up runs at once.
// The follow-up must not point into a screen: it runs after the screen may have gone. Main thread
// only.
#pragma once
#include <functional>
#include <string>

class WarNotice {
  public:
    WarNotice() = delete;

    static void show(const std::string& text, const std::string& title, std::function<void()> then);
};
