/*
 * Downloads an item picture into an ImageLoader and hands it on as Base64 of a PNG. Setting the
 * download id starts the load, and the in-flight set then owns the object until arrived runs,
 * which passes a good picture to the derived class's store.
 */
#include "model/itemLoader/ItemPictureDownload.h"

#include "Base64.h"
#include "control/downloadItem/ItemRequest.h"
#include "engine/outer/ImageLoader.h"
#include "platform/core/Log.h"

void ItemPictureDownload::setItemDownloadId(const std::string& id) {
    itemDownloadId_ = id;
    if (!loader_) loader_ = std::make_shared<ImageLoader>();
    // Needs an object already owned by a shared_ptr.
    inFlight().insert(shared_from_this());
    // Weak, since a strong capture would let object and loader hold each other.
    std::weak_ptr<ItemPictureDownload> weak = weak_from_this();
    const auto address = ItemRequest::pictureAddress(id, ending_);
    if (!address) {
        qor::logWarn("ItemPictureDownload: item ", itemTempId, " has an empty picture download id; its picture ",
                     "stays empty");
    }
    // An empty address fails the load on the next turn like any unusable one.
    loader_->load(address.value_or(std::string()));
    loader_->whenFinished([weak](bool loaded) {
        if (auto self = weak.lock()) self->arrived(loaded);
    });
}

std::unordered_set<std::shared_ptr<ItemPictureDownload>>& ItemPictureDownload::inFlight() {
    static std::unordered_set<std::shared_ptr<ItemPictureDownload>> downloads;
    return downloads;
}

void ItemPictureDownload::arrived(bool loaded) {
    // The set may hold the last reference, so this one keeps the object alive to the end.
    auto keep = shared_from_this();
    inFlight().erase(keep);
    if (!loaded || !loader_->content()) return;
    const std::vector<uint8_t> png = loader_->content()->encodePng();
    if (png.empty()) {
        qor::logWarn("ItemPictureDownload: picture of item ", itemTempId, " could not be encoded; not stored");
        return;
    }
    store(Base64::encodeByteArray(png));
}
