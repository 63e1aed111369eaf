// AuctionPostRequests: every request the posting, current-posts and vault screens send, in one
// place: the posting fees and the post, the upgrade offer of a chosen item and the thumbnail loaders
// of the items it yields, a player's posts, the two vault collects, the vault money's collect (the
// allies' command) and the profile and inventory after a trade. The default goes to the command
// registry; tests hand in their own. Main thread only.
#pragma once
#include <memory>
#include <string>

class FieldMap;
class ItemLoader;

class AuctionPostRequests {
  public:
    virtual ~AuctionPostRequests() = default;

    virtual void getPostingFeeData(const std::string& itemId);
    virtual void posting(const FieldMap& request);
    virtual void getUpgradeItemData(const std::string& itemId);
    // A loader that fetches the template's thumbnail.
    virtual std::shared_ptr<ItemLoader> itemLoader(const std::string& itemTempId);
    virtual void getCurrentPosts(const std::string& identity);
    virtual void collectLockItem(const std::string& ownerIdentity, const std::string& vaultId);
    virtual void collectUnlockItem(const std::string& vaultId);
    virtual void collectVault();
    virtual void getProfileAndInventory();
};
