// A player's wall with the shipped art: the wall drawn anew from a reply (rows removed, made,
// filled and placed) and one frame of a finger gliding the list (stage tick and drawing), each as a
// share of the 33 ms frame, for a wall of 300 messages beside one of 30.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <memory>
#include <string>

#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "model/social/WallMessageControler.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentParser.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "view/ArtLibrary.h"
#include "view/screen/WallRequests.h"
#include "view/screen/WallScreen.h"
#include "view/window/WindowLayer.h"

namespace {


std::shared_ptr<qor::ContentLibrarySet> shippedArt() {
    static const auto set = bench_support::shippedArt({"foundation.xml", "windows.xml", "lists.xml", "wall.xml"});
    return set;
}

// The requests go nowhere: the bench measures the screen, not the network.
class NoRequests : public WallRequests {
public:
    void getAllMessageInWall(const std::string&) override {}
    void getListOfBlackList(const std::string&) override {}
};

// A wall document of n messages of two or three lines each, the way the chat server writes them.
std::string wallDocument(int n) {
    std::string doc = "<wall balance=\"0\" type=\"playerWall\" count=\"" + std::to_string(n) + "\">";
    for (int i = 0; i < n; ++i) {
        doc += "<msg date=\"" + std::to_string(1700000000 - i * 97) + "\" mID=\"" + std::to_string(1000 + i) +
               "\" name=\"Wanderer of the Eastern Marches " + std::to_string(i) + "\" new=\"N\" pID=\"SG1" +
               std::to_string(9000000000LL + i) + "\" value=\"Meet me at the market at noon, I have the rubies " +
               "you asked for and a helm that might suit you &amp;#9876; bring gold." + std::string(i % 3 * 20, 'x') +
               "\"/>";
    }
    return doc + "</wall>";
}

struct WallScene {
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<WallScreen> screen;
    std::string document;

    explicit WallScene(int messages) : document(wallDocument(messages)) {
        qor::Log::setMinimumLevel(qor::LogLevel::Error);
        qor::EventLoop::main().setClock(std::make_shared<qor::ManualClock>());
        auto art = shippedArt();
        ArtLibrary::setProvider([art](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            return art->hasDefinition(name) ? art->create(name) : nullptr;
        });
        WindowLayer::resetForTests();
        WallRequests::use(std::make_shared<NoRequests>());
        WallScreen::setClockForTests([] { return int64_t{1700000000}; });
        auto login = MainData::getInstance().loginData();
        login->realmId = std::string("SG1");
        login->pCharId = std::string("0000000001");
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->setTicking(false);
        screen = std::make_shared<WallScreen>();
        stage->addChild(screen);
        WindowLayer::getInstance()->closeAllWindow();
        draw();
    }
    void draw() {
        auto wall = MainData::getInstance().wallMessageController();
        wall->userIDWall = "SG10000000007";
        wall->userNameWall = "Brannoc";
        wall->setWallMessageXml(document);
    }
    ~WallScene() {
        stage->removeChildren();
        screen.reset();
        WindowLayer::resetForTests();
        WallRequests::use(nullptr);
        WallScreen::setClockForTests(nullptr);
        MainData::getInstance().resetForTests();
        ArtLibrary::resetProvider();
        qor::EventLoop::main().setClock(nullptr);
    }
};

// A wall reply drawn anew: the document read into the store and every row removed, made and filled.
void BM_WallDrawn(benchmark::State& state) {
    WallScene scene(int(state.range(0)));
    for (auto _ : state) scene.draw();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    bench_support::shareOfFrame(state);
}
BENCHMARK(BM_WallDrawn)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

// One frame under a finger gliding the list, drawn.
void BM_WallGlideFrame(benchmark::State& state) {
    WallScene scene(int(state.range(0)));
    bench_support::dragFrames(state, *scene.stage, 400);
}
BENCHMARK(BM_WallGlideFrame)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
