/*
 * Runs the server on a real loopback port and talks to it with the client's own frame builder and
 * reply parser, so both ends of the wire format are tested against each other. The fixture
 * registers one role, which records the requests it gets and answers with fixed fields and groups;
 * an empty record therefore proves that a request was stopped earlier. Further tests cover refused
 * frames, forced and dead entries, and entries without a role. The last test checks the text
 * layout alone, without a server.
 */
#include "standin/StandinServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "logic/DataConfigEntry.h"
#include "logic/RequestFrame.h"
#include "standin/WireText.h"
#include "tests_support/ManualLoop.h"

using standin::ReplyFields;
using standin::StandinRequest;
using standin::StandinServer;

namespace {

const char* kKey = "K3Y";
const char* kRealm = "SG1";
const char* kChar = "0000000042";

// A stand-in on a free port serving the shipped start-up document, with one role for the profile.
struct StandinServerTest : ::testing::Test {
    ManualMainLoop loop;  // fixes the client's time stamp
    StandinServer server;
    // The client's copy of the start-up document; the server loads its own from the same path.
    pugi::xml_document init;
    std::vector<std::string> logLines;
    // The log sink is called while the server handles a request on its own thread, so logLines is
    // touched under this lock.
    std::mutex logMutex;
    std::vector<StandinRequest> seen;
    int port = -1;

    // The entries are loaded before a handler is given for one of them, and the server starts
    // last, when the key, the log sink and the handler are in place.
    void SetUp() override {
        const std::string path = QOR_SOURCE_DIR "/assets/init.xml";
        ASSERT_TRUE(server.loadInit(path));
        ASSERT_TRUE(init.load_file(path.c_str()));
        server.setHashKey(kKey);
        server.setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines.push_back(line);
        });
        server.handle("profileAndInventoryData", [this](const StandinRequest& r) {
            seen.push_back(r);
            ReplyFields f;
            f.set("pCharName", "Tom").set("gold", "000000012345").set("voices", "V");
            for (int i = 0; i < 3; ++i) {
                // For i = 2 the row is item 000000002 of template FF302 with quantity 0025, which
                // the read-back test looks for.
                f.groups["numItems"].push_back({{"itemId", "00000000" + std::to_string(i)},
                                                {"itemTempId", "FF30" + std::to_string(i)},
                                                {"itemQuantity", "00" + std::to_string(i) + "5"}});
            }
            f.groups["numAllies"].push_back({{"allyId", "SG10000000007"}, {"allyLevel", "012"}, {"allyClass", "D"}});
            return f;
        });
        // Port 0 lets the system choose a free port, so parallel runs do not collide.
        port = server.start(0);
        ASSERT_GT(port, 0);
    }

    // Builds a correctly formed frame; passing another key changes nothing but the hash, which the
    // server must then refuse.
    std::string frame(const std::string& entry, const std::string& key = kKey) {
        RequestFrame f;
        f.commandId = DataConfigEntry::read(init, entry).commandId();
        f.realmId = kRealm;
        f.pCharId = kChar;
        f.hashKey = key;
        return f.build();
    }

    httplib::Result post(const std::string& entry, const std::string& body) {
        httplib::Client client("127.0.0.1", port);
        // Limits the wait to 5 seconds, so an entry that stays silent cannot hang the test.
        client.set_read_timeout(5, 0);
        return client.Post(DataConfigEntry::read(init, entry).requestLink().c_str(), body, "text/plain");
    }
};

}  // namespace

TEST_F(StandinServerTest, BindsLoopbackAndReportsThePort) {
    EXPECT_EQ(server.port(), port);
    StandinServer second;
    EXPECT_EQ(second.start(port), -1);  // the port is taken
}

TEST_F(StandinServerTest, GroupReplyReadsBackThroughTheClientParser) {
    auto res = post("profileAndInventoryData", frame("profileAndInventoryData"));
    ASSERT_TRUE(res);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].frame.realmId, kRealm);
    EXPECT_EQ(seen[0].frame.pCharId, kChar);
    EXPECT_EQ(seen[0].frame.commandId, "105");

    const FieldMap m = DataConfigEntry::read(init, "profileAndInventoryData").parse(res->body);
    // The reply's command id is the request's plus one: 105 is answered with 106.
    EXPECT_EQ(m.textOr("commandId"), "106");
    EXPECT_EQ(m.textOr("respond"), "0");
    EXPECT_EQ(m.textOr("pCharName"), "Tom" + std::string(27, ' '));  // padded to its width
    EXPECT_EQ(m.textOr("gold"), "000000012345");
    EXPECT_EQ(m.textOr("voices"), "V   ");
    const FieldList* items = m.list("numItems");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[2].textOr("itemId"), "000000002");
    EXPECT_EQ((*items)[2].textOr("itemTempId"), "FF302");
    EXPECT_EQ((*items)[2].textOr("itemQuantity"), "0025");
    const FieldList* allies = m.list("numAllies");
    ASSERT_NE(allies, nullptr);
    ASSERT_EQ(allies->size(), 1u);
    EXPECT_EQ((*allies)[0].textOr("allyClass"), "D");
    // Fields after both groups are still in place: a blank buffer, then the rest.
    EXPECT_EQ(m.textOr("buffer"), std::string(10, ' '));
    EXPECT_EQ(m.textOr("goldHireValue"), std::string(10, ' '));
    // messLength counts what follows it.
    EXPECT_EQ(m.textOr("messLength"), standin::WireText::hex(res->body.size() - 15, 4));
}

TEST_F(StandinServerTest, RefusesBadHashAndBadLengthWithEmptyReply) {
    const std::string good = frame("profileAndInventoryData");
    std::string wrongLength = good;
    // Overwrites the four length digits at offset 14 with 0FFF, which is 4095 and far more than
    // the frame holds.
    wrongLength.replace(14, 4, "0FFF");
    const std::string cases[] = {
        frame("profileAndInventoryData", "OTHER"),  // hashed with another key
        wrongLength,
        good + "X",  // one character more than its length says
        good.substr(0, 10),
        "",
    };
    for (const std::string& body : cases) {
        auto res = post("profileAndInventoryData", body);
        ASSERT_TRUE(res) << body;
        // A refused frame still gets status 200; the empty body is the sign of refusal.
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->body, "") << body;
    }
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(server.rejectedCount(), 5);
    std::lock_guard<std::mutex> lock(logMutex);
    ASSERT_EQ(logLines.size(), 5u);
    // The log follows the order of the cases: the wrong key comes first, then the wrong length.
    EXPECT_NE(logLines[0].find("hash"), std::string::npos);
    EXPECT_NE(logLines[1].find("length"), std::string::npos);
}

TEST_F(StandinServerTest, ForcedCodeAndDeadEntry) {
    ASSERT_TRUE(server.forceFromOption("profileAndInventoryData=H"));
    // An unknown entry or an empty code is refused, and the code forced above stays in force.
    EXPECT_FALSE(server.forceFromOption("noSuchData=H"));
    EXPECT_FALSE(server.forceFromOption("profileAndInventoryData="));
    auto res = post("profileAndInventoryData", frame("profileAndInventoryData"));
    ASSERT_TRUE(res);
    const FieldMap m = DataConfigEntry::read(init, "profileAndInventoryData").parse(res->body);
    EXPECT_EQ(m.textOr("respond"), "H");
    EXPECT_TRUE(m.list("numItems")->empty());
    EXPECT_TRUE(seen.empty());  // the role is not asked

    server.makeDead("profileAndInventoryData");
    res = post("profileAndInventoryData", frame("profileAndInventoryData"));
    // Accepts any form of silence: no result, another status or an empty body.
    EXPECT_FALSE(res && res->status == 200 && !res->body.empty());

    // Lifts the forced code as well as the dead state, since the next request reaches the role.
    server.clearOverride("profileAndInventoryData");
    res = post("profileAndInventoryData", frame("profileAndInventoryData"));
    ASSERT_TRUE(res);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(StandinServerTest, EntryWithoutRoleOrUnknownLinkGivesEmptyReply) {
    // The entry is in the start-up document, but the fixture gives it no handler.
    auto res = post("homeData", frame("homeData"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "");
    httplib::Client client("127.0.0.1", port);
    res = client.Post("/no/such/link.php", frame("homeData"), "text/plain");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "");
}

TEST(StandinWireLayout, DecimalCountsAndRestOfText) {
    // "2.1" holds the column widths of the group "a.b", whose row count stands in the field before
    // it, n. The final 1000 marks free text that takes what remains.
    const auto layout = standin::WireLayout::fromLists("3,8,4,1,3,2.1,1000", "commandId,timeStamp,messLength,respond,n,a.b,note");
    ASSERT_TRUE(layout.valid());
    ReplyFields f;
    f.set("timeStamp", "W553F100").set("note", " free <?xml ?> text ");
    // The second row shows both adjustments: "toolong" is cut to "to", and the empty b becomes one
    // blank.
    f.groups["n"] = {{{"a", "xy"}, {"b", "1"}}, {{"a", "toolong"}, {"b", ""}}};
    // The length 001E is 30: 1 for respond, 3 for the count, 6 for two rows and 20 for the note.
    // respond was not set and is written as 0.
    EXPECT_EQ(layout.build(f, "122", false), "123W553F100001E" "0" "002" "xy1" "to " " free <?xml ?> text ");
    EXPECT_EQ(layout.build(f, "122", true).substr(16, 3), "002");
    // Widths count characters: "é" fills one of three places.
    ReplyFields g;
    g.groups["n"] = {{{"a", "\xC3\xA9"}, {"b", "1"}}};
    // The row starts at 19, after 3 + 8 + 4 + 1 + 3. Column a is two characters wide, so the
    // two-byte letter gets one blank before the 1. The unset note adds nothing.
    EXPECT_EQ(layout.build(g, "1", true).substr(19), "\xC3\xA9 1");
    EXPECT_FALSE(standin::WireLayout::fromLists("1,2", "a").valid());
    // Widths and names match here, but the group comes first and has no field before it to hold
    // its count.
    EXPECT_FALSE(standin::WireLayout::fromLists("1.1,2", "a.b,c").valid());
}
