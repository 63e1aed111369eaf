// WallDataConsts: the class-wide texts of the wall requests. DELETE, passed as the target of the
// generic frame, leaves the target id out of it. Main thread only.
#pragma once
#include <string>

struct WallDataConsts {
    // A variable, though nothing changes it.
    static inline std::string DELETE = "Delete";
};
