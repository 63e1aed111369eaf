/*
 * Turns the server's padded texts into numbers, words and yes-or-no answers. Everything starts
 * from trimmed; readCount is the strict reader that reports bad text, and readNumber builds on it
 * but turns bad text into 0, which the cost, chance and shortfall helpers inherit.
 */
#include "view/screen/BlacksmithRules.h"

#include "logic/QORLogic.h"

namespace {

// Returns a view into the caller's text, so that text must outlive the result.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// Leading zeros go before the length check, so padding does not count towards the 18 digits. The
// size test keeps the last digit: "000" becomes "0" and reads as 0, while "" gives none.
std::optional<int64_t> BlacksmithRules::readCount(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    // 18 digits always fit a 64-bit number.
    if (text.size() > 18) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Takes the minus sign off before readCount, which accepts digits alone: " -0120 " gives -120, and
// "1.5" gives 0.
int64_t BlacksmithRules::readNumber(std::string_view text) {
    std::string_view t = trimmed(text);
    const bool negative = !t.empty() && t.front() == '-';
    if (negative) t.remove_prefix(1);
    const auto value = readCount(t);
    if (!value) return 0;
    return negative ? -*value : *value;
}

// The limits belong to the higher band: 5 is already "Low but worth a Try!" and 60 is "Good".
// Empty or unreadable text counts as 0 and gives the slimmest chance.
std::string BlacksmithRules::chanceWord(std::string_view chance) {
    const int64_t value = readNumber(chance);
    if (value < 5) return "Slim but not Impossible!";
    if (value < 15) return "Low but worth a Try!";
    if (value < 40) return "Moderately Low";
    if (value < 60) return "Moderate";
    return "Good";
}

std::string BlacksmithRules::countText(std::string_view amount) {
    return "x" + QORLogic::thousandSeperator(readNumber(amount));
}

std::string BlacksmithRules::goldText(std::string_view amount) {
    return QORLogic::thousandSeperator(readNumber(amount)) + " gold";
}

bool BlacksmithRules::isEquipment(std::string_view itemType) {
    const std::string_view t = trimmed(itemType);
    return t.size() == 1 && t[0] >= 'A' && t[0] <= 'J';
}

bool BlacksmithRules::hasSecondSocket(std::string_view itemType) {
    const std::string_view t = trimmed(itemType);
    return t != "G" && t != "F";
}

std::string BlacksmithRules::socketCode(std::string_view value) {
    const std::string_view t = trimmed(value);
    return t.empty() ? std::string(NO_SOCKET) : std::string(t);
}

bool BlacksmithRules::holdsGem(std::string_view value) {
    const std::string_view t = trimmed(value);
    return !t.empty() && t != NO_SOCKET && t != OPEN_SOCKET;
}

// A cost of "500" against a balance of "120" gives 380; an unreadable balance counts as 0 and
// gives the full cost.
int64_t BlacksmithRules::shortfall(std::string_view cost, std::string_view balance) {
    return readNumber(cost) - readNumber(balance);
}
