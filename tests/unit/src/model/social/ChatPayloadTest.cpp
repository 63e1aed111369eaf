/*
 * Checks how ChatPayload turns XML text into a list of field maps, one for each msg directly under
 * the root, and how its helpers work on the result. read() gives no value for broken text, so
 * callers test the result before using the list.
 */
#include "model/social/ChatPayload.h"

#include <gtest/gtest.h>

TEST(ChatPayload, ReadsTheRootsDirectMsgChildrenInOrder) {
    // count tells two outcomes apart: 0 is a valid payload without messages, nullopt is text that
    // could not be read.
    struct Case {
        const char* what;
        std::string payload;
        std::optional<size_t> count;
    };
    const Case cases[] = {
        {"empty payload: no elements", "", 0},
        {"blank payload: no elements", "  \n", 0},
        {"not well-formed: ignored", "<msgs><msg value='a'></msgs>", std::nullopt},
        {"text that is no document", "error", std::nullopt},
        {"any root name, nested msg elements are not read",
         "<?xml version=\"1.0\"?><whatever a=\"1\"><msg value=\"one\"/><x><msg value=\"deep\"/></x><msg value=\"two\"/></whatever>",
         2},
    };
    for (const Case& c : cases) {
        const auto messages = ChatPayload::read(c.payload);
        // This must stop the test on a mismatch, because the next line dereferences the result.
        ASSERT_EQ(messages.has_value(), c.count.has_value()) << c.what;
        if (c.count) EXPECT_EQ(messages->size(), *c.count) << c.what;
    }
    // The value is encoded twice: &amp;apos; becomes &apos; after one decoding and must stay so.
    const auto lines = ChatPayload::read("<m><msg value=\"it&amp;apos;s &lt;ok&gt;\" Name=\"x\" name=\"Vessa\"/></m>");
    ASSERT_TRUE(lines && lines->size() == 1);
    EXPECT_EQ((*lines)[0].textOr("value"), "it&apos;s <ok>");  // XML-decoded once
    EXPECT_EQ((*lines)[0].textOr("name"), "Vessa");             // names are case-sensitive
}

TEST(ChatPayload, UnreadCountsAndEventLogOrder) {
    const auto status = ChatPayload::read(
        "<s><msg type=\"playerGift\" unread=\"9\"/><msg type=\"playerEvent\" unread=\"3\"/></s>");
    ASSERT_TRUE(status);
    EXPECT_EQ(ChatPayload::unreadOf(*status, ChatPayload::PLAYER_EVENT), 3);
    EXPECT_EQ(ChatPayload::unreadOf(*status, ChatPayload::PLAYER_WALL), 0);  // absent
    // An unread value that is not a number counts as 0, the same as an absent type.
    EXPECT_EQ(ChatPayload::unreadOf(*ChatPayload::read("<s><msg type=\"playerWall\" unread=\"x\"/></s>"),
                                    ChatPayload::PLAYER_WALL),
              0);
    // Compared as text, "9" would come before "11" and "10", so these ids show that numbers are
    // compared.
    const auto log = ChatPayload::read("<l><msg mID=\"9\"/><msg mID=\"10\"/><msg mID=\"11\"/></l>");
    const FieldList ordered = ChatPayload::eventLogOrder(*log);
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0].textOr("mID"), "11");  // numbers, greatest first
    EXPECT_EQ(ordered[1].textOr("mID"), "10");
    EXPECT_EQ(ordered[2].textOr("mID"), "9");
}

TEST(ChatPayload, CleanLineTurnsApostrophesAndDropsNumericReferences) {
    // Numeric references are removed, not decoded. That is why &apos;&#39;&apos; gives two
    // apostrophes and not three, and why a reference without its semicolon stays as written.
    struct Case {
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {"it&apos;s", "it's"},
        {"star &#9733; here", "star  here"},
        {"&#x1F600;smile", "smile"},
        {"no end &#123 here", "no end &#123 here"},
        {"line &#12\n3; break", "line &#12\n3; break"},  // the run must end on the same line
        {"&apos;&#39;&apos;", "''"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ChatPayload::cleanLine(c.value), c.shown) << c.value;
}
