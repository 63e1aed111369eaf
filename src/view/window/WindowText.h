// WindowText: the texts of the standard windows, read from the start-up document under
// gameDescription.window.<window>.<key>. A key the document lacks gives the fallback and one log
// line per key. Main thread only.
#pragma once
#include <string>

class WindowText {
public:
    WindowText() = delete;

    static std::string get(const std::string& window, const std::string& key, const std::string& fallback);
};
