// The leaderboards with the shipped art: a tab of 300 rows built (the rows made and filled from the
// reply's record, as a tap on a tab does) and one frame of a finger dragging that list (stage tick
// and drawing), each as a share of the 33 ms frame, beside the same for a tab of 30 rows.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <memory>
#include <string>

#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/leaderBoard/LeaderBoardData.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentParser.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/LeaderBoard.h"
#include "view/board/LeaderBoardRequests.h"
#include "view/window/WindowLayer.h"

namespace {


std::shared_ptr<qor::ContentLibrarySet> shippedArt() {
    static const auto set = bench_support::shippedArt({"foundation.xml", "windows.xml", "lists.xml", "leaderboard.xml"});
    return set;
}

// The request goes nowhere: the bench measures the board, not the network.
class NoRequests : public LeaderBoardRequests {
public:
    void getLeaderBoardData() override {}
};

void fillWarriors(int rows) {
    auto record = MainData::getInstance().leaderBoardData();
    record->numOfRecordW = FieldList();
    for (int i = 1; i <= rows; ++i) {
        FieldMap row;
        row.set("ranking", std::to_string(i));
        row.set("realmPlayerID", "SG9" + std::to_string(9000000000LL + i));
        row.set("playerName", "Champion of the Hundred Tides " + std::to_string(i));
        row.set("playerLevel", std::to_string(90 - i % 80));
        row.set("attackValue", std::to_string(2400000 - i * 7919));
        record->numOfRecordW->push_back(std::move(row));
    }
}

struct LeaderBoardScene {
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<LeaderBoard> board;

    explicit LeaderBoardScene(int rows) {
        qor::Log::setMinimumLevel(qor::LogLevel::Error);
        qor::EventLoop::main().setClock(std::make_shared<qor::ManualClock>());
        auto art = shippedArt();
        ArtLibrary::setProvider([art](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            return art->hasDefinition(name) ? art->create(name) : nullptr;
        });
        WindowLayer::resetForTests();
        fillWarriors(rows);
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->setTicking(false);
        board = std::make_shared<LeaderBoard>(std::make_shared<NoRequests>());
        stage->addChild(board);
        board->setVisible(true);
        board->setCurrentMenu("_warriorBtn");
    }
    ~LeaderBoardScene() {
        stage->removeChildren();
        board.reset();
        WindowLayer::resetForTests();
        MainData::getInstance().setLeaderBoardData(nullptr);
        ArtLibrary::resetProvider();
        qor::EventLoop::main().setClock(nullptr);
    }
};

// A tab's list built anew: every row removed, made, filled and placed.
void BM_LeaderBoardTab(benchmark::State& state) {
    LeaderBoardScene scene(int(state.range(0)));
    for (auto _ : state) scene.board->setCurrentMenu("_warriorBtn");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    bench_support::shareOfFrame(state);
}
BENCHMARK(BM_LeaderBoardTab)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

// One frame under a dragging finger, drawn.
void BM_LeaderBoardDragFrame(benchmark::State& state) {
    LeaderBoardScene scene(int(state.range(0)));
    bench_support::dragFrames(state, *scene.stage, 400);
}
BENCHMARK(BM_LeaderBoardDragFrame)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
