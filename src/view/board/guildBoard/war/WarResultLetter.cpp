/*
 * Matches the cleaned letter exactly, case included, so "a" or "AB" gives None just as a blank
 * does.
 */
#include "view/board/guildBoard/war/WarResultLetter.h"

#include "logic/QORLogic.h"

WarResultLetter::Winner WarResultLetter::winnerOf(std::string_view letter) {
    const std::string code = QORLogic::removeWhiteSpace(letter);
    if (code == "A" || code == "B") return Winner::Attacker;
    if (code == "M" || code == "N") return Winner::Defender;
    return Winner::None;
}
