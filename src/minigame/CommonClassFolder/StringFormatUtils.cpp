#include "minigame/CommonClassFolder/StringFormatUtils.h"

#include <charconv>
#include <cmath>

namespace slot {

std::string StringFormatUtils::shortestDecimal(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0) value = 0;  // no "-0"
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc()) return "0";
    return std::string(buf, res.ptr);
}

std::string StringFormatUtils::numberFormat(double value, int decimals, bool forceDecimals,
                                            bool internationalStyle) {
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::floor(value * scale + 0.5) / scale;
    const std::string text = shortestDecimal(rounded);

    const auto point = text.find('.');
    std::string integer = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);

    const char groupMark = internationalStyle ? '.' : ',';
    const char decimalMark = internationalStyle ? ',' : '.';

    if (forceDecimals)
        while (static_cast<int>(fraction.size()) < decimals) fraction.push_back('0');
    const std::string tail = fraction.empty() ? std::string() : std::string(1, decimalMark) + fraction;

    const bool negative = !integer.empty() && integer[0] == '-';
    std::string digits = negative ? integer.substr(1) : integer;
    std::string grouped;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        grouped.push_back(digits[static_cast<size_t>(i)]);
        const int left = n - 1 - i;  // digits still to come
        if (left > 0 && left % 3 == 0) grouped.push_back(groupMark);
    }
    return (negative ? "-" : "") + grouped + tail;
}

std::string StringFormatUtils::convertMoney(double amount) {
    static const char* suffixes[] = {"K", "M", "B"};
    // Not a number would pass no step of the division below and leave no suffix to pick.
    if (!std::isfinite(amount) || amount < 1000) return shortestDecimal(amount);
    // Whole tenths are counted from the amount itself so that 1200 gives 1.2K, not 1.1K.
    double divisor = 1;
    int level = -1;
    while (amount / divisor >= 1000 && level < 2) {
        divisor *= 1000;
        ++level;
    }
    const double v = std::floor(amount * 10 / divisor) / 10;
    return shortestDecimal(v) + suffixes[level];
}

std::string StringFormatUtils::shortenedString(const std::optional<std::string>& text, int limit) {
    if (!text || text->empty()) return "unknownName";
    if (static_cast<int>(text->size()) > limit) {
        const int keep = limit > 3 ? limit - 3 : 0;
        return text->substr(0, static_cast<size_t>(keep)) + "...";
    }
    return *text;
}

}  // namespace slot
