// The bag screen with a bag of 150 items whose pictures are all at hand (cached): the time from
// creating the screen to its first page drawn with its pictures, and the cost of one frame of a page
// swipe (the finger's drag, then the slide to the next page: stage frame and drawn frame), each also
// as a share of the 16.7 ms frame budget (counters budget_share and worst_budget_share).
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
#include "model/character/InventoryItem.h"
#include "model/character/ProfileAndInventoryData.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentParser.h"
#include "platform/core/Clock.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "scrollControl/ItemContainerVosk.h"
#include "standin/ItemPicture.h"
#include "view/ArtLibrary.h"
#include "view/screen/InventoryScreen.h"
#include "view/window/WindowLayer.h"

using namespace bench_support;

namespace {

constexpr int BAG_SIZE = 150;

struct BagScene {
    std::shared_ptr<qor::ManualClock> clock = std::make_shared<qor::ManualClock>();
    std::shared_ptr<qor::ContentLibrarySet> set = std::make_shared<qor::ContentLibrarySet>();
    std::shared_ptr<qor::Stage> stage;
    std::vector<std::shared_ptr<ImageLoader>> pictures;
    std::shared_ptr<InventoryScreen> screen;

    BagScene() {
        qor::Log::setMinimumLevel(qor::LogLevel::Error);
        qor::EventLoop::main().setClock(clock);
        const std::string root = QOR_SOURCE_DIR;
        for (const char* file : {"foundation.xml", "windows.xml", "items.xml", "inventory.xml"}) {
            qor::ContentParser::Options options;
            options.label = file;
            set->add(qor::ContentParser::parse(readFile(root + "/assets/lib/swfList/" + file), options));
        }
        auto library = set;
        ArtLibrary::setProvider([library](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            return library->hasDefinition(name) ? library->create(name) : nullptr;
        });
        auto doc = std::make_shared<pugi::xml_document>();
        doc->load_string(readFile(root + "/assets/init.xml").c_str());
        MainData::getInstance().setInit(doc);
        // One decoded picture per item type, as the picture cache would give them.
        for (const char* type : {"A", "B", "C", "D", "E", "F", "G", "H", "1", "2", "3", "5"}) {
            auto loader = std::make_shared<ImageLoader>();
            loader->loadBytes(standin::ItemPicture::png(type, "U", standin::ItemPicture::THUMBNAIL_SIZE));
            pictures.push_back(loader);
        }
        clock->advance(1, &qor::EventLoop::main());
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->setTicking(false);
        stage->addChild(WindowLayer::getInstance());
    }
    ~BagScene() {
        closeScreen();
        stage->removeChildren();
        WindowLayer::resetForTests();
        MainData::getInstance().resetForTests();
        ArtLibrary::resetProvider();
        qor::EventLoop::main().setClock(nullptr);
    }

    // A fresh bag of BAG_SIZE records whose pictures have arrived, and its profile.
    void fillBag() {
        auto& store = MainData::getInstance();
        auto items = std::make_shared<InventoryItemList>();
        auto profile = std::make_shared<ProfileAndInventoryData>();
        profile->setRespond("0");
        profile->numOfSlots = "200";
        FieldList rows;
        for (int i = 0; i < BAG_SIZE; ++i) {
            auto item = std::make_shared<InventoryItem>();
            item->itemId = std::to_string(100000000 + i);
            item->itemTempId = "T" + std::to_string(1000 + i);
            item->itemType = std::string(1, "ABCDEFGH1235"[i % 12]);
            item->quantity = std::to_string(1 + i % 5);
            item->quality = std::string(1, "NUELD"[i % 5]);
            item->setLoader(pictures[static_cast<size_t>(i) % pictures.size()]);
            items->push_back(item);
            FieldMap row;
            row.set("itemId", item->itemId.value_or(""));
            rows.push_back(row);
        }
        profile->numItems = rows;
        store.setProfileAndInventoryData(profile);
        store.setInventoryItems(items);
        store.setCountLoadInventoryComplete(BAG_SIZE);
    }

    void openScreen() {
        screen = std::make_shared<InventoryScreen>();
        stage->addChildAt(screen, 0);
    }
    void closeScreen() {
        if (screen && screen->parent()) screen->removeFromParent();
        screen.reset();
    }
};

// From creating the screen to the first page drawn with every tile's picture.
void BM_FirstPageShown(benchmark::State& state) {
    BagScene scene;
    qor::Renderer renderer;
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        scene.closeScreen();
        scene.fillBag();
        renderer.render(*scene.stage, true);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        scene.openScreen();
        scene.stage->tickFrame();  // the tiles take their pictures
        renderer.render(*scene.stage);
        ms.push_back(since(t0));
    }
    report(state, ms);
}
BENCHMARK(BM_FirstPageShown)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of a swipe: a drag of 30 units, or a frame of the slide that follows the release.
void BM_SwipeFrame(benchmark::State& state) {
    BagScene scene;
    scene.fillBag();
    scene.openScreen();
    qor::Renderer renderer;
    scene.stage->tickFrame();
    renderer.render(*scene.stage, true);
    std::vector<double> ms;
    double x = 520;
    bool held = false;
    int turned = 0;
    auto turns = scene.screen->pager()->addEventListener(ItemContainerVosk::MOVE_NEXT, [&turned](qor::Event&) { ++turned; });
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (scene.screen->pager()->isSliding()) {
            // the slide runs on frames
        } else if (!held) {
            // Back to the first page when the last one is reached, then a new swipe.
            if (scene.screen->pager()->currentIndex + 1 >= static_cast<int>(scene.screen->pages().size())) {
                scene.screen->pager()->moveToPage(1, true);
            }
            x = 520;
            scene.stage->pointerDown(x, 400);
            held = true;
        } else if (x > 280) {
            x -= 30;
            scene.stage->pointerMove(x, 400);
        } else {
            scene.stage->pointerUp(x, 400);
            held = false;
        }
        scene.clock->advance(33, &qor::EventLoop::main());
        scene.stage->tickFrame();
        renderer.render(*scene.stage);
        ms.push_back(since(t0));
    }
    if (held) scene.stage->pointerUp(x, 400);
    report(state, ms);
    state.counters["pages_turned"] = turned;
}
BENCHMARK(BM_SwipeFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
