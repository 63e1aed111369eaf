/*
 * Shows one item picture in up to three steps: ask for the download id, look in the local table,
 * then show the stored bytes or download them. Callbacks reach the loader through a weak pointer
 * to self_, and the paths that end the work meet in complete().
 */
#include "model/itemLoader/BattleItemLoader.h"

#include "control/downloadItem/ItemRequest.h"
#include "engine/outer/ImageLoader.h"
#include "event/ObjectDataEvent.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "model/itemLoader/ItemPictureCache.h"
#include "sqlite/SQLiteManager.h"

BattleItemLoader::BattleItemLoader(const std::string& itemTempId, const std::string& imageType)
    : imageType_(imageType), self_(std::make_shared<BattleItemLoader*>(this)) {
    // The event is raised here before the constructor returns, so a listener has to be registered
    // beforehand; afterwards isComplete() tells.
    if (InventoryItem::isNoItem(itemTempId)) {
        complete(false);
        return;
    }
    std::weak_ptr<BattleItemLoader*> weak = self_;
    request_ = ItemRequest::send(ItemRequest::GET_DOWNLOAD_ITEM_ID, itemTempId,
                                 [weak](const FieldMap& fields, bool succeeded) {
                                     auto self = weak.lock();
                                     if (self && *self) (*self)->onReply(fields, succeeded);
                                 });
}

// self_ is cleared first because it still exists in this body: a callback run during stop() then
// finds null and not a loader being destroyed.
BattleItemLoader::~BattleItemLoader() {
    *self_ = nullptr;
    if (request_) request_->stop();
}

void BattleItemLoader::onReply(const FieldMap& fields, bool succeeded) {
    downLoadItemInfo_ = fields;
    if (!succeeded) {
        complete(false);
        return;
    }
    const std::string itemTempId = ItemRequest::field(fields, "itemTempId");
    std::weak_ptr<BattleItemLoader*> weak = self_;
    auto answer = [weak](const std::optional<SQLResult>& result, const SQLItemIds& ids) {
        auto self = weak.lock();
        if (self && *self) (*self)->onLookup(result, ids);
    };
    if (imageType_ == IMAGE_TYPE) {
        SQLiteManager::getInstance().getBigItemFromDB("", itemTempId, answer);
    } else {
        SQLiteManager::getInstance().getItemFromDB("", itemTempId, answer);
    }
    dispatchEvent(GET_DOWNLOAD_ITEM_INFO_COMPLETE);
}

void BattleItemLoader::onLookup(const std::optional<SQLResult>& result, const SQLItemIds& ids) {
    const auto table = imageType_ == IMAGE_TYPE ? ItemPictureCache::Table::bigItems : ItemPictureCache::Table::items;
    // Only the template id is known, so the item id stays empty. show() needs these ids too, in
    // case the stored picture does not decode.
    const ItemPictureCache::Download download{"", ids.itemTempId,
                                              ItemRequest::field(downLoadItemInfo_, "itemDownloadId")};
    if (auto stored = ItemPictureCache::take(result, table)) {
        picture_ = ItemPictureCache::show(std::move(*stored), table, download);
        addChild(picture_);
        // Reported once the stored row is accepted, without waiting for the picture to finish.
        complete(true);
        return;
    }
    picture_ = ItemPictureCache::download(table, download);
    addChild(picture_);
    std::weak_ptr<BattleItemLoader*> weak = self_;
    picture_->whenFinished([weak](bool loaded) {
        auto self = weak.lock();
        if (self && *self) (*self)->complete(loaded);
    });
}

void BattleItemLoader::complete(bool withData) {
    if (completed_) return;
    // Set before raising, so a listener that leads back here cannot cause a second event.
    completed_ = true;
    ObjectDataEvent event(DOWNLOAD_ITEM_IMAGE_COMPLETE, false, false,
                          withData ? std::any(std::make_shared<FieldMap>(downLoadItemInfo_)) : std::any());
    MainData::getInstance().raise(event);
}
