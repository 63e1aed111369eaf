// Clipboard: the system clipboard's text through SDL when a video device is open, otherwise a
// process-local stand-in (headless runs and tests). Main thread only.
#pragma once
#include <string>

namespace qor {

class Clipboard {
  public:
    static std::string getText();
    static void setText(const std::string& text);
};

}  // namespace qor
