// The guild list with the shipped art: a listing of 2,000 guilds filled into the list, then frames
// of that list gliding after a flick (stage tick and drawing), each frame timed alone and reported
// as a share of the 33 ms frame; beside it, the cost of filling the list from such a reply. The
// same for a member board of 300 players (admins, members and applicants under their headings), and
// a second of an idle guild page with its war clock, with and without the announcement ticker.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "control/MainCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/AnnouncementData.h"
#include "model/guild/GuildPageInfoData.h"
#include "model/guild/ListMemberData.h"
#include "model/guild/ListingGuildData.h"
#include "model/guild/WarCountDownData.h"
#include "model/login/LoginData.h"
#include "platform/content/ContentLibrarySet.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/guildBoard/GuildHome.h"
#include "view/board/guildBoard/MemberBoard.h"
#include "view/board/guildBoard/WelcomeBoard.h"
#include "view/window/WindowLayer.h"

namespace {

constexpr double kFrameMs = 1000.0 / 30.0;
constexpr int kGuilds = 2000;

std::shared_ptr<qor::ContentLibrarySet> shippedArt() {
    static const auto set =
        bench_support::shippedArt({"foundation.xml", "windows.xml", "lists.xml", "guildlist.xml"});
    return set;
}

// The listing reply as the guild command delivers it: names blank-padded to the wire's 30.
std::shared_ptr<ListingGuildData> listing() {
    auto record = std::make_shared<ListingGuildData>();
    record->setRespond("0");
    record->numGuild.reserve(kGuilds);
    for (int i = 0; i < kGuilds; ++i) {
        FieldMap row;
        std::string name = "Guild of the Long Road " + std::to_string(i);
        name.resize(30, ' ');
        row.set("guildName", name);
        row.set("realmGuildID", "SG1" + std::to_string(10000 + i));
        record->numGuild.push_back(std::move(row));
    }
    return record;
}

struct GuildListScene {
    std::shared_ptr<qor::ManualClock> clock = std::make_shared<qor::ManualClock>();
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<WelcomeBoard> list;
    std::shared_ptr<ListingGuildData> reply = listing();

    GuildListScene() {
        qor::Log::setMinimumLevel(qor::LogLevel::Error);
        qor::EventLoop::main().setClock(clock);
        auto art = shippedArt();
        ArtLibrary::setProvider([art](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            return art->hasDefinition(name) ? art->create(name) : nullptr;
        });
        // The requests go nowhere: the bench measures the screen, not the network.
        MainData::getInstance().loginData()->gameServerAddress = std::string("http://game.bench");
        MainCommand::getInstance().guildCommand->setPost(
            [](const std::string&, const std::string&, CommandSender::Handler) {});
        WindowLayer::resetForTests();
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->setTicking(false);
        list = std::make_shared<WelcomeBoard>();
        stage->addChild(list);
        fill();
    }
    ~GuildListScene() {
        stage->removeChildren();
        list.reset();
        WindowLayer::resetForTests();
        MainCommand::getInstance().guildCommand->setPost({});
        ArtLibrary::resetProvider();
        qor::EventLoop::main().setClock(nullptr);
    }
    void fill() {
        ObjectDataEvent done(ListingGuildData::GET_LISTING_GUILD_DATA_COMPLETE, false, false, reply);
        MainData::getInstance().raise(done);
    }
    void advance(int64_t ms) { clock->advance(ms, &qor::EventLoop::main()); }
    // A quick flick over the list, up or down; the list glides on after the release.
    void flick(bool up) {
        const double x = 320, from = up ? 700 : 360, step = up ? -40 : 40;
        stage->pointerDown(x, from);
        for (int i = 1; i <= 8; ++i) {
            advance(16);
            stage->pointerMove(x, from + step * i);
            stage->tickFrame();
        }
        stage->pointerUp(x, from + step * 8);
    }
};

// One frame of the gliding 2,000-row list, drawn; a new flick whenever the glide has stopped.
void BM_GuildListGlideFrame(benchmark::State& state) {
    GuildListScene scene;
    qor::Renderer renderer;
    renderer.render(*scene.stage, true);
    const auto& list = scene.list->list();
    bool up = true;
    int flicks = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        if (!list->isTicking()) {
            // At an end the next flick goes the other way.
            if (flicks > 0 && (list->offset() >= 0 ||
                               list->offset() <= list->standardHeight() - list->containerChildHeight() + 1))
                up = !up;
            scene.flick(up);
            ++flicks;
        }
        const auto t0 = std::chrono::steady_clock::now();
        scene.advance(33);
        scene.stage->tickFrame();
        renderer.render(*scene.stage, false);
        const double ms = bench_support::since(t0);
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    bench_support::report(state, frames);
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) state.counters["share_of_33ms_frame"] = frames[frames.size() / 2] / kFrameMs;
    state.counters["rows"] = double(list->rowArray().size());
    state.counters["flicks"] = flicks;
}
BENCHMARK(BM_GuildListGlideFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// A listing reply of 2,000 guilds filled into a list that already shows one.
void BM_GuildListFill(benchmark::State& state) {
    GuildListScene scene;
    std::vector<double> fills;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        scene.fill();
        fills.push_back(bench_support::since(t0));
    }
    bench_support::report(state, fills);
    std::sort(fills.begin(), fills.end());
    if (!fills.empty()) state.counters["share_of_33ms_frame"] = fills[fills.size() / 2] / kFrameMs;
}
BENCHMARK(BM_GuildListFill)->Unit(benchmark::kMillisecond)->Iterations(10);

// ---- the member board ----

constexpr int kMembers = 300;

std::shared_ptr<qor::ContentLibrarySet> memberArt() {
    static const auto set = bench_support::shippedArt(
        {"foundation.xml", "windows.xml", "lists.xml", "store.xml", "guildmembers.xml"});
    return set;
}

std::string padded(const std::string& text, size_t width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

// A member-list reply in the shipped layout: 20 admins, 260 members and 20 applicants.
std::string memberListReply() {
    auto group = [](int from, int count, size_t countWidth) {
        std::string n = std::to_string(count);
        std::string out = std::string(countWidth - n.size(), '0') + n;
        for (int i = from; i < from + count; ++i) {
            out += "SG1" + std::to_string(1000000000 + i) +
                   padded("Member of the Gate " + std::to_string(i), 30) + "012" +
                   std::string(1, "DRW"[i % 3]);
        }
        return out;
    };
    return "406W553F1000000"
           "0"
           "N" +
           padded("The Wardens of the Silver Gate", 30) + "SG11000000000" + padded("Aldric", 30) + "MW030" +
           group(0, 20, 2) + group(20, kMembers - 40, 3) + group(kMembers - 20, 20, 3);
}

struct MemberBoardScene {
    std::shared_ptr<qor::ManualClock> clock = std::make_shared<qor::ManualClock>();
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<MemberBoard> board;
    std::string reply = memberListReply();
    CommandSender::Handler pending;

    MemberBoardScene() {
        qor::Log::setMinimumLevel(qor::LogLevel::Error);
        qor::EventLoop::main().setClock(clock);
        auto art = memberArt();
        ArtLibrary::setProvider([art](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            return art->hasDefinition(name) ? art->create(name) : nullptr;
        });
        // A signed-in player and the shipped request layouts, so the board's list request is made.
        MainData& store = MainData::getInstance();
        auto doc = std::make_shared<pugi::xml_document>();
        doc->load_file(QOR_SOURCE_DIR "/assets/init.xml");
        store.setInit(doc);
        auto login = store.loginData();
        login->realmId = std::string("SG1");
        login->pCharId = std::string("0000000005");
        login->hashKey = std::string("KEY9");
        login->gameServerAddress = std::string("http://127.0.0.1:1");
        // The list request is answered here with the prepared reply.
        MainCommand::getInstance().guildCommand->setPost(
            [this](const std::string&, const std::string&, CommandSender::Handler handler) {
                pending = std::move(handler);
            });
        WindowLayer::resetForTests();
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->setTicking(false);
        board = std::make_shared<MemberBoard>("SG100201");
        stage->addChild(board);
        answer();
    }
    ~MemberBoardScene() {
        stage->removeChildren();
        board.reset();
        WindowLayer::resetForTests();
        MainCommand::getInstance().guildCommand->setPost({});
        ArtLibrary::resetProvider();
        qor::EventLoop::main().setClock(nullptr);
    }
    void answer() {
        if (auto handler = std::move(pending)) handler(ReplyValue::reply(reply));
    }
    // A reload: the board asks again and the reply rebuilds the list.
    void fill() {
        MainData::getInstance().raise(ListMemberData::RELOAD_MEMBER_DATA);
        answer();
    }
    void advance(int64_t ms) { clock->advance(ms, &qor::EventLoop::main()); }
    void flick(bool up) {
        const double x = 200, from = up ? 700 : 400, step = up ? -36 : 36;
        stage->pointerDown(x, from);
        for (int i = 1; i <= 8; ++i) {
            advance(16);
            stage->pointerMove(x, from + step * i);
            stage->tickFrame();
        }
        stage->pointerUp(x, from + step * 8);
    }
};

// One frame of the gliding 300-member list, drawn; a new flick whenever the glide has stopped.
void BM_MemberBoardGlideFrame(benchmark::State& state) {
    MemberBoardScene scene;
    qor::Renderer renderer;
    renderer.render(*scene.stage, true);
    const auto& list = scene.board->list();
    bool up = true;
    int flicks = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        if (!list->isTicking()) {
            if (flicks > 0 && (list->offset() >= 0 ||
                               list->offset() <= list->standardHeight() - list->containerChildHeight() + 1))
                up = !up;
            scene.flick(up);
            ++flicks;
        }
        const auto t0 = std::chrono::steady_clock::now();
        scene.advance(33);
        scene.stage->tickFrame();
        renderer.render(*scene.stage, false);
        const double ms = bench_support::since(t0);
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    bench_support::report(state, frames);
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) state.counters["share_of_33ms_frame"] = frames[frames.size() / 2] / kFrameMs;
    state.counters["rows"] = double(list->rowArray().size());
    state.counters["flicks"] = flicks;
}
BENCHMARK(BM_MemberBoardGlideFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// A 300-member list read again into a board that shows one.
void BM_MemberBoardFill(benchmark::State& state) {
    MemberBoardScene scene;
    std::vector<double> fills;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        scene.fill();
        fills.push_back(bench_support::since(t0));
    }
    bench_support::report(state, fills);
    std::sort(fills.begin(), fills.end());
    if (!fills.empty()) state.counters["share_of_33ms_frame"] = fills[fills.size() / 2] / kFrameMs;
    state.counters["rows"] = double(scene.board->list()->rowArray().size());
}
BENCHMARK(BM_MemberBoardFill)->Unit(benchmark::kMillisecond)->Iterations(10);

// An idle guild page: its war at war with the clock running (one tick a second) and, when
// announced, the ticker moving every frame. One iteration is one second: thirty frames, each drawn.
// core_share: that second's work over the second; "still" is the same page without announcement.
struct GuildPageScene {
    std::shared_ptr<qor::ManualClock> clock = std::make_shared<qor::ManualClock>();
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<GuildHome> page;

    explicit GuildPageScene(bool announced) {
        qor::Log::setMinimumLevel(qor::LogLevel::Error);
        qor::EventLoop::main().setClock(clock);
        static const auto art = bench_support::shippedArt(
            {"foundation.xml", "windows.xml", "lists.xml", "guildpage.xml", "guildwar.xml"});
        ArtLibrary::setProvider([](const std::string& name) -> std::shared_ptr<qor::DisplayObject> {
            return art->hasDefinition(name) ? art->create(name) : nullptr;
        });
        MainData::getInstance().loginData()->gameServerAddress = std::string("http://game.bench");
        MainData::getInstance().loginData()->chatServerAddress = std::string("http://chat.bench");
        auto& command = *MainCommand::getInstance().guildCommand;
        // Requests go nowhere; the count-down answers at once with an hour and a half.
        command.setPost([](const std::string&, const std::string&, CommandSender::Handler) {});
        WindowLayer::resetForTests();
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->setTicking(false);
        page = std::make_shared<GuildHome>("SG100201");
        stage->addChild(page);
        auto record = MainData::getInstance().guilPageInfo();
        record->setRespond("0");
        record->realmGuildID = std::string("SG100201");
        record->guildName = std::string("The Wardens of the Silver Gate");
        record->description = std::string("We hold the gate. New blades welcome; ask an admin.");
        record->playerAllowToAdmin = std::string("Y");
        record->warStatus = std::string("W");
        record->warID = std::string("W000000101");
        record->opponentGuildname = std::string("Ember Circle");
        record->countdownSeconds = std::string("5400");
        record->askedGuildId = "SG100201";
        ObjectDataEvent info(GuildPageInfoData::GET_GUILD_PAGE_INFO_COMPLETE, false, false, record);
        MainData::getInstance().raise(info);
        if (command.currentGetWarCallBack) {
            auto left = std::make_shared<WarCountDownData>();
            left->setRespond("0");
            left->countDownSeconds = std::string("1518");
            command.currentGetWarCallBack(left);
        }
        if (announced) {
            auto news = std::make_shared<AnnouncementData>();
            news->setRespond("0");
            news->askedGuildId = "SG100201";
            news->setAllMessageXML(
                "<?xml version=\"1.0\"?><messages><msg value=\"Muster at the gate tonight, bring "
                "potions.\"/></messages>");
            ObjectDataEvent read(AnnouncementData::GET_ANNOUNCEMENT_DATA_COMPLETE, false, false, news);
            MainData::getInstance().raise(read);
        }
        WindowLayer::getInstance()->closeAllWindow();
    }
    ~GuildPageScene() {
        stage->removeChildren();
        page.reset();
        WindowLayer::resetForTests();
        MainCommand::getInstance().guildCommand->setPost({});
        MainData::getInstance().resetForTests();
        ArtLibrary::resetProvider();
        qor::EventLoop::main().setClock(nullptr);
    }
};

void BM_GuildPageIdleSecond(benchmark::State& state) {
    GuildPageScene scene(state.range(0) != 0);
    qor::Renderer renderer;
    renderer.render(*scene.stage, true);
    for (auto _ : state) {
        for (int frame = 0; frame < 30; ++frame) {
            scene.clock->advance(33, &qor::EventLoop::main());
            scene.stage->tickFrame();
            renderer.render(*scene.stage, false);
        }
    }
    state.SetLabel(state.range(0) ? "ticker and clock" : "still (clock only)");
    state.counters["ticker_running"] = scene.page->isTickerRunning() ? 1 : 0;
    state.counters["announced"] = scene.page->currentAnnouncement().empty() ? 0 : 1;
    state.counters["core_share"] = benchmark::Counter(
        double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GuildPageIdleSecond)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
