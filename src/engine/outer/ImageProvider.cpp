/*
 * Serves pictures by address from three sources in turn: the memory cache, the optional byte
 * store, then the network. startget either shows a cached picture at once or queues the container
 * in waiting_ and begins a load, unless loaders_ already holds the address. Both kinds of load end
 * in pictureArrived, which fills the cache, takes the matching entries out of the queue and hands
 * their containers to addImage.
 */
#include "engine/outer/ImageProvider.h"

#include "engine/utils/RemoveUtil.h"
#include "engine/outer/LoadEvent.h"

ImageProvider::ImageProvider(qor::HttpClient* http, ByteStore byteStore)
    : http_(http), byteStore_(std::move(byteStore)) {}

ImageProvider::~ImageProvider() = default;

void ImageProvider::startget(Callback callback, const std::string& address,
                             const std::shared_ptr<qor::DisplayObjectContainer>& container) {
    DataProvider::startget(std::move(callback), address, container);
    if (!container) return;
    // Measured before removeChildren below, since emptying the container may change the size it
    // reports. If the first container is 200 by 150, pictures for later containers are set to 200
    // by 150 too.
    if (!originSet_) {
        originSet_ = true;
        originWidth_ = container->width();
        originHeight_ = container->height();
    }
    container->removeChildren();
    if (haveBitmapWithURL(address)) {
        addImage(address, container);
        return;
    }
    waiting_.push_back({address, container});
    // An entry, even a null one, means a load was already begun, so queueing the container is
    // enough.
    if (loaders_.count(address)) return;

    std::optional<std::string> stored = (useLocalCache && byteStore_) ? byteStore_(address) : std::nullopt;
    if (!stored) {
        auto loader = std::make_shared<DataLoader>(http_);
        loaders_[address] = loader;
        currentLoader_ = loader.get();
        loader->maxBodyBytes = MAX_PICTURE_BYTES;
        addListeners(*loader);
        loader->load(address);
        return;
    }
    auto bytesLoader = std::make_unique<DyamicLoader>();
    bytesLoader->url = address;
    DyamicLoader* raw = bytesLoader.get();
    // Subscribed before loadBytes so that the completion cannot be missed. The raw pointer stays
    // valid because the loader moves into byteLoaders_, which no method empties.
    byteLoaderSubscriptions_ += raw->subscribe(DyamicLoader::COMPLETE, [this, raw](qor::Event&) {
        pictureArrived(raw->url, raw->content());
    });
    raw->loadBytes(std::move(*stored));
    byteLoaders_.push_back(std::move(bytesLoader));
    // The address counts as being loaded, so later requests wait for these bytes.
    loaders_[address] = nullptr;
}

void ImageProvider::loadDataComplete(DataLoader& loader) {
    const std::string address = loader.url();
    std::shared_ptr<const qor::BitmapData> picture = loader.content();
    removeListeners(loader);
    if (currentLoader_ == &loader) currentLoader_ = nullptr;
    pictureArrived(address, std::move(picture));
}

void ImageProvider::pictureArrived(const std::string& address, std::shared_ptr<const qor::BitmapData> picture) {
    memoryCache_[address] = std::move(picture);
    // Must be set before the loop, because checkURL compares each entry with it.
    completedAddress_ = address;
    // Copied first: showing raises "imageAdded", whose listeners may ask for more pictures.
    std::vector<WaitingEntry> served;
    for (const auto& entry : waiting_) {
        if (checkURL(entry)) served.push_back(entry);
    }
    RemoveUtil::arrayRemove(waiting_, [this](const WaitingEntry& e) { return checkURL(e); });
    for (const auto& entry : served) {
        // A container destroyed while waiting fails to lock and is skipped. The address parameter
        // is passed rather than completedAddress_, which a nested arrival could overwrite.
        if (auto container = entry.container.lock()) addImage(address, container);
    }
}

bool ImageProvider::checkURL(const WaitingEntry& entry) const { return entry.address == completedAddress_; }

bool ImageProvider::haveBitmapWithURL(const std::string& address) const {
    auto it = memoryCache_.find(address);
    return it != memoryCache_.end() && it->second;
}

std::shared_ptr<qor::BitmapData> ImageProvider::getBitmapDataByURL(const std::string& address) const {
    auto it = memoryCache_.find(address);
    if (it == memoryCache_.end() || !it->second) return nullptr;
    // Cloned because shown bitmaps share the cached pixels; the caller may edit the copy without
    // changing them.
    return it->second->clone();
}

void ImageProvider::addImage(const std::string& address, const std::shared_ptr<qor::DisplayObjectContainer>& container) {
    auto it = memoryCache_.find(address);
    // Content that was no picture is never shown: the container stays empty.
    if (!container || it == memoryCache_.end() || !it->second) return;
    // The cached pixels are immutable, so every shown picture shares them.
    auto bitmap = std::make_shared<qor::Bitmap>(it->second, allowSmooth);
    bitmap->setWidth(originWidth_);
    bitmap->setHeight(originHeight_);
    container->addChild(bitmap);
    // The event is raised only for a picture the byte store does not hold. With useLocalCache off
    // or no store, that means every picture shown, including those from the memory cache.
    if (!(useLocalCache && byteStore_ && byteStore_(address))) {
        LoadEvent event(IMAGE_ADDED, ImageAdded{address, bitmap});
        raise(event);
    }
}
