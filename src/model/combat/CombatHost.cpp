/*
 * Decides by syntax alone whether a text names a combat server, and hands back the accepted text
 * or nothing. The public functions that return text strip surrounding blanks first, then rely on
 * isHostAndPort, which cuts off the port and passes the rest to isHost; that in turn picks the
 * bracketed, dotted-number or name rule. Nothing is looked up or kept between calls. A refusal
 * there is logged with the value as it was received, while the two yes/no functions stay silent.
 */
#include "model/combat/CombatHost.h"

#include <cctype>
#include <vector>

#include "logic/QORLogic.h"
#include "platform/core/Log.h"

namespace {

// The length limits of the domain name system: 253 characters for a whole name, 63 for one label.
constexpr size_t MAX_HOST_LENGTH = 253;
constexpr size_t MAX_LABEL_LENGTH = 63;
constexpr size_t SHOWN_CHARACTERS = 80;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!isDigit(c)) return false;
    }
    return true;
}

// The parts are views into text, so text must outlive them. Empty parts are kept: "a..b" gives
// "a", "" and "b", and an empty text gives one empty part, so the result has at least one element.
std::vector<std::string_view> splitAtDots(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        parts.push_back(
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// Four decimal parts from 0 to 255, without leading zeros (which some resolvers read as octal).
bool isIPv4(const std::vector<std::string_view>& parts) {
    if (parts.size() != 4) return false;
    for (std::string_view part : parts) {
        // Both tests must come before std::stoi, which throws on text without a number and on
        // values too large for an int.
        if (!allDigits(part) || part.size() > 3) return false;
        if (part.size() > 1 && part[0] == '0') return false;
        if (std::stoi(std::string(part)) > 255) return false;
    }
    return true;
}

// Labels of letters, digits and inner hyphens; the last label starts with a letter, so that no
// numeric form (decimal, octal, hexadecimal, shortened dotted) passes as a name.
bool isHostName(const std::vector<std::string_view>& labels) {
    for (std::string_view label : labels) {
        if (label.empty() || label.size() > MAX_LABEL_LENGTH) return false;
        if (label.front() == '-' || label.back() == '-') return false;
        for (char c : label) {
            if (!isLetter(c) && !isDigit(c) && c != '-') return false;
        }
    }
    // back() and front() are valid here because splitAtDots returns at least one part and the loop
    // has refused empty labels. A trailing dot, as in "example.", leaves an empty last label and
    // is refused there.
    return isLetter(labels.back().front());
}

bool isHost(std::string_view host) {
    if (host.empty() || host.size() > MAX_HOST_LENGTH) return false;
    if (host.front() == '[') {
        if (host.size() < 4 || host.back() != ']') return false;
        const std::string_view inner = host.substr(1, host.size() - 2);
        if (inner.find(':') == std::string_view::npos) return false;
        for (char c : inner) {
            if (!isHexDigit(c) && c != ':' && c != '.') return false;
        }
        return true;
    }
    const std::vector<std::string_view> parts = splitAtDots(host);
    bool numeric = true;
    for (std::string_view part : parts) numeric = numeric && allDigits(part);
    return numeric ? isIPv4(parts) : isHostName(parts);
}

bool isPort(std::string_view port) {
    // Five digits keep the value at 99999 or below, so std::stoi cannot overflow before the range
    // test.
    if (!allDigits(port) || port.size() > 5) return false;
    const int value = std::stoi(std::string(port));
    return value >= 1 && value <= 65535;
}

// The value as a log line may show it: cut short, control characters replaced.
std::string shown(std::string_view value) {
    std::string out;
    // substr stops at the end of a shorter value. Replacing control characters keeps a line break
    // in the value from splitting the log line.
    for (char c : value.substr(0, SHOWN_CHARACTERS)) {
        out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    }
    if (value.size() > SHOWN_CHARACTERS) out += "...";
    return out;
}

void logRefused(std::string_view value, std::string_view source) {
    qor::logWarn("CombatHost: refused the combat server address '", shown(value), "' from ", source,
                 ": it must be host[:port] (a host name or IP address and an optional port); no request "
                 "goes to it. Check the server's reply");
}

// Only text is lowered, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool CombatHost::isHostAndPort(std::string_view value) {
    if (value.empty()) return false;
    size_t colon = std::string_view::npos;
    if (value.front() == '[') {
        // Colons inside the brackets belong to the address; the port's colon must directly follow
        // the "]". For "[::1]:8080" close is 4 and colon is 5, so the host is "[::1]" and the port
        // "8080".
        const size_t close = value.find(']');
        if (close == std::string_view::npos) return false;
        if (close + 1 < value.size()) {
            if (value[close + 1] != ':') return false;
            colon = close + 1;
        }
    } else {
        colon = value.find(':');
        // Without brackets a second colon is ambiguous, so an IPv6 address such as "::1" is
        // refused.
        if (colon != std::string_view::npos && value.find(':', colon + 1) != std::string_view::npos)
            return false;
    }
    const std::string_view host = value.substr(0, colon);
    if (!isHost(host)) return false;
    // A colon with nothing after it, as in "host:", gives isPort an empty text and is refused.
    return colon == std::string_view::npos || isPort(value.substr(colon + 1));
}

std::optional<std::string> CombatHost::check(std::string_view value, std::string_view source) {
    const std::string trimmed = QORLogic::removeWhiteSpace(value);
    if (isHostAndPort(trimmed)) return trimmed;
    logRefused(value, source);
    return std::nullopt;
}

std::optional<std::string> CombatHost::address(std::string_view value, std::string_view source) {
    const std::string trimmed = QORLogic::removeWhiteSpace(value);
    // rest is a view into trimmed, which must stay alive and unchanged until the returned string
    // is built.
    std::string_view rest = trimmed;
    std::string_view scheme = "http://";
    // A writer that was handed an address with its scheme may have had a second one put before it.
    while (true) {
        if (startsWithNoCase(rest, "http://")) {
            scheme = "http://";
            rest.remove_prefix(7);
        } else if (startsWithNoCase(rest, "https://")) {
            scheme = "https://";
            rest.remove_prefix(8);
        } else {
            break;
        }
    }
    if (!isHostAndPort(rest)) {
        logRefused(value, source);
        return std::nullopt;
    }
    return std::string(scheme) + std::string(rest);
}

bool CombatHost::isHostAndPath(std::string_view value) {
    const size_t slash = value.find('/');
    if (slash == std::string_view::npos) return isHostAndPort(value);
    if (!isHostAndPort(value.substr(0, slash))) return false;
    for (char c : value.substr(slash)) {
        if (!isLetter(c) && !isDigit(c) && c != '-' && c != '.' && c != '_' && c != '~' && c != '/') return false;
    }
    return true;
}

std::optional<std::string> CombatHost::checkWithPath(std::string_view value, std::string_view source) {
    const std::string trimmed = QORLogic::removeWhiteSpace(value);
    if (isHostAndPath(trimmed)) return trimmed;
    qor::logWarn("CombatHost: refused the combat server address '", shown(value), "' from ", source,
                 ": it must be host[:port] with an optional path of letters, digits and -._~/ (no scheme, "
                 "no \"@\", no query); no request goes to it. Check the server's reply");
    return std::nullopt;
}
