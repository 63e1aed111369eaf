/*
 * Fixes the text format exchanged with the server: time stamp, request hash, padded fields and the
 * cutting of replies by position. A reply has no separators, so convertStringToObject walks a
 * width list and a name list side by side and moves through the text as it goes. A dotted item is
 * a group, repeated as often as the field before it says. Short or malformed input gives empty
 * fields instead of an error, and most of the later tests pin down such cases.
 */
#include <gtest/gtest.h>

#include "logic/QORLogic.h"
#include "tests_support/ManualLoop.h"

namespace {

// Empty items are kept, because positions must line up between widths and names: "2,x,,2" gives
// four items, the third empty. An empty input gives one empty item.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t p = s.find(',', start);
        out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) return out;
        start = p + 1;
    }
}

// The marker keeps a missing field apart from one that is present but empty, a difference several
// tests rely on. A field that holds a list has no text either.
std::string textOf(const FieldMap& m, const std::string& name) {
    const std::string* t = m.text(name);
    return t ? *t : "<none>";
}

// The made-up layout: head, a count, a group of two fields, and a rest-of-text field.
const std::vector<std::string> kWidths = split("3,8,4,1,2,4.2,1000");
// Must stay index for index with kWidths: total has width 2 and counts the records of a.b, whose
// 4.2 gives a four characters and b two.
const std::vector<std::string> kNames = split("commandId,timeStamp,messLength,respond,total,a.b,note");

}  // namespace

TEST(QORLogicWire, TimeStampIsWAndLow28BitsOfUnixSeconds) {
    struct Case {
        int64_t seconds;
        const char* stamp;
    };
    // 1700000000 is 6553F100 in hex; dropping the top digit leaves the seven digits after the W.
    // The stamp therefore wraps: 268435456, which is 2 to the power 28, gives the same text as 0.
    for (const Case& c : {Case{1700000000, "W553F100"}, Case{268435456, "W0000000"}, Case{268435455, "WFFFFFFF"},
                          Case{0, "W0000000"}, Case{26, "W000001A"}}) {
        ManualMainLoop loop;
        loop.clock->setUnixSeconds(c.seconds);
        EXPECT_EQ(QORLogic::getTimeStampByHex(), c.stamp) << c.seconds;
    }
}

TEST(QORLogicWire, HashIsLastThreeDigitsOfMd5OfStampAndKey) {
    EXPECT_EQ(QORLogic::createHash("W553F100", "KEY9"), "6fd");
    EXPECT_EQ(QORLogic::createHash("W553F100", ""), "615");
    // These two check the plain digest on its own, so a failure in createHash alone points to how
    // it joins the stamp and key or cuts the result.
    EXPECT_EQ(QORLogic::convertStringToHash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(QORLogic::convertStringToHash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(QORLogicWire, HexAndFillHelpers) {
    // The width is a minimum: short values are filled with zeros, longer ones such as 65536 keep
    // all their digits.
    EXPECT_EQ(QORLogic::convertDecToHex(26, 4), "001A");
    EXPECT_EQ(QORLogic::convertDecToHex(65536, 4), "10000");
    EXPECT_EQ(QORLogic::convertDecToHex(0, 4), "0000");
    EXPECT_EQ(QORLogic::convertDecToHex(0xABCDEF, 2), "ABCDEF");

    struct HexCase {
        const char* text;
        int32_t value;
    };
    // Reading skips leading blanks, accepts a sign and 0x, and stops at the first character that
    // is no hex digit, so 12zz is hex 12, or 18. Text without digits gives 0, and a value too
    // large for int32_t stops at 2147483647.
    for (const HexCase& c : {HexCase{"0A", 10}, HexCase{"  ff", 255}, HexCase{"0x1F", 31}, HexCase{"-0a", -10},
                             HexCase{"12zz", 18}, HexCase{"", 0}, HexCase{"zz", 0}, HexCase{"   ", 0},
                             HexCase{"FFFFFFFFFFFF", 2147483647}}) {
        EXPECT_EQ(QORLogic::convertHexToDec(c.text), c.value) << '"' << c.text << '"';
    }

    EXPECT_EQ(QORLogic::createWhiteSpace(3), "   ");
    EXPECT_EQ(QORLogic::createWhiteSpace(-2), "");
    EXPECT_EQ(QORLogic::createZero(0), "");
    EXPECT_EQ(QORLogic::createZero(2), "00");
    EXPECT_EQ(QORLogic::addString("Tom", 6), "Tom   ");
    const std::string name32(32, 'n');
    // Padding does not shorten: a 32-letter name in a width of 30 comes back whole, which would
    // shift whatever follows it in a message.
    EXPECT_EQ(QORLogic::addString(name32, 30), name32);
    // Width counts characters, not bytes: "é" is one character.
    EXPECT_EQ(QORLogic::addString("\xC3\xA9", 3), "\xC3\xA9  ");
    EXPECT_EQ(QORLogic::fillStringByWhiteSpace("ab", 4), "ab  ");

    // Only the ends are trimmed, the inner blank stays. A Text without a value reads as empty
    // text.
    EXPECT_EQ(QORLogic::removeWhiteSpace(std::string_view(" \t a b\r\n")), "a b");
    EXPECT_EQ(QORLogic::removeWhiteSpace(Text()), "");
    // Every common argument type picks an overload without ambiguity.
    EXPECT_EQ(QORLogic::removeWhiteSpace(std::string(" x ")), "x");
    EXPECT_EQ(QORLogic::removeWhiteSpace(" y "), "y");
    EXPECT_EQ(QORLogic::removeWhiteSpace(Text(" z ")), "z");
    EXPECT_EQ(QORLogic::removeZeroNumber("007"), "7");
    // True means the name has a dot and so stands for a group, not a plain field.
    EXPECT_TRUE(QORLogic::checkNotVariable("a.b"));
    EXPECT_FALSE(QORLogic::checkNotVariable("total"));
    EXPECT_TRUE(QORLogic::isXML("  <?xml version"));
    EXPECT_FALSE(QORLogic::isXML("<xml>"));
}

TEST(QORLogicWire, TextLengthCountsUtf16Units) {
    EXPECT_EQ(QORLogic::textLength("abc"), 3);
    // Five bytes but three units. The letter t also ends the hex escape before it; a following hex
    // digit would be taken into the escape.
    EXPECT_EQ(QORLogic::textLength("\xC3\xA9t\xC3\xA9"), 3);          // été
    EXPECT_EQ(QORLogic::textLength("\xE2\x82\xAC"), 1);              // euro sign
    EXPECT_EQ(QORLogic::textLength("\xF0\x9F\x98\x80"), 2);          // one emoji, a surrogate pair
    EXPECT_EQ(QORLogic::textLength("\xFF\xC3"), 2);                  // malformed bytes count one each
}

TEST(QORLogicWire, ParsesTheMadeUpLayout) {
    // Cut by kWidths this is 123, W553F100, 001D, 0, 02, then the records AAAA 11 and BBBB 22,
    // then hello.
    const FieldMap m =
        QORLogic::convertStringToObject("123W553F100001D002AAAA11BBBB22hello", kWidths, kNames);
    EXPECT_EQ(textOf(m, "commandId"), "123");
    EXPECT_EQ(textOf(m, "timeStamp"), "W553F100");
    EXPECT_EQ(textOf(m, "messLength"), "001D");
    EXPECT_EQ(textOf(m, "respond"), "0");
    EXPECT_EQ(m.text("total"), nullptr);  // the count text is replaced by the list
    const FieldList* total = m.list("total");
    ASSERT_NE(total, nullptr);
    ASSERT_EQ(total->size(), 2u);
    EXPECT_EQ(textOf((*total)[0], "a"), "AAAA");
    EXPECT_EQ(textOf((*total)[0], "b"), "11");
    EXPECT_EQ(textOf((*total)[1], "a"), "BBBB");
    EXPECT_EQ(textOf((*total)[1], "b"), "22");
    EXPECT_EQ(textOf(m, "note"), "hello");
    EXPECT_FALSE(m.contains("a.b"));
}

TEST(QORLogicWire, CountsReadAsHexOrDecimal) {
    struct Case {
        const char* count;
        bool hex;
        size_t records;
    };
    const std::string body(40, 'x');
    // The count decides the number of records even when the text is too short: 10 read as hex asks
    // for 16 records, or 96 characters, from a body of 40. Blank, unreadable and negative counts
    // give an empty list, not a missing one.
    for (const Case& c : {Case{"0A", true, 10}, Case{"0A", false, 0}, Case{"10", true, 16}, Case{"10", false, 10},
                          Case{"00", true, 0}, Case{"  ", true, 0}, Case{"  ", false, 0}, Case{"zz", true, 0},
                          Case{" 3", false, 3}, Case{"-1", true, 0}, Case{"-1", false, 0}}) {
        const std::string reply = std::string("123W553F100001D0") + c.count + body;
        const FieldMap m = QORLogic::convertStringToObject(reply, kWidths, kNames, c.hex);
        const FieldList* total = m.list("total");
        ASSERT_NE(total, nullptr) << c.count;
        EXPECT_EQ(total->size(), c.records) << '"' << c.count << "\" hex=" << c.hex;
        // The field after the group starts where the group ends.
        EXPECT_EQ(textOf(m, "note"), body.substr(std::min<size_t>(body.size(), c.records * 6))) << c.count;
    }
}

// Read as decimal, 0A stops at the letter and gives 0 records, so note starts directly after the
// count.
TEST(QORLogicWire, DecimalCountAndNoteAfterEmptyGroup) {
    const FieldMap m =
        QORLogic::convertStringToObject("123W553F100001D00AAAAA11BBBB22hello", kWidths, kNames, false);
    ASSERT_NE(m.list("total"), nullptr);
    EXPECT_TRUE(m.list("total")->empty());
    EXPECT_EQ(textOf(m, "note"), "AAAA11BBBB22hello");
}

// Running out of text is not an error: the current field keeps what is left and later ones are
// empty but present, so callers can read every plain name without checking the length first.
TEST(QORLogicWire, ShortRepliesGiveEmptyFieldsAndKeepEveryPlainName) {
    // Ends inside the first record: that record keeps what remains, the second is empty.
    FieldMap m = QORLogic::convertStringToObject("123W553F100001D002AAA", kWidths, kNames);
    const FieldList* total = m.list("total");
    ASSERT_NE(total, nullptr);
    ASSERT_EQ(total->size(), 2u);
    EXPECT_EQ(textOf((*total)[0], "a"), "AAA");
    EXPECT_EQ(textOf((*total)[0], "b"), "");
    EXPECT_EQ(textOf((*total)[1], "a"), "");
    EXPECT_EQ(textOf(m, "note"), "");

    // Ends inside the head.
    m = QORLogic::convertStringToObject("123W55", kWidths, kNames);
    EXPECT_EQ(textOf(m, "timeStamp"), "W55");
    EXPECT_EQ(textOf(m, "messLength"), "");
    EXPECT_EQ(textOf(m, "respond"), "");
    ASSERT_NE(m.list("total"), nullptr);
    EXPECT_TRUE(m.list("total")->empty());
    EXPECT_EQ(textOf(m, "note"), "");

    // Empty reply: every plain name is a key with empty text.
    m = QORLogic::convertStringToObject("", kWidths, kNames);
    // The name total is left out because parsing puts a list there, for which textOf would return
    // its marker.
    for (const char* name : {"commandId", "timeStamp", "messLength", "respond", "note"}) {
        EXPECT_EQ(textOf(m, name), "") << name;
    }
}

// Width 1000 hands over the remaining text untrimmed without moving the position, so after reads
// its three characters from the same start as xml.
TEST(QORLogicWire, Width1000TakesTheRestAndLeavesItForTheNext) {
    const FieldMap m = QORLogic::convertStringToObject("0 <?xml a ?>  ", split("1,1000,3"), split("respond,xml,after"));
    EXPECT_EQ(textOf(m, "respond"), "0");
    EXPECT_EQ(textOf(m, "xml"), " <?xml a ?>  ");
    EXPECT_EQ(textOf(m, "after"), " <?");
}

// The widths x and empty count as 0 and leave the position alone, so s goes on with cd right after
// p took ab.
TEST(QORLogicWire, WidthsThatAreNotNumbersTakeNothing) {
    const FieldMap m = QORLogic::convertStringToObject("abcdef", split("2,x,,2"), split("p,q,r,s"));
    EXPECT_EQ(textOf(m, "p"), "ab");
    EXPECT_EQ(textOf(m, "q"), "");
    EXPECT_EQ(textOf(m, "r"), "");
    EXPECT_EQ(textOf(m, "s"), "cd");
}

TEST(QORLogicWire, TwoGroupsEachAfterItsCount) {
    // The text splits into 0, 02, the records a, "b " and c, "d ", then 01, the record XY, Z, and
    // end. Each group uses the count directly before it.
    const FieldMap m = QORLogic::convertStringToObject("002ab cd 01XYZend", split("1,2,1.2,2,2.1,3"),
                                                       split("respond,n1,x.y,n2,z.w,tail"));
    ASSERT_NE(m.list("n1"), nullptr);
    ASSERT_EQ(m.list("n1")->size(), 2u);
    EXPECT_EQ(textOf((*m.list("n1"))[1], "x"), "c");
    EXPECT_EQ(textOf((*m.list("n1"))[1], "y"), "d ");
    ASSERT_NE(m.list("n2"), nullptr);
    ASSERT_EQ(m.list("n2")->size(), 1u);
    EXPECT_EQ(textOf((*m.list("n2"))[0], "z"), "XY");
    EXPECT_EQ(textOf((*m.list("n2"))[0], "w"), "Z");
    EXPECT_EQ(textOf(m, "tail"), "end");
}

// Cutting three bytes instead of three characters would split the second accent and put the wrong
// text into flag.
TEST(QORLogicWire, WidthsCountCharactersNotBytes) {
    // A name with accents: three characters, five bytes.
    const FieldMap m = QORLogic::convertStringToObject("0\xC3\xA9t\xC3\xA9X", split("1,3,1"), split("respond,name,flag"));
    EXPECT_EQ(textOf(m, "name"), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(textOf(m, "flag"), "X");
}

// The count is hex 7FFFFFFF, over two billion records, for four characters of text. The test fixes
// a range for the list size and not an exact limit, so callers cannot rely on the list being as
// long as the count says.
TEST(QORLogicWire, HugeCountDoesNotExhaustMemory) {
    const FieldMap m = QORLogic::convertStringToObject("7FFFFFFFabcd", split("8,2.2"), split("n,a.b"));
    const FieldList* n = m.list("n");
    ASSERT_NE(n, nullptr);
    EXPECT_GE(n->size(), 1u);
    EXPECT_LE(n->size(), 2000u);
    EXPECT_EQ(textOf((*n)[0], "a"), "ab");
}

TEST(QORLogicWire, SmallRecordAndSplitByArray) {
    const FieldMap r = QORLogic::convertStringToObjectSmall("AAAA11", {"4", "2"}, {"a", "b"});
    EXPECT_EQ(textOf(r, "a"), "AAAA");
    EXPECT_EQ(textOf(r, "b"), "11");
    // The four head fields of 3, 8, 4 and 1 characters are cut off first, and the given widths
    // apply to what follows. The last width asks for 5 characters and gets the single one left.
    EXPECT_EQ(QORLogic::splitStringByArray("123W553F100001D0xyz", {"2", "5"}),
              (std::vector<std::string>{"123", "W553F100", "001D", "0", "xy", "z"}));
}
