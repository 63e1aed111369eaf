// ContentBudget: counts, without building anything, how many display objects ContentBuilder makes
// for each class of one module (nested instances resolved inside that module) or of every loaded
// module (resolved as lookups are), each class at each nesting depth counted once, so art that
// would pass ContentBuilder::MAX_OBJECTS is refused when it loads instead of showing cut short.
// Stateless; main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentLibrarySet.h"

namespace qor {

class ContentBudget {
public:
    struct Overrun {
        std::string className;
        std::string moduleName;
        std::string moduleUrl;
        int64_t objects = 0;  // at least ContentBuilder::MAX_OBJECTS + 1 (counting stops there)
    };
    // The first class (in name order) whose instance would outgrow the budget, or none.
    static std::optional<Overrun> firstOverrun(const ContentLibrary& library);
    // The same over every module of the set, nested instances found as the set finds them.
    static std::optional<Overrun> firstOverrun(const ContentLibrarySet& set);
    // "class X builds more than N display objects (...)", for log lines and the error screen.
    static std::string describe(const Overrun& overrun);
};

}  // namespace qor
