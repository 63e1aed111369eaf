// The merchant's list with the shipped art: a list reply of 150 rows turned into rows, one frame of
// a finger dragging that list (stage tick and drawing) as a share of the 33 ms frame, and the share
// of one core the client uses while the board stands idle on the stage.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <ctime>
#include <memory>
#include <string>

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/trade/MerchantData.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentParser.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/merchantBoard/MerchantBoard.h"

namespace {

constexpr int kRows = 150;

std::shared_ptr<qor::ContentLibrarySet> shippedArt() {
    static const auto set = bench_support::shippedArt({"foundation.xml", "windows.xml", "lists.xml", "inventory.xml", "merchant.xml"});
    return set;
}

std::shared_ptr<MerchantData> listOf(int rows) {
    auto record = std::make_shared<MerchantData>();
    record->numOfItem = FieldList();
    for (int i = 0; i < rows; ++i) {
        FieldMap row;
        // Template ids that read as 0 fetch no picture: the bench measures the list, not the network.
        row.set("itemTempId", std::string("00000"));
        row.set("itemName", "Sword of the Hundred Tides " + std::to_string(i));
        row.set("level", std::to_string(1 + i % 20));
        row.set("priceGameBuy", std::to_string(70 + 37 * i));
        record->numOfItem->push_back(std::move(row));
    }
    return record;
}

// The CPU time the process has used so far.
double cpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

struct MerchantScene {
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<MerchantBoard> board;

    explicit MerchantScene(bool manualClock) {
        qor::Log::setMinimumLevel(qor::LogLevel::Error);
        if (manualClock) qor::EventLoop::main().setClock(std::make_shared<qor::ManualClock>());
        auto art = shippedArt();
        ArtLibrary::setProvider([art](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            return art->hasDefinition(name) ? art->create(name) : nullptr;
        });
        MainData::getInstance().homeData()->className = "W";
        MainData::getInstance().homeData()->level = "13";
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->setTicking(!manualClock);
        board = std::make_shared<MerchantBoard>();
        stage->addChild(board);
        board->onMerchant();
        board->onMenu(MerchantBoard::Panel::Weapons);
        // The list panel as a category shows it, without the request.
        board->part("list")->setVisible(true);
        board->list()->setVisible(true);
        show(kRows);
    }
    void show(int rows) {
        ObjectDataEvent reply(MerchantData::GET_MERCHANT_DATA_COMPLETE, false, false, listOf(rows));
        MainData::getInstance().raise(reply);
    }
    ~MerchantScene() {
        stage->removeChildren();
        board.reset();
        ArtLibrary::resetProvider();
        qor::EventLoop::main().setClock(nullptr);
    }
};

void BM_MerchantListReply(benchmark::State& state) {
    MerchantScene scene(true);
    for (auto _ : state) scene.show(kRows);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_MerchantListReply)->Unit(benchmark::kMillisecond);

// One frame under a dragging finger, drawn; share_of_frame is its time over 33 ms.
void BM_MerchantDragFrame(benchmark::State& state) {
    MerchantScene scene(true);
    bench_support::dragFrames(state, *scene.stage, 300);
}
BENCHMARK(BM_MerchantDragFrame)->Unit(benchmark::kMillisecond);

// The board idle on a ticking stage on the real clock for a second: the CPU time the process
// used over that second.
void BM_MerchantIdleCpu(benchmark::State& state) {
    MerchantScene scene(false);
    qor::Renderer renderer;
    double share = 0;
    for (auto _ : state) {
        const double before = cpuSeconds();
        qor::EventLoop::main().runUntil([] { return false; }, 1000, 10);
        share = cpuSeconds() - before;
    }
    state.counters["cpu_share_of_core"] = share;
}
BENCHMARK(BM_MerchantIdleCpu)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
