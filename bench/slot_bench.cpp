// Frame time of the slot machine during a big-win coin burst: one stage frame (coins moving, the
// blow-ups and tweens updating) plus a full render of the 173 x 200 stage, with the burst kept
// going so that coins are always in flight.
#include <benchmark/benchmark.h>

#include "minigame/FlyingMoney.h"
#include "minigame/JumpObjectPooling.h"
#include "minigame/Main.h"
#include "minigame/SlotSpinScript.h"
#include "minigame/Until.h"
#include "platform/core/Clock.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenManager.h"

namespace {

void BM_FrameDuringCoinBurst(benchmark::State& state) {
    qor::Log::setMinimumLevel(qor::LogLevel::Error);
    // Time moves only by advance, so every iteration is exactly one stage frame.
    auto clock = std::make_shared<qor::ManualClock>();
    qor::EventLoop::main().setClock(clock);
    auto advance = [&](int64_t ms) { clock->advance(ms, &qor::EventLoop::main()); };
    auto stage = std::make_shared<qor::Stage>(slot::Main::STAGE_WIDTH, slot::Main::STAGE_HEIGHT,
                                              slot::Main::FRAME_RATE);
    qor::Renderer renderer(slot::Main::STAGE_WIDTH, slot::Main::STAGE_HEIGHT);
    auto main = slot::Main::make();
    stage->addChild(main);
    auto view = main->game();

    // Three sevens: the big win that starts the coin burst.
    auto spin = slot::SlotSpinScript::parse("SEVEN,SEVEN,SEVEN,500,500");
    slot::SlotSpinScript script;
    script.start(*spin, *stage, view, 10);
    int updates = 0;
    auto sub = view->controller->subscribe(slot::MiniGame777Controller::UPDATE_MONEY,
                                           [&](qor::Event&) { ++updates; });
    for (int i = 0; i < 600 && updates == 0; ++i) advance(10);
    auto flying = view->slotMachine()->flyingMoney();
    advance(1500);  // the stream is under way

    size_t coinsInFlight = 0, frames = 0;
    for (auto _ : state) {
        if (!flying->streaming()) flying->activeFlyingMoneyEffect();
        advance(33);
        renderer.render(*stage, true);
        coinsInFlight += static_cast<size_t>(flying->numChildren() - 1);
        ++frames;
    }
    state.counters["coins_in_flight"] = frames ? double(coinsInFlight) / double(frames) : 0;
    state.counters["pool_size"] = double(slot::JumpObjectPooling::size());
    qor::TweenManager::main().killAll();
    qor::TweenManager::main().update();
    stage.reset();
    slot::Until::getInstance().setSource(nullptr);
    qor::EventLoop::main().setClock(nullptr);
}
BENCHMARK(BM_FrameDuringCoinBurst)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
