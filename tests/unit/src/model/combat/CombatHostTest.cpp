/*
 * Feeds combat server addresses, as text, through CombatHost and checks which are accepted and
 * what is logged about the rest. Three entry points are covered: check for a bare host and port,
 * address for a stored value that may carry a scheme, and checkWithPath for a host with a path.
 * The first and last take a field name, which has to show up in the log line of a refused value.
 * LogCapture swaps the process log sink for the length of a scope, so lines can be counted per
 * case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/combat/CombatHost.h"
#include "platform/core/Log.h"

namespace {

// Collects the log lines written while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    qor::Log::Sink previous;
    // setSink hands back the sink it replaces, which is kept for the destructor. The lambda holds
    // this, so the object must stay at its address while the sink is installed.
    LogCapture() {
        previous =
            qor::Log::setSink([this](qor::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // Restoring on scope exit also covers an ASSERT that returns early; otherwise the log would
    // keep a lambda pointing at a dead object.
    ~LogCapture() { qor::Log::setSink(previous); }
};

}  // namespace

TEST(CombatHost, OnlyABareHostAndPortFromAReplyIsAccepted) {
    struct Case {
        std::string value;
        bool accepted;
    };
    // Ports run from 1 to 65535, so 0 and 65536 are both refused. The label of 64 letters is one
    // over the DNS limit of 63. The last value is built with its length, 11 + 1 + 4 = 16, because
    // a plain literal would end at the zero byte and become the acceptable "combat.test".
    const std::vector<Case> cases = {
        {"combat.test", true},
        {"combat-1.qorvandel.test:8080", true},
        {"localhost:1", true},
        {"10.0.0.7", true},
        {"255.255.255.255:65535", true},
        {"[::1]", true},
        {"[2001:db8::7]:9000", true},
        {"  10.0.0.7:80   ", true},  // blanks of a fixed-width field
        {"", false},
        {"   ", false},
        {"http://10.0.0.7", false},
        {"10.0.0.7/combat", false},
        {"10.0.0.7?x=1", false},
        {"10.0.0.7#frag", false},
        {"user:pw@10.0.0.7", false},
        {"10.0.0.7:", false},
        {"10.0.0.7:0", false},
        {"10.0.0.7:65536", false},
        {"10.0.0.7:123456", false},
        {"10.0.0.7:8a", false},
        {"10.0.0.7:80:81", false},
        {"256.0.0.1", false},
        {"010.0.0.1", false},  // read as octal by some resolvers
        {"127.1", false},      // shortened dotted form
        {"1.2.3.4.5", false},
        {"2130706433", false},  // a whole address as one number
        {"0x7f000001", false},
        {"combat..test", false},
        {"-combat.test", false},
        {"combat-.test", false},
        {"combat.test.", false},
        {"com bat.test", false},
        {"combat.test\r\nHost: other", false},
        {"comb\xC3\xA4t.test", false},
        {std::string(64, 'a') + ".test", false},
        {"[::1", false},
        {"[not:hex:zz]", false},
        {"[10.0.0.7]", false},
        {"[::1]x", false},
        {std::string("combat.test\0evil", 16), false},
    };
    for (const Case& c : cases) {
        // A fresh capture per case makes the line count below belong to this value alone.
        LogCapture log;
        const std::optional<std::string> got = CombatHost::check(c.value, "engageMonsterData.serverIP");
        EXPECT_EQ(got.has_value(), c.accepted) << "'" << c.value << "'";
        if (c.accepted) {
            EXPECT_TRUE(log.lines.empty()) << c.value;
            EXPECT_EQ(got->find(' '), std::string::npos) << c.value;
        } else {
            // Stops the test when the count is wrong, since lines[0] is read next. Even the empty
            // value has to log its one line.
            ASSERT_EQ(log.lines.size(), 1u) << c.value;
            EXPECT_NE(log.lines[0].find("engageMonsterData.serverIP"), std::string::npos);
            // The line shows the value without its control characters.
            EXPECT_EQ(log.lines[0].find('\n'), std::string::npos);
            // Matters for the value with an embedded zero byte, which could otherwise end the line
            // early for C-string readers.
            EXPECT_EQ(log.lines[0].find('\0'), std::string::npos);
        }
    }
}

TEST(CombatHost, AddressPutsTheSchemeBeforeABareHostOnly) {
    struct Case {
        std::string stored;
        std::optional<std::string> address;
    };
    const std::vector<Case> cases = {
        {"10.0.0.7:80", "http://10.0.0.7:80"},
        {"http://10.0.0.7:80", "http://10.0.0.7:80"},
        {"http://http://10.0.0.7:80", "http://10.0.0.7:80"},
        {"HTTP://combat.test", "http://combat.test"},
        {"http://https://combat.test", "https://combat.test"},
        {"https://combat.test:443", "https://combat.test:443"},
        {"http://", std::nullopt},
        {"", std::nullopt},
        {"http://combat.test/path", std::nullopt},
        {"http://evil@combat.test", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
    };
    // One capture serves the whole loop because its lines are not checked; it just keeps refusals
    // out of the normal log.
    LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(CombatHost::address(c.stored, "combatServerIp"), c.address) << c.stored;
}

TEST(CombatHost, LogLineOfAHugeValueIsCutShort) {
    LogCapture log;
    // The value is 100001 characters long and ends in a slash, which a bare host may not have, so
    // it is refused and has to be logged.
    EXPECT_FALSE(CombatHost::check(std::string(100000, 'x') + "/", "getLobbyInfoData.serverIp"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_LT(log.lines[0].size(), 400u);
}

TEST(CombatHost, AHostWithAnOptionalUrlSafePathIsAcceptedNothingElse) {
    // Outer blanks are cut and the path is returned unchanged, including a trailing slash. Percent
    // signs are refused outright, so an escaped ".." such as "%2e%2e" cannot get through. The host
    // part is still held to the port rule, as ":0/fight" shows, and a path without a host is no
    // address.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"arena.test", "arena.test"},
        {"10.0.0.5:9101", "10.0.0.5:9101"},
        {"  arena.test:9101/fight/one  ", "arena.test:9101/fight/one"},
        {"arena.test/a-b_c.d~e/", "arena.test/a-b_c.d~e/"},
        {"http://arena.test", std::nullopt},
        {"user@arena.test/fight", std::nullopt},
        {"arena.test/fight?id=1", std::nullopt},
        {"arena.test/fight#x", std::nullopt},
        {"arena.test/a b", std::nullopt},
        {"arena.test/%2e%2e", std::nullopt},
        {"/fight", std::nullopt},
        {"arena.test:0/fight", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [value, expected] : cases) {
        LogCapture log;
        EXPECT_EQ(CombatHost::checkWithPath(value, "serverIp"), expected) << value;
        // Acceptance is silent and each refusal in the table costs exactly one line.
        EXPECT_EQ(log.lines.size(), expected ? 0u : 1u) << value;
    }
}
