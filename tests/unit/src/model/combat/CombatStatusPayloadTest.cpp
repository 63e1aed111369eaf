/*
 * Reads combat status XML through CombatStatusPayload::read and checks the values, the message
 * limit and the refusal of bad documents. A payload is parsed once into a const object, and the
 * accessors then answer from it; ok tells whether the document was taken. Values stay text until
 * number or logColour interprets them. Refused documents must look the same as empty ones through
 * the accessors, and the name passed to read is what identifies the reply in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/combat/CombatStatusPayload.h"
#include "platform/core/Log.h"

namespace {

// The unnamed namespace gives this type internal linkage, so another test source can define the
// same name without a clash.
struct LogCapture {
    std::vector<std::string> lines;
    qor::Log::Sink previous;
    LogCapture() {
        // The line is copied into a std::string because a string_view does not own its text and
        // may not outlive the call.
        previous =
            qor::Log::setSink([this](qor::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { qor::Log::setSink(previous); }
};

// A fight with one irregularity per area: blanks around the monster's dID, a negative hp, an
// escaped ampersand in a name, a message count one short of the messages present, escaped markup
// in a message, and a note element among the summary's char entries.
const char* kFight = R"(<?xml version="1.0" encoding="utf-8"?>
<combat status="1" timeLeft="125" extra="ignored">
  <stats>
    <monster dID=" M0042 " lvl="12" maxHp="5000" hp="-3"/>
    <player pID="SG10000000005" name="Brannoc" lvl="20" class="W" sex="M" maxHp="900" hp="850" maxEn="300" en="120"/>
    <player pID="SG10000000007" name="Elowen &amp; co" lvl="19" class="D" sex="F" maxHp="700" hp="0" maxEn="400" en="400"/>
  </stats>
  <msgList count="4">
    <msg type="2" src="P" hit="1" sty="PHY" pID="SG10000000005" value="Brannoc hits for 120"/>
    <msg type="2" src="M" hit="1" value="The troll strikes back"/>
    <msg type="9" value="&lt;b&gt;Careful&lt;/b&gt;"/>
    <msg type="11" pID="SG10000000005" item="Iron Ore" pending="1" qty="2" value="Found Iron Ore"/>
    <msg type="1" value="Combat Ended"/>
  </msgList>
  <summary>
    <char pID="SG10000000005" name="Brannoc" dI="1200" dS="300" att="7" cast="0" spec="1" bonus="x"/>
    <char pID="SG10000000007" name="Elowen" dI="40" dS="900" att="1" cast="5" spec="0"/>
    <note/>
  </summary>
</combat>)";

}  // namespace

TEST(CombatStatusPayload, ReadsTheFightInDocumentOrder) {
    LogCapture log;
    const CombatStatusPayload p = CombatStatusPayload::read(kFight, "getCombatStatusData");
    // The checks below index into lists and dereference the monster, so nothing is worth checking
    // if the read failed.
    ASSERT_TRUE(p.ok());
    // Unknown content such as the extra attribute and the note element is passed over without a
    // log line.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(p.status(), "1");
    EXPECT_EQ(p.timeLeft(), "125");
    ASSERT_TRUE(p.monster());
    EXPECT_EQ(p.monster()->dID, " M0042 ") << "values come as the document gives them";
    // The negative value is neither clamped to 0 nor dropped on reading.
    EXPECT_EQ(p.monster()->hp, "-3");
    ASSERT_EQ(p.players().size(), 2u);
    EXPECT_EQ(p.players()[0].pID, "SG10000000005");
    EXPECT_EQ(p.players()[0].className, "W");
    EXPECT_EQ(p.players()[1].name, "Elowen & co");
    EXPECT_EQ(p.players()[1].maxEn, "400");
    // count 4 of 5 present: the type-"1" message is not processed.
    ASSERT_EQ(p.messages().size(), 4u);
    EXPECT_EQ(p.messages()[0].sty, "PHY");
    // The first two messages share type 2 and hit 1 but get different colours, so the type alone
    // does not decide the colour.
    EXPECT_EQ(p.messages()[0].logColour(), 0x66FF00u);
    EXPECT_EQ(p.messages()[1].logColour(), 0xFF9900u);
    EXPECT_EQ(p.messages()[2].value, "<b>Careful</b>") << "plain text, never markup";
    EXPECT_EQ(p.messages()[2].logColour(), 0xFF0000u);
    EXPECT_EQ(p.messages()[3].qty, "2");
    // An attribute the element lacks reads as empty text, here hit on the type 11 message.
    EXPECT_EQ(p.messages()[3].hit, "");
    EXPECT_EQ(p.messages()[3].logColour(), 0xFFFFFFu);
    // The summary: char entries only, every attribute kept.
    ASSERT_TRUE(p.hasSummary());
    // Two entries from three child elements: note is left out.
    ASSERT_EQ(p.summary().size(), 2u);
    EXPECT_EQ(p.summary()[0].textOr("dI"), "1200");
    EXPECT_EQ(p.summary()[0].textOr("bonus"), "x");
    EXPECT_EQ(p.summary()[1].textOr("cast"), "5");
    // contains tells an absent attribute from one that is present; the first entry has bonus, the
    // second does not.
    EXPECT_FALSE(p.summary()[1].contains("bonus"));
}

TEST(CombatStatusPayload, MessageCountDecidesHowManyAreApplied) {
    const std::string three =
        R"(<msg type="3" value="a"/><msg type="3" value="b"/><msg type="3" value="c"/>)";
    struct Case {
        std::string msgList;
        size_t applied;
    };
    // The count is an upper limit, not a promise: 2 takes the first two of three, while a number
    // too large for any integer type still gives just the three present. A count that is missing,
    // empty, negative or not wholly a number gives 0, so "2x" is not read as 2. Blanks around the
    // digits are allowed. Elements other than msg are skipped, which leaves one message under a
    // count of 5.
    const std::vector<Case> cases = {
        {"<msgList>" + three + "</msgList>", 0},  // no count
        {"<msgList count=\"\">" + three + "</msgList>", 0},
        {"<msgList count=\"2\">" + three + "</msgList>", 2},
        {"<msgList count=\"3\">" + three + "</msgList>", 3},
        {"<msgList count=\"99999999999999999999\">" + three + "</msgList>", 3},
        {"<msgList count=\"-1\">" + three + "</msgList>", 0},
        {"<msgList count=\"2x\">" + three + "</msgList>", 0},
        {"<msgList count=\"nan\">" + three + "</msgList>", 0},
        {"<msgList count=\" 1 \">" + three + "</msgList>", 1},
        {"<msgList count=\"5\"><other/><msg type=\"3\" value=\"a\"/></msgList>", 1},
        {"", 0},
    };
    for (const Case& c : cases) {
        const CombatStatusPayload p =
            CombatStatusPayload::read("<s status=\"1\">" + c.msgList + "</s>", "test");
        ASSERT_TRUE(p.ok()) << c.msgList;
        EXPECT_EQ(p.messages().size(), c.applied) << c.msgList;
        // Messages are taken from the front; with none applied there is no first element to look
        // at.
        if (c.applied) EXPECT_EQ(p.messages()[0].value, "a");
    }
}

TEST(CombatStatusPayload, BadDocumentsAreRefusedWithOneLogLineAndReadAsEmpty) {
    struct Case {
        const char* what;
        std::string payload;
        bool logs;
    };
    // Fully expanded, c would be 8 x 8 x 10 = 640 characters from a few short declarations, and
    // each further level would multiply that by eight. The document is refused as a whole, not
    // read with the entity left out.
    const std::string bomb =
        "<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
        "\"&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]><s status=\"1\"><msgList count=\"1\"><msg value=\"&c;\"/>"
        "</msgList></s>";
    std::string huge = "<s status=\"1\"><msgList count=\"1\">";
    // The loop ends on the first size above the limit. The closing tags are then added so that the
    // document is well formed and its size is the one reason to refuse it.
    while (huge.size() <= CombatStatusPayload::MAX_PAYLOAD_BYTES)
        huge += "<msg type=\"3\" value=\"padding\"/>";
    huge += "</msgList></s>";
    // An empty or blank payload is the normal result of a failed reply and stays silent; the other
    // refusals log. The document type with an external reference declares no entities and is
    // refused as well. The binary case passes its length of 7 because its first byte is zero:
    // without it the string would be empty and fall under the silent case.
    const std::vector<Case> cases = {
        {"empty: a failed reply carries none", "", false},
        {"blanks only", "   \n ", false},
        {"garbled", "<s status=\"1\"><msgList count=\"1\"><msg value=\"x\"></s>", true},
        {"cut short", std::string(kFight).substr(0, 300), true},
        {"not XML", "Combat Ended", true},
        {"nested entities in a document type declaration", bomb, true},
        {"external document type", "<!DOCTYPE s SYSTEM \"file:///etc/passwd\"><s status=\"1\"/>", true},
        {"above the size limit", huge, true},
        {"binary", std::string("\0\x01\xFF<s/>", 7), true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const CombatStatusPayload p = CombatStatusPayload::read(c.payload, "runFromCombatData");
        // A refused document leaves no partial data behind, even where the parser had already
        // passed valid elements before the error.
        EXPECT_FALSE(p.ok()) << c.what;
        EXPECT_EQ(p.status(), "") << c.what;
        EXPECT_TRUE(p.messages().empty()) << c.what;
        EXPECT_TRUE(p.players().empty()) << c.what;
        EXPECT_FALSE(p.monster()) << c.what;
        EXPECT_FALSE(p.hasSummary()) << c.what;
        ASSERT_EQ(log.lines.size(), c.logs ? 1u : 0u) << c.what;
        // The log line has to name the reply, or a reader could not tell which request brought the
        // bad document.
        if (c.logs) EXPECT_NE(log.lines[0].find("runFromCombatData"), std::string::npos) << c.what;
    }
}

TEST(CombatStatusPayload, NumbersReadAsTheScreensTakeThem) {
    struct Case {
        const char* text;
        double value;
    };
    // The whole text must be a plain decimal number, with an optional sign and outer blanks.
    // Anything else gives 0 and not the value of its leading digits: "12abc" is 0, not 12, and
    // "1e3" is 0, not 1 or 1000. Leading zeros do not mean octal, so "00042" is 42.
    const Case cases[] = {
        {"", 0},      {"12", 12}, {" 12 ", 12}, {"-3", -3}, {"+4", 4},   {"2.5", 2.5}, {"1e3", 0},
        {"12abc", 0}, {"abc", 0}, {"inf", 0},   {"nan", 0}, {"0x10", 0}, {"-", 0},     {"00042", 42},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(CombatStatusPayload::number(c.text), c.value) << c.text;
}

TEST(CombatStatusPayload, MissingPartsReadAsAbsentNotAsOldValues) {
    // A root with nothing but a status is a valid document: ok is true and the missing parts read
    // as empty.
    const CombatStatusPayload over = CombatStatusPayload::read("<end status=\"0\"/>", "getCombatStatusData");
    ASSERT_TRUE(over.ok());
    EXPECT_EQ(over.status(), "0");
    EXPECT_EQ(over.timeLeft(), "");
    EXPECT_FALSE(over.monster());
    EXPECT_TRUE(over.players().empty());
    EXPECT_FALSE(over.hasSummary());
    // An empty summary is still a summary: the fight is over with no entries.
    const CombatStatusPayload empty = CombatStatusPayload::read("<end status=\"0\"><summary/></end>", "x");
    // hasSummary reports the element itself, so callers must not infer a missing summary from an
    // empty list.
    EXPECT_TRUE(empty.hasSummary());
    EXPECT_TRUE(empty.summary().empty());
}
