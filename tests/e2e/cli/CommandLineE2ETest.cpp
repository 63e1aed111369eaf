// The built programs' command lines: --help prints the usage to standard output and ends with 0,
// --version prints the name and the version, and an unknown option, or one missing its value, is
// named on standard error and ends the run with 2, before any window, server or file is opened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "apps/CommandLine.h"

namespace fs = std::filesystem;

namespace {

fs::path binDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

struct Outcome {
    int code = -1;
    std::string out, err;
};

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Outcome run(const std::string& program, const std::string& arguments) {
    const fs::path dir = fs::path(::testing::TempDir());
    // Tests run side by side in several processes: each run writes files of its own.
    static int runs = 0;
    const std::string stem = "cli_" + program + "_" + std::to_string(getpid()) + "_" + std::to_string(++runs);
    const fs::path out = dir / (stem + ".out"), err = dir / (stem + ".err");
    const std::string env =
        std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QOR_DATA_DIR=") + dir.string() + " " +
        (std::getenv("LSAN_OPTIONS") ? std::string()
                                     : "LSAN_OPTIONS=suppressions=" QOR_SOURCE_DIR "/tests/lsan.supp ");
    const std::string command = env + (binDir() / program).string() + " " + arguments + " > " + out.string() +
                                " 2> " + err.string() + " < /dev/null";
    const int status = std::system(command.c_str());
    Outcome r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readAll(out);
    r.err = readAll(err);
    fs::remove(out);
    fs::remove(err);
    return r;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Program {
    const char* name;
    const char* someOption;   // an option it documents
    const char* valueOption;  // one that takes a value
};
const Program kPrograms[] = {
    {"qorvandel", "--gamepath", "--script"},
    {"qor-standin", "--port", "--accounts"},
    {"qor-slot", "--spin", "--module"},
    {"qor-gallery", "--screenshot-dir", "--item"},
};

TEST(CommandLineE2E, HelpGoesToStandardOutputAndEndsWithZero) {
    for (const Program& p : kPrograms) {
        if (!fs::exists(binDir() / p.name)) {
            ADD_FAILURE() << p.name << " was not built";
            continue;
        }
        for (const char* help : {"--help", "-h"}) {
            const Outcome r = run(p.name, help);
            EXPECT_EQ(r.code, 0) << p.name << ' ' << help << '\n' << r.err;
            EXPECT_TRUE(has(r.out, std::string("usage: ") + p.name)) << p.name << '\n' << r.out;
            EXPECT_TRUE(has(r.out, p.someOption)) << p.name << '\n' << r.out;
            EXPECT_TRUE(has(r.out, "--version")) << p.name;
            EXPECT_EQ(r.err, "") << p.name;
        }
        // Help wins wherever it stands, before the other options are acted on.
        const Outcome late = run(p.name, std::string(p.valueOption) + " /nonexistent/x --help");
        EXPECT_EQ(late.code, 0) << p.name << '\n' << late.err;
    }
}

TEST(CommandLineE2E, VersionIsTheClientsOne) {
    for (const Program& p : kPrograms) {
        if (!fs::exists(binDir() / p.name)) continue;
        const Outcome r = run(p.name, "--version");
        EXPECT_EQ(r.code, 0) << p.name << '\n' << r.err;
        EXPECT_EQ(r.out, std::string(p.name) + " " + qorcli::VERSION + "\n");
        EXPECT_EQ(r.err, "") << p.name;
    }
}

TEST(CommandLineE2E, UnknownOrIncompleteOptionsAreNamedAndEndWithTwo) {
    struct Case {
        std::string arguments;
        std::string named;
    };
    for (const Program& p : kPrograms) {
        if (!fs::exists(binDir() / p.name)) continue;
        const Case cases[] = {
            {"--no-such-option", "'--no-such-option'"},
            {"stray", "'stray'"},
            {"-x", "'-x'"},
            {"--helpme", "'--helpme'"},
            {std::string(p.valueOption), std::string("'") + p.valueOption + "' needs a value"},
        };
        for (const Case& c : cases) {
            const Outcome r = run(p.name, c.arguments);
            EXPECT_EQ(r.code, 2) << p.name << ' ' << c.arguments;
            EXPECT_TRUE(has(r.err, std::string(p.name) + ": ")) << p.name << '\n' << r.err;
            EXPECT_TRUE(has(r.err, c.named)) << p.name << ' ' << c.arguments << '\n' << r.err;
            EXPECT_TRUE(has(r.err, std::string("usage: ") + p.name)) << p.name << '\n' << r.err;
            EXPECT_EQ(r.out, "") << p.name << ' ' << c.arguments;
        }
    }
}

}  // namespace
