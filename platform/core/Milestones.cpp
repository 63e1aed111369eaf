/*
 * Appends timing marks to one file, opened on first use and kept open for later marks.
 */
#include "platform/core/Milestones.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace qor {

namespace {

std::FILE* output() {
    // The initializer runs once, so a failed open is not retried; an unset or empty path also
    // gives null, which turns recording off.
    static std::FILE* file = [] {
        const char* path = std::getenv("QOR_MILESTONES");
        return path && *path ? std::fopen(path, "a") : nullptr;
    }();
    return file;
}

}  // namespace

bool Milestones::enabled() { return output() != nullptr; }

int64_t Milestones::monotonicNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

void Milestones::mark(std::string_view name) {
    std::FILE* file = output();
    if (!file) return;
    std::fprintf(file, "%.*s %lld\n", static_cast<int>(name.size()), name.data(),
                 static_cast<long long>(monotonicNs()));
    // Flushing hands each line to the system at once.
    std::fflush(file);
}

}  // namespace qor
