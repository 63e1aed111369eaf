// Full redraw of a 640x960 screen of about 300 display objects (panels, rows with text and
// bitmaps): median frame time and its share of a 16.7 ms frame; a frame after one label changed
// (drawn in part, and forced in full for comparison); a frame after every panel moved.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"

using namespace qor;

namespace {

std::shared_ptr<Stage> buildScreen(EventLoop& loop, int& nodes) {
    auto stage = std::make_shared<Stage>(640, 960, 30, &loop);
    auto icon = std::make_shared<BitmapData>(32, 32, true, 0xFF3366CC);
    icon->fillRect({8, 8, 16, 16}, 0xFFFFCC00);
    std::shared_ptr<const BitmapData> shared = icon;
    nodes = 0;
    for (int p = 0; p < 10; ++p) {
        auto panel = std::make_shared<Sprite>();
        panel->graphics().beginFill(0x202840, 0.9);
        panel->graphics().drawRoundRect(0, 0, 300, 180, 12);
        panel->graphics().endFill();
        panel->setPosition(10 + (p % 2) * 320, 10 + (p / 2) * 190);
        stage->addChild(panel);
        ++nodes;
        for (int r = 0; r < 10; ++r) {
            auto row = std::make_shared<Sprite>();
            row->graphics().beginFill(r % 2 ? 0x303850 : 0x384060);
            row->graphics().drawRect(0, 0, 290, 16);
            row->setPosition(5, 5 + r * 17);
            auto label = std::make_shared<TextField>();
            label->setText("Row " + std::to_string(p * 10 + r) + " Iron sword +3");
            label->setTextColor(0xFFFFFF);
            label->setWidth(200);
            label->setHeight(16);
            label->setX(20);
            auto bmp = std::make_shared<Bitmap>(shared, true);
            bmp->setScaleX(0.5);
            bmp->setScaleY(0.5);
            row->addChild(bmp);
            row->addChild(label);
            panel->addChild(row);
            nodes += 3;
        }
    }
    return stage;
}

// A loop on a manual clock: frame ticks never fire while the benchmark runs.
struct QuietLoop {
    EventLoop loop;
    QuietLoop() { loop.setClock(std::make_shared<ManualClock>()); }
};

void BM_FullRedraw(benchmark::State& state) {
    QuietLoop ml;
    int nodes = 0;
    auto stage = buildScreen(ml.loop, nodes);
    Renderer renderer(640, 960);
    renderer.render(*stage, true);  // lays out text once, as the first frame would
    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        renderer.render(*stage, true);
        auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["nodes"] = nodes;
    state.counters["median_ms"] = median;
    state.counters["budget_share"] = median / 16.7;
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_UnchangedFrame(benchmark::State& state) {
    QuietLoop ml;
    int nodes = 0;
    auto stage = buildScreen(ml.loop, nodes);
    Renderer renderer(640, 960);
    renderer.render(*stage, true);
    for (auto _ : state) benchmark::DoNotOptimize(renderer.render(*stage));
}
BENCHMARK(BM_UnchangedFrame);

// One label changes between frames, as a count-down does; full = 1 draws the frame in full.
void BM_OneLabelChanges(benchmark::State& state) {
    QuietLoop ml;
    int nodes = 0;
    auto stage = buildScreen(ml.loop, nodes);
    auto row = std::static_pointer_cast<Sprite>(std::static_pointer_cast<Sprite>(stage->getChildAt(4))->getChildAt(3));
    auto label = std::static_pointer_cast<TextField>(row->getChildAt(1));
    Renderer renderer(640, 960);
    renderer.render(*stage, true);
    renderer.render(*stage, true);
    const bool full = state.range(0) != 0;
    int n = 0;
    for (auto _ : state) {
        label->setText("Recharge in 00:" + std::to_string(10 + (n++ % 50)));
        benchmark::DoNotOptimize(renderer.render(*stage, full));
    }
}
BENCHMARK(BM_OneLabelChanges)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every panel moves between frames: most of the stage changes and the frame is drawn in full.
void BM_EveryPanelMoves(benchmark::State& state) {
    QuietLoop ml;
    int nodes = 0;
    auto stage = buildScreen(ml.loop, nodes);
    Renderer renderer(640, 960);
    renderer.render(*stage, true);
    int n = 0;
    for (auto _ : state) {
        const double dx = (n++ % 2) ? 1 : -1;
        for (auto& panel : stage->children()) panel->setX(panel->x() + dx);
        benchmark::DoNotOptimize(renderer.render(*stage));
    }
}
BENCHMARK(BM_EveryPanelMoves)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
