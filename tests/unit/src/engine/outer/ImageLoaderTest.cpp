#include "engine/outer/ImageLoader.h"

#include "unit/src/control/downloadItem/PictureWorld.h"

class ImageLoaders : public PictureWorld {
protected:
    struct Ends {
        int complete = 0, error = 0, finished = 0;
        bool lastLoaded = false;
        qor::SubscriptionBag subs;
    };
    void watch(ImageLoader& loader, Ends& ends) {
        ends.subs += loader.addEventListener(ImageLoader::COMPLETE, [&ends](qor::Event&) { ++ends.complete; });
        ends.subs += loader.addEventListener(ImageLoader::IO_ERROR, [&ends](qor::Event&) { ++ends.error; });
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
        c.answer(pictures, pictures.waiting()[0]);
        settle();
        EXPECT_EQ(ends.finished, 1);
        EXPECT_EQ(ends.lastLoaded, c.loaded);
        EXPECT_EQ(ends.complete, c.loaded ? 1 : 0);
        EXPECT_EQ(ends.error, c.loaded ? 0 : 1);
        EXPECT_EQ(loader->loaded(), c.loaded);
        EXPECT_EQ(loader->bitmap() != nullptr, c.loaded);
        if (c.loaded) EXPECT_EQ(loader->content()->width(), 5);
        loop.advance(ImageLoader::LOAD_TIMEOUT_MS);  // no second end later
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
    EXPECT_TRUE(pictures.fetches.empty());
    EXPECT_TRUE(ImageLoader::isFetchableAddress("HTTPS://dl.test/a.png"));
}

TEST_F(ImageLoaders, AnAnnouncedOversizeStopsTheTransferAndSilenceTimesOut) {
    auto big = std::make_shared<ImageLoader>();
    Ends bigEnds;
    big->load("http://download.test/item/big/image.png");
    watch(*big, bigEnds);
    pictures.fetches[0].progress(1024, ImageLoader::MAX_PICTURE_BYTES + 1);
    settle();
    EXPECT_TRUE(pictures.fetches[0].stopped());
    EXPECT_EQ(bigEnds.error, 1);

    auto silent = std::make_shared<ImageLoader>();
    Ends silentEnds;
    silent->load("http://download.test/item/slow/image.png");
    watch(*silent, silentEnds);
    loop.advance(ImageLoader::LOAD_TIMEOUT_MS - 1);
    EXPECT_EQ(silentEnds.finished, 0);
    loop.advance(1);
    EXPECT_EQ(silentEnds.error, 1);
    EXPECT_TRUE(pictures.fetches[1].stopped());
}

TEST_F(ImageLoaders, StoredBytesDecodeOnTheNextTurnAndALateListenerStillHearsTheEnd) {
    auto loader = std::make_shared<ImageLoader>();
    loader->loadBytes(png(2, 2));
    EXPECT_FALSE(loader->finished());
    settle();
    EXPECT_TRUE(loader->loaded());
    int late = 0;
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
    EXPECT_TRUE(pictures.fetches.back().stopped());
    loop.advance(ImageLoader::LOAD_TIMEOUT_MS);
    EXPECT_EQ(ends, 0);
}
