// qor-standin: the stand-in servers on loopback (options in USAGE below; --help, --version and
// errors follow apps/CommandLine.h).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "apps/CommandLine.h"
#include "standin/AccountTable.h"
#include "standin/BillingRole.h"
#include "standin/ChatRole.h"
#include "standin/DownloadRole.h"
#include "standin/GameRole.h"
#include "standin/FormBody.h"
#include "standin/LoginRole.h"
#include "standin/PurchaseRole.h"
#include "standin/StoreCatalog.h"
#include "standin/StoreRole.h"
#include "standin/StandinServer.h"
#include "standin/World.h"

namespace {
constexpr const char* USAGE =
    "[options]\n"
    "  --port N            port to listen on (0 picks a free one; the chosen port is printed)\n"
    "  --init FILE         start-up document whose dataConfig entries are served\n"
    "                      (assets/init.xml by default)\n"
    "  --force ENTRY=CODE  answer every request of ENTRY with that reply code (repeatable)\n"
    "  --dead ENTRY        close every request of ENTRY without a reply (repeatable)\n"
    "  --delay ENTRY=MS    answer every request of ENTRY only after MS milliseconds (repeatable)\n"
    "  --world DIR         the world's seed files: accounts.txt, items.json, characters.json\n"
    "                      (standin/world by default)\n"
    "  --accounts FILE     the login servers' ready accounts (DIR/accounts.txt by default)\n"
    "  --time-scale X      world seconds per real second (1 by default): recovery, revival, chat bot\n"
    "  --seed N            seed of every random outcome (1 by default)\n"
    "  --host-address A    host[:port] written into sign-in replies as the other servers' address\n"
    "                      (127.0.0.1 and the bound port by default)\n"
    "  --help, --version   this text; the version";
const qorcli::CommandLine cli("qor-standin", USAGE);
int usage(const char* why) { return cli.error(why); }
}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string init = std::string(QOR_SOURCE_DIR) + "/assets/init.xml";
    std::string worldDir = std::string(QOR_SOURCE_DIR) + "/standin/world";
    std::string accountsFile;
    standin::World::Options worldOptions;
    std::vector<std::string> delayed;
    std::string hostAddress;
    std::vector<std::string> forced, dead;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (auto code = cli.standardOption(arg)) return *code;
        const bool known = arg == "--port" || arg == "--init" || arg == "--force" || arg == "--accounts" ||
                           arg == "--host-address" || arg == "--dead" || arg == "--delay" || arg == "--world" ||
                           arg == "--time-scale" || arg == "--seed";
        if (!known) return cli.unknownOption(arg);
        if (i + 1 >= argc) return cli.missingValue(arg);
        if (arg == "--port") {
            char* end = nullptr;
            const long p = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || p < 0 || p > 65535)
                return usage("--port takes a number from 0 to 65535");
            port = static_cast<int>(p);
        } else if (arg == "--init") {
            init = argv[++i];
        } else if (arg == "--force") {
            forced.emplace_back(argv[++i]);
        } else if (arg == "--accounts") {
            accountsFile = argv[++i];
        } else if (arg == "--host-address") {
            hostAddress = argv[++i];
        } else if (arg == "--dead") {
            dead.emplace_back(argv[++i]);
        } else if (arg == "--delay") {
            delayed.emplace_back(argv[++i]);
        } else if (arg == "--world") {
            worldDir = argv[++i];
        } else if (arg == "--time-scale") {
            char* end = nullptr;
            const double scale = std::strtod(argv[++i], &end);
            if (!end || *end != '\0' || !(scale > 0) || scale > 1e6)
                return usage("--time-scale takes a number above 0");
            worldOptions.timeScale = scale;
        } else if (arg == "--seed") {
            char* end = nullptr;
            const unsigned long seed = std::strtoul(argv[++i], &end, 10);
            if (!end || *end != '\0') return usage("--seed takes a whole number");
            worldOptions.seed = static_cast<uint32_t>(seed);
        }
    }

    // Block the stop signals in every thread; the main thread waits for them below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    standin::StandinServer server;
    // The login entries first: those of the start-up document, when it has them, win.
    server.loadInit(std::string(QOR_SOURCE_DIR) + "/standin/world/login_entries.xml");
    if (!server.loadInit(init)) return 1;
    standin::World world(worldOptions);
    std::string reason;
    if (!world.loadDirectory(worldDir, accountsFile, reason)) {
        std::fprintf(stderr, "qor-standin: %s; pass readable seed files with --world or --accounts\n",
                     reason.c_str());
        return 1;
    }
    standin::AccountTable& accounts = world.accounts();
    pugi::xml_document initDoc;
    initDoc.load_file(init.c_str());
    standin::LoginRole login(accounts);
    login.install(server, initDoc.child("data").child_value("versionCode"));
    standin::GameRole game(world);
    game.install(server);
    standin::ChatRole chat(world);
    chat.install(server);
    standin::DownloadRole download(world);
    download.install(server);
    standin::StoreCatalog storeCatalog;
    if (!storeCatalog.loadDirectory(worldDir, reason)) {
        std::fprintf(stderr, "qor-standin: %s; fix the store file of --world\n", reason.c_str());
        return 1;
    }
    standin::StoreRole storeRole(world, storeCatalog);
    storeRole.install(server);
    standin::BillingRole billingRole;
    billingRole.install(server, standin::FormBody::pathOf(initDoc.child("data").child_value("billingServer")));
    const std::string purchaseBase =
        standin::FormBody::pathOf(initDoc.child("data").child_value("IAPServerSG"));
    standin::PurchaseRole purchaseRole(world, storeCatalog, billingRole, worldOptions.seed);
    purchaseRole.install(server, purchaseBase + initDoc.child("data").child_value("IAPNonce"),
                         purchaseBase + initDoc.child("data").child_value("IAPOrder"));
    for (const std::string& option : forced) {
        if (!server.forceFromOption(option))
            return usage(("--force needs ENTRY=CODE with a known entry: " + option).c_str());
    }
    for (const std::string& option : delayed) {
        if (!server.delayFromOption(option))
            return usage(("--delay needs ENTRY=MS with a known entry: " + option).c_str());
    }
    for (const std::string& entry : dead) {
        if (!server.hasEntry(entry)) return usage(("--dead names an unknown entry: " + entry).c_str());
        server.makeDead(entry);
    }
    const int bound = server.start(port);
    if (bound < 0) return 1;
    login.setServerAddress(hostAddress.empty() ? "127.0.0.1:" + std::to_string(bound) : hostAddress);
    world.mines().setCombatHost(hostAddress.empty() ? "127.0.0.1:" + std::to_string(bound) : hostAddress);
    std::printf("qor-standin listening on 127.0.0.1:%d\n", bound);
    std::printf("qor-standin: %zu ready accounts\n", accounts.size());
    for (const standin::Account& a : accounts.all()) {
        const auto c = world.character(a.realmId, a.pCharId);
        std::string state;
        if (c && c->dead) state = "  (spirit mode, killed by " + c->killedByName + ")";
        else if (c && !c->combatStatus.empty()) state = "  (in a fight, combat status " + c->combatStatus + ")";
        else if (c && c->justLevelledUp) state = "  (just levelled up)";
        std::printf("  %-28s %s%s\n", a.email.c_str(), a.charName.c_str(), state.c_str());
    }
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}
