/*
 * Tests that a picture load ends exactly once, with a picture or an error, and never inside the
 * call that started it. Most tests use PictureWorld, whose fake server holds each fetch until the
 * test answers it and whose loop moves time by hand. Because the end comes on a later turn, a test
 * can call load first and attach its listeners afterwards. The last test runs the real transfer
 * against a local HTTP server instead.
 */
#include "engine/outer/ImageLoader.h"

#include <httplib.h>

#include <thread>

#include "unit/src/control/downloadItem/PictureWorld.h"

class ImageLoaders : public PictureWorld {
protected:
    // Counts the ways a loader can report its end. The listeners hold a reference to this object,
    // so it must stay in place until the loader has reported.
    struct Ends {
        int complete = 0, error = 0, finished = 0;
        bool lastLoaded = false;
        qor::SubscriptionBag subs;
    };
    void watch(ImageLoader& loader, Ends& ends) {
        ends.subs += loader.addEventListener(ImageLoader::COMPLETE, [&ends](qor::Event&) { ++ends.complete; });
        ends.subs += loader.addEventListener(ImageLoader::IO_ERROR, [&ends](qor::Event&) { ++ends.error; });
        // whenFinished fires for success and failure alike and passes the result, whereas COMPLETE
        // and IO_ERROR each cover one of them.
        loader.whenFinished([&ends](bool loaded) {
            ++ends.finished;
            ends.lastLoaded = loaded;
        });
    }
};

TEST_F(ImageLoaders, EveryKindOfAnswerEndsTheLoadOnce) {
    struct Case {
        const char* what;
        std::function<void(FakePictureServer&, size_t)> answer;
        bool loaded;
    };
    const std::string picture = png(5, 3);
    // The padded case starts with a valid picture, so its size alone must cause the refusal.
    // "GIF89a" is a bare file signature with no image behind it.
    const Case cases[] = {
        {"a picture", [&](FakePictureServer& s, size_t i) { s.answer(i, FakePictureServer::ok(picture)); }, true},
        {"not found", [](FakePictureServer& s, size_t i) { s.answer(i, FakePictureServer::status(404)); }, false},
        {"refused connection", [](FakePictureServer& s, size_t i) { s.answer(i, FakePictureServer::ioError()); }, false},
        {"bytes of no picture", [](FakePictureServer& s, size_t i) { s.answer(i, FakePictureServer::ok("GIF89a")); },
         false},
        {"an empty body", [](FakePictureServer& s, size_t i) { s.answer(i, FakePictureServer::ok("")); }, false},
        {"a picture padded past 4 MB",
         [&](FakePictureServer& s, size_t i) {
             s.answer(i, FakePictureServer::ok(picture + std::string(ImageLoader::MAX_PICTURE_BYTES, '\0')));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto loader = std::make_shared<ImageLoader>();
        Ends ends;
        loader->load("http://download.test/item/1/image.png");
        watch(*loader, ends);
        ASSERT_EQ(pictures.waiting().size(), 1u);
        // waiting() gives the index of the open fetch. Exactly one is open, since earlier passes
        // answered theirs.
        c.answer(pictures, pictures.waiting()[0]);
        settle();
        EXPECT_EQ(ends.finished, 1);
        EXPECT_EQ(ends.lastLoaded, c.loaded);
        EXPECT_EQ(ends.complete, c.loaded ? 1 : 0);
        EXPECT_EQ(ends.error, c.loaded ? 0 : 1);
        EXPECT_EQ(loader->loaded(), c.loaded);
        // A failed load leaves no bitmap, so callers must check before they use one.
        EXPECT_EQ(loader->bitmap() != nullptr, c.loaded);
        if (c.loaded) EXPECT_EQ(loader->content()->width(), 5);
        loop.advance(ImageLoader::LOAD_TIMEOUT_MS);  // no second end later
        // One finish plus either one complete or one error make 2; a timeout firing after the end
        // would raise the sum.
        EXPECT_EQ(ends.finished + ends.complete + ends.error, c.loaded ? 2 : 2);
    }
}

TEST_F(ImageLoaders, OnlyHttpAddressesAreFetched) {
    for (const char* address : {"file:///etc/passwd", "ftp://x/y.png", "", "http://", "javascript:alert(1)",
                                "/item/1/image.png"}) {
        SCOPED_TRACE(address);
        auto loader = std::make_shared<ImageLoader>();
        Ends ends;
        loader->load(address);
        watch(*loader, ends);
        EXPECT_EQ(ends.finished, 0);  // never during the call
        settle();
        EXPECT_EQ(ends.error, 1);
        EXPECT_TRUE(loader->failed());
    }
    // The refusal comes before any fetch, so the server never hears of these addresses.
    EXPECT_TRUE(pictures.fetches.empty());
    // The scheme is compared without regard to case.
    EXPECT_TRUE(ImageLoader::isFetchableAddress("HTTPS://dl.test/a.png"));
}

TEST_F(ImageLoaders, AnAnnouncedOversizeStopsTheTransferAndSilenceTimesOut) {
    auto big = std::make_shared<ImageLoader>();
    Ends bigEnds;
    big->load("http://download.test/item/big/image.png");
    watch(*big, bigEnds);
    // Only 1024 bytes have arrived, but the announced total is one byte over the limit, so the
    // transfer stops without waiting for the rest.
    pictures.fetches[0].progress(1024, ImageLoader::MAX_PICTURE_BYTES + 1);
    settle();
    EXPECT_TRUE(pictures.fetches[0].stopped());
    EXPECT_EQ(bigEnds.error, 1);

    auto silent = std::make_shared<ImageLoader>();
    Ends silentEnds;
    silent->load("http://download.test/item/slow/image.png");
    watch(*silent, silentEnds);
    // One millisecond before the limit the load is still open, and the next one ends it, which
    // pins the exact moment.
    loop.advance(ImageLoader::LOAD_TIMEOUT_MS - 1);
    EXPECT_EQ(silentEnds.finished, 0);
    loop.advance(1);
    EXPECT_EQ(silentEnds.error, 1);
    EXPECT_TRUE(pictures.fetches[1].stopped());
}

TEST_F(ImageLoaders, StoredBytesDecodeOnTheNextTurnAndALateListenerStillHearsTheEnd) {
    auto loader = std::make_shared<ImageLoader>();
    loader->loadBytes(png(2, 2));
    // Stored bytes need no fetch, yet the end still waits for the next turn, so callers see the
    // same order as with a download.
    EXPECT_FALSE(loader->finished());
    settle();
    EXPECT_TRUE(loader->loaded());
    int late = 0;
    // Adding a bool counts 1 only for a successful end. The listener comes after the end and is
    // still called, though not inside this call.
    loader->whenFinished([&](bool loaded) { late += loaded; });
    EXPECT_EQ(late, 0);
    settle();
    EXPECT_EQ(late, 1);

    // A loader destroyed while waiting reports nothing.
    int ends = 0;
    {
        auto gone = std::make_shared<ImageLoader>();
        gone->load("http://download.test/item/2/image.png");
        gone->whenFinished([&](bool) { ++ends; });
    }
    // Leaving the block dropped the last owner, and destroying the loader stops its fetch.
    EXPECT_TRUE(pictures.fetches.back().stopped());
    // Runs past the time limit to show that no timer outlives the loader either.
    loop.advance(ImageLoader::LOAD_TIMEOUT_MS);
    EXPECT_EQ(ends, 0);
}

// Over real HTTP on loopback: the client's own transfer, redirects and the size limit.
TEST(ImageLoaderOverHttp, PicturesArriveOversizeAndRedirectsOffHttpAreRefused) {
    httplib::Server server;
    qor::BitmapData bitmap(3, 2, true, 0xFF112233);
    // Encoded from a bitmap of one known colour, so the pixel check below covers transfer and
    // decoding together.
    const auto bytes = bitmap.encodePng();
    const std::string png(bytes.begin(), bytes.end());
    server.Get("/item/a/image.png", [&](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
    server.Get("/item/huge/image.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(ImageLoader::MAX_PICTURE_BYTES + 10, 'x'), "image/png");
    });
    server.Get("/item/away/image.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/hostname");
    });
    // One request per connection, so no idle connection is left open to delay the stop at the end.
    server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known here; listen_after_bind then blocks,
    // hence its own thread.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/item/";

    struct Case {
        const char* path;
        bool loaded;
    };
    for (const Case& c : {Case{"a", true}, Case{"huge", false}, Case{"away", false}}) {
        SCOPED_TRACE(c.path);
        auto loader = std::make_shared<ImageLoader>();
        loader->load(base + c.path + "/image.png");
        ASSERT_TRUE(qor::EventLoop::main().runUntil([&] { return loader->finished(); }, 5000, 5));
        EXPECT_EQ(loader->loaded(), c.loaded);
        if (c.loaded) EXPECT_EQ(loader->content()->getPixel32(1, 1), 0xFF112233u);
    }
    // stop makes listen_after_bind return; joining first would wait forever. The handlers use png
    // by reference, so the thread has to end before this scope does.
    server.stop();
    thread.join();
}
