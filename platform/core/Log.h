// Log: plain trace lines to stderr (or a test sink). Main thread only.
#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace qor {

enum class LogLevel { Debug, Info, Warn, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void write(LogLevel level, std::string_view line);
    // Replaces the output; an empty sink restores stderr. Returns the previous sink.
    static Sink setSink(Sink sink);
    static void setMinimumLevel(LogLevel level);
};

template <typename... Args>
std::string concat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

template <typename... Args>
void logDebug(const Args&... args) { Log::write(LogLevel::Debug, concat(args...)); }
template <typename... Args>
void logInfo(const Args&... args) { Log::write(LogLevel::Info, concat(args...)); }
template <typename... Args>
void logWarn(const Args&... args) { Log::write(LogLevel::Warn, concat(args...)); }
template <typename... Args>
void logError(const Args&... args) { Log::write(LogLevel::Error, concat(args...)); }

}  // namespace qor
