/*
 * Turns the amounts and ids of package rows, which arrive as text, into strings for the row and
 * the billing request. Amounts are read by numberOf, so unreadable text counts as 0, and written
 * by to_chars, which gives the shortest fixed decimal that reads back as the same double. No state
 * is kept between calls.
 */
#include "view/board/qorStore/StoreFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "logic/QORLogic.h"

namespace {

// The text read as a number the way the store reads its amounts; anything else reads as 0.
double numberOf(const std::string& text) {
    const std::string t = QORLogic::removeWhiteSpace(text);
    if (t.empty()) return 0;
    char* end = nullptr;
    const double value = std::strtod(t.c_str(), &end);
    // The whole text must be consumed, so "12abc" gives 0. The finite check turns "inf", "nan" and
    // overflowing input such as "1e999" into 0 as well.
    if (end != t.c_str() + t.size() || !std::isfinite(value)) return 0;
    return value;
}

std::string lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string groupWhole(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits left, this one included, are a multiple of three:
        // "12345" gets it at i = 2 and becomes "12,345". The i > 0 test keeps "123" from starting
        // with one.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// value in the shortest fixed decimal text that reads back as it, whole part grouped.
std::string grouped(double value) {
    char buffer[512];
    auto res = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text = res.ec == std::errc() ? std::string(buffer, res.ptr) : std::string("0");
    std::string sign;
    // The sign is set aside before grouping; counted as a digit it would turn "-123" into "-,123".
    if (!text.empty() && text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    const size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : text.substr(point);
    return sign + groupWhole(whole) + fraction;
}

}  // namespace

std::string StoreFormat::plainNumber(const std::string& text) {
    const double value = numberOf(text);
    char buffer[512];
    auto res = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return res.ec == std::errc() ? std::string(buffer, res.ptr) : std::string("0");
}

std::string StoreFormat::gameItemPrice(const std::string& gold, const std::string& crystal,
                                       const std::string& dragonball) {
    std::vector<std::string> parts;
    if (const double g = numberOf(gold); g != 0) parts.push_back(grouped(g) + " Gold");
    if (const double c = numberOf(crystal); c != 0) parts.push_back(plainNumber(crystal) + " Crystal");
    if (const double d = numberOf(dragonball); d != 0) parts.push_back(plainNumber(dragonball) + " DragonBall");
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : " , ") + part;
    return out;
}

std::string StoreFormat::dollars(const std::string& realMoney) { return grouped(numberOf(realMoney) / 100); }

std::string StoreFormat::pictureLabel(const std::string& packageId) {
    const std::string id = QORLogic::removeWhiteSpace(packageId);
    const size_t first = id.find('_');
    if (first == std::string::npos) return id;
    const size_t next = id.find('_', first + 1);
    // The length leaves out both underscores: in "a_b_c" they stand at 1 and 3, so one character,
    // "b", is taken.
    return id.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
}

std::string StoreFormat::productId(const std::string& packageId, const std::string& location) {
    return PRODUCT_PREFIX + lower(QORLogic::removeWhiteSpace(packageId)) + "_" + lower(location);
}
