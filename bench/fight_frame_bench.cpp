// The monster fight screen in a running solo fight, its message log already holding 20 or 2,000
// lines: the cost of one frame in which a status reply arrives with one new message (the monster
// panel, the card and the log updated, the log scrolled to its end), the stage ticked and the frame
// drawn, also as a share of the 16.7 ms frame budget (counters budget_share and worst_budget_share).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "BenchSupport.h"

#include "engine/outer/ImageLoader.h"
#include "model/MainData.h"
#include "model/combat/GetCombatStatusData.h"
#include "model/login/LoginData.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentParser.h"
#include "platform/core/Clock.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "view/ArtLibrary.h"
#include "view/fightMonster/FightMessageLog.h"
#include "view/fightMonster/FightMonsterRequests.h"
#include "view/screen/FightMonsterScreen.h"
#include "view/window/WindowLayer.h"

using namespace bench_support;

namespace {

// Feeds a FightMonsterScreen with made-up status replies and times the frames that show them.
// FightScene installs the art, player data and manual clock in process-wide objects, builds the
// stage and screen on top, and undoes this in its destructor, so only one scene may exist at a
// time. A reply travels from statusDoc into the MainData record, whose setter is the scene's only
// way of passing it on. BM_FightFrame then moves the clock, ticks and draws by hand, since the
// stage's own ticking is off.
constexpr const char* ME = "SG10000000001";

// Sends nothing: the scene hands the screen its status replies itself.
struct SilentRequests : FightMonsterRequests {
    void getCombatStatus() override {}
    void stopCombatStatus() override {}
    bool statusPending() const override { return false; }
    void physicAttack() override {}
    void magicAttack() override {}
    void specialAttack() override {}
    void useItem(const std::string&) override {}
    void runAway() override {}
    void getProfileAndInventory() override {}
    void openHuntSelectionBoard() override {}
    void getHomeInfo() override {}
};

// Message kinds alternate, starting with the monster's strike at index 0: two messages give a
// strike and a miss, while a single one is always a strike. The count attribute is written from
// the same number as the loop, so the two agree.
std::string statusDoc(int messages, int hp) {
    std::string doc = "<combat status=\"1\" timeLeft=\"300\"><stats><monster dID=\"M0042\" lvl=\"7\" maxHp=\"100000\" hp=\"" +
                      std::to_string(hp) + "\"/><player pID=\"" + ME +
                      "\" name=\"Ayla\" lvl=\"12\" class=\"W\" sex=\"M\" maxHp=\"500\" hp=\"420\" maxEn=\"400\" en=\"300\"/>"
                      "</stats><msgList count=\"" + std::to_string(messages) + "\">";
    for (int i = 0; i < messages; ++i) {
        doc += i % 2 ? "<msg type=\"2\" src=\"P\" hit=\"0\" value=\"Ayla swings at the troll and misses by a hair\"/>"
                     : "<msg type=\"2\" src=\"M\" value=\"The troll strikes Ayla for 12 damage\"/>";
    }
    return doc + "</msgList></combat>";
}

struct FightScene {
    std::shared_ptr<qor::ManualClock> clock = std::make_shared<qor::ManualClock>();
    std::shared_ptr<qor::ContentLibrarySet> set = std::make_shared<qor::ContentLibrarySet>();
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<FightMonsterScreen> screen;
    ImageLoader::Fetcher previousFetcher;
    // Each reply takes 7 off before writing it, so the monster's health differs in every frame:
    // the filling reply says 99993, and after 300 more it stands at 97893.
    int hp = 100000;

    explicit FightScene(int lines) {
        qor::Log::setMinimumLevel(qor::LogLevel::Error);
        qor::EventLoop::main().setClock(clock);
        const std::string root = QOR_SOURCE_DIR;
        for (const char* file : {"foundation.xml", "windows.xml", "hud.xml", "lists.xml", "combatCards.xml", "fight.xml"}) {
            qor::ContentParser::Options options;
            options.label = file;
            set->add(qor::ContentParser::parse(readFile(root + "/assets/lib/swfList/" + file), options));
        }
        // The provider captures its own shared pointer rather than the scene, so the art stays
        // alive for as long as the provider is installed.
        auto library = set;
        ArtLibrary::setProvider([library](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            return library->hasDefinition(name) ? library->create(name) : nullptr;
        });
        auto doc = std::make_shared<pugi::xml_document>();
        doc->load_string(readFile(root + "/assets/init.xml").c_str());
        auto& store = MainData::getInstance();
        store.setInit(doc);
        // Realm and character id joined give ME, the pID that statusDoc writes for the player.
        store.loginData()->realmId = std::string("SG1");
        store.loginData()->pCharId = std::string("0000000001");
        store.loginData()->downloadServerAddress = std::string("http://download.test");
        // The monster's picture never arrives: the frames measured are the fight's own.
        previousFetcher = ImageLoader::setFetcher(
            [](const std::string&, std::function<void(qor::HttpResult)>, std::function<void(int64_t, int64_t)>) {
                return std::make_shared<int>(0);
            });
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->setTicking(false);
        stage->addChild(WindowLayer::getInstance());
        screen = std::make_shared<FightMonsterScreen>(std::make_shared<SilentRequests>());
        // Index 0 places the screen beneath the window layer added just before.
        stage->addChildAt(screen, 0);
        // The log is filled by one large reply while the scene is built, outside the timed loop.
        reply(lines);
    }
    // The screen is taken off the stage and released first, while the store, art provider and
    // window layer it was built with are still in place; only then are those reset.
    ~FightScene() {
        stage->removeChildren();
        screen.reset();
        ImageLoader::setFetcher(std::move(previousFetcher));
        WindowLayer::resetForTests();
        MainData::getInstance().resetForTests();
        ArtLibrary::resetProvider();
        qor::EventLoop::main().setClock(nullptr);
    }

    // One status reply carrying that many new messages.
    void reply(int messages) {
        auto& store = MainData::getInstance();
        auto record = store.getCombatStatusData();
        record->setRespond("0");
        record->payLoad = statusDoc(messages, hp -= 7);
        store.setGetCombatStatusData(record);
    }
};

// One frame with one new status message, against a log of state.range(0) lines.
void BM_FightFrame(benchmark::State& state) {
    FightScene scene(static_cast<int>(state.range(0)));
    qor::Renderer renderer;
    // One full frame is ticked and drawn before timing, so the cost of first showing the filled
    // log stays out of the samples.
    scene.stage->tickFrame();
    renderer.render(*scene.stage, true);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        scene.reply(1);
        // 33 ms is about one frame of the 30 fps stage, so time-driven work moves on at its normal
        // rate however long the drawing takes.
        scene.clock->advance(33, &qor::EventLoop::main());
        scene.stage->tickFrame();
        renderer.render(*scene.stage);
        ms.push_back(since(t0));
    }
    report(state, ms);
    // Read after the loop, so it describes the log after the added messages and not the starting
    // size given as the argument.
    state.counters["log_lines"] = static_cast<double>(scene.screen->log().lineCount());
}
// The fixed count bounds how far the log grows while it is measured: 300 messages on top of the 20
// or 2,000 it began with.
BENCHMARK(BM_FightFrame)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
