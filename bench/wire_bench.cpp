// Reply parsing throughput: convertStringToObject on a 4 KB reply with two repeated groups of 100
// records each, next to memcpy of the same bytes in the same run; prints the ratio of the two.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "logic/QORLogic.h"

namespace {

struct Sample {
    std::vector<std::string> widths;
    std::vector<std::string> names;
    std::string reply;
};

std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t p = s.find(',', start);
        out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) return out;
        start = p + 1;
    }
}

// A profile-and-bag reply: head, 40 profile fields, 100 bag rows, 100 ally rows, a tail.
const Sample& sample() {
    static const Sample s = [] {
        Sample out;
        std::string widths = "3,8,4,1";
        std::string names = "commandId,timeStamp,messLength,respond";
        std::string reply = "106W553F1000F9A0";
        const int profileWidths[] = {30, 1, 1, 3, 6, 6, 6, 6, 3, 6, 6, 6, 6, 10, 12, 6, 6, 8, 30, 9,
                                     9,  9, 9, 9, 9, 9, 9, 9, 9, 3, 8, 8, 13, 30, 6, 6, 6, 6, 3, 4};
        for (size_t i = 0; i < std::size(profileWidths); ++i) {
            widths += "," + std::to_string(profileWidths[i]);
            names += ",field" + std::to_string(i);
            std::string value = "v" + std::to_string(i);
            value.resize(static_cast<size_t>(profileWidths[i]), ' ');
            reply += value;
        }
        widths += ",2,9.5.4,2,13.3.2,10,8";
        names += ",numItems,itemId.itemTempId.itemQuantity,numAllies,allyId.allyLevel.allyClass,buffer,honorPoints";
        reply += "64";
        for (int k = 0; k < 100; ++k) {
            char row[32];
            std::snprintf(row, sizeof row, "%09dFF%03d%04d", 100000 + k, k % 1000, k % 7);
            reply += row;
        }
        reply += "64";
        for (int k = 0; k < 100; ++k) {
            char row[32];
            std::snprintf(row, sizeof row, "SG1%010d%03dD ", k, k % 120);
            reply += row;
        }
        reply += "buffer    00001234";
        reply.resize(4096, ' ');
        out.widths = split(widths);
        out.names = split(names);
        out.reply = reply;
        return out;
    }();
    return s;
}

void BM_ConvertStringToObject(benchmark::State& state) {
    const Sample& s = sample();
    for (auto _ : state) {
        FieldMap m = QORLogic::convertStringToObject(s.reply, s.widths, s.names);
        benchmark::DoNotOptimize(m);
    }
    const FieldMap check = QORLogic::convertStringToObject(s.reply, s.widths, s.names);
    if (!check.list("numItems") || check.list("numItems")->size() != 100 || !check.list("numAllies") ||
        check.list("numAllies")->size() != 100) {
        state.SkipWithError("the sample reply does not parse into two groups of 100");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.reply.size()));
}
BENCHMARK(BM_ConvertStringToObject);

void BM_MemcpyOfTheSameBytes(benchmark::State& state) {
    const Sample& s = sample();
    std::string copy(s.reply.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), s.reply.data(), s.reply.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.reply.size()));
}
BENCHMARK(BM_MemcpyOfTheSameBytes);

// Prints the usual table, then the parse time as a multiple of the copy time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto parse = times_.find("BM_ConvertStringToObject");
        const auto copy = times_.find("BM_MemcpyOfTheSameBytes");
        if (parse != times_.end() && copy != times_.end() && copy->second > 0) {
            std::printf("convertStringToObject / memcpy of %zu bytes: %.1fx\n", sample().reply.size(),
                        parse->second / copy->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
