// StringFormatUtils: the slot machine's number texts: amounts with "." between groups of three
// digits and "," before decimals, short money texts (1.5K, 2.5M) and shortened names. Pure
// functions; usable from any thread.
#pragma once
#include <optional>
#include <string>

namespace slot {

class StringFormatUtils {
  public:
    // value rounded to `decimals` places (halves upward); with forceDecimals the decimals are padded
    // with zeros; internationalStyle uses "." for groups and "," for decimals, else the reverse.
    static std::string numberFormat(double value, int decimals = 2, bool forceDecimals = false,
                                    bool internationalStyle = true);
    // Below 1000 the amount itself; from 1000 on K, from a million M, from a billion B, cut down to
    // one decimal.
    static std::string convertMoney(double amount);
    // "unknownName" for a missing or empty text; a text longer than limit is cut to limit - 3
    // characters followed by "...".
    static std::string shortenedString(const std::optional<std::string>& text, int limit = 10);

    // The shortest plain decimal text of value ("." as its point, no exponent).
    static std::string shortestDecimal(double value);
};

}  // namespace slot
