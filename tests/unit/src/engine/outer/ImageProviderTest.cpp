/*
 * Checks picture loading end to end against a loopback HTTP server. A test writes bytes into a
 * temporary directory, passes the matching server address and a container to startget, then runs
 * the main event loop until the picture replaces the container's placeholder or enough time has
 * passed to show that nothing comes. The provider under test keeps state between requests: its
 * loaders, its cache, its waiting containers and the size taken from the first container. Each
 * test therefore builds its own provider, and the order of requests within a test matters.
 */
#include "engine/outer/ImageProvider.h"

#include <gtest/gtest.h>

#include "engine/outer/LoadEvent.h"
#include "platform/content/ContentPath.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "unit/platform/content/ContentTestSupport.h"
#include "unit/platform/display/HostilePictures.h"
#include "unit/platform/net/LoopbackServer.h"

using contenttest::TempDir;

namespace {

struct Pictures {
    // The member order matters: the server is built from the directory's path, and destruction in
    // reverse order ends the provider first, then the server, then the directory.
    TempDir dir{"pictures"};
    // Picture addresses come from servers: the provider fetches http(s) only.
    LoopbackServer server{dir.str()};
    ImageProvider provider;

    // Writes a PNG of w x h pixels and returns its address; the server answers /files/ paths from
    // the same directory.
    std::string picture(const std::string& name, int w, int h) {
        dir.write(name, contenttest::pngBytes(w, h));
        return server.url("/files/" + name);
    }
    // Does the same for arbitrary bytes, so the name's extension and the content can disagree.
    std::string file(const std::string& name, const std::string& bytes) {
        dir.write(name, bytes);
        return server.url("/files/" + name);
    }
    // A placeholder area of w x h with one child, as rows have.
    static std::shared_ptr<qor::Sprite> area(double w, double h) {
        // The outer sprite draws nothing itself, so its size is that of the placeholder's painted
        // rectangle: area(80, 80) measures 80 x 80.
        auto s = std::make_shared<qor::Sprite>();
        auto placeholder = std::make_shared<qor::Sprite>();
        placeholder->graphics().beginFill(0x888888);
        placeholder->graphics().drawRect(0, 0, w, h);
        s->addChild(placeholder);
        return s;
    }
    static std::shared_ptr<qor::Bitmap> shown(const std::shared_ptr<qor::Sprite>& c) {
        // A container still holding its placeholder also has one child, but the cast to Bitmap
        // fails, so it gives null just as an empty container does.
        return c->numChildren() == 1 ? std::dynamic_pointer_cast<qor::Bitmap>(c->getChildAt(0)) : nullptr;
    }
    bool run(const std::function<bool()>& until) { return qor::EventLoop::main().runUntil(until, 5000, 5); }
    // The condition is never true, so the loop runs for the whole limit. This suits tests that
    // expect nothing to happen and so have no condition to wait for.
    void settle() { qor::EventLoop::main().runUntil([] { return false; }, 50, 5); }
};

}  // namespace

TEST(ImageProvider, ContainersWaitingForOneAddressShareOneLoadAndTheCache) {
    Pictures p;
    const std::string url = p.picture("monster.png", 200, 100);
    auto first = Pictures::area(80, 80), second = Pictures::area(80, 80);
    std::vector<ImageProvider::ImageAdded> added;
    auto sub = p.provider.subscribeAs<LoadEvent>(ImageProvider::IMAGE_ADDED, [&](LoadEvent& e) {
        // Copies the payload, so it can still be examined after the event is over.
        added.push_back(*e.dataAs<ImageProvider::ImageAdded>());
    });

    // Both requests are made before the loop runs, so the second finds the first one's load still
    // under way and joins it.
    p.provider.startget(nullptr, url, first);
    p.provider.startget(nullptr, url, second);
    // Both are emptied at once, before anything arrives.
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(second->numChildren(), 0);
    EXPECT_EQ(p.provider.loaderCount(), 1u);
    ASSERT_TRUE(p.run([&] { return Pictures::shown(first) && Pictures::shown(second); }));
    // Scaled to the first container's size, whatever the picture's proportions.
    EXPECT_NEAR(Pictures::shown(first)->width(), 80, 0.01);
    EXPECT_NEAR(Pictures::shown(first)->height(), 80, 0.01);
    EXPECT_TRUE(Pictures::shown(first)->smoothing());
    EXPECT_EQ(p.provider.waitingCount(), 0u);
    // One event comes per container, not per load, in the order of the requests.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].bitmapName, url);
    EXPECT_EQ(added[0].bitmapContent, Pictures::shown(first));

    // Again from the cache: at once, no new load, and still at the first size.
    auto larger = Pictures::area(160, 160);
    p.provider.startget(nullptr, url, larger);
    // The loop is not run between the request and this check, so a cached picture has to be placed
    // inside startget itself.
    ASSERT_TRUE(Pictures::shown(larger));
    EXPECT_NEAR(Pictures::shown(larger)->width(), 80, 0.01);
    EXPECT_EQ(p.provider.loaderCount(), 1u);
    EXPECT_TRUE(p.provider.haveBitmapWithURL(url));
    auto copy = p.provider.getBitmapDataByURL(url);
    ASSERT_TRUE(copy);
    // The cached data keeps the picture's own 200 pixels; only the shown bitmap is scaled to 80.
    // The next check shows that the caller gets a separate object from the one on display.
    EXPECT_EQ(copy->width(), 200);
    EXPECT_NE(copy.get(), Pictures::shown(larger)->bitmapData().get());
}

TEST(ImageProvider, DifferentAddressesLoadingAtOnceEachReachTheirContainers) {
    Pictures p;
    // The widths differ so that the checks below can tell which picture reached which container.
    const std::string a = p.picture("a.png", 10, 10), b = p.picture("b.png", 30, 20);
    auto ca = Pictures::area(40, 40), cb = Pictures::area(50, 50);
    p.provider.startget(nullptr, a, ca);
    p.provider.startget(nullptr, b, cb);
    ASSERT_TRUE(p.run([&] { return Pictures::shown(ca) && Pictures::shown(cb); }));
    // The bitmap data's width is not affected by scaling, so 10 and 30 identify the pictures.
    EXPECT_EQ(Pictures::shown(ca)->bitmapData()->width(), 10);
    EXPECT_EQ(Pictures::shown(cb)->bitmapData()->width(), 30);
    EXPECT_NEAR(Pictures::shown(cb)->width(), 40, 0.01);  // the provider's first size
}

TEST(ImageProvider, FailedLoadsAndNonPicturesLeaveContainersEmpty) {
    Pictures p;
    // Nothing is written under this name, so the request itself fails, while the next address
    // delivers bytes that cannot be decoded.
    const std::string missing = p.server.url("/files/none.png");
    const std::string text = p.file("notes.png", "not a picture at all");
    auto c1 = Pictures::area(20, 20), c2 = Pictures::area(20, 20);
    p.provider.startget(nullptr, missing, c1);
    p.provider.startget(nullptr, text, c2);
    // The placeholder goes when the request is made and does not come back after a failure.
    EXPECT_EQ(c1->numChildren(), 0);
    p.settle();
    p.settle();
    EXPECT_EQ(c1->numChildren(), 0);
    EXPECT_EQ(c2->numChildren(), 0);
    EXPECT_FALSE(p.provider.haveBitmapWithURL(text));
    // The failed address keeps its loader: a later request on this provider waits, with no new load.
    auto c3 = Pictures::area(20, 20);
    p.provider.startget(nullptr, missing, c3);
    // The two loaders belong to the missing and the text address; the third request adds none.
    EXPECT_EQ(p.provider.loaderCount(), 2u);
    EXPECT_EQ(c3->numChildren(), 0);
}

TEST(ImageProvider, HostileAddressesAndPicturesLeaveContainersEmptyAndLogTheirSource) {
    Pictures p;
    // A genuine picture on disk, so only the form of its address can be the reason for refusing
    // it.
    const std::string local = p.dir.write("local.png", contenttest::pngBytes(4, 4));
    struct Case {
        const char* what;
        std::string address;
        const char* logged;  // a part of the log line that names the reason
    };
    // Each case isolates one reason. The size claims sit in headers: 60000 x 40000 is 2.4 billion
    // pixels, far more than the file holds. The last case starts with a complete 2 x 2 PNG and
    // appends MAX_PICTURE_BYTES zeros, so the file exceeds the limit by exactly the length of that
    // PNG.
    const std::vector<Case> cases = {
        {"a file address from a server", "file://" + local, "file:// address is not accepted"},
        {"a header claiming 60000x40000", p.file("huge.png", hostile::png(60000, 40000, 1, 0, true, 4500)), "60000x40000"},
        {"a JPEG header claiming 65535x65535", p.file("huge.jpg", hostile::jpeg(65535, 65535)), "65535x65535"},
        {"an SVG", p.file("huge.svg", hostile::svg(60000, 60000)), "not a PNG or JPEG"},
        {"a file over the picture limit",
         p.file("long.png", contenttest::pngBytes(2, 2) + std::string(ImageProvider::MAX_PICTURE_BYTES, '\0')),
         "larger than"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, opened before the request, so a line logged for an earlier
        // address cannot satisfy this one.
        contenttest::LogCapture log;
        auto container = Pictures::area(20, 20);
        p.provider.startget(nullptr, c.address, container);
        p.settle();
        p.settle();
        EXPECT_EQ(container->numChildren(), 0) << c.what;
        EXPECT_FALSE(p.provider.haveBitmapWithURL(c.address)) << c.what;
        EXPECT_GE(log.count({c.address.c_str(), c.logged}), 1u) << c.what;
    }
}

TEST(ImageProvider, AContainerThatDiesBeforeItsPictureArrivesIsSkipped) {
    Pictures p;
    const std::string url = p.picture("late.png", 8, 8);
    auto kept = Pictures::area(16, 16);
    {
        // The only reference held here ends with the block, before the loop has had a chance to
        // deliver the picture.
        auto gone = Pictures::area(16, 16);
        p.provider.startget(nullptr, url, gone);
    }
    p.provider.startget(nullptr, url, kept);
    ASSERT_TRUE(p.run([&] { return Pictures::shown(kept) != nullptr; }));
    // Two requests were waiting, so zero means the dead container's entry was dropped as well.
    EXPECT_EQ(p.provider.waitingCount(), 0u);
}

TEST(ImageProvider, StoredBytesAreUsedBeforeTheNetworkWhenTheCacheIsOn) {
    TempDir dir{"stored"};
    const std::string png = contenttest::pngBytes(5, 5);
    int asked = 0;
    // The lookup stands for stored bytes, with nullopt meaning not held. The address points to a
    // port where this test starts no server, so the picture can only come from here.
    ImageProvider provider(nullptr, [&](const std::string& address) -> std::optional<std::string> {
        ++asked;
        if (address == "http://127.0.0.1:1/stored.png") return png;
        return std::nullopt;
    });
    auto c = Pictures::area(10, 10);
    int added = 0;
    auto sub = provider.subscribe(ImageProvider::IMAGE_ADDED, [&](qor::Event&) { ++added; });
    provider.startget(nullptr, "http://127.0.0.1:1/stored.png", c);
    // startget has taken the placeholder out, so a single child is the picture.
    ASSERT_TRUE(qor::EventLoop::main().runUntil([&] { return c->numChildren() == 1; }, 5000, 5));
    EXPECT_GE(asked, 1);
    EXPECT_EQ(added, 0);  // a picture the store holds is not announced
}
