// The touch list under a dragging finger: one stage frame (the drag tick and the row reveal)
// and one drawn frame, for lists of many rows of which only a viewport's worth is shown.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"

namespace {

std::shared_ptr<qor::Sprite> block(double w, double h, uint32_t colour) {
    auto s = std::make_shared<qor::Sprite>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

struct ListScene {
    std::shared_ptr<qor::ManualClock> clock = std::make_shared<qor::ManualClock>();
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<ScrollViewVosk> list;

    explicit ListScene(int rows) {
        qor::Log::setMinimumLevel(qor::LogLevel::Error);
        qor::EventLoop::main().setClock(clock);
        ArtLibrary::setProvider([](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            if (name != "zScrollBarVosk") return nullptr;
            auto art = std::make_shared<qor::Sprite>();
            auto track = block(6, 100, 0x222222);
            track->setName("scrollBackground");
            auto thumb = block(6, 96, 0xCCCCCC);
            thumb->setName("scrollChild");
            thumb->setY(2);
            art->addChild(track);
            art->addChild(thumb);
            return art;
        });
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->setTicking(false);
        auto art = std::make_shared<qor::Sprite>();
        auto viewport = block(600, 800, 0x101010);
        viewport->setPosition(20, 80);
        art->addChild(viewport);
        list = std::make_shared<ScrollViewVosk>();
        list->setData(viewport, 4);
        art->addChild(list);
        stage->addChild(art);
        for (int i = 0; i < rows; ++i) list->addRow(block(580, 60, 0x303050 + uint32_t(i % 7) * 0x080808));
        stage->pointerDown(300, 800);
    }
    ~ListScene() {
        stage->pointerUp(300, 800);
        ArtLibrary::resetProvider();
        qor::EventLoop::main().setClock(nullptr);
    }
};

void BM_ListDragFrame(benchmark::State& state) {
    ListScene scene(int(state.range(0)));
    double y = 800;
    for (auto _ : state) {
        y = y > 200 ? y - 3 : 800;
        scene.stage->pointerMove(300, y);
        scene.stage->tickFrame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListDragFrame)->Arg(50)->Arg(500)->Arg(5000);

void BM_ListDrawFrame(benchmark::State& state) {
    ListScene scene(int(state.range(0)));
    qor::Renderer renderer;
    double y = 800;
    for (auto _ : state) {
        y = y > 200 ? y - 3 : 800;
        scene.stage->pointerMove(300, y);
        scene.stage->tickFrame();
        renderer.render(*scene.stage, true);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListDrawFrame)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
