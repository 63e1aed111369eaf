// ContentBudget: counts, without building anything, how many display objects ContentBuilder makes
// for each class of one module (nested instances resolved inside that module, each class at each
// nesting depth counted once), so a module whose class would pass ContentBuilder::MAX_OBJECTS is
// refused when it loads instead of showing truncated art. Stateless; main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/content/ContentLibrary.h"

namespace qor {

class ContentBudget {
public:
    struct Overrun {
        std::string className;
        int64_t objects = 0;  // at least ContentBuilder::MAX_OBJECTS + 1 (counting stops there)
    };
    // The first class (in name order) whose instance would outgrow the budget, or none.
    static std::optional<Overrun> firstOverrun(const ContentLibrary& library);
};

}  // namespace qor
