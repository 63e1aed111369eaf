// Loading the default content modules from disk: reading the XML, decoding pictures and sounds,
// and building the largest class of each module.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/sound/SoundSystem.h"

namespace {

// Times two stages of using the default content modules: loading them into a ContentLibrarySet,
// and creating objects from a set already filled. Both benchmarks take their paths, relative to
// this folder, from defaultModules and hand the loader the same silent sound system. The first
// loads everything inside the timed loop; the second loads beforehand and times only creation by
// class name.
const std::string kAssets = std::string(QOR_SOURCE_DIR) + "/assets";

std::vector<std::string> defaultModules() {
    pugi::xml_document init;
    init.load_file((kAssets + "/init.xml").c_str());
    std::vector<std::string> out{init.child("data").child("swfLoading").attribute("src").value()};
    for (pugi::xml_node f : init.child("data").child("swfList").children("swfFile")) out.emplace_back(f.attribute("src").value());
    return out;
}

// The static is built on the first call and shared by all later loads, so its set-up cost is paid
// once.
qor::SoundSystem& silentSounds() {
    static qor::SoundSystem sounds(qor::EventLoop::main(), qor::SoundSystem::Output::Silent);
    return sounds;
}

void BM_LoadDefaultModules(benchmark::State& state) {
    qor::Log::setMinimumLevel(qor::LogLevel::Error);
    const auto modules = defaultModules();
    size_t classes = 0;
    for (auto _ : state) {
        auto set = std::make_shared<qor::ContentLibrarySet>();
        for (const auto& rel : modules) {
            auto r = qor::ContentLoader::loadFile(kAssets + "/" + rel, kAssets, &silentSounds());
            set->add(r.library);
        }
        // Cleared on each pass, so the counter gives the classes of one pass and not a sum over
        // all iterations.
        classes = 0;
        for (const auto& lib : set->libraries()) classes += lib->size();
        benchmark::DoNotOptimize(set);
    }
    state.counters["modules"] = double(modules.size());
    state.counters["classes"] = double(classes);
}
BENCHMARK(BM_LoadDefaultModules)->Unit(benchmark::kMillisecond);

void BM_CreateEveryDefaultClass(benchmark::State& state) {
    qor::Log::setMinimumLevel(qor::LogLevel::Error);
    auto set = std::make_shared<qor::ContentLibrarySet>();
    for (const auto& rel : defaultModules()) set->add(qor::ContentLoader::loadFile(kAssets + "/" + rel, kAssets, &silentSounds()).library);
    std::vector<std::string> art;
    for (const auto& lib : set->libraries()) {
        for (const auto& name : lib->classNames()) {
            // Only art classes are collected, so the loop below and its "classes" counter leave
            // the others out.
            if (lib->find(name)->isArt()) art.push_back(name);
        }
    }
    for (auto _ : state) {
        for (const auto& name : art) benchmark::DoNotOptimize(set->create(name));
    }
    state.counters["classes"] = double(art.size());
}
BENCHMARK(BM_CreateEveryDefaultClass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
