// MinesData: one mine of the mines list, its six fields copied from a list reply row exactly as the
// reply parser cut them (no trimming). A plain value; main thread only.
#pragma once
#include <string>

struct MinesData {
    std::string BaseLevel;        // the level the mine stands for, decimal text
    std::string IsAvailable;      // "Y" when the player may dig there
    std::string MineDescription;  // shown under the name
    std::string MineDownloadID;   // carried, not used
    std::string MineID;           // the payload of a dig
    std::string MineName;         // the shown name
};
