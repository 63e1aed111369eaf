// The arena lobby under its once-a-second poll: one lobby reply of a 20-member roster, after which
// the screen removes every row and builds all 20 again from the shipped art. Reports the time of
// one rebuild and, as "core_%", the share of one core a lobby spends when it rebuilds once per
// second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "BenchSupport.h"

#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/arena/GetLobbyArenaInfoData.h"
#include "model/login/LoginData.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentParser.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "view/ArtLibrary.h"
#include "view/screen/ArenaRequests.h"
#include "view/screen/LobbyToArenaScreen.h"

using namespace bench_support;

namespace {

// The lobby's requests go nowhere: the bench answers the polls itself.
struct SilentRequests : ArenaRequests {
    void getLobbyArenaInfo() override {}
    void readyUncheckArena(const std::string&) override {}
    void startArena(const std::string&) override {}
    void kickFromArena(const std::string&) override {}
    void abadonArena() override {}
};

// Sets up one lobby on process-wide state (log level, main loop's clock, art provider, MainData)
// and clears all but the log level in the destructor. Two scenes must therefore not be alive at
// once: the first to go would take the clock, art and data from the other.
struct LobbyScene {
    std::shared_ptr<qor::ManualClock> clock = std::make_shared<qor::ManualClock>();
    std::shared_ptr<qor::ContentLibrarySet> set = std::make_shared<qor::ContentLibrarySet>();
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<LobbyToArenaScreen> lobby;

    LobbyScene() {
        qor::Log::setMinimumLevel(qor::LogLevel::Error);
        // Nothing in this bench advances the manual clock, so no time passes for the main loop
        // while rebuilds are measured.
        qor::EventLoop::main().setClock(clock);
        const std::string root = QOR_SOURCE_DIR;
        for (const char* file : {"foundation.xml", "windows.xml", "arena.xml"}) {
            qor::ContentParser::Options options;
            options.label = file;
            set->add(qor::ContentParser::parse(readFile(root + "/assets/lib/swfList/" + file), options));
        }
        // The provider captures its own shared pointer instead of this, so the art stays valid for
        // as long as the provider is set.
        auto library = set;
        ArtLibrary::setProvider([library](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            return library->hasDefinition(name) ? library->create(name) : nullptr;
        });
        auto& store = MainData::getInstance();
        store.loginData()->realmId = std::string("SG1");
        store.loginData()->pCharId = std::string("0000000001");
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        // Frames are not driven by the loop, and the bench neither ticks nor draws, so only the
        // rebuild is timed.
        stage->setTicking(false);
        lobby = std::make_shared<LobbyToArenaScreen>(std::make_shared<SilentRequests>());
        stage->addChild(lobby);
        // The leader's view: a kick button on every other row.
        auto info = store.getLobbyArenaInfoData();
        // Equals realmId "SG1" followed by pCharId "0000000001" from the login above, which makes
        // the local player the leader.
        info->leaderId = std::string("SG10000000001");
        info->combatId = std::string("A000000001");
        info->FFAArenaStatus = std::string("J");
        info->secondToCountDown = std::string("431");
        info->wagerDB = std::string("12");
        info->wagerCrystal = std::string("40");
        info->wagerGold = std::string("250000");
        std::vector<FieldMap> roster;
        for (int i = 0; i < 20; ++i) {
            FieldMap m;
            // The sum already has ten digits, so substr keeps it whole: the ids run from
            // SG11000000001 to SG11000000020, one for each row.
            m.set("realmId", "SG1" + std::to_string(1000000000 + i + 1).substr(0, 10));
            m.set("pCharName", "Fighter " + std::to_string(i + 1));
            m.set("classAllowed", std::string(i % 3 == 0 ? "W" : i % 3 == 1 ? "R" : "D"));
            m.set("level", std::string("014"));
            m.set("hpDerived", std::string("900"));
            m.set("hpCurrent", std::to_string(300 + i * 20));
            m.set("energyDerived", std::string("100"));
            m.set("energyCurrent", std::to_string(40 + i));
            m.set("readyIndicator", std::string(i % 2 ? "Y" : "N"));
            roster.push_back(std::move(m));
        }
        info->numPlayer = std::move(roster);
        info->setRespond("0");
    }
    // The screen leaves the stage and is released first, while the art provider, the data and the
    // clock it was built with are still set.
    ~LobbyScene() {
        stage->removeChildren();
        lobby.reset();
        // Cleared only after the screen is gone; the lambda's copy of the art set goes with it.
        ArtLibrary::resetProvider();
        MainData::getInstance().resetForTests();
        qor::EventLoop::main().setClock(nullptr);
    }
    // Hands the store the very record it already holds. Setting it is what makes the lobby
    // rebuild, and since the roster is the same each time, every iteration does equal work.
    void reply() { MainData::getInstance().setGetLobbyArenaInfoData(MainData::getInstance().getLobbyArenaInfoData()); }
};

void BM_ArenaLobbyRebuild20(benchmark::State& state) {
    // Built outside the loop, so parsing the art and filling the roster are not timed.
    LobbyScene scene;
    for (auto _ : state) {
        scene.reply();
        benchmark::DoNotOptimize(scene.lobby->rows().size());
    }
    // Catches a run that timed an empty lobby, and also rows being added to the old ones instead
    // of replacing them, which would give 40 after two replies.
    if (scene.lobby->rows().size() != 20) state.SkipWithError("the lobby did not draw 20 rows");
    // Seconds per rebuild, as a percentage of the one second between two polls.
    state.counters["core_%"] = benchmark::Counter(double(state.iterations()) / 100.0,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ArenaLobbyRebuild20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
