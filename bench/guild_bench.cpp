// The guild list with the shipped art: a listing of 2,000 guilds filled into the list, then frames
// of that list gliding after a flick (stage tick and drawing), each frame timed alone and reported
// as a share of the 33 ms frame; beside it, the cost of filling the list from such a reply.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "control/MainCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/guild/ListingGuildData.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/guildBoard/WelcomeBoard.h"
#include "view/window/WindowLayer.h"

namespace {

constexpr double kFrameMs = 1000.0 / 30.0;
constexpr int kGuilds = 2000;

std::shared_ptr<qor::ContentLibrarySet> shippedArt() {
    static const auto set =
        bench_support::shippedArt({"foundation.xml", "windows.xml", "lists.xml", "guildlist.xml"});
    return set;
}

// The listing reply as the guild command delivers it: names blank-padded to the wire's 30.
std::shared_ptr<ListingGuildData> listing() {
    auto record = std::make_shared<ListingGuildData>();
    record->setRespond("0");
    record->numGuild.reserve(kGuilds);
    for (int i = 0; i < kGuilds; ++i) {
        FieldMap row;
        std::string name = "Guild of the Long Road " + std::to_string(i);
        name.resize(30, ' ');
        row.set("guildName", name);
        row.set("realmGuildID", "SG1" + std::to_string(10000 + i));
        record->numGuild.push_back(std::move(row));
    }
    return record;
}

struct GuildListScene {
    std::shared_ptr<qor::ManualClock> clock = std::make_shared<qor::ManualClock>();
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<WelcomeBoard> list;
    std::shared_ptr<ListingGuildData> reply = listing();

    GuildListScene() {
        qor::Log::setMinimumLevel(qor::LogLevel::Error);
        qor::EventLoop::main().setClock(clock);
        auto art = shippedArt();
        ArtLibrary::setProvider([art](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            return art->hasDefinition(name) ? art->create(name) : nullptr;
        });
        // The requests go nowhere: the bench measures the screen, not the network.
        MainCommand::getInstance().guildCommand->setPost(
            [](const std::string&, const std::string&, CommandSender::Handler) {});
        WindowLayer::resetForTests();
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->setTicking(false);
        list = std::make_shared<WelcomeBoard>();
        stage->addChild(list);
        fill();
    }
    ~GuildListScene() {
        stage->removeChildren();
        list.reset();
        WindowLayer::resetForTests();
        MainCommand::getInstance().guildCommand->setPost({});
        ArtLibrary::resetProvider();
        qor::EventLoop::main().setClock(nullptr);
    }
    void fill() {
        ObjectDataEvent done(ListingGuildData::GET_LISTING_GUILD_DATA_COMPLETE, false, false, reply);
        MainData::getInstance().raise(done);
    }
    void advance(int64_t ms) { clock->advance(ms, &qor::EventLoop::main()); }
    // A quick flick over the list, up or down; the list glides on after the release.
    void flick(bool up) {
        const double x = 320, from = up ? 700 : 360, step = up ? -40 : 40;
        stage->pointerDown(x, from);
        for (int i = 1; i <= 8; ++i) {
            advance(16);
            stage->pointerMove(x, from + step * i);
            stage->tickFrame();
        }
        stage->pointerUp(x, from + step * 8);
    }
};

// One frame of the gliding 2,000-row list, drawn; a new flick whenever the glide has stopped.
void BM_GuildListGlideFrame(benchmark::State& state) {
    GuildListScene scene;
    qor::Renderer renderer;
    renderer.render(*scene.stage, true);
    const auto& list = scene.list->list();
    bool up = true;
    int flicks = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        if (!list->isTicking()) {
            // At an end the next flick goes the other way.
            if (flicks > 0 && (list->offset() >= 0 ||
                               list->offset() <= list->standardHeight() - list->containerChildHeight() + 1))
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
        state.SetIterationTime(ms / 1000.0);
    }
    bench_support::report(state, frames);
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) state.counters["share_of_33ms_frame"] = frames[frames.size() / 2] / kFrameMs;
    state.counters["rows"] = double(list->rowArray().size());
    state.counters["flicks"] = flicks;
}
BENCHMARK(BM_GuildListGlideFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// A listing reply of 2,000 guilds filled into a list that already shows one.
void BM_GuildListFill(benchmark::State& state) {
    GuildListScene scene;
    std::vector<double> fills;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        scene.fill();
        fills.push_back(bench_support::since(t0));
    }
    bench_support::report(state, fills);
    std::sort(fills.begin(), fills.end());
    if (!fills.empty()) state.counters["share_of_33ms_frame"] = fills[fills.size() / 2] / kFrameMs;
}
BENCHMARK(BM_GuildListFill)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
