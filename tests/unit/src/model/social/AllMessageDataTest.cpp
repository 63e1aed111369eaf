/*
 * Feeds AllMessageData a reply whose data field is an XML wall document and checks that attributes
 * of the root and of its msg children become fields, while message texts are left out.
 */
#include <gtest/gtest.h>

#include "logic/FieldMap.h"
#include "model/social/AllMessageData.h"

TEST(AllMessageDataTest, AssigningDataReadsTheWallDocumentWithoutTexts) {
    AllMessageData record;
    FieldMap reply;
    reply.set("respond", std::string("0"));
    reply.set(
        "data",
        std::string("<?xml version=\"1.0\"?><w type=\"playerWall\" lastID=\"100\" firstID=\"99\" count=\"2\" "
                    "balance=\"5\"><msg date=\"17\" mID=\"99\" pID=\"SG10000000002\" name=\"Ash\" new=\"Y\" "
                    "value=\"hidden\"/><msg mID=\"100\"/></w>"));
    // Copying the reply is enough to have the document read; the second msg has only an mID and
    // still counts as a message.
    record.copyFrom(reply);
    EXPECT_EQ(record.lastID, "100");
    EXPECT_EQ(record.balance, "5");
    ASSERT_EQ(record.msgDatas.size(), 2u);
    EXPECT_EQ(record.msgDatas[0].pID, "SG10000000002");
    EXPECT_EQ(record.msgDatas[0].isNew, "Y");
    EXPECT_EQ(record.msgDatas[0].value, "");  // the text is not kept
    // A later text that is no document leaves nothing of the earlier one.
    record.setData("<w><msg");
    EXPECT_TRUE(record.msgDatas.empty());
    EXPECT_EQ(record.lastID, "");
}
