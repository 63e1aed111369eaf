// BagPictureRun: one run of the bag loader. It turns the profile record's bag rows into the store's
// inventoryItems, one entry at a time in bag order: details and thumbnail from the local picture
// cache when it holds both, otherwise from the item-detail and download-id requests and a thumbnail
// download (which stores both). The store's countLoadInventoryComplete counts finished entries;
// every failure moves on to the next entry, so a run always reaches the end. A run ends early when
// stopped, or when the store's bag state is replaced (a new profile request empties the bag list,
// the request list or the counter): its later answers then change nothing. Thumbnail downloads go
// on after their run and still fill their record. Owned by DownLoadItemCommand. Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "logic/FieldMap.h"
#include "model/MainDataProperties.h"
#include "sqlite/SQLiteCommands.h"

class ItemRequest;

class BagPictureRun : public std::enable_shared_from_this<BagPictureRun> {
public:
    // Resets the store's bag state and takes the first entry.
    static std::shared_ptr<BagPictureRun> start();
    // Ends the run: its pending request is stopped and later answers are dropped.
    void stop();
    bool running() const;

private:
    BagPictureRun() = default;
    void take();
    bool current() const;
    void onLookup(const std::optional<SQLResult>& result);
    void onDetails(const FieldMap& fields, bool succeeded);
    void onDownloadId(const FieldMap& fields, bool succeeded);
    void next();

    FieldList entries_;
    size_t position_ = 0;
    bool stopped_ = false;
    std::shared_ptr<InventoryItemList> items_;
    std::shared_ptr<PendingRequestList> requests_;
    std::shared_ptr<InventoryItem> record_;
    std::string quantity_;
    FieldMap currentItemInfo_;
    std::shared_ptr<ItemRequest> pending_;
};
