// AtomicFile: whole-file reads, and writes that replace a file atomically (a temporary file in the
// same directory, flushed to disk, then renamed over the target) with a given mode.
// Stateless; main thread only.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qor {

class AtomicFile {
public:
    // The file's bytes, or an empty optional when it does not exist or cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& file);
    // Replaces the file with data, created with mode (e.g. 0600); false with a log line on failure,
    // in which case the old content is left as it was.
    static bool write(const std::filesystem::path& file, std::string_view data, unsigned mode = 0600);
};

}  // namespace qor
