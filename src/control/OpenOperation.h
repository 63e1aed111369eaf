// OpenOperation: the marker of an operation whose behaviour is still to be written. A debug build
// stops at the first call with the operation's name; a release build logs the name and returns, so
// the caller goes on with no effect. docs/ARCHITECTURE.md lists the operations still open.
// Main thread only.
#pragma once
#include <cassert>

#include "platform/core/Log.h"

namespace openop {
// Logs the call; in a debug build the assertion at the call site stops the program.
inline void reportOpenOperation(const char* name) {
    qor::logError(name, ": this operation is not built yet; the call has no effect (build it before "
                        "relying on it)");
}
}  // namespace openop

#ifdef NDEBUG
#define OPEN_OPERATION(name) ::openop::reportOpenOperation(name)
#else
#define OPEN_OPERATION(name) \
    do { \
        ::openop::reportOpenOperation(name); \
        assert(!"operation not built yet" && name); \
    } while (0)
#endif
