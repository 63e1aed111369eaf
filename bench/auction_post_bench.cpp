// The auction's posting screen with the shipped art and a bag of 35 postable items: the ten pages
// built again on every "loadInventoryComplete" as the bag loads item by item (35 builds), against
// one build once the whole bag is there; each reported per bag load.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "model/character/ProfileAndInventoryData.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "view/ArtLibrary.h"
#include "view/board/auctionHouseScreen/AuctionPostRequests.h"
#include "view/board/auctionHouseScreen/PostScreen.h"

namespace {

constexpr int kItems = 35;

std::shared_ptr<qor::ContentLibrarySet> shippedArt() {
    static const auto set =
        bench_support::shippedArt({"foundation.xml", "windows.xml", "lists.xml", "items.xml", "inventory.xml",
                                   "blacksmith.xml", "auctionpost.xml"});
    return set;
}

// Requests that go nowhere: the bench measures the pages, not the network.
class SilentRequests : public AuctionPostRequests {
  public:
    void getPostingFeeData(const std::string&) override {}
    void getUpgradeItemData(const std::string&) override {}
};

struct PostScene {
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<PostScreen> screen;

    PostScene() {
        qor::Log::setMinimumLevel(qor::LogLevel::Error);
        qor::EventLoop::main().setClock(std::make_shared<qor::ManualClock>());
        auto art = shippedArt();
        ArtLibrary::setProvider([art](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            return art->hasDefinition(name) ? art->create(name) : nullptr;
        });
        auto& store = MainData::getInstance();
        auto profile = std::make_shared<ProfileAndInventoryData>();
        profile->setRespond("0");
        profile->numOfSlots = std::to_string(kItems);
        FieldList rows;
        auto items = std::make_shared<InventoryItemList>();
        for (int i = 0; i < kItems; ++i) {
            auto item = std::make_shared<InventoryItem>();
            item->itemId = std::to_string(100000001 + i);
            item->itemTempId = "A1001";
            item->itemType = i % 5 == 0 ? "1" : "A";
            item->itemName = "Item " + std::to_string(i);
            item->quantity = "1";
            items->push_back(item);
            FieldMap row;
            row.set("itemId", item->itemId.value_or(""));
            rows.push_back(row);
        }
        profile->numItems = rows;
        store.setProfileAndInventoryData(profile);
        store.setInventoryItems(items);
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->setTicking(false);
        screen = std::make_shared<PostScreen>(std::make_shared<SilentRequests>());
        stage->addChild(screen);
    }
    ~PostScene() {
        stage->removeChildren();
        screen.reset();
        MainData::getInstance().resetForTests();
        ArtLibrary::resetProvider();
        qor::EventLoop::main().setClock(nullptr);
    }
};

// What the screen does while the bag loads: one build per finished item.
void BM_PostPagesRebuiltPerLoadedItem(benchmark::State& state) {
    PostScene scene;
    for (auto _ : state) {
        for (int i = 1; i <= kItems; ++i) MainData::getInstance().setCountLoadInventoryComplete(i);
    }
    state.counters["builds_per_load"] = kItems;
}
BENCHMARK(BM_PostPagesRebuiltPerLoadedItem)->Unit(benchmark::kMillisecond);

// One build for the whole bag.
void BM_PostPagesBuiltOnce(benchmark::State& state) {
    PostScene scene;
    for (auto _ : state) scene.screen->buildPages();
    state.counters["builds_per_load"] = 1;
}
BENCHMARK(BM_PostPagesBuiltOnce)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
