// The chat panel with the shipped art: the handling of one 20-line world reply by the home screen's
// chat controller with the panel expanded (reading the payload into a batch and appending it to the
// open history) as a share of the 5000 ms poll period; one frame (stage tick and drawing) of the
// expanded panel with its ticker running against the collapsed strip; and the live bytes of a
// history after 720 batches of 20 lines (an hour of polls) against one batch, which the row limit
// keeps flat.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "model/social/MessageStatusData.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/content/ContentParser.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "view/ArtLibrary.h"
#include "view/chat/ToggleChatHistory.h"
#include "view/homeComp/ChatRequests.h"
#include "view/homeComp/ChatTab.h"
#include "view/homeComp/Tab.h"
#include "view/screen/HomeChatLink.h"
#include "view/screen/HomeRequests.h"
#include "view/screen/HomeScreen.h"
#include "view/window/WindowLayer.h"

// Live heap bytes, for the history's footprint.
namespace {
std::atomic<long long> liveBytes{0};
}  // namespace

void* operator new(std::size_t size) {
    auto* p = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (!p) throw std::bad_alloc();
    *p = size;
    liveBytes += static_cast<long long>(size);
    return reinterpret_cast<char*>(p) + sizeof(std::max_align_t);
}
void operator delete(void* ptr) noexcept {
    if (!ptr) return;
    auto* p = reinterpret_cast<std::size_t*>(static_cast<char*>(ptr) - sizeof(std::max_align_t));
    liveBytes -= static_cast<long long>(*p);
    std::free(p);
}
void operator delete(void* ptr, std::size_t) noexcept { operator delete(ptr); }

namespace {

constexpr double kPollMs = 5000;

std::shared_ptr<qor::ContentLibrarySet> shippedArt() {
    static const auto set = bench_support::shippedArt({"foundation.xml", "windows.xml", "lists.xml", "home.xml", "hud.xml", "nav.xml", "chat.xml"});
    return set;
}

// Nothing is sent: the bench measures the views, not the network.
class NoHomeRequests : public HomeRequests {
public:
    void getHomeInfo() override {}
    void getSlotPicture(int, const std::string&) override {}
    void getProfileAndInventory() override {}
    void getDownloadInventoryItem() override {}
    void getRecoveryInfo() override {}
    void getMessageStatus() override {}
    void getWorldChat(const std::string&) override {}
    void getGuildChat(const std::string&, const std::string&) override {}
    void getPartyChat(const std::string&) override {}
    void getPartyInformationData() override {}
    void createParty(const std::string&) override {}
    void joinParty(const std::string&) override {}
    void playBackgroundSound() override {}
    void openDatabase(const std::string&) override {}
    void getMessageList() override {}
    void deleteEventMessage(const std::string&) override {}
    void getForumInfo() override {}
    void searchAllyByName(const std::string&) override {}
};
class NoChatRequests : public ChatRequests {
public:
    void getWorldAnnoucement() override {}
    void getGuildAnnouncement(const std::string&) override {}
    void getWorldChat(const std::string&) override {}
    void getGuildChat(const std::string&, const std::string&) override {}
    void getPartyChat(const std::string&) override {}
    void sendWorldChat(const std::string&) override {}
    void sendGuildChat(const std::string&, const std::string&) override {}
    void sendPartyChat(const std::string&) override {}
};

// A world reply of 20 lines, ids from first on.
std::string payload(long long first) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><msgs>";
    for (long long id = first; id < first + 20; ++id) {
        xml += "<msg value=\"Line " + std::to_string(id) + ": who&amp;apos;s up for a hunt in the Ashwood tonight?\" "
               "name=\"Herald Quill\" pID=\"SG19999999900\" date=\"1700000000\" mID=\"" + std::to_string(id) + "\"/>";
    }
    return xml + "</msgs>";
}

struct ChatScene {
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<HomeScreen> home;
    std::shared_ptr<ChatRequests> previous;
    std::shared_ptr<qor::ManualClock> clock = std::make_shared<qor::ManualClock>();

    explicit ChatScene(bool expanded) {
        qor::Log::setMinimumLevel(qor::LogLevel::Error);
        qor::EventLoop::main().setClock(clock);
        auto art = shippedArt();
        ArtLibrary::setProvider([art](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            return art->hasDefinition(name) ? art->create(name) : nullptr;
        });
        WindowLayer::resetForTests();
        previous = ChatRequests::use(std::make_shared<NoChatRequests>());
        auto login = MainData::getInstance().loginData();
        login->realmId = std::string("SG1");
        login->pCharId = std::string("0000000001");
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->setTicking(false);
        home = std::make_shared<HomeScreen>(std::make_shared<NoHomeRequests>());
        stage->addChild(home);
        auto& panel = *home->chatLink().chatTab();
        if (expanded) {
            panel.setIsCollapse(false);
            panel.tab->setAnnoucement("Double experience in the Ashwood this weekend!     The auction house opens its new wing.     ");
        }
        reply(1);
    }
    ~ChatScene() {
        stage->removeChildren();
        home.reset();
        ChatRequests::use(previous);
        WindowLayer::resetForTests();
        MainData::getInstance().resetForTests();
        ArtLibrary::resetProvider();
        qor::EventLoop::main().setClock(nullptr);
    }
    void reply(long long first) {
        auto record = MainData::getInstance().worldChatData();
        record->setRespond("0");
        record->payloadField = payload(first);
        MainData::getInstance().setWorldChatData(record);
    }
};

// One 20-line world reply handled with the panel expanded, as a share of the poll's period.
void BM_ChatPollHandling(benchmark::State& state) {
    ChatScene scene(true);
    long long first = 100;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        scene.reply(first += 20);
        ms.push_back(bench_support::since(t0));
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["poll_share"] = ms[ms.size() / 2] / kPollMs;
    state.counters["history_rows"] = double(scene.home->chatLink().chatTab()->worldChatHistory->rowCount());
}
BENCHMARK(BM_ChatPollHandling)->Unit(benchmark::kMillisecond);

// One frame drawn: 0 the collapsed strip, 1 the expanded panel with its ticker running.
void BM_ChatFrame(benchmark::State& state) {
    ChatScene scene(state.range(0) == 1);
    qor::Renderer renderer;
    renderer.render(*scene.stage, true);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        scene.stage->tickFrame();
        renderer.render(*scene.stage, false);
        ms.push_back(bench_support::since(t0));
    }
    bench_support::report(state, std::move(ms));
}
BENCHMARK(BM_ChatFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The live bytes the panel gains over N batches of 20 lines (1, then 720: an hour of polls), with
// its history open (second argument 1) or collapsed (0).
void BM_ChatHistoryBytes(benchmark::State& state) {
    const int batches = int(state.range(0));
    long long bytes = 0;
    for (auto _ : state) {
        ChatScene scene(state.range(1) == 1);
        scene.clock->advance(int64_t(kPollMs), &qor::EventLoop::main());
        const long long before = liveBytes.load();
        // One reply per poll period, the loop running in between as it does on the device.
        for (int i = 0; i < batches; ++i) {
            scene.reply(1000 + 20LL * i);
            scene.clock->advance(int64_t(kPollMs), &qor::EventLoop::main());
        }
        bytes = liveBytes.load() - before;
    }
    state.counters["history_bytes"] = double(bytes);
}
BENCHMARK(BM_ChatHistoryBytes)->Args({1, 1})->Args({720, 1})->Args({720, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
