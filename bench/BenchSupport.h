// BenchSupport: what the screen benchmarks share: reading a fixture file, the 60 Hz frame budget,
// the shipped art modules parsed, the time since a start, the report of a sample of frame times (median, worst and their shares
// of the budget) as counters of the benchmark, and for the touch lists the share of a 33 ms frame
// and the frames of a finger dragging a list.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentParser.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace bench_support {

constexpr double FRAME_BUDGET_MS = 1000.0 / 60.0;

inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline double since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

inline void report(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["worst_ms"] = ms.back();
    state.counters["budget_share"] = median / FRAME_BUDGET_MS;
    state.counters["worst_budget_share"] = ms.back() / FRAME_BUDGET_MS;
}

// The shipped content modules of these files (names under assets/lib/swfList/), parsed into one set.
inline std::shared_ptr<qor::ContentLibrarySet> shippedArt(std::initializer_list<const char*> files) {
    auto set = std::make_shared<qor::ContentLibrarySet>();
    for (const char* file : files) {
        qor::ContentParser::Options options;
        options.label = file;
        set->add(qor::ContentParser::parse(readFile(std::string(QOR_SOURCE_DIR) + "/assets/lib/swfList/" + file), options));
    }
    return set;
}

// The 30 Hz frame a list must glide within.
constexpr double LIST_FRAME_SECONDS = 1.0 / 30.0;

// share_of_frame: the time of one iteration over the 30 Hz frame.
inline void shareOfFrame(benchmark::State& state) {
    state.counters["share_of_frame"] = benchmark::Counter(double(state.iterations()) * LIST_FRAME_SECONDS,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Each iteration one frame under a finger dragging the list at x 320 up from y 700 to top and again,
// drawn; then share_of_frame.
inline void dragFrames(benchmark::State& state, qor::Stage& stage, double top) {
    qor::Renderer renderer;
    renderer.render(stage, true);
    stage.pointerDown(320, 700);
    double y = 700;
    for (auto _ : state) {
        y = y > top ? y - 3 : 700;
        stage.pointerMove(320, y);
        stage.tickFrame();
        renderer.render(stage, false);
    }
    stage.pointerUp(320, y);
    shareOfFrame(state);
}

}  // namespace bench_support
