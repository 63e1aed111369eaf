/*
 * Checks the request layer below the download command: how picture addresses are built, how a
 * request is framed, and how its one answer comes back. The fake game server of PictureWorld
 * records the requests and the test answers them by index. Time passes only through
 * loop.advance(), which lets the time-out be checked to the millisecond.
 */
#include "control/downloadItem/ItemRequest.h"

#include "PictureWorld.h"
#include "logic/QORLogic.h"

// The expected addresses and frames rest on the values PictureWorld::signIn() sets, such as the
// identity "SG1" + "0000000005" and the hash key "555".
class ItemRequests : public PictureWorld {};

TEST_F(ItemRequests, PictureAddressesCarryTheDownloadIdTrimmedEncodedAndAsOneSegment) {
    struct Case {
        const char* server;
        const char* id;
        const char* ending;
        std::optional<std::string> expected;
    };
    // Blanks around the id go, and a slash after the server is not doubled. A "/" in the id
    // becomes "%2F", so the id cannot add path segments, and a "%" becomes "%25", so "x%2Fy" is
    // not taken as already encoded. An id with nothing left after trimming gives no address at
    // all.
    const Case cases[] = {
        {"http://dl.test", "  A1B2    ", "/image.png", "http://dl.test/item/A1B2/image.png"},
        {"http://dl.test/", "A1B2\t", "/thumbnail.png", "http://dl.test/item/A1B2/thumbnail.png"},
        {"http://dl.test", "../../secret", "/image.png", "http://dl.test/item/..%2F..%2Fsecret/image.png"},
        {"http://dl.test", "a b?c#d", "/image.png", "http://dl.test/item/a%20b%3Fc%23d/image.png"},
        {"http://dl.test", "x%2Fy", "/image.png", "http://dl.test/item/x%252Fy/image.png"},
        {"http://dl.test", "", "/image.png", std::nullopt},
        {"http://dl.test", "      ", "/image.png", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ItemRequest::pictureAddress(c.server, c.id, c.ending), c.expected);
    }
    // By default the sign-in record's download server.
    EXPECT_EQ(ItemRequest::pictureAddress(" 77 ", ItemRequest::IMAGE_TYPE), "http://download.test/item/77/image.png");
}

TEST_F(ItemRequests, FramesAnswersAndFailuresOfBothEntries) {
    struct Answer {
        int calls = 0;
        bool succeeded = false;
        std::string tempId;
    };
    Answer ok, refused, lost, silent;
    // The callback writes through a reference, so the Answer has to outlive its request. The call
    // count shows a missing or repeated answer.
    auto capture = [](Answer& a) {
        return [&a](const FieldMap& fields, bool succeeded) {
            ++a.calls;
            a.succeeded = succeeded;
            a.tempId = ItemRequest::field(fields, "itemTempId");
        };
    };
    // The returned handles are dropped, yet the requests stay open and get their answers: letting
    // go of a handle does not stop the request.
    ItemRequest::send(ItemRequest::GET_TEMP_ITEM_ID, "000000042", capture(ok));
    ItemRequest::send(ItemRequest::GET_DOWNLOAD_ITEM_ID, "FF300", capture(refused));
    ItemRequest::send(ItemRequest::GET_DOWNLOAD_ITEM_ID, "FF301", capture(lost));
    ItemRequest::send(ItemRequest::GET_DOWNLOAD_ITEM_ID, "FF201", capture(silent));
    ASSERT_EQ(game.requests.size(), 4u);
    const auto& first = game.requests[0];
    EXPECT_EQ(first.address, "http://game.test/qor/item_detail.php");
    // command id, W + time stamp, hash, length of identity + payload, identity, payload unchanged
    EXPECT_EQ(first.body.substr(0, 3), "107");
    EXPECT_EQ(first.body[3], 'W');
    EXPECT_EQ(first.body.substr(11, 3), QORLogic::createHash(first.body.substr(3, 8), "555"));
    // The length is written in hexadecimal: 13 characters of identity and 9 of payload make 22,
    // which is "0016".
    EXPECT_EQ(first.body.substr(14, 4), "0016");
    EXPECT_EQ(first.body.substr(18), std::string("SG1") + "0000000005" + "000000042");
    EXPECT_EQ(game.requests[1].address, "http://game.test/qor/item_download_id.php");
    EXPECT_EQ(game.requests[1].payload, "FF300");

    game.answer(0, ReplyValue::reply(reply(ItemRequest::GET_TEMP_ITEM_ID,
                                           {{"respond", "0"}, {"itemId", "000000042"}, {"itemTempId", "AB123"}})));
    game.answer(1, ReplyValue::reply(reply(ItemRequest::GET_DOWNLOAD_ITEM_ID, {{"respond", "1"}})));
    game.answer(2, ReplyValue::ioError());
    EXPECT_EQ(ok.calls, 1);
    EXPECT_TRUE(ok.succeeded);
    EXPECT_EQ(ok.tempId, "AB123");
    EXPECT_EQ(refused.calls, 1);
    EXPECT_FALSE(refused.succeeded);
    EXPECT_EQ(lost.calls, 1);
    EXPECT_FALSE(lost.succeeded);
    EXPECT_EQ(silent.calls, 0);
    // One millisecond short of the limit nothing may happen; the next one brings the failure and
    // releases the request.
    loop.advance(ItemRequest::REPLY_TIMEOUT_MS - 1);
    EXPECT_EQ(silent.calls, 0);
    loop.advance(1);
    EXPECT_EQ(silent.calls, 1);
    EXPECT_FALSE(silent.succeeded);
    EXPECT_TRUE(game.requests[3].stopped());
    // A late answer after the time-out is not delivered twice.
    game.answer(3, ReplyValue::reply(reply(ItemRequest::GET_DOWNLOAD_ITEM_ID, {{"respond", "0"}})));
    EXPECT_EQ(silent.calls, 1);
}

TEST_F(ItemRequests, AStoppedRequestNeverAnswersAndAMissingEntryFailsLater) {
    int calls = 0;
    auto request = ItemRequest::send(ItemRequest::GET_TEMP_ITEM_ID, "000000001", [&](const FieldMap&, bool) { ++calls; });
    request->stop();
    EXPECT_TRUE(game.requests[0].stopped());
    // Passes the time-out too, since stopping has to silence that answer as well as a reply.
    loop.advance(ItemRequest::REPLY_TIMEOUT_MS);
    EXPECT_EQ(calls, 0);

    bool succeeded = true;
    ItemRequest::send("noSuchEntry", "x", [&](const FieldMap&, bool s) {
        ++calls;
        succeeded = s;
    });
    EXPECT_EQ(calls, 0);  // never during the call
    // The failure of an unknown entry is posted, so it arrives only when the loop runs. Nothing
    // was sent for it: the fake still holds just the first request.
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(game.requests.size(), 1u);
    EXPECT_GE(logCount("noSuchEntry"), 1);
}
