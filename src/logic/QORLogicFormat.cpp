// Formatting half of QORLogic: amounts, elapsed times, count-downs, class and quality names, root
// addresses and the chat text clean-up.
#include <algorithm>
#include <array>

#include "logic/QORLogic.h"
#include "platform/core/Log.h"

std::string QORLogic::fillThousandString(const std::string& digits, int width) {
    return createZero(width - static_cast<int>(digits.size())) + digits;
}

std::string QORLogic::thousandSeperator(int64_t amount) {
    if (amount < 1000) return std::to_string(amount);
    std::string groups;
    while (amount >= 1000) {
        groups = "," + fillThousandString(std::to_string(amount % 1000), 3) + groups;
        amount /= 1000;
    }
    return std::to_string(amount) + groups;
}

std::string QORLogic::convertTimeToString(int64_t now, int64_t then) {
    if (then >= now) return "Just now";
    const int64_t d = now - then;
    struct Unit {
        const char* name;
        int64_t size;
    };
    static constexpr std::array<Unit, 6> units{{
        {"second", 60}, {"minute", 60}, {"hour", 24}, {"day", 7}, {"week", 4}, {"month", 12}}};
    int64_t limit = 1;
    for (size_t i = 0; i < units.size(); ++i) {
        const int64_t unitLength = limit;
        limit *= units[i].size;
        if (limit > d) {
            const int64_t n = i == 0 ? d : d / unitLength;
            return std::to_string(n) + " " + units[i].name + (n > 1 ? "s" : "") + " ago";
        }
    }
    return "Never";
}

std::string QORLogic::doubleDigitFormat(int64_t value) {
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

// Count-downs that run past zero show zero rather than negative digits.
std::string QORLogic::convertTime(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return doubleDigitFormat(seconds / 60) + ":" + doubleDigitFormat(seconds % 60);
}

std::string QORLogic::convertToHHMMSS(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const int64_t hours = seconds / 3600;
    const int64_t minutes = (seconds % 3600) / 60;
    std::string out = hours != 0 ? doubleDigitFormat(hours) + ":" : std::string();
    return out + doubleDigitFormat(minutes) + ":" + doubleDigitFormat(seconds % 60);
}

std::string QORLogic::getTypeDes(const std::string& classLetter) {
    if (classLetter == "D") return "Druid";
    if (classLetter == "R") return "Rogue";
    if (classLetter == "W") return "Warrior";
    if (classLetter == "A") return "All";
    return {};
}

std::string QORLogic::getFullQuality(const std::string& qualityLetter) {
    if (qualityLetter == "N") return "Normal";
    if (qualityLetter == "U") return "Unique";
    if (qualityLetter == "E") return "Epic";
    if (qualityLetter == "L") return "Legendary";
    if (qualityLetter == "R") return "Refined (Gem)";
    if (qualityLetter == "P") return "Perfect (Gem)";
    return {};
}

std::string QORLogic::getRootURL(const std::string& address) {
    static const std::string scheme = "http://";
    const size_t at = address.find(scheme);
    std::string rest = at == std::string::npos ? address : address.substr(at + scheme.size());
    const size_t slash = rest.find('/');
    if (slash != std::string::npos) rest.resize(slash);
    return scheme + rest;
}

std::string QORLogic::stringReplace(const std::string& text, const std::regex& pattern,
                                    const std::string& replacement) {
    static const std::string apos = "&apos;";
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (size_t at; (at = text.find(apos, from)) != std::string::npos; from = at + apos.size()) {
        out.append(text, from, at - from);
        out.push_back('\'');
    }
    out.append(text, from, std::string::npos);
    // The regex engine recurses once per character a match spans, so a long message (a hostile
    // "&#" with no ";" for thousands of characters) would overflow the stack. The text is cleaned in
    // chunks of at most kChunk bytes, each ending just after a ";" where one lies within reach: a
    // match that ends at the first ";" after its start (the chat pattern) never spans two chunks,
    // and one longer than a chunk is left in the text.
    constexpr size_t kChunk = 1000;
    std::string result;
    result.reserve(out.size());
    for (size_t pos = 0; pos < out.size();) {
        size_t end = std::min(out.size(), pos + kChunk);
        if (end < out.size()) {
            const size_t semicolon = out.rfind(';', end - 1);
            if (semicolon != std::string::npos && semicolon >= pos) end = semicolon + 1;
        }
        const std::string chunk = out.substr(pos, end - pos);
        try {
            result += std::regex_replace(chunk, pattern, replacement);
        } catch (const std::regex_error& e) {
            qor::logWarn("QORLogic::stringReplace: the pattern failed on a text of ", out.size(),
                         " bytes (", e.what(), "); the text is kept without that replacement");
            return out;
        }
        pos = end;
    }
    return result;
}
