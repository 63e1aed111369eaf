// The qorvandel program itself, headless: a script that signs in against the stand-in login
// servers succeeds, a step that cannot be done fails the run, and a content folder without a
// start-up document ends the run with an error screen instead of hanging.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/driver/LoginWorld.h"

namespace fs = std::filesystem;

namespace {

fs::path program() { return fs::read_symlink("/proc/self/exe").parent_path() / "qorvandel"; }

std::string artifact(const std::string& name) { return (fs::path(::testing::TempDir()) / name).string(); }

// Runs the client with the arguments and returns its exit code.
int runClient(const std::string& arguments, const std::string& log, const fs::path& dataDir) {
    const std::string env =
        std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QOR_DATA_DIR=") + dataDir.string() + " " +
        (std::getenv("LSAN_OPTIONS") ? std::string()
                                     : "LSAN_OPTIONS=suppressions=" QOR_SOURCE_DIR "/tests/lsan.supp ");
    const int status =
        std::system((env + program().string() + " --headless " + arguments + " > " + log + " 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(ClientProgramE2E, ScriptedSignInPassesAndAnImpossibleStepFails) {
    ASSERT_TRUE(fs::exists(program())) << program();
    LoginWorld world;
    const fs::path data = fs::path(::testing::TempDir()) / "qor-client-data";
    fs::remove_all(data);
    const std::string shot = artifact("client_home.png");
    fs::remove(shot);
    const std::string script = artifact("client_signin.script");
    std::ofstream(script) << "wait *.signinBtn 30000\n"
                             "tap *.userEmailInput.inputContent\ntype rogue@qorvandel.test\n"
                             "tap *.passwordInput.inputContent\ntype "
                          << LoginWorld::PASSWORD
                          << "\ntap *.signinBtn\nwait *.homeScreen 10000\nsleep 200\nshot " << shot
                          << "\nquit\n";
    const std::string log = artifact("client_signin.log");
    EXPECT_EQ(runClient("--gamepath " + world.gamepath() + " --script " + script, log, data), 0)
        << readAll(log);
    cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
    EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 640);
    EXPECT_EQ(cairo_image_surface_get_height(png), 960);
    cairo_surface_destroy(png);

    std::ofstream(script) << "wait *.signinBtn 30000\ntap *.noSuchButton\nquit\n";
    EXPECT_EQ(runClient("--gamepath " + world.gamepath() + " --script " + script, log, data), 1);
    EXPECT_NE(readAll(log).find("line 2"), std::string::npos) << readAll(log);
}

TEST(ClientProgramE2E, MissingStartUpDocumentShowsTheErrorAndExitsWithOne) {
    const fs::path empty = fs::path(::testing::TempDir()) / "qor-empty-content";
    fs::create_directories(empty);
    const std::string shot = artifact("client_error.png");
    fs::remove(shot);
    const std::string log = artifact("client_error.log");
    // The screenshot would come at 60 s; the failure must end the run long before.
    EXPECT_EQ(
        runClient("--gamepath " + empty.string() + " --screenshot " + shot + " --after 60000", log, empty),
        1);
    EXPECT_NE(readAll(log).find("init.xml"), std::string::npos) << readAll(log);
    EXPECT_TRUE(fs::exists(shot)) << "the error screen is pictured";
}
