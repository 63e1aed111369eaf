/*
 * Checks that a layout entry can be looked up by name in an XML document and then used to cut a
 * reply into named fields. Widths and names are parallel lists, in which a dotted item such as 4.2
 * with a.b describes a repeated group. An inline sample covers lookup and parsing, and the last
 * test applies the consistency rules to the start-up document on disk.
 */
#include "logic/DataConfigEntry.h"

#include <gtest/gtest.h>

#include "logic/QORLogic.h"

namespace {
const char* kDocument = R"(<?xml version="1.0"?>
<data>
  <serverLocation>SG</serverLocation>
  <dataConfig>
    <sampleData>
      <requestLink>/qor/sample.php</requestLink>
      <commandId>123</commandId>
      <lengthArray>3,8,4,1,2,4.2,1000</lengthArray>
      <varNameArray>commandId, timeStamp,messLength,respond,total,a.b,note</varNameArray>
    </sampleData>
  </dataConfig>
</data>)";
}  // namespace

TEST(DataConfigEntry, ReadsAnEntryFromDocumentRootOrSection) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(kDocument));
    // The document is converted to xml_node explicitly because a braced list in a range-for needs
    // elements of one type. The lookup must succeed from each of the three levels.
    for (const pugi::xml_node& from : {pugi::xml_node(doc), doc.child("data"), doc.child("data").child("dataConfig")}) {
        const DataConfigEntry e = DataConfigEntry::read(from, "sampleData");
        ASSERT_TRUE(e.found());
        EXPECT_EQ(e.requestLink(), "/qor/sample.php");
        EXPECT_EQ(e.commandId(), "123");
        EXPECT_EQ(e.lengthArray(), (std::vector<std::string>{"3", "8", "4", "1", "2", "4.2", "1000"}));
        EXPECT_EQ(e.varNameArray()[1], "timeStamp");  // blanks around an item are dropped
        // Cut by the widths this reads 124, W553F100, 001D, 0, 01, then one record AAAA and 11,
        // then rest. The id 124 differs from the entry's own 123 and parsing goes ahead all the
        // same.
        const FieldMap m = e.parse("124W553F100001D001AAAA11rest");
        ASSERT_NE(m.list("total"), nullptr);
        EXPECT_EQ(m.list("total")->size(), 1u);
        EXPECT_EQ(m.textOr("note"), "rest");
    }
}

TEST(DataConfigEntry, MissingEntryIsEmpty) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(kDocument));
    const DataConfigEntry e = DataConfigEntry::read(doc, "noSuchData");
    EXPECT_FALSE(e.found());
    EXPECT_TRUE(e.lengthArray().empty());
    EXPECT_TRUE(e.parse("anything").empty());
    EXPECT_TRUE(DataConfigEntry::splitList("").empty());
}

// Every entry of the shipped start-up document has matching layouts: as many widths as names, a group
// item with as many widths as names, and a group never first.
TEST(DataConfigEntry, ShippedLayoutsAreConsistent) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(QOR_SOURCE_DIR "/assets/init.xml"));
    const pugi::xml_node config = doc.child("data").child("dataConfig");
    ASSERT_TRUE(config);
    int entries = 0;
    for (const pugi::xml_node& node : config.children()) {
        if (node.type() != pugi::node_element) continue;
        ++entries;
        const DataConfigEntry e = DataConfigEntry::read(doc, node.name());
        ASSERT_TRUE(e.found()) << node.name();
        // This has to be an ASSERT, since the loop below uses one index for both lists.
        ASSERT_EQ(e.lengthArray().size(), e.varNameArray().size()) << node.name();
        for (size_t i = 0; i < e.varNameArray().size(); ++i) {
            const std::string& name = e.varNameArray()[i];
            const std::string& width = e.lengthArray()[i];
            EXPECT_FALSE(name.empty()) << node.name() << " item " << i;
            const auto dots = [](const std::string& s) { return std::count(s.begin(), s.end(), '.'); };
            EXPECT_EQ(dots(name), dots(width)) << node.name() << " item " << i;
            // A group takes its record count from the field before it, so it cannot stand at index
            // 0.
            if (QORLogic::checkNotVariable(name)) {
                EXPECT_GT(i, 0u) << node.name();
            }
        }
    }
    // Without a lower bound an empty section would pass, as the loop would check nothing.
    EXPECT_GE(entries, 3);
}
