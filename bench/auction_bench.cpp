// The auction home page with the shipped art and 150 auction rows whose count-downs run on the one
// shared count-down clock (manual time): a second of an idle page (every row's time text changes
// once, then the page is drawn) as a share of one core, and one frame of a finger dragging the
// list while the count-downs run, as a share of the 33 ms frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "engine/utils/CountDownClock.h"
#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/trade/AuctionHouseData.h"
#include "model/trade/ListingAHItemData.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "view/ArtLibrary.h"
#include "view/board/auctionHouseScreen/AuctionHouseHome.h"
#include "view/window/WindowLayer.h"

namespace {

constexpr int ROWS = 150;

std::shared_ptr<qor::ContentLibrarySet> shippedArt() {
    static const auto set =
        bench_support::shippedArt({"foundation.xml", "windows.xml", "lists.xml", "items.xml", "store.xml", "auction.xml"});
    return set;
}

FieldList rows(int count, int first) {
    FieldList out;
    for (int i = 0; i < count; ++i) {
        FieldMap row;
        row.set("itemOwnerRealmPlayerID", std::string("SG40000000001"));
        row.set("itemID", std::to_string(800000000 + first + i));
        // Template 0: no picture to fetch; the bench measures the rows, not the network.
        row.set("itemTemplateID", std::string("00000"));
        row.set("itemName", "Dragonfang Greatsword of the Hundred Tides " + std::to_string(first + i));
        row.set("itemQuality", std::string(1, "NUELD"[i % 5]));
        row.set("dragonBallsAsks", std::string("0003"));
        row.set("crystalsAsks", std::string("0025"));
        row.set("goldAsks", std::to_string(120000 + i * 17));
        row.set("minutesToExpiry", std::to_string(30 + i * 9));
        out.push_back(std::move(row));
    }
    return out;
}

struct AuctionScene {
    std::shared_ptr<qor::ManualClock> clock = std::make_shared<qor::ManualClock>();
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<AuctionHouseHome> page;

    AuctionScene() {
        qor::Log::setMinimumLevel(qor::LogLevel::Error);
        qor::EventLoop::main().setClock(clock);
        auto art = shippedArt();
        ArtLibrary::setProvider([art](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            return art->hasDefinition(name) ? art->create(name) : nullptr;
        });
        WindowLayer::resetForTests();
        auto model = MainData::getInstance().auctionHouseData();
        auto listing = std::make_shared<ListingAHItemData>();
        listing->setRespond("0");
        listing->numItems2 = rows(ROWS / 3, 0);
        listing->numItems3 = rows(ROWS / 3, ROWS / 3);
        listing->numItems4 = rows(ROWS - 2 * (ROWS / 3), 2 * (ROWS / 3));
        model->currentSearchCriteria = "0";
        model->setListingAHItemData(listing);
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->setTicking(false);
        page = std::make_shared<AuctionHouseHome>();
        stage->addChild(page);
    }
    ~AuctionScene() {
        stage->removeChildren();
        page.reset();
        WindowLayer::resetForTests();
        MainData::getInstance().resetForTests();
        ArtLibrary::resetProvider();
        qor::EventLoop::main().setClock(nullptr);
    }
    void advance(int64_t ms) { clock->advance(ms, &qor::EventLoop::main()); }
};

// One second of an idle page: every row takes a second off its time text, then the stage is drawn.
// core_share: the time of that second's work over the second.
void BM_AuctionIdleSecond(benchmark::State& state) {
    AuctionScene scene;
    qor::Renderer renderer;
    renderer.render(*scene.stage, true);
    for (auto _ : state) {
        scene.advance(1000);
        scene.stage->tickFrame();
        renderer.render(*scene.stage, false);
    }
    state.counters["running_count_downs"] = double(CountDownClock::shared()->running());
    state.counters["core_share"] = benchmark::Counter(
        double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AuctionIdleSecond)->Unit(benchmark::kMillisecond);

// One 33 ms frame under a finger dragging the list while the count-downs run (about one frame in
// thirty takes a second off every row), drawn; share_of_frame.
void BM_AuctionDragFrame(benchmark::State& state) {
    AuctionScene scene;
    qor::Renderer renderer;
    renderer.render(*scene.stage, true);
    scene.stage->pointerDown(320, 700);
    double y = 700;
    for (auto _ : state) {
        y = y > 360 ? y - 3 : 700;
        scene.advance(33);
        scene.stage->pointerMove(320, y);
        scene.stage->tickFrame();
        renderer.render(*scene.stage, false);
    }
    scene.stage->pointerUp(320, y);
    bench_support::shareOfFrame(state);
}
BENCHMARK(BM_AuctionDragFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
