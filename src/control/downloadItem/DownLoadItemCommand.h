// DownLoadItemCommand: the command of item ids, item templates and item pictures with their local
// cache. Creating it sends nothing and subscribes to nothing. Main thread only.
#pragma once
#include <string>

class DownLoadItemCommand {
public:
    // One request per slot: resolves the picture of the item worn there (9-character item id),
    // stores it in the equipment data and counts it in the store's load counters.
    void getTempHelmId(const std::string& itemId);
    void getTempBodyAmourId(const std::string& itemId);
    void getTempGauntletId(const std::string& itemId);
    void getTempLeggingId(const std::string& itemId);
    void getTempBootsId(const std::string& itemId);
    void getTempLeftRingId(const std::string& itemId);
    void getTempRightRingId(const std::string& itemId);
    void getTempNeckLaceId(const std::string& itemId);
    void getTempLeftWeaponId(const std::string& itemId);
    void getTempRightWeaponId(const std::string& itemId);
    // Loads the pictures of the profile record's items, one at a time, into the store's inventory
    // items.
    void getDownloadInventoryItem();
};
