// One party fight reached by two players' clients: two qorvandel programs, each run headless with
// a script, against one stand-in (with its combat servers) in this process. The leader leads an
// open public party; the other player signs in, finds it in the public list and joins it; then the
// leader signs in to his waiting lobby, sees the member there and starts, and both clients reach
// the fight screen of that one fight. The stand-in's world and its combat servers' logs say whom
// the fight holds and who polled it; each script pictures its lobby and its fight.
#include <cairo.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/driver/CombatServers.h"
#include "e2e/driver/LoginWorld.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr const char* LEADER = "SG10000000031";  // potions.hunter@, Rowan
constexpr const char* MEMBER = "SG10000000002";  // druid2@, Thornwick
// A fight of the stand-in's party table: the Bog Slime, levels 1 to 20.
constexpr const char* COMBAT_ID = "C000000101";

fs::path program() { return fs::read_symlink("/proc/self/exe").parent_path() / "qorvandel"; }

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The signed-in steps of a script: the form filled and sent, and the hub given time to settle.
std::string signInSteps(const std::string& email) {
    return "wait *.signinBtn 30000\n"
           "tap *.userEmailInput.inputContent\ntype " + email + "\n"
           "tap *.passwordInput.inputContent\ntype " + std::string(LoginWorld::PASSWORD) + "\n"
           "tap *.signinBtn\nwait *.homeScreen 20000\n";
}

// A client program run headless with a script, its output in a log file. Ended by its own quit,
// or killed when the test gives up on it.
class ClientRun {
  public:
    // The script, the log and the data folder go into folder.
    ClientRun(const std::string& name, const fs::path& folder, const std::string& gamepath, const std::string& script)
        : log_(folder / (name + ".log")) {
        const fs::path scriptFile = folder / (name + ".script");
        std::ofstream(scriptFile) << script;
        const fs::path data = folder / (name + "-data");
        fs::remove_all(data);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        env.push_back("SDL_VIDEODRIVER=dummy");
        env.push_back("SDL_AUDIODRIVER=dummy");
        env.push_back("QOR_DATA_DIR=" + data.string());
        if (!std::getenv("LSAN_OPTIONS")) env.push_back("LSAN_OPTIONS=suppressions=" QOR_SOURCE_DIR "/tests/lsan.supp");
        std::vector<std::string> args = {program().string(), "--headless", "--gamepath", gamepath, "--script",
                                         scriptFile.string()};
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~ClientRun() {
        if (running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ClientRun(const ClientRun&) = delete;
    ClientRun& operator=(const ClientRun&) = delete;

    bool started() const { return pid_ > 0; }
    // Still running (reaps it, keeping its exit code, once it has ended).
    bool running() {
        if (pid_ <= 0 || exited_) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return !exited_;
    }
    // The exit code once it ended within ms, else -1 (and it is killed).
    int finish(int64_t ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (running() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            exited_ = true;
            return -1;
        }
        return code_;
    }
    std::string log() const { return readAll(log_); }

  private:
    fs::path log_;
    pid_t pid_ = -1;
    bool exited_ = false;
    int code_ = -1;
};

// Waits until pred holds or ms pass, or the client has ended.
bool waitWhile(ClientRun& client, int64_t ms, const std::function<bool()>& pred) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        if (pred()) return true;
        if (!client.running()) return pred();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

::testing::AssertionResult isStagePicture(const fs::path& path) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    const bool ok = cairo_surface_status(png) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(png) == 640 &&
                    cairo_image_surface_get_height(png) == 960;
    cairo_surface_destroy(png);
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " is not a 640x960 picture";
}

}  // namespace

TEST(PartyFightE2E, TwoClientsReachOneFightAfterTheMemberJoinsAndTheLeaderStarts) {
    ASSERT_TRUE(fs::exists(program())) << program();
    LoginWorld world;
    CombatServers combat(world);
    const fs::path shots = fs::absolute("e2e-screens/party-fight");
    fs::create_directories(shots);
    const fs::path work = fs::path(::testing::TempDir()) / ("party-fight-" + std::to_string(getpid()));
    fs::create_directories(work);
    for (const char* name : {"member-lobby.png", "member-fight.png", "leader-lobby.png", "leader-fight.png"})
        fs::remove(shots / name);

    // The leader's public party is the only open one, and he waits in its lobby.
    std::ifstream in(std::string(QOR_SOURCE_DIR) + "/standin/world/parties.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json parties = nlohmann::json::parse(text.str());
    parties["parties"] = nlohmann::json::array();
    std::string reason;
    ASSERT_TRUE(world.world().parties().load(parties.dump(), reason)) << reason;
    ASSERT_EQ(world.world().parties().create(LEADER, "Rowan", COMBAT_ID, "    "),
              standin::PartyTable::CreateResult::Created);
    world.world().setCombatStatus(LEADER, "P");

    // The member joins it from the public list and waits for the fight.
    ClientRun member("member", work, world.gamepath(),
                     signInSteps("druid2@qorvandel.test") +
                         "sleep 5000\n"
                         "tap *.characterTab.*.huntButton\nwait *.huntBoard.*.publicPartyBtn 5000\n"
                         "tap *.huntBoard.*.publicPartyBtn\nwait *.partyListBoard.*.joinBtn 10000\nsleep 1000\n"
                         "tap *.partyListBoard.*.joinBtn\nwait *.lobbyToPartyScreen.*.startButtonDisable 10000\n"
                         "sleep 1500\nshot " + (shots / "member-lobby.png").string() + "\n"
                         "wait *.fightMonsterScreen 120000\nsleep 2500\n"
                         "shot " + (shots / "member-fight.png").string() + "\nquit\n");
    ASSERT_TRUE(member.started());
    const auto members = [&] {
        const auto p = world.world().parties().party(LEADER, COMBAT_ID);
        return p ? p->members : std::vector<std::string>{};
    };
    ASSERT_TRUE(waitWhile(member, 90000, [&] {
        const auto m = members();
        return std::find(m.begin(), m.end(), MEMBER) != m.end();
    })) << "the member did not join the party\n" << member.log();

    // The leader signs in to his lobby, sees the member's card there, and starts.
    ClientRun leader("leader", work, world.gamepath(),
                     signInSteps("potions.hunter@qorvandel.test") +
                         "wait *.lobbyToPartyScreen.*.startButton 30000\nsleep 2500\n"
                         "shot " + (shots / "leader-lobby.png").string() + "\n"
                         "tap *.lobbyToPartyScreen.*.startButton\nwait *.fightMonsterScreen 20000\nsleep 2500\n"
                         "shot " + (shots / "leader-fight.png").string() + "\nquit\n");
    ASSERT_TRUE(leader.started());
    EXPECT_EQ(leader.finish(120000), 0) << leader.log();
    EXPECT_EQ(member.finish(60000), 0) << member.log();

    // One fight of the party, with both players in it, polled by both on the server that runs it.
    const auto fight = world.world().fights().fight(LEADER, COMBAT_ID);
    ASSERT_TRUE(fight) << "the stand-in opened no fight of the party";
    EXPECT_TRUE(fight->party);
    std::vector<std::string> fighters;
    for (const standin::Fighter& f : fight->fighters) fighters.push_back(f.id);
    EXPECT_EQ(fighters.at(0), LEADER);
    EXPECT_NE(std::find(fighters.begin(), fighters.end(), MEMBER), fighters.end());
    const int port = std::stoi(fight->host.substr(fight->host.rfind(':') + 1));
    EXPECT_GT(combat.count("getCombatStatusData", LEADER, port), 0);
    EXPECT_GT(combat.count("getCombatStatusData", MEMBER, port), 0);
    EXPECT_EQ(combat.count("getCombatStatusData", LEADER), combat.count("getCombatStatusData", LEADER, port))
        << "the leader polled only the fight's server";
    EXPECT_EQ(combat.count("getCombatStatusData", MEMBER), combat.count("getCombatStatusData", MEMBER, port))
        << "the member polled only the fight's server";
    const auto started = world.world().parties().party(LEADER, COMBAT_ID);
    ASSERT_TRUE(started);
    EXPECT_TRUE(started->started);
    EXPECT_TRUE(world.world().parties().list(false).empty()) << "a started party is no longer listed";

    for (const char* name : {"member-lobby.png", "member-fight.png", "leader-lobby.png", "leader-fight.png"})
        EXPECT_TRUE(isStagePicture(shots / name));
    std::printf("party fight screenshots in %s\n", shots.c_str());
    std::error_code ec;
    fs::remove_all(work, ec);
}
