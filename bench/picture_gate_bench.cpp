// Picture gate: from the character summary's ten item ids to both slot counters at 10, through the
// real transport, a real picture database and a loopback HTTP server that answers the item-detail
// and download-id requests and serves PNG pictures. Once with every picture already cached, once
// with every picture downloaded (the cache emptied before each run). Reports requests, bytes and
// milliseconds per run and prints the time of the cached gate as a fraction of the downloaded one.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <thread>

#include "control/downloadItem/DownLoadItemCommand.h"
#include "logic/DataConfigEntry.h"
#include "model/MainData.h"
#include "model/MainDataTypes.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "sqlite/SQLiteManager.h"
#include "view/ArtLibrary.h"

namespace {

// Used three ways: how many chains openGate starts, how many entries of EquipmentData::slots() it
// reads, and the value both counters must reach.
constexpr int kSlots = 10;

// Slot numbers start at 0 and ids at 1, padded to nine digits: slot 2 becomes "000000003". The
// item-detail handler undoes this with atoi minus 1.
std::string itemIdOf(int slot) {
    char id[16];
    std::snprintf(id, sizeof id, "%09d", slot + 1);
    return id;
}
// Slots 0 to 9 give "TP000" to "TP009", so each slot has its own template id and of one length.
std::string tempIdOf(int slot) { return "TP00" + std::to_string(slot); }

// A picture of a realistic size: 96 by 96 with a pattern, so the PNG does not shrink to nothing.
std::string picturePng() {
    qor::BitmapData bitmap(96, 96, true, 0xFF000000);
    // Shifts bind tighter than the bitwise or, so each masked byte lands in its own channel. At x
    // = 1, y = 2: red is 37 + 182 = 219 (0xDB), green 1 ^ 2 = 3, blue 1 * 2 = 2, giving
    // 0xFFDB0302.
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            bitmap.setPixel32(x, y, 0xFF000000u | uint32_t((x * 37 + y * 91) & 0xFF) << 16 | uint32_t((x ^ y) & 0xFF) << 8 |
                                        uint32_t((x * y) & 0xFF));
    auto bytes = bitmap.encodePng();
    return std::string(bytes.begin(), bytes.end());
}

// Builds a reply of the entry from the start-up document's layout.
std::string replyOf(const DataConfigEntry& entry, const std::map<std::string, std::string>& values) {
    std::string text;
    // Fields have no separators: a reader finds them by width alone, so every field of the layout
    // must be written, in order. The loop ends with the shorter of the two arrays.
    for (size_t i = 0; i < entry.varNameArray().size() && i < entry.lengthArray().size(); ++i) {
        auto it = values.find(entry.varNameArray()[i]);
        std::string value = it == values.end() ? std::string() : it->second;
        // Pads with spaces or cuts to the exact width: "E" in a field of 3 becomes "E" and two
        // spaces. A name absent from values becomes a field of spaces only.
        value.resize(std::stoul(entry.lengthArray()[i]), ' ');
        text += value;
    }
    return text;
}

// One server, database and command shared by both benchmarks. The request handlers hold this, so
// the object must stay at one address while the server runs.
struct World {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Atomic because the handlers add to them on the server's threads while runGate reads them on
    // the main thread. Bytes counts reply bodies only, without HTTP headers.
    std::atomic<int> requests{0};
    std::atomic<int64_t> bytes{0};
    std::shared_ptr<pugi::xml_document> init = std::make_shared<pugi::xml_document>();
    std::string png = picturePng();
    std::filesystem::path dataDir;
    DownLoadItemCommand command;

    World() {
        init->load_file(QOR_SOURCE_DIR "/assets/init.xml");
        const DataConfigEntry details = DataConfigEntry::read(init->document_element(), "getTempItemId");
        const DataConfigEntry download = DataConfigEntry::read(init->document_element(), "getDownloadItemId");
        // The frame: command id, time stamp, hash, length, identity "SG1" + "0000000005", payload.
        auto payloadOf = [](const std::string& body) { return body.size() > 31 ? body.substr(31) : std::string(); };
        // The handler outlives the constructor, so details and payloadOf are captured by copy. A
        // payload of "000000003" gives slot 2, and the reply names "TP002".
        server.Post(details.requestLink(), [this, details, payloadOf](const httplib::Request& req, httplib::Response& res) {
            ++requests;
            const std::string id = payloadOf(req.body);
            const int slot = std::atoi(id.c_str()) - 1;
            const std::string text = replyOf(details, {{"respond", "0"}, {"itemId", id}, {"itemTempId", tempIdOf(slot)},
                                                       {"itemType", "B"}, {"quality", "E"}});
            bytes += int64_t(text.size());
            res.set_content(text, "text/plain");
        });
        server.Post(download.requestLink(), [this, download, payloadOf](const httplib::Request& req, httplib::Response& res) {
            ++requests;
            const std::string temp = payloadOf(req.body);
            const std::string text =
                replyOf(download, {{"respond", "0"}, {"itemTempId", temp}, {"itemDownloadId", "d" + temp}});
            bytes += int64_t(text.size());
            res.set_content(text, "text/plain");
        });
        // Every id and both picture sizes get the same PNG.
        server.Get(R"(/item/([^/]+)/(image|thumbnail)\.png)", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            bytes += int64_t(png.size());
            res.set_content(png, "image/png");
        });
        // Bound before the thread starts, so the port is already known when signIn builds the
        // addresses.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });

        std::string tmpl = (std::filesystem::temp_directory_path() / "qor-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer. The variable
        // is set before the database is opened, and the destructor removes the directory.
        dataDir = mkdtemp(tmpl.data());
        setenv("QOR_DATA_DIR", dataDir.c_str(), 1);
        qor::Log::setSink([](qor::LogLevel, std::string_view) {});
        ArtLibrary::setProvider([](const std::string&) { return std::make_shared<qor::Sprite>(); });
        SQLiteManager::getInstance().openDatabase("qor_database.db");
        settle();
    }
    ~World() {
        // stop makes listen_after_bind return; without it the join would wait forever, and
        // destroying a joinable thread would terminate the program.
        server.stop();
        thread.join();
        // With an error code, remove_all reports a file system failure without throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    static void settle() {
        // Waits up to a second for the posted work to run out, then keeps the loop turning for 5
        // ms more, since the second condition is never true. A time-out of the first wait is not
        // reported.
        qor::EventLoop::main().runUntil([] { return !qor::EventLoop::main().hasPosted(); }, 1000, 1);
        qor::EventLoop::main().runUntil([] { return false; }, 5, 1);
    }
    void signIn() {
        MainData& store = MainData::getInstance();
        // The reset comes first, as the start-up document and login fields are set anew on the
        // store after it.
        store.resetForTests();
        store.setInit(init);
        auto login = store.loginData();
        login->gameServerAddress = "http://127.0.0.1:" + std::to_string(port);
        login->downloadServerAddress = "http://127.0.0.1:" + std::to_string(port);
        // Realm and character id together make the 13-character identity that payloadOf skips,
        // after 18 characters of other header fields. Other lengths here would shift the payload.
        login->realmId = std::string("SG1");
        login->pCharId = std::string("0000000005");
        login->hashKey = std::string("555");
        command.newSignIn();
    }
    void emptyCache() {
        SQLiteManager::getInstance().connection->execute("DELETE FROM tbl_items");
        SQLiteManager::getInstance().connection->execute("DELETE FROM tbl_bigItems");
        settle();
    }
    // The ten chains, until both counters are at 10; false on a time-out.
    bool openGate() {
        for (int s = 0; s < kSlots; ++s) command.getTempSlotId(EquipmentData::slots()[s].slot, itemIdOf(s));
        MainData& store = MainData::getInstance();
        return qor::EventLoop::main().runUntil(
            [&] { return store.countLoadWeaponComplete() == kSlots && store.countLoadWeaponThumbnailComplete() == kSlots; },
            10000, 1);
    }
};

World& world() {
    // Built on the first call and kept until exit, so the set-up is not repeated when the library
    // calls a benchmark function several times to find its iteration count.
    static World w;
    return w;
}

void runGate(benchmark::State& state, bool cached) {
    World& w = world();
    // Fills the cache with one untimed gate, so that the timed runs find every picture there.
    if (cached) {
        w.emptyCache();
        w.signIn();
        if (!w.openGate()) state.SkipWithError("the warm-up gate did not open");
        World::settle();  // let the last rows be written
    }
    int64_t requests = 0, bytes = 0;
    for (auto _ : state) {
        // Emptying the cache and signing in stay outside the measured time.
        state.PauseTiming();
        if (!cached) w.emptyCache();
        w.signIn();
        const int requestsBefore = w.requests, bytesBefore = int(w.bytes);
        state.ResumeTiming();
        if (!w.openGate()) {
            state.SkipWithError("the gate did not open within 10 s");
            break;
        }
        state.PauseTiming();
        requests += w.requests - requestsBefore;
        bytes += int64_t(w.bytes) - bytesBefore;
        // Late work of this run is finished here, untimed, so it neither slows the next run nor
        // writes rows after its cache is emptied.
        World::settle();
        state.ResumeTiming();
    }
    // Counters are averages per run; the 1 avoids a division by zero when no iteration ran.
    const double runs = double(state.iterations() ? state.iterations() : 1);
    state.counters["requests"] = double(requests) / runs;
    state.counters["bytes"] = double(bytes) / runs;
}

void BM_PictureGateCached(benchmark::State& state) { runGate(state, true); }
void BM_PictureGateDownloaded(benchmark::State& state) { runGate(state, false); }
// MinTime and UseRealTime become part of the reported name, which Finalize looks up literally:
// changing either means changing the strings there.
BENCHMARK(BM_PictureGateCached)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_PictureGateDownloaded)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Prints the usual table, then the cached gate's time as a fraction of the downloaded one.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // Aggregates such as means and failed runs are left out. With repetitions, the last
            // one's time stands.
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto cached = times_.find("BM_PictureGateCached/min_time:1.000/real_time");
        const auto downloaded = times_.find("BM_PictureGateDownloaded/min_time:1.000/real_time");
        // A benchmark that was filtered out or failed has no entry, and then no ratio is printed.
        // 5 ms cached against 50 ms downloaded prints 0.10.
        if (cached != times_.end() && downloaded != times_.end() && downloaded->second > 0) {
            std::printf("picture gate, cached / downloaded: %.2f (%.2f ms / %.2f ms)\n",
                        cached->second / downloaded->second, cached->second, downloaded->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

// Written out in place of BENCHMARK_MAIN so that the run can be given this reporter.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
