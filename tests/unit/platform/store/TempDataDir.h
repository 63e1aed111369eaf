// TempDataDir: points QOR_DATA_DIR at a fresh temporary directory for the life of a test, then
// restores the variable and removes the directory. Also lists the files below it.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

struct TempDataDir {
    std::filesystem::path root;
    std::optional<std::string> previous;

    TempDataDir() {
        if (const char* p = std::getenv("QOR_DATA_DIR")) previous = p;
        std::string tmpl = (std::filesystem::temp_directory_path() / "qor-data-XXXXXX").string();
        root = mkdtemp(tmpl.data());
        // The data directory itself does not exist yet: the code under test creates it.
        root /= "data";
        setenv("QOR_DATA_DIR", root.c_str(), 1);
    }
    ~TempDataDir() {
        if (previous) {
            setenv("QOR_DATA_DIR", previous->c_str(), 1);
        } else {
            unsetenv("QOR_DATA_DIR");
        }
        std::error_code ec;
        std::filesystem::remove_all(root.parent_path(), ec);
    }
    std::vector<std::filesystem::path> files() const {
        std::vector<std::filesystem::path> out;
        std::error_code ec;
        if (!std::filesystem::exists(root, ec)) return out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root, ec))
            if (e.is_regular_file()) out.push_back(e.path());
        return out;
    }
    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void write(const std::filesystem::path& p, const std::string& data) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << data;
    }
    // True when needle occurs in no file below the directory.
    bool nowhere(const std::string& needle) const {
        for (const auto& f : files())
            if (read(f).find(needle) != std::string::npos) return false;
        return true;
    }
};

// Collects log lines for a test and restores the previous sink.
#include "platform/core/Log.h"
struct LogCapture {
    std::vector<std::string> lines;
    qor::Log::Sink previous;
    LogCapture() {
        previous = qor::Log::setSink([this](qor::LogLevel level, std::string_view line) {
            if (level != qor::LogLevel::Debug) lines.emplace_back(line);
        });
    }
    ~LogCapture() { qor::Log::setSink(std::move(previous)); }
    size_t count(const std::string& part) const {
        size_t n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
};
