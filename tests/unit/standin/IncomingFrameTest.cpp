/*
 * Checks which raw text frames IncomingFrame::parse accepts or refuses under different FrameRules,
 * and how it cuts an accepted frame into its parts. The helpers build a frame around a body and
 * supply a key lookup with a fixed answer, so that each table row needs only its text, its rules
 * and the expected result.
 */
#include "standin/IncomingFrame.h"

#include <gtest/gtest.h>

#include "standin/WireText.h"

using standin::FrameRules;
using standin::IncomingFrame;
using standin::WireText;

namespace {
std::string frame(const std::string& hash, const std::string& body, const std::string& stamp = "W553F100") {
    // The length is four upper-case hex digits counting characters, not bytes: the 13-character id
    // alone gives 000D, and an é adds one although it takes two bytes.
    return "101" + stamp + hash + WireText::hex(static_cast<uint64_t>(WireText::charLength(body)), 4) + body;
}
IncomingFrame::KeyLookup key(const std::string& k) {
    return [k](const std::string&, const std::string&) { return k; };
}
}  // namespace

TEST(IncomingFrame, ShapesAndChecks) {
    const std::string id = "SG10000000042";
    const std::string good = WireText::requestHash("W553F100", "K");
    FrameRules standard;
    FrameRules fixed001;
    fixed001.fixedHash = "001";
    FrameRules signIn;
    signIn.hashSlot = false;
    signIn.realmIdWidth = signIn.pCharIdWidth = 0;
    FrameRules noId;
    noId.realmIdWidth = noId.pCharIdWidth = 0;
    struct Case {
        const char* what;
        std::string text;
        FrameRules rules;
        bool ok;
    };
    // The row with a fixed hash that is not allowed expects success only if the computed hash
    // happens to be 001 too. A body of 65,536 characters needs five length digits, 10000.
    const Case cases[] = {
        {"standard", frame(good, id + "PAY"), standard, true},
        {"wrong key", frame(WireText::requestHash("W553F100", "other"), id), standard, false},
        {"fixed hash where allowed", frame("001", id), fixed001, true},
        {"fixed hash where not allowed", frame("001", id), standard, good == "001"},
        {"no hash slot", "101W553F100" + WireText::hex(5, 4) + "abcde", signIn, true},
        {"lower-case length", "101W553F100" + good + "000d" + id, standard, false},
        {"body of 65,536 characters", "101W553F100" + good + "10000" + id + std::string(65536 - id.size(), 'x'),
         standard, true},
        {"head only", "101W553F100", standard, false},
        {"payload outside ASCII counts characters", frame(good, id + "\xC3\xA9"), standard, true},
    };
    for (const Case& c : cases) {
        IncomingFrame f;
        std::string reason;
        EXPECT_EQ(IncomingFrame::parse(c.text, c.rules, key("K"), f, reason), c.ok) << c.what << ": " << reason;
        if (!c.ok) EXPECT_FALSE(reason.empty()) << c.what;
    }

    IncomingFrame f;
    std::string reason;
    ASSERT_TRUE(IncomingFrame::parse(frame(good, id + "PAY"), standard, key("K"), f, reason));
    EXPECT_EQ(f.commandId, "101");
    EXPECT_EQ(f.timeStamp, "W553F100");
    EXPECT_EQ(f.realmId, "SG1");
    EXPECT_EQ(f.pCharId, "0000000042");
    EXPECT_EQ(f.payload, "PAY");
    // With both id widths at zero nothing is cut off the front of the body, so the payload starts
    // at its first character.
    ASSERT_TRUE(IncomingFrame::parse(frame(good, "PAY"), noId, key("K"), f, reason));
    EXPECT_EQ(f.payload, "PAY");
}
