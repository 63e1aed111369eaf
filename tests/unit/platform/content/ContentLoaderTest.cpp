/*
 * Loads content modules through ContentLoader from a temporary folder and from a local HTTP
 * server, and checks the result, the byte progress and the error texts. Loading is asynchronous:
 * load() starts it, and the event loop has to be run until the callback has delivered a result.
 * Fixture wraps that sequence for the folder cases, while the tests about the loader's lifetime
 * and about HTTP drive a loader of their own. Loaded libraries go into a ContentLibrarySet, from
 * which the art is built and inspected.
 */
#include "platform/content/ContentLoader.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "Base64.h"

#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentPath.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Bitmap.h"
#include "platform/net/HttpClient.h"
#include "platform/sound/SoundSystem.h"
#include "unit/platform/content/ContentTestSupport.h"
#include "unit/platform/display/HostilePictures.h"

using namespace qor;
using contenttest::LogCapture;
using contenttest::TempDir;

namespace {

// The loop is declared first because the HTTP client and the sound system are built on it, and so
// are also destroyed before it.
struct Fixture {
    EventLoop loop;
    HttpClient http{loop};
    SoundSystem sounds{loop, SoundSystem::Output::Silent};
    TempDir dir{"loader"};
    std::vector<std::pair<int64_t, int64_t>> progress;

    // Runs one load to its end with a fresh loader. An empty root means the temporary folder
    // itself. If no result comes within 5000 ms the expectation fails and a default Result is
    // returned, so callers need not handle a missing one. The progress list is not cleared between
    // calls.
    ContentLoader::Result load(const std::string& rel, std::string root = {}) {
        ContentLoader loader(&http, &sounds);
        std::optional<ContentLoader::Result> result;
        loader.load(ContentPath::toUrl(dir.str() + "/" + rel), root.empty() ? ContentPath::toUrl(dir.str() + "/") : root,
                    [&](const ContentLoader::Result& r) { result = r; },
                    [&](int64_t loaded, int64_t total) { progress.emplace_back(loaded, total); });
        EXPECT_TRUE(loop.runUntil([&] { return result.has_value(); }, 5000, 5));
        return result.value_or(ContentLoader::Result{});
    }
};

// The "outside" picture climbs out of the folder the test passes as root, so it has to be refused
// while its neighbours load.
const char* kModule = R"(<module name="pics">
  <symbol class="_Pic"><bitmap name="pic" src="img/pic.png"/><bitmap name="outside" src="../../secret.png"/></symbol>
  <sound class="Beep" src="beep.wav"/>
</module>)";

}  // namespace

TEST(ContentLoader, LoadsAModuleAndItsFilesWithByteProgress) {
    Fixture f;
    const std::string png = contenttest::pngBytes(6, 3);
    const std::string wav = contenttest::wavBytes(80);
    f.dir.write("lib/img/pic.png", png);
    f.dir.write("lib/beep.wav", wav);
    f.dir.write("secret.png", contenttest::pngBytes(1, 1));
    f.dir.write("lib/pics.xml", kModule);
    LogCapture log;
    // The root is narrowed to lib/ here, instead of the temporary folder that load() would take by
    // default.
    auto r = f.load("lib/pics.xml", ContentPath::toUrl(f.dir.str() + "/lib/"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.library->name(), "pics");
    auto set = std::make_shared<ContentLibrarySet>();
    set->add(r.library);
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(set->create("_Pic"));
    ASSERT_TRUE(art);
    EXPECT_EQ(art->findAs<Bitmap>("pic")->bitmapData()->width(), 6);
    // A file above the content folder is not read.
    EXPECT_TRUE(art->findAs<Bitmap>("outside")->bitmapData()->empty());
    EXPECT_EQ(log.count({"../../secret.png", "content folder"}), 1u);
    EXPECT_FALSE(set->createSound("Beep").empty());

    ASSERT_FALSE(f.progress.empty());
    // The refused picture adds nothing to the total: the module text, one picture and one sound
    // make up the last progress value.
    const int64_t all = int64_t(std::string(kModule).size() + png.size() + wav.size());
    EXPECT_EQ(f.progress.back().first, all);
    // The loaded count may repeat between two reports but must not go back.
    for (size_t i = 1; i < f.progress.size(); ++i) EXPECT_GE(f.progress[i].first, f.progress[i - 1].first);
}

TEST(ContentLoader, ReportsMissingTruncatedAndNonXmlFilesByNameAndReason) {
    Fixture f;
    f.dir.write("cut.xml", "<module name=\"cut\"><symbol class=\"_A\"><rect w=\"1\"");
    f.dir.write("words.xml", "hello, I am not a module");
    f.dir.write("other.xml", "<data/>");
    // Five levels of ten: 100000 objects for one instance of _Huge.
    std::string huge = "<module name=\"huge\"><symbol class=\"_L0\"><rect w=\"1\" h=\"1\"/></symbol>";
    // Each level holds ten instances of the level below, so the objects grow tenfold per level
    // while the file stays small. The last level gets the name _Huge, which the expected reason
    // quotes.
    for (int level = 1; level <= 5; ++level) {
        huge += "<symbol class=\"" + std::string(level == 5 ? "_Huge" : "_L" + std::to_string(level)) + "\">";
        for (int i = 0; i < 10; ++i) huge += "<instance class=\"_L" + std::to_string(level - 1) + "\"/>";
        huge += "</symbol>";
    }
    f.dir.write("huge.xml", huge + "</module>");
    // Opening a pipe that has no writer would block, and /dev/zero has no end. Both must therefore
    // be refused without an attempt to read them through, or the load would not finish in time.
    ASSERT_EQ(::mkfifo((f.dir.str() + "/pipe.xml").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", f.dir.path / "zero.xml");
    struct Case {
        const char* file;
        const char* reason;
    };
    for (const Case& c : {Case{"absent.xml", "missing"}, Case{"cut.xml", "truncated"}, Case{"words.xml", "not XML"},
                          Case{"other.xml", "not a content module"}, Case{"pipe.xml", "missing or unreadable"},
                          Case{"zero.xml", "missing or unreadable"},
                          Case{"huge.xml", "class _Huge builds more than 20000 display objects"}}) {
        LogCapture log;
        auto r = f.load(c.file);
        EXPECT_FALSE(r.ok) << c.file;
        EXPECT_FALSE(r.library) << c.file;
        // rfind with position 0 tests for a prefix, so the error may go on after the reason:
        // "absent.xml: missing" is enough for the first case.
        EXPECT_EQ(r.error.rfind(std::string(c.file) + ": " + c.reason, 0), 0u) << r.error;
        EXPECT_EQ(log.count({"ContentLoader", c.file}), 1u) << c.file;

        // The synchronous route must give the same reasons. It runs after the log count, so the
        // single line counted above belongs to the asynchronous load.
        auto sync = ContentLoader::loadFile(f.dir.str() + "/" + c.file);
        EXPECT_FALSE(sync.ok);
        EXPECT_EQ(sync.error.rfind(std::string(c.file) + ": " + c.reason, 0), 0u) << sync.error;
    }
}

TEST(ContentLoader, AnInlinePictureClaimingAHugeSizeIsAnEmptyBitmapAndTheModuleLoads) {
    Fixture f;
    // The header claims 60000 x 40000 pixels. At four bytes each that would be 9.6 GB, so the
    // claim has to be turned down before memory is taken for it.
    const std::string hostile = hostile::png(60000, 40000, 1, 0, true, 4500);
    const std::string fine = contenttest::pngBytes(6, 3);
    auto data = [](const std::string& bytes) {
        return Base64::encodeBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    };
    f.dir.write("inline.xml", "<module name=\"inline\"><symbol class=\"_Pics\"><bitmap name=\"huge\" data=\"" +
                                  data(hostile) + "\"/><bitmap name=\"fine\" data=\"" + data(fine) +
                                  "\"/></symbol></module>");
    LogCapture log;
    auto r = f.load("inline.xml");
    ASSERT_TRUE(r.ok) << r.error;
    auto set = std::make_shared<ContentLibrarySet>();
    set->add(r.library);
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(set->getDefinition("_Pics").createInstance());
    ASSERT_TRUE(art);
    auto huge = art->findAs<Bitmap>("huge");
    auto shown = art->findAs<Bitmap>("fine");
    ASSERT_TRUE(huge && shown);
    // No bitmap data and empty bitmap data are both accepted for the refused picture. The good
    // picture beside it must still decode.
    EXPECT_TRUE(!huge->bitmapData() || huge->bitmapData()->empty());
    ASSERT_TRUE(shown->bitmapData());
    EXPECT_EQ(shown->bitmapData()->width(), 6);
    EXPECT_EQ(log.count({"inline", "_Pics", "60000x40000"}), 1u);
}

TEST(ContentLoader, DestroyingTheLoaderInsideItsCallbackOrBeforeTheEndIsSafe) {
    Fixture f;
    f.dir.write("m.xml", "<module><symbol class=\"_A\"/></module>");
    auto loader = std::make_unique<ContentLoader>(&f.http, &f.sounds);
    bool called = false;
    // The loader is destroyed while it is running this callback, so it must not touch itself once
    // the callback returns. r.ok is read before the reset because r need not outlive the loader.
    loader->load(ContentPath::toUrl(f.dir.str() + "/m.xml"), {}, [&](const ContentLoader::Result& r) {
        called = r.ok;
        loader.reset();
    });
    ASSERT_TRUE(f.loop.runUntil([&] { return called; }, 5000, 5));
    EXPECT_FALSE(loader);

    int calls = 0;
    {
        // The block ends before the loop has run, so this loader dies with its load still open.
        // The callback must not come later, when the loop runs for 100 ms.
        ContentLoader early(&f.http, &f.sounds);
        early.load(ContentPath::toUrl(f.dir.str() + "/m.xml"), {}, [&](const ContentLoader::Result&) { ++calls; });
    }
    f.loop.runUntil([] { return false; }, 100, 5);
    EXPECT_EQ(calls, 0);
}

TEST(ContentLoader, LoadsOverHttpAndTellsMissingAndBrokenOffTransfers) {
    httplib::Server server;
    const std::string png = contenttest::pngBytes(7, 7);
    const std::string module = R"(<module name="web"><symbol class="_W"><bitmap name="pic" src="img/p.png"/></symbol></module>)";
    server.Get("/c/lib/m.xml", [&](const httplib::Request&, httplib::Response& res) { res.set_content(module, "text/xml"); });
    server.Get("/c/lib/img/p.png", [&](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
    server.Get("/c/lib/cut.xml", [](const httplib::Request&, httplib::Response& res) {
        // Promises 4000 bytes, sends 100 and hangs up.
        res.set_content_provider(4000, "text/xml", [](size_t offset, size_t, httplib::DataSink& sink) {
            // The provider is asked again after the first part. Returning false at an offset above
            // 0 breaks the transfer off, with 8 characters of tag and 92 spaces sent.
            if (offset > 0) return false;
            std::string part = "<module>" + std::string(92, ' ');
            sink.write(part.data(), part.size());
            return true;
        });
    });
    // Binding before the thread starts makes the port known and the socket ready, so the first
    // request cannot come too early.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { server.listen_after_bind(); });
    const std::string root = "http://127.0.0.1:" + std::to_string(port) + "/c/";

    Fixture f;
    // Does what Fixture::load does, but with an HTTP root. The root is /c/, one level above the
    // modules, so lib/img/p.png lies inside it.
    auto run = [&](const std::string& rel) {
        ContentLoader loader(&f.http, &f.sounds);
        std::optional<ContentLoader::Result> result;
        loader.load(root + rel, root, [&](const ContentLoader::Result& r) { result = r; });
        EXPECT_TRUE(f.loop.runUntil([&] { return result.has_value(); }, 5000, 5));
        return result.value_or(ContentLoader::Result{});
    };
    auto ok = run("lib/m.xml");
    ASSERT_TRUE(ok.ok) << ok.error;
    auto set = std::make_shared<ContentLibrarySet>();
    set->add(ok.library);
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(set->create("_W"));
    EXPECT_EQ(art->findAs<Bitmap>("pic")->bitmapData()->width(), 7);

    LogCapture log;
    auto missing = run("lib/none.xml");
    // The whole text is compared here, since a 404 gives a fixed message. The broken-off transfer
    // below is checked by its beginning alone.
    EXPECT_EQ(missing.error, "none.xml: missing (HTTP status 404)");
    auto cut = run("lib/cut.xml");
    EXPECT_EQ(cut.error.rfind("cut.xml: truncated", 0), 0u) << cut.error;

    // listen_after_bind() returns only once the server is stopped, so joining first would wait
    // forever.
    server.stop();
    thread.join();
}
