#include "logic/RequestFrame.h"

#include <gtest/gtest.h>

#include "logic/QORLogic.h"
#include "tests_support/ManualLoop.h"

namespace {

// A clock whose Unix time moves on by one second at every reading, so that two readings in a row
// always straddle a second boundary.
class SteppingClock : public qor::Clock {
public:
    explicit SteppingClock(int64_t first) : next_(first) {}
    int64_t nowMs() const override { return 0; }
    int64_t unixSeconds() const override { return next_++; }
    bool isManual() const override { return true; }

private:
    mutable int64_t next_;
};

RequestFrame sample() {
    RequestFrame f;
    f.commandId = "101";
    f.realmId = "SG1";
    f.pCharId = "000123";
    f.hashKey = "KEY9";
    return f;
}

}  // namespace

// At 1,700,000,000 s the stamp is W553F100; the MD5 of "W553F100KEY9" ends in 6fd.
TEST(RequestFrame, VariantsAreByteExact) {
    ManualMainLoop loop;
    struct Case {
        const char* what;
        RequestFrame frame;
        const char* expected;
    };
    RequestFrame withPayload = sample();
    withPayload.payload = "ABC";
    RequestFrame fixedEmpty = withPayload;
    fixedEmpty.hashArgument = "";
    RequestFrame fixedGiven = withPayload;
    fixedGiven.hashArgument = "anything";
    RequestFrame callerId = withPayload;
    callerId.callerIdentity = "XX9";
    RequestFrame noId = withPayload;
    noId.withoutIdentity = true;
    RequestFrame unicode = sample();
    unicode.payload = "\xC3\xA9";  // é: one character, two bytes
    RequestFrame noKey = sample();
    noKey.hashKey = "";

    const Case cases[] = {
        {"without payload", sample(), "101W553F1006fd0009SG1000123"},
        {"standard", withPayload, "101W553F1006fd000CSG1000123ABC"},
        {"fixed hash, empty argument", fixedEmpty, "101W553F100001000CSG1000123ABC"},
        {"fixed hash, given argument", fixedGiven, "101W553F1006fd000CSG1000123ABC"},
        {"caller-given identity", callerId, "101W553F1006fd0006XX9ABC"},
        {"without identity", noId, "101W553F1006fd0003ABC"},
        {"payload outside ASCII", unicode, "101W553F1006fd000ASG1000123\xC3\xA9"},
        {"empty key", noKey, "101W553F1006150009SG1000123"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.frame.build(), c.expected) << c.what;
}

TEST(RequestFrame, EarlierTimeStampVariantHashesTheFirstReading) {
    auto clock = std::make_shared<SteppingClock>(1700000000);
    qor::EventLoop::main().setClock(clock);
    RequestFrame earlier = sample();
    earlier.hashOfEarlierTimeStamp = true;
    // Hash over W553F100 (first reading), W553F101 written in the frame.
    EXPECT_EQ(earlier.build(), "101W553F1016fd0009SG1000123");
    // The standard frame hashes the stamp it carries.
    const std::string standard = sample().build();
    EXPECT_EQ(standard.substr(0, 11), "101W553F102");
    EXPECT_EQ(standard.substr(11, 3), QORLogic::createHash("W553F102", "KEY9"));
    qor::EventLoop::main().setClock(nullptr);
}

TEST(RequestFrame, AssembleGivesTheSignInShapes) {
    const std::string digest = QORLogic::convertStringToHash("secret");
    const std::string email = QORLogic::addString("tom@example.com", 256);
    // "US": no hash slot, no version code.
    const std::string us = RequestFrame::assemble("201", "W553F100", "", digest + "001" + email);
    EXPECT_EQ(us.substr(0, 15), "201W553F1000123");
    EXPECT_EQ(us.size(), 15u + 291u);
    // Other locations: "000" in the hash slot and a three-character version code.
    const std::string sg = RequestFrame::assemble("201", "W553F100", "000", digest + "100" + "001" + email);
    EXPECT_EQ(sg.substr(0, 18), "201W553F1000000126");
    EXPECT_EQ(RequestFrame::lengthField(std::string(65536, 'x')), "10000");
}
