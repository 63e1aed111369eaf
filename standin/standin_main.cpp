// qor-standin: the stand-in servers on loopback (options in USAGE below; --help, --version and
// errors follow apps/CommandLine.h).
#include <algorithm>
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
#include "standin/CombatRole.h"
#include "standin/DownloadRole.h"
#include "standin/GameRole.h"
#include "standin/FormBody.h"
#include "standin/ForumRole.h"
#include "standin/ForumTable.h"
#include "standin/LoginRole.h"
#include "standin/PurchaseRole.h"
#include "standin/StoreCatalog.h"
#include "standin/StoreRole.h"
#include "standin/StandinServer.h"
#include "standin/World.h"

namespace {
// Parses the command line, builds one World and runs the main server and two combat servers on it
// until a stop signal arrives. Each role installs its entries on the main server, and only then
// are the --force, --delay and --dead switches applied, since they are checked against the entries
// known by that time. The servers start after that, and the ports they really got are written into
// the sign-in address and the mines' combat host. The stop signals are blocked before any of this,
// so that the main thread alone collects them at the end.
constexpr const char* USAGE =
    "[options]\n"
    "  --port N            port to listen on (0 picks a free one; the chosen port is printed)\n"
    "  --init FILE         start-up document whose dataConfig entries are served\n"
    "                      (assets/init.xml by default)\n"
    "  --force ENTRY=CODE  answer every request of ENTRY with that reply code (repeatable)\n"
    "  --dead ENTRY        close every request of ENTRY without a reply (repeatable)\n"
    "  --delay ENTRY=MS    answer every request of ENTRY only after MS milliseconds (repeatable;\n"
    "                      the combat servers pace getCombatStatusData at 250 ms unless given)\n"
    "                      The wall's entries: allMessageData (wall read, 358), listOfBlackListData\n"
    "                      (blacklist, 366), postMessageOnWallData (360), deleteMessageOnWallData\n"
    "                      (362), addAnUserToBlackListData (368), removeAnUserToBlackListData (370)\n"
    "                      ENTRY is a dataConfig entry or a page: the forum's forumList, forumTopics,\n"
    "                      forumReplies, forumPost, forumReply and forumRegister (a forced code\n"
    "                      answers an empty feed page or refuses the post with that code)\n"
    "  --world DIR         the world's seed files: accounts.txt, items.json, characters.json\n"
    "                      (standin/world by default)\n"
    "                      guilds.json: the guilds, their owners, admins, members and applicants\n"
    "                      wars.json: the guild wars under way and the war history\n"
    "  --accounts FILE     the login servers' ready accounts (DIR/accounts.txt by default)\n"
    "  --time-scale X      world seconds per real second (1 by default): recovery, revival, chat bot\n"
    "  --seed N            seed of every random outcome (1 by default)\n"
    "  --war-seconds N     every phase of a guild war lasts N world seconds (the phases under way end\n"
    "                      within N seconds); wars.json's lengths by default\n"
    "  --war-countdown-zero  answer every war count-down with 0 seconds left\n"
    "  --host-address A    host[:port] written into sign-in replies as the other servers' address\n"
    "                      (127.0.0.1 and the bound port by default)\n"
    "  --combat-ports A,B  the two combat servers' ports (the two after --port by default, free\n"
    "                      ones when --port is 0); new fights are handed to them in turn\n"
    "  --help, --version   this text; the version";
const qorcli::CommandLine cli("qor-standin", USAGE);
// Lets main report a bad option value and return the exit code in one statement.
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
    // -1 means the option was not given, which differs from 0, a request for a free port.
    int combatPorts[2] = {-1, -1};
    long warSeconds = 0;
    bool warCountdownZero = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Holds an exit code when the argument was one of the standard options, which ends the
        // program here.
        if (auto code = cli.standardOption(arg)) return *code;
        // Takes no value, so it must be handled before the check below that demands a following
        // argument.
        if (arg == "--war-countdown-zero") {
            warCountdownZero = true;
            continue;
        }
        if (arg == "--war-seconds") {
            if (i + 1 >= argc) return cli.missingValue(arg);
            char* end = nullptr;
            warSeconds = std::strtol(argv[++i], &end, 10);
            // *end is not '\0' when anything follows the digits, as in "60s". An empty value
            // parses as 0 and fails the lower bound. That leaves 0 free to mean that the option
            // was not given.
            if (!end || *end != '\0' || warSeconds < 1 || warSeconds > 10000000)
                return usage("--war-seconds takes a number of seconds from 1 to 10000000");
            continue;
        }
        const bool known = arg == "--port" || arg == "--init" || arg == "--force" || arg == "--accounts" ||
                           arg == "--host-address" || arg == "--dead" || arg == "--delay" || arg == "--world" ||
                           arg == "--time-scale" || arg == "--seed" || arg == "--combat-ports";
        if (!known) return cli.unknownOption(arg);
        // From here on argv[++i] is within bounds for each branch below, so none of them checks
        // again.
        if (i + 1 >= argc) return cli.missingValue(arg);
        if (arg == "--port") {
            char* end = nullptr;
            const long p = std::strtol(argv[++i], &end, 10);
            // A number too big for long comes back as the largest long and is refused by the range
            // test too.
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
            // Written as !(scale > 0) so that NaN is refused as well, which scale <= 0 would let
            // through. The upper limit is 1e6.
            if (!end || *end != '\0' || !(scale > 0) || scale > 1e6)
                return usage("--time-scale takes a number above 0");
            worldOptions.timeScale = scale;
        } else if (arg == "--combat-ports") {
            const std::string value = argv[++i];
            char* end = nullptr;
            const long a = std::strtol(value.c_str(), &end, 10);
            // For "8101,8102" the first strtol stops at the comma and this one reads on from the
            // character after it. Without a comma b becomes -1 and the range test refuses it.
            // Equal ports are refused except "0,0", where each server asks for a free port of its
            // own.
            const long b = end && *end == ',' ? std::strtol(end + 1, &end, 10) : -1;
            if (!end || *end != '\0' || a < 0 || a > 65535 || b < 0 || b > 65535 || (a == b && a != 0))
                return usage("--combat-ports takes two different ports A,B from 0 to 65535");
            combatPorts[0] = static_cast<int>(a);
            combatPorts[1] = static_cast<int>(b);
        } else if (arg == "--seed") {
            char* end = nullptr;
            const unsigned long seed = std::strtoul(argv[++i], &end, 10);
            if (!end || *end != '\0') return usage("--seed takes a whole number");
            // The World takes 32 bits, so where long has 64 bits a larger seed keeps just its low
            // 32: 4294967297 acts as 1.
            worldOptions.seed = static_cast<uint32_t>(seed);
        }
    }

    // Block the stop signals in every thread; the main thread waits for them below.
    sigset_t stopSignals;
    // A new thread inherits the mask of the thread that creates it, so this has to come before any
    // server thread starts. Otherwise a signal could be delivered to such a thread and end the
    // process by its default action, instead of waiting for sigwait.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    standin::StandinServer server;
    // The login entries first: those of the start-up document, when it has them, win.
    server.loadInit(std::string(QOR_SOURCE_DIR) + "/standin/world/login_entries.xml");
    // This document is required, while the result of loading the login entries above is not
    // checked.
    if (!server.loadInit(init)) return 1;
    standin::World world(worldOptions);
    std::string reason;
    if (!world.loadDirectory(worldDir, accountsFile, reason)) {
        std::fprintf(stderr, "qor-standin: %s; pass readable seed files with --world or --accounts\n",
                     reason.c_str());
        return 1;
    }
    // After loadDirectory, so that the wars read from wars.json are there to be changed. Without
    // --war-seconds the value is 0, which leaves the lengths from the file.
    world.wars().setPhaseSeconds(warSeconds, world.nowSeconds());
    world.wars().setCountdownZero(warCountdownZero);
    standin::AccountTable& accounts = world.accounts();
    pugi::xml_document initDoc;
    // The document is parsed again because the roles below need single values from it. A missing
    // element gives an empty string from child_value, not a null pointer.
    initDoc.load_file(init.c_str());
    standin::LoginRole login(accounts);
    login.install(server, initDoc.child("data").child_value("versionCode"));
    standin::GameRole game(world);
    game.install(server);
    standin::ChatRole chat(world);
    if (!chat.loadBots(worldDir, reason)) {
        std::fprintf(stderr, "qor-standin: %s; fix the chat file of --world\n", reason.c_str());
        return 1;
    }
    chat.install(server);
    standin::DownloadRole download(world);
    download.install(server);
    standin::CombatRole combat(world);
    if (!combat.loadInit(init)) return 1;
    // The switches reach the combat servers as they reach the main one.
    std::vector<standin::StandinServer*> servers = {&server, &combat.server(0), &combat.server(1)};
    // The main server knows every entry (the sign-in ones too); a combat server takes those it has.
    const auto entryOf = [](const std::string& option) { return option.substr(0, option.find('=')); };
    standin::StoreCatalog storeCatalog;
    // Reads from the same directory as the world, so --world replaces the store's files along with
    // the rest.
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
    // Built after the store catalog and the billing role because it works with both. It gets the
    // same seed as the World, so one --seed value covers both.
    standin::PurchaseRole purchaseRole(world, storeCatalog, billingRole, worldOptions.seed);
    // The two paths are the path part of the IAPServerSG value with the nonce or order value
    // appended as it stands; no slash is added between them.
    purchaseRole.install(server, purchaseBase + initDoc.child("data").child_value("IAPNonce"),
                         purchaseBase + initDoc.child("data").child_value("IAPOrder"));
    standin::ForumTable forumTable;
    if (!forumTable.loadDirectory(worldDir, reason)) {
        std::fprintf(stderr, "qor-standin: %s; fix the forum file of --world\n", reason.c_str());
        return 1;
    }
    standin::ForumRole forumRole(world, forumTable);
    forumRole.install(server);
    for (const std::string& option : forced) {
        // The main server decides whether an option is valid, and an unknown entry ends the
        // program before any port is opened.
        if (!server.forceFromOption(option))
            return usage(("--force needs ENTRY=CODE with a known entry: " + option).c_str());
        for (size_t i = 1; i < servers.size(); ++i) {
            // "getCombatStatusData=5" is cut at the '=' to get the entry name. A combat server
            // without that entry is passed over, since the option may well concern the main server
            // alone.
            if (servers[i]->hasEntry(entryOf(option))) servers[i]->forceFromOption(option);
        }
    }
    for (const std::string& option : delayed) {
        if (!server.delayFromOption(option))
            return usage(("--delay needs ENTRY=MS with a known entry: " + option).c_str());
        // The same two steps as for --force: the main server validates, then the combat servers
        // that have the entry follow.
        for (size_t i = 1; i < servers.size(); ++i) {
            if (servers[i]->hasEntry(entryOf(option))) servers[i]->delayFromOption(option);
        }
    }
    // The fight screens poll back to back: the status replies are paced unless --delay says otherwise.
    const bool statusDelayed = std::any_of(delayed.begin(), delayed.end(), [](const std::string& option) {
        // rfind with position 0 tests for a prefix. The '=' is part of it, so a longer entry name
        // that begins the same way does not count.
        return option.rfind("getCombatStatusData=", 0) == 0;
    });
    if (!statusDelayed) {
        // The default pace goes to the combat servers alone; the main server's reply to this entry
        // is not delayed here.
        for (size_t i = 0; i < standin::CombatRole::SERVERS; ++i)
            combat.server(i).delayReply("getCombatStatusData", standin::CombatRole::STATUS_PACE_MS);
    }
    for (const std::string& entry : dead) {
        // --dead carries a bare entry name, so it is looked up whole and not cut at '='. The loop
        // below includes the main server, unlike the two loops above.
        if (!server.hasEntry(entry)) return usage(("--dead names an unknown entry: " + entry).c_str());
        for (standin::StandinServer* s : servers) {
            if (s->hasEntry(entry)) s->makeDead(entry);
        }
    }
    // Returns the port really bound, which matters when port is 0; a negative result means the
    // start failed.
    const int bound = server.start(port);
    if (bound < 0) return 1;
    // Defaults when --combat-ports was not given. A main port of 8080 gives 8081 and 8082. With
    // --port 0, or when bound + 2 would pass 65535 (from 65534 up), both are 0 and free ports are
    // picked.
    if (combatPorts[0] < 0) {
        combatPorts[0] = port == 0 || bound + 2 > 65535 ? 0 : bound + 1;
        combatPorts[1] = port == 0 || bound + 2 > 65535 ? 0 : bound + 2;
    }
    if (!combat.start(combatPorts[0], combatPorts[1])) {
        std::fprintf(stderr, "qor-standin: cannot bind the combat ports %d and %d; choose others with --combat-ports\n",
                     combatPorts[0], combatPorts[1]);
        return 1;
    }
    // Read back after the start, because a requested 0 has been replaced by a real port by now.
    const auto fightPorts = combat.ports();
    // Can be set only now, when the bound port is known. A given --host-address is used exactly as
    // typed, without a port being added.
    login.setServerAddress(hostAddress.empty() ? "127.0.0.1:" + std::to_string(bound) : hostAddress);
    // The mines are given the first combat server's address alone.
    world.mines().setCombatHost("127.0.0.1:" + std::to_string(fightPorts[0]));
    std::printf("qor-standin listening on 127.0.0.1:%d\n", bound);
    std::printf("qor-standin: combat servers on 127.0.0.1:%d and 127.0.0.1:%d\n", fightPorts[0], fightPorts[1]);
    std::printf("qor-standin: %zu ready accounts\n", accounts.size());
    for (const standin::Account& a : accounts.all()) {
        // An account may have no character in the world, so c is tested before each use and such
        // an account is printed without a state.
        const auto c = world.character(a.realmId, a.pCharId);
        std::string state;
        // One state at most is shown: being dead hides a fight, and a fight hides a level gained.
        if (c && c->dead) state = "  (spirit mode, killed by " + c->killedByName + ")";
        else if (c && !c->combatStatus.empty()) state = "  (in a fight, combat status " + c->combatStatus + ")";
        else if (c && c->justLevelledUp) state = "  (just levelled up)";
        std::printf("  %-28s %s%s\n", a.email.c_str(), a.charName.c_str(), state.c_str());
    }
    // Output to a pipe or file is buffered, and the program is about to block. Without the flush a
    // script that waits for the printed ports would not see them.
    std::fflush(stdout);

    int received = 0;
    // Blocks until SIGINT or SIGTERM is pending. Because both are masked, a signal that came
    // during start-up is still waiting here and is not lost.
    sigwait(&stopSignals, &received);
    // The servers are stopped explicitly while the world and the roles still exist, since these
    // locals are destroyed only when main returns.
    combat.stop();
    server.stop();
    return 0;
}
