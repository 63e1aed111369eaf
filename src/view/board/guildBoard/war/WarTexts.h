// WarTexts: the texts the war screens read from the start-up document, by a "/"-joined path under
// gameDescription (for example "guildConfig/war/timeInWar"), and the numbers they show from reply
// fields. A missing text gives the fallback and one log line per path. Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class WarTexts {
  public:
    WarTexts() = delete;

    static std::string get(const std::string& path, const std::string& fallback);
    // The text of group/respond<code> under gameDescription/window/alertWindow.
    static std::string refusal(const std::string& group, const std::string& code);
    // A decimal amount of a reply field, blanks around it allowed; 0 when it is no number (or longer
    // than 18 digits).
    static int64_t number(std::string_view text);
};
