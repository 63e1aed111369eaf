// The forum's topic list with the shipped art: a section read to its tenth page (80 topics), then
// frames of that list gliding after a flick (stage tick and drawing), each frame timed alone and
// reported as a share of the 33 ms frame; beside it, the cost of appending one further page.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "model/MainData.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentParser.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/screen/ForumRequests.h"
#include "view/screen/ForumScreen.h"
#include "view/window/WindowLayer.h"

namespace {

// Drives a ForumScreen by hand to time its topic list while it glides and while it grows.
// ForumScene sets up the shared art provider, store and manual clock, then loads ten generated
// pages, the first as a new list and the others through the load-more path. The glide benchmark
// flicks the list with simulated pointer input and times the frames that follow; the append
// benchmark rebuilds nine pages untimed and times the tenth. Because the scene changes
// process-wide state and resets the clock and provider on destruction, scenes must not overlap.
constexpr double kFrameMs = 1000.0 / 30.0;
constexpr int kPages = 10;
constexpr int kTopicsPerPage = 8;
const std::string kBase = "http://forum.bench";

std::shared_ptr<qor::ContentLibrarySet> shippedArt() {
    // Parsed on first use and then shared, so later scenes do not read the art again.
    static const auto set = bench_support::shippedArt({"foundation.xml", "windows.xml", "lists.xml", "forum.xml"});
    return set;
}

// The requests go nowhere: the bench measures the screen, not the network.
class NoRequests : public ForumRequests {
  public:
    void getPostList(const std::string&) override {}
    void getMorePostList(const std::string&) override {}
    void getCommentList(const std::string&) override {}
    void getMoreCommentList(const std::string&) override {}
    void postNewTopic(const std::string&, const std::string&, const std::string&) override {}
    void replyToTopic(const std::string&, const std::string&, const std::string&, const std::string&) override {}
};

std::string topicPage(int page) {
    std::string out = "<feed pages=\"" + std::to_string(kPages) + "\">";
    for (int i = 1; i <= kTopicsPerPage; ++i) {
        // The page number times 100 keeps ids apart between pages: page 1 has 101 to 108 and page
        // 10 has 1001 to 1008. This holds while a page has fewer than 100 topics.
        const std::string id = std::to_string(page * 100 + i);
        // The link's ampersands are escaped because it sits inside XML; parsing turns them back
        // into plain ones.
        out += "<forum><link>" + kBase + "/forum/mobilefeed.php?mode=replies&amp;f=2&amp;t=" + id +
               "</link><topicid>" + id + "</topicid><title>Page " + std::to_string(page) +
               ": a topic whose title is long enough to wrap onto a second line of the row " + id +
               "</title><statistics><Postedby>Elowen</Postedby><PostedDate>Dec 29, 2026 13:40</PostedDate>"
               "</statistics></forum>";
    }
    return out + "</feed>";
}

struct ForumScene {
    std::shared_ptr<qor::ManualClock> clock = std::make_shared<qor::ManualClock>();
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<ForumScreen> screen;

    ForumScene() {
        qor::Log::setMinimumLevel(qor::LogLevel::Error);
        qor::EventLoop::main().setClock(clock);
        auto art = shippedArt();
        ArtLibrary::setProvider([art](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            return art->hasDefinition(name) ? art->create(name) : nullptr;
        });
        auto doc = std::make_shared<pugi::xml_document>();
        doc->load_string(("<data><forumServerAddress>" + kBase + "</forumServerAddress></data>").c_str());
        MainData::getInstance().setInit(doc);
        // Starts from a fresh window layer, whatever an earlier scene left behind.
        WindowLayer::resetForTests();
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->setTicking(false);
        screen = std::make_shared<ForumScreen>(std::make_shared<NoRequests>());
        stage->addChild(screen);
        // The section link is set before the first page is delivered, as if the player had already
        // opened that section.
        MainData::getInstance().currentForumChildLink = kBase + "/forum/mobilefeed.php?mode=topics&f=2";
        MainData::getInstance().setPostList(topicPage(1));
        for (int page = 2; page <= kPages; ++page) loadPage(page);
    }
    ~ForumScene() {
        stage->removeChildren();
        screen.reset();
        WindowLayer::resetForTests();
        ArtLibrary::resetProvider();
        qor::EventLoop::main().setClock(nullptr);
    }
    void loadPage(int page) {
        // The screen is told to load more before the page arrives, the order a real tap and reply
        // would have. NoRequests drops the request, so the reply is put into the store here.
        screen->onLoadMorePost();
        MainData::getInstance().setMorePostList(topicPage(page));
    }
    void advance(int64_t ms) { clock->advance(ms, &qor::EventLoop::main()); }
    // A quick flick over the list, up or down; the list glides on after the release.
    void flick(bool up) {
        // Eight steps of 40 pixels at 16 ms each move the pointer 320 pixels in 128 ms: from 700
        // to 380 going up, or from 320 to 640 going down.
        const double x = 320, from = up ? 700 : 320, step = up ? -40 : 40;
        stage->pointerDown(x, from);
        for (int i = 1; i <= 8; ++i) {
            advance(16);
            stage->pointerMove(x, from + step * i);
            stage->tickFrame();
        }
        // Released where the last move ended, with no clock advance between, so the pointer does
        // not rest before letting go.
        stage->pointerUp(x, from + step * 8);
    }
};

// One frame of the gliding ten-page list, drawn; a new flick whenever the glide has stopped.
void BM_ForumTopicsGlideFrame(benchmark::State& state) {
    ForumScene scene;
    qor::Renderer renderer;
    // The first full drawing is done before the loop and is not counted as a glide frame.
    renderer.render(*scene.stage, true);
    const auto& list = scene.screen->postList();
    bool up = true;
    int flicks = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        // A list that is not ticking has come to rest or was never flicked. The flick runs before
        // t0, so its eight ticks are not part of a sample.
        if (!list->isTicking()) {
            // At an end the next flick goes the other way.
            if (flicks > 0 && (list->offset() >= 0 || list->offset() <= list->standardHeight() - list->containerChildHeight() + 1))
                up = !up;
            scene.flick(up);
            ++flicks;
        }
        const auto t0 = std::chrono::steady_clock::now();
        scene.advance(33);
        scene.stage->tickFrame();
        renderer.render(*scene.stage, false);
        const double ms = bench_support::since(t0);
        frames.push_back(ms);
        // With manual time the benchmark counts only this measured frame, which leaves out the
        // flick that may have come before it.
        state.SetIterationTime(ms / 1000.0);
    }
    bench_support::report(state, frames);
    std::sort(frames.begin(), frames.end());
    // After sorting, the middle element is the median, or the upper of the two middle ones for an
    // even count. A median of 10 ms gives a share of 0.3.
    if (!frames.empty()) state.counters["share_of_33ms_frame"] = frames[frames.size() / 2] / kFrameMs;
    state.counters["rows"] = double(list->rowArray().size());
    state.counters["flicks"] = flicks;
}
BENCHMARK(BM_ForumTopicsGlideFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// A further page appended below 72 topics (the load-more tap and the page's reply drawn).
void BM_ForumTopicsAppendPage(benchmark::State& state) {
    ForumScene scene;
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        // Setting page 1 starts the list over, and pages 2 to 9 bring it to 9 × 8 = 72 topics, so
        // every iteration appends to a list of the same length.
        MainData::getInstance().setPostList(topicPage(1));
        for (int page = 2; page < kPages; ++page) scene.loadPage(page);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        // The timed span holds the load-more call and the delivery of page 10, with no stage tick
        // or renderer call of its own.
        scene.loadPage(kPages);
        frames.push_back(bench_support::since(t0));
    }
    bench_support::report(state, frames);
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) state.counters["share_of_33ms_frame"] = frames[frames.size() / 2] / kFrameMs;
}
// The count is fixed because each iteration also rebuilds nine pages off the clock; a count chosen
// from the timed part alone could make the run very long.
BENCHMARK(BM_ForumTopicsAppendPage)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
