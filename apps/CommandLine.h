// CommandLine: the command-line conventions every program of the project follows, and the one
// place the client's version is written. "--help" (or "-h") prints the usage to standard output
// and ends the program with 0; "--version" prints the program's name and the version and ends
// with 0; an unknown option or one without its value is named on standard error, followed by the
// usage, and ends the program with 2. Header only: each program includes it into its main().
#pragma once
#include <cstdio>
#include <optional>
#include <string>

namespace qorcli {

// The version of the client and of the programs built with it.
inline constexpr const char* VERSION = "0.1.0";

// Exit codes.
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_USAGE = 2;

class CommandLine {
  public:
    // name: the program's name; usage: everything after "usage: NAME " (may span lines).
    CommandLine(const char* name, const char* usage) : name_(name), usage_(usage) {}

    // For "--help", "-h" and "--version": prints what they ask for and returns the exit code;
    // for any other argument returns nothing and the caller goes on with its own options.
    std::optional<int> standardOption(const std::string& arg) const {
        if (arg == "--help" || arg == "-h") {
            printUsage(stdout);
            return EXIT_OK;
        }
        if (arg == "--version") {
            std::printf("%s %s\n", name_, VERSION);
            return EXIT_OK;
        }
        return std::nullopt;
    }

    // An option the program does not know: named on standard error, then the usage.
    int unknownOption(const std::string& arg) const { return error("unknown option '" + arg + "'"); }
    // An option that takes a value came last.
    int missingValue(const std::string& arg) const { return error("option '" + arg + "' needs a value"); }
    // Any other misuse of the command line.
    int error(const std::string& why) const {
        std::fprintf(stderr, "%s: %s\n", name_, why.c_str());
        printUsage(stderr);
        return EXIT_USAGE;
    }

    void printUsage(std::FILE* to) const { std::fprintf(to, "usage: %s %s\n", name_, usage_); }

  private:
    const char* name_;
    const char* usage_;
};

}  // namespace qorcli
