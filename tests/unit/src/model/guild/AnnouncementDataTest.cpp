/*
 * Passes message XML to AnnouncementData and checks the text it keeps for display.
 * setAllMessageXML stores the raw payload and, in the same call, takes the value of the last
 * top-level msg, cleans it and adds it to what getAllMessage returns. Later payloads on the same
 * record append to earlier ones, so the table test uses a new record per case. The same parsing
 * has to run when the field is filled from a reply by QORLogic.
 */
#include <gtest/gtest.h>

#include "logic/QORLogic.h"
#include "model/guild/AnnouncementData.h"
#include "platform/core/Log.h"

namespace {
std::string payload(const std::string& msgs) {
    return "<?xml version=\"1.0\"?><messages>" + msgs + "</messages>";
}
}  // namespace

TEST(AnnouncementDataTest, TheLastMessageIsTakenAndCleaned) {
    struct Case {
        const char* what;
        std::string xml;
        std::string shown;
    };
    // XML decoding comes first and cleaning second. "it&amp;apos;s" decodes to "it&apos;s", which
    // cleaning turns into "it's". "a&amp;#65;b" decodes to "a&#65;b", and the leftover reference
    // is removed, giving "ab" and not "aAb". Text that is not XML shows nothing.
    const Case cases[] = {
        {"three messages: the third",
         payload("<msg value=\"one\"/><msg value=\"two\"/><msg value=\"three\"/>"), "three"},
        {"an apostrophe written as &apos; (double-escaped)", payload("<msg value=\"it&amp;apos;s\"/>"),
         "it's"},
        {"an apostrophe entity", payload("<msg value=\"it&apos;s\"/>"), "it's"},
        {"a character reference that survived decoding", payload("<msg value=\"a&amp;#65;b\"/>"), "ab"},
        {"markup in the text stays text", payload("<msg value=\"&lt;b&gt;Rally&lt;/b&gt;\"/>"),
         "<b>Rally</b>"},
        {"a msg without value", payload("<msg type=\"x\"/>"), ""},
        {"nested msg elements are not messages",
         payload("<msg value=\"top\"/><group><msg value=\"deep\"/></group>"), "top"},
        {"no msg element", payload(""), ""},
        {"not XML", "respond was 0 but <msg value=\"x\"", ""},
        {"empty", "", ""},
    };
    qor::Log::Sink previous = qor::Log::setSink([](qor::LogLevel, std::string_view) {});
    for (const Case& c : cases) {
        AnnouncementData record;
        record.setAllMessageXML(c.xml);
        EXPECT_EQ(record.getAllMessage(), c.shown) << c.what;
        // The payload is kept exactly as given, even when it could not be parsed; "(none)" would
        // reveal a field that was never set.
        EXPECT_EQ(record.allMessageXML().value_or("(none)"), c.xml) << c.what;
    }
    qor::Log::setSink(previous);
}

TEST(AnnouncementDataTest, NoEntityOfADocumentTypeIsExpanded) {
    // Expanded, b would stand for 5 x 10 = 50 letters A, so finding just four in a row is enough
    // to show that expansion took place.
    const std::string xml =
        "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"AAAAAAAAAA\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
        "<m><msg value=\"x&b;y\"/></m>";
    AnnouncementData record;
    record.setAllMessageXML(xml);
    EXPECT_EQ(record.getAllMessage().find("AAAA"), std::string::npos) << record.getAllMessage();
}

TEST(AnnouncementDataTest, AnOversizedPayloadIsNotRead) {
    std::vector<std::string> lines;
    qor::Log::Sink previous =
        qor::Log::setSink([&](qor::LogLevel, std::string_view l) { lines.emplace_back(l); });
    // With the payload in front, the total is over the limit by the payload's length. Blanks after
    // the root element are legal XML, so size is the one reason not to read it.
    const std::string filler(AnnouncementData::MAX_PAYLOAD_BYTES, ' ');
    AnnouncementData record;
    record.setAllMessageXML(payload("<msg value=\"big\"/>") + filler);
    // Put back before the checks, because a failing ASSERT returns at once and the sink refers to
    // the local vector.
    qor::Log::setSink(previous);
    EXPECT_EQ(record.getAllMessage(), "");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("AnnouncementData"), std::string::npos);
    // Just within the bound it is read.
    AnnouncementData within;
    const std::string small = payload("<msg value=\"ok\"/>");
    // Filled up to exactly MAX_PAYLOAD_BYTES, which shows that the limit itself is still allowed.
    within.setAllMessageXML(small + std::string(AnnouncementData::MAX_PAYLOAD_BYTES - small.size(), ' '));
    EXPECT_EQ(within.getAllMessage(), "ok");
}

TEST(AnnouncementDataTest, TheReplyCopyParsesThePayloadUntrimmedAndMessagesJoinWithTenBlanks) {
    FieldMap reply;
    reply.set("respond", std::string("0"));
    // Blanks stand both inside the value and after the document; the inner ones must still be
    // there in the shown text.
    reply.set("allMessageXML", payload("<msg value=\" first \"/>") + "   ");
    AnnouncementData record;
    // The generic copy has to go through the parsing too: storing the raw text alone would leave
    // getAllMessage empty.
    QORLogic::convertDynamicToStaticObject(reply, record);
    EXPECT_EQ(*record.respond(), "0");
    EXPECT_EQ(record.getAllMessage(), " first ");
    record.setAllMessageXML(payload("<msg value=\"second\"/>"));
    // The separator is ten blanks on top of the blank that " first " already ends with.
    EXPECT_EQ(record.getAllMessage(), " first " + std::string(10, ' ') + "second");
}
