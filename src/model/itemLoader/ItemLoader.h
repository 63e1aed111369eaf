// ItemLoader: the thumbnail of an item template, for views that show an item they do not hold
// (upgrade targets of the blacksmith and the auction post screen): construction asks for the
// template's download id and then loads the thumbnail into loader, without the local cache. The
// reply code is not examined; an unusable reply or a failed download leaves the picture empty.
// The holder keeps the object; answers arriving after it is gone are dropped. Main thread only.
#pragma once
#include <memory>
#include <string>

class ImageLoader;
class InventoryItem;
class ItemRequest;

class ItemLoader {
public:
    explicit ItemLoader(const std::string& itemTempId);
    ~ItemLoader();
    ItemLoader(const ItemLoader&) = delete;
    ItemLoader& operator=(const ItemLoader&) = delete;

    // Exists from construction; holds the thumbnail once it has arrived.
    const std::shared_ptr<ImageLoader>& loader() const { return loader_; }
    const std::string& itemTempId() const { return itemTempId_; }
    // Never filled.
    const std::string& itemId() const { return itemId_; }
    // A record whose loader is this loader; none of its other fields is filled.
    const std::shared_ptr<InventoryItem>& inventoryItem() const { return inventoryItem_; }

private:
    std::shared_ptr<ImageLoader> loader_;
    std::string itemTempId_;
    std::string itemId_;
    std::shared_ptr<InventoryItem> inventoryItem_;
    std::shared_ptr<ItemRequest> request_;
};
