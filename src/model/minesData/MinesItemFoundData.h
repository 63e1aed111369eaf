// MinesItemFoundData: one item a successful dig found. The dig reply fills itemName, itemID (the
// new item's instance id) and itemTemplateID; itemImageSrc and xpReward stay empty (the dig's
// experience is held once, by DiggingController; the found-items rows find their pictures
// themselves). A plain value; main thread only.
#pragma once
#include <string>

struct MinesItemFoundData {
    std::string itemName;
    std::string itemID;
    std::string itemImageSrc;
    std::string xpReward;
    std::string itemTemplateID;
};
