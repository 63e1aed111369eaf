// SlotArtBuiltin: the slot machine's placeholder art drawn in code, one function per art class,
// used when no content module provides the class. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace slot {

class SlotArtBuiltin {
public:
    // A new instance of the art class, or null when there is no drawing of that name.
    static std::shared_ptr<qor::DisplayObject> create(const std::string& className);
    // Every class name the built-in art can draw.
    static std::vector<std::string> classNames();
};

}  // namespace slot
