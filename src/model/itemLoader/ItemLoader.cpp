/*
 * Requests the download id on construction and loads the thumbnail into a loader that exists from
 * the start, so views can place it before the answer comes.
 */
#include "model/itemLoader/ItemLoader.h"

#include "control/downloadItem/ItemRequest.h"
#include "engine/outer/ImageLoader.h"
#include "model/character/InventoryItem.h"

ItemLoader::ItemLoader(const std::string& itemTempId)
    : loader_(std::make_shared<ImageLoader>()), itemTempId_(itemTempId), inventoryItem_(std::make_shared<InventoryItem>()) {
    inventoryItem_->setLoader(loader_);
    // The callback holds only the picture loader, weakly, so it never touches this object and does
    // not keep the picture alive.
    std::weak_ptr<ImageLoader> target = loader_;
    request_ = ItemRequest::send(ItemRequest::GET_DOWNLOAD_ITEM_ID, itemTempId, [target](const FieldMap& fields, bool) {
        auto loader = target.lock();
        if (!loader) return;
        const std::string* id = fields.text("itemDownloadId");
        loader->load(ItemRequest::pictureAddress(id ? *id : std::string(), ItemRequest::THUMBNAIL_TYPE)
                         .value_or(std::string()));
    });
}

ItemLoader::~ItemLoader() {
    if (request_) request_->stop();
}
