// BlacksmithRequests: every request the blacksmith screen sends, in one place: the five blacksmith
// requests, the profile and inventory after an upgrade, and the thumbnail loaders of the items an
// offer yields. The default goes to the command registry; tests hand in their own. Main thread only.
#pragma once
#include <memory>
#include <string>

class ItemLoader;

class BlacksmithRequests {
public:
    virtual ~BlacksmithRequests() = default;

    virtual void getUpgradeItemData(const std::string& itemId);
    // kind: "L" level, "Q" quality, "S" socket.
    virtual void upgradeItem(const std::string& itemId, const std::string& kind);
    virtual void purchaseSocket(const std::string& itemId);
    // slot: "01" or "02".
    virtual void addGem(const std::string& itemId, const std::string& gemItemId, const std::string& slot);
    virtual void replaceGem(const std::string& itemId, const std::string& gemItemId, const std::string& slot);
    virtual void getProfileAndInventory();
    // A loader that fetches the template's thumbnail.
    virtual std::shared_ptr<ItemLoader> itemLoader(const std::string& itemTempId);
};
