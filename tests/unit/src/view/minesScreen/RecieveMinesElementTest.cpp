/*
 * Follows one row's picture from the request for a download id, through the fetch, to the stored
 * and stretched image. No reply comes by itself: the tests answer the id request through
 * answerDownloadId and the download through pictures.answer, and call settle() so that the work
 * which follows is done before they look. What one row stores decides whether a later row of the
 * same template has to ask again.
 */
#include <memory>
#include <string>

#include "unit/src/control/downloadItem/PictureWorld.h"
#include "unit/src/view/ShippedArt.h"
#include "view/minesScreen/RecieveMinesElement.h"

class RecieveMinesElementTest : public PictureWorld {
  protected:
    void SetUp() override {
        PictureWorld::SetUp();
        ShippedArt::use({"mines.xml"});
        // With a picture left in the cache, the first row would send no request to answer.
        emptyCache();
    }
    // The index i counts the requests in the order they were sent, from 0.
    void answerDownloadId(size_t i, const std::string& respond, const std::string& tempId,
                          const std::string& downloadId) {
        game.answer(i, ReplyValue::reply(reply(
                           ItemRequest::GET_DOWNLOAD_ITEM_ID,
                           {{"respond", respond}, {"itemTempId", tempId}, {"itemDownloadId", downloadId}})));
        settle();
    }
};

TEST_F(RecieveMinesElementTest, AnUncachedItemIsFetchedStoredAndStretchedAndTheNextRowTakesItFromTheCache) {
    RecieveMinesElement row;
    row.setRecieveMinesElement("000000901", "Iron Ore", "OR501");
    ASSERT_TRUE(row.pictureFrame());
    // The frame and its size are there before any picture has arrived.
    EXPECT_GT(row.itemWidth, 0);
    settle();
    ASSERT_EQ(game.requests.size(), 1u);
    EXPECT_EQ(game.requests[0].entry, ItemRequest::GET_DOWNLOAD_ITEM_ID);
    EXPECT_EQ(game.requests[0].payload, "OR501");
    // The reply's code is not examined: its ids are used as they are.
    answerDownloadId(0, "1", "OR501", "dl 501");
    ASSERT_EQ(pictures.fetches.size(), 1u);
    // The space in the id "dl 501" must reach the address as %20.
    EXPECT_EQ(pictures.fetches[0].url, "http://download.test/item/dl%20501/thumbnail.png");
    // The picture is 10 by 10, while the row is expected to show it at itemWidth by itemHeight.
    pictures.answer(0, FakePictureServer::ok(png(10, 10)));
    settle();
    ASSERT_TRUE(row.picture());
    EXPECT_TRUE(row.picture()->loaded());
    EXPECT_EQ(row.picture()->parent(), row.pictureFrame().get());
    EXPECT_DOUBLE_EQ(row.picture()->width(), row.itemWidth);
    EXPECT_DOUBLE_EQ(row.picture()->height(), row.itemHeight);
    const auto stored = rows("tbl_items");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].at("sItemId"), "000000901");
    EXPECT_EQ(stored[0].at("sItemTempId"), "OR501");

    // Another item of the template: the cached picture, without a request or a download.
    RecieveMinesElement second;
    // The item id differs and the template id is the same, so the match in the cache goes by
    // template.
    second.setRecieveMinesElement("000000999", "Iron Ore", "OR501");
    settle();
    EXPECT_EQ(game.requests.size(), 1u);
    EXPECT_EQ(pictures.fetches.size(), 1u);
    ASSERT_TRUE(second.picture());
    EXPECT_TRUE(second.picture()->loaded());
    EXPECT_DOUBLE_EQ(second.picture()->width(), second.itemWidth);
}

TEST_F(RecieveMinesElementTest, AFailedDownloadLeavesTheFrameEmptyAndAGoneRowIsReachedByNothing) {
    {
        RecieveMinesElement failing;
        failing.setRecieveMinesElement("1", "Map", "TR603");
        settle();
        answerDownloadId(0, "0", "TR603", "dl603");
        pictures.answer(0, FakePictureServer::status(404));
        settle();
        ASSERT_TRUE(failing.picture());
        EXPECT_TRUE(failing.picture()->failed());
        // A failed download stores nothing, which is why the next row of the same template sends a
        // request of its own.
        EXPECT_TRUE(rows("tbl_items").empty());
    }
    auto gone = std::make_unique<RecieveMinesElement>();
    gone->setRecieveMinesElement("2", "Map", "TR603");
    settle();
    ASSERT_EQ(game.requests.size(), 2u);
    // Destroys the row while its request is unanswered.
    gone.reset();
    EXPECT_TRUE(game.requests[1].stopped()) << "the row's request stops with it";
    // A template id of no item asks nothing.
    RecieveMinesElement none;
    none.setRecieveMinesElement("3", "", "00000");
    settle();
    EXPECT_EQ(game.requests.size(), 2u);
    EXPECT_EQ(none.picture(), nullptr);
}
