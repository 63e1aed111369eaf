// CombatHost: the checks on a combat server's address. A fight's combat server is named by a reply
// (serverIP of the engage reply, serverIp of the lobby and party-information replies,
// combatServerIP of a dig that met a monster); such a value must be a bare host[:port] (a host
// name, a dotted IPv4 address or a bracketed IPv6 address, and an optional port from 1 to 65535)
// and anything else is refused with one log line. Stateless; main thread only.
#pragma once
#include <optional>
#include <string>
#include <string_view>

class CombatHost {
  public:
    CombatHost() = delete;

    // The value without surrounding blanks when it is a bare host[:port]; otherwise none, after a
    // log line naming source (the reply field it came from) and the remedy.
    static std::optional<std::string> check(std::string_view value, std::string_view source);

    // The address requests go to: "http://" put before a bare host[:port], a value that already
    // begins with "http://" or "https://" kept as it is (one scheme only, even when the value was
    // prefixed twice). None, after a log line, when what follows the scheme is not host[:port].
    static std::optional<std::string> address(std::string_view value, std::string_view source);

    // True for a bare host[:port] (no blanks around it); no log line.
    static bool isHostAndPort(std::string_view value);

    // As check, but a path may follow the host[:port]: "/" and then letters, digits and
    // "-", ".", "_", "~", "/" only (no scheme, no "@", no blanks, no query or fragment).
    static std::optional<std::string> checkWithPath(std::string_view value, std::string_view source);
    // True for host[:port] optionally followed by such a path; no log line.
    static bool isHostAndPath(std::string_view value);
};
