// WarResultLetter: the one reading of a past war's result letter (warStatus of a history row),
// shared by the history row and the result screen so that both always name the same winner:
// "A" and "B" mean the attacking guild won, "M" and "N" that the defending guild won. Any other
// letter (blank included) names no winner: the screens then leave their fields as the art shows
// them and open nothing. Blanks around the letter are ignored.
#pragma once
#include <string_view>

class WarResultLetter {
  public:
    enum class Winner { Attacker, Defender, None };

    WarResultLetter() = delete;

    static Winner winnerOf(std::string_view letter);
};
