// DataDirectory: where the client keeps its files: $QOR_DATA_DIR when set (tests), else
// $XDG_DATA_HOME/qorvandel, else ~/.local/share/qorvandel. Created on demand with mode 0700.
// Resolved at each call, so a test that changes the environment sees its own directory.
// Main thread only.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qor {

class DataDirectory {
public:
    // The directory, whether or not it exists yet.
    static std::filesystem::path path();
    // Creates the directory (and parents) when missing and sets it to mode 0700; false with a log
    // line when that is impossible.
    static bool ensure();
    // A file directly inside the directory for a name given by configuration: characters other
    // than letters, digits, '.', '_' and '-' become '_', and names made only of dots get a prefix,
    // so the result never leaves the directory.
    static std::filesystem::path file(std::string_view name);
    static std::string safeName(std::string_view name);
};

}  // namespace qor
