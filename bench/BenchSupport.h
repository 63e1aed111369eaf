// BenchSupport: what the screen benchmarks share: reading a fixture file, the 60 Hz frame budget,
// the time since a start, and the report of a sample of frame times (median, worst and their shares
// of the budget) as counters of the benchmark.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

}  // namespace bench_support
