// BlacksmithRules: the plain rules of the blacksmith screen that need no display: numbers read from
// the offer's and the replies' decimal texts, the chance words, the cost texts, the equipment the
// grid lists, the sockets of an item kind and the shortfall of a refused upgrade. Every operation is
// static and pure. Main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class BlacksmithRules {
public:
    BlacksmithRules() = delete;

    static constexpr const char* NO_NEXT_ITEM = "00000";
    static constexpr const char* NO_SOCKET = "00";
    static constexpr const char* OPEN_SOCKET = "YY";
    static constexpr const char* FIRST_SOCKET = "01";
    static constexpr const char* SECOND_SOCKET = "02";

    // A decimal text as a number: blanks around it and leading zeros dropped; an empty text, a text
    // that is no whole number or one too long to hold gives 0.
    static int64_t readNumber(std::string_view text);
    // A count the server reports: digits only (blanks around allowed); none for anything else.
    static std::optional<int64_t> readCount(std::string_view text);

    // The chance word of a chance text.
    static std::string chanceWord(std::string_view chance);
    // "x1,200" for crystals and dragon balls, "15,000 gold" for gold.
    static std::string countText(std::string_view amount);
    static std::string goldText(std::string_view amount);

    // Equipment types "A" to "J": the only items the grid lists.
    static bool isEquipment(std::string_view itemType);
    // Rings ("G") and necklaces ("F") have one socket, every other kind two.
    static bool hasSecondSocket(std::string_view itemType);
    // A socket value as the screen keeps it: trimmed, "" read as "00".
    static std::string socketCode(std::string_view value);
    // A socket holding a gem id (neither "00" nor "YY" nor empty).
    static bool holdsGem(std::string_view value);

    // The amount still missing: cost minus the balance the reply reports (may be negative).
    static int64_t shortfall(std::string_view cost, std::string_view balance);
};
