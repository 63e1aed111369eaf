/*
 * Hands each line to the installed sink or, without one, prints it to stderr with a level tag.
 * Both settings live in function statics, so they exist from their first use on.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace qor {
namespace {
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
LogLevel& minimum() {
    // The variable is read once, and being set is enough, even to an empty value.
    static LogLevel level = std::getenv("QOR_DEBUG") ? LogLevel::Debug : LogLevel::Info;
    return level;
}
const char* tag(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warn: return "warn";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::write(LogLevel level, std::string_view line) {
    // A sink receives lines of every level; the minimum applies to stderr alone.
    if (sink()) {
        sink()(level, line);
        return;
    }
    if (level < minimum()) return;
    std::fprintf(stderr, "[%s] %.*s\n", tag(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::setSink(Sink s) {
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void Log::setMinimumLevel(LogLevel level) { minimum() = level; }

}  // namespace qor
