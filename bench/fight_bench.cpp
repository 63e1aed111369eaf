// A monster fight on loopback: the client's FightMonsterCommand polls the stand-in's combat role
// (started in this process on free ports) back to back, one status request in flight, each reply
// read as the fight screen reads it. Reports status replies per second, the process's CPU share of
// one core (client and stand-in together), and the growth of resident memory per 1,000 replies
// after a warm-up, once with the stand-in answering at once and once with its default status pacing.
// Usage: fight_bench [seconds per run, 60 by default]
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "control/fightMonster/FightMonsterCommand.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "model/combat/CombatStatusPayload.h"
#include "model/combat/GetCombatStatusData.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "standin/CombatRole.h"
#include "standin/World.h"

namespace {

constexpr const char* PLAYER_REALM = "SG1";
constexpr const char* PLAYER_CHAR = "0000000031";  // the seeded hunter with fight items

int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Resident memory in KB.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Result {
    long replies = 0;
    long failed = 0;
    double seconds = 0;
    double cpu = 0;
    // Resident memory after the warm-up replies and after the last one.
    long rssWarm = 0, rssLast = 0;
    long warmReplies = 0;
};

// The share of a run before memory is first read: connections, thread pools and allocator settle.
constexpr double WARM_UP_SHARE = 0.2;

Result runFight(int seconds, int delayMs) {
    standin::World world(standin::World::Options{});
    std::string reason;
    if (!world.loadDirectory(QOR_SOURCE_DIR "/standin/world", "", reason)) {
        std::fprintf(stderr, "fight_bench: the stand-in world cannot be read: %s\n", reason.c_str());
        std::exit(1);
    }
    standin::CombatRole combat(world);
    for (size_t i = 0; i < standin::CombatRole::SERVERS; ++i) combat.server(i).setLogSink([](const std::string&) {});
    if (!combat.loadInit(QOR_SOURCE_DIR "/assets/init.xml") || !combat.start(0, 0)) {
        std::fprintf(stderr, "fight_bench: the combat role cannot start on loopback\n");
        std::exit(1);
    }
    for (size_t i = 0; i < standin::CombatRole::SERVERS; ++i) combat.server(i).delayReply("getCombatStatusData", delayMs);
    // A long fight: a weak monster that the idle player outlasts.
    const std::string me = std::string(PLAYER_REALM) + PLAYER_CHAR;
    standin::FightTable::Opening opening;
    opening.combatId = "9000000001";
    opening.leaderId = me;
    opening.monsterId = "MO001";
    opening.fighterIds = {me};
    const auto fight = world.fights().open(opening);

    MainData& store = MainData::getInstance();
    auto doc = std::make_shared<pugi::xml_document>();
    doc->load_file(QOR_SOURCE_DIR "/assets/init.xml");
    store.setInit(doc);
    auto login = store.loginData();
    login->realmId = PLAYER_REALM;
    login->pCharId = PLAYER_CHAR;
    login->hashKey = world.accounts().keyFor(PLAYER_REALM, PLAYER_CHAR);
    store.setCombatServerIp(fight->host);
    store.partyLeaderId = me;
    store.combatID = opening.combatId;

    Result result;
    FightMonsterCommand command;
    qor::SubscriptionBag subscriptions;
    const double cpuStart = cpuSeconds();
    const int64_t start = nowMs();
    subscriptions += store.subscribe("updateGetCombatStatusData", [&](qor::Event&) {
        const auto reply = store.getCombatStatusData();
        if (reply->respond() == "0") {
            const CombatStatusPayload payload = CombatStatusPayload::read(reply->payLoad.value_or(std::string()), "getCombatStatusData");
            if (!payload.ok()) ++result.failed;
        } else {
            ++result.failed;
        }
        ++result.replies;
        if (result.warmReplies == 0 && double(nowMs() - start) >= WARM_UP_SHARE * 1000.0 * seconds) {
            result.rssWarm = residentKb();
            result.warmReplies = result.replies;
        }
        command.getCombatStatus();
    });
    command.getCombatStatus();
    qor::EventLoop::main().runUntil([&] { return nowMs() - start >= int64_t(seconds) * 1000; }, int64_t(seconds) * 1000 + 5000, 1);
    result.seconds = double(nowMs() - start) / 1000.0;
    result.cpu = cpuSeconds() - cpuStart;
    result.rssLast = residentKb();
    command.stopCombatStatus();
    subscriptions.clear();
    combat.stop();
    return result;
}

void report(const char* name, const Result& r) {
    std::printf("%s: %ld status replies in %.1f s = %.1f replies/s, %ld failed; CPU %.1f %% of a core\n", name,
                r.replies, r.seconds, double(r.replies) / r.seconds, r.failed, 100.0 * r.cpu / r.seconds);
    const long counted = r.replies - r.warmReplies;
    if (r.warmReplies > 0 && counted > 0) {
        std::printf("%s: resident memory %ld KB after %ld replies, %ld KB after %ld: %+.2f KB per 1,000 replies\n", name,
                    r.rssWarm, r.warmReplies, r.rssLast, r.replies, 1000.0 * double(r.rssLast - r.rssWarm) / double(counted));
    } else {
        std::printf("%s: too few replies for a memory figure\n", name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    qor::Log::setSink([](qor::LogLevel, std::string_view) {});
    report("no reply delay", runFight(seconds, 0));
    report("paced replies",
           runFight(seconds, standin::CombatRole::STATUS_PACE_MS));
    return 0;
}
