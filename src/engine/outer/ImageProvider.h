// ImageProvider: shows a picture loaded from an address inside a container of a view, scaled to
// the size of the first container this provider was given, and keeps every picture it loaded in
// its own memory cache, so asking again for the same address fills the container at once. One
// load per address: containers asking while it is under way wait for it. A failed load leaves
// its containers empty and its address waiting. Addresses come from servers, so only http(s)
// is fetched, at most MAX_PICTURE_BYTES per picture. Containers are held weakly. Main thread only.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/outer/DataProvider.h"
#include "engine/outer/DyamicLoader.h"
#include "platform/display/Bitmap.h"

namespace qor {
class HttpClient;
}

class ImageProvider : public DataProvider {
public:
    static constexpr const char* IMAGE_ADDED = "imageAdded";
    // A default avatar picture on the developer's web server; nothing reads it.
    static constexpr const char* DEAULT_IMAGE_URL = "http://127.0.0.1:47800/public/user/images/noavatar.jpg";
    // The largest picture file taken from the network.
    static constexpr int64_t MAX_PICTURE_BYTES = 4 * 1024 * 1024;

    // The data of "imageAdded": the address and the picture object just shown.
    struct ImageAdded {
        std::string bitmapName;
        std::shared_ptr<qor::Bitmap> bitmapContent;
    };
    // One container waiting for the picture of an address.
    struct WaitingEntry {
        std::string address;
        std::weak_ptr<qor::DisplayObjectContainer> container;
    };
    // The persistent byte store consulted before the network: the stored bytes of an address, or
    // none. Nothing writes such a store, so by default there is none.
    using ByteStore = std::function<std::optional<std::string>(const std::string& address)>;

    // http null: the main loop's HTTP client.
    explicit ImageProvider(qor::HttpClient* http = nullptr, ByteStore byteStore = nullptr);
    ~ImageProvider() override;

    bool allowSmooth = true;
    bool useLocalCache = true;

    // Empties the container and fills it with the picture of the address (the callback is ignored).
    void startget(Callback callback = nullptr, const std::string& address = "",
                  const std::shared_ptr<qor::DisplayObjectContainer>& container = nullptr) override;
    // Shows the cached picture of the address in the container, scaled to the origin size.
    void addImage(const std::string& address, const std::shared_ptr<qor::DisplayObjectContainer>& container);
    bool haveBitmapWithURL(const std::string& address) const;
    // A copy of the cached picture's pixels; null when none is cached.
    std::shared_ptr<qor::BitmapData> getBitmapDataByURL(const std::string& address) const;
    // Whether the entry waits for the load that has just completed.
    bool checkURL(const WaitingEntry& entry) const;

    // For tests and diagnostics.
    size_t loaderCount() const { return loaders_.size(); }
    size_t waitingCount() const { return waiting_.size(); }
    bool originSizeSet() const { return originSet_; }
    double originWidth() const { return originWidth_; }
    double originHeight() const { return originHeight_; }

protected:
    void loadDataComplete(DataLoader& loader) override;

private:
    void pictureArrived(const std::string& address, std::shared_ptr<const qor::BitmapData> picture);

    qor::HttpClient* http_;
    ByteStore byteStore_;
    bool originSet_ = false;
    double originWidth_ = 0, originHeight_ = 0;
    // null value: the address loaded but was no picture.
    std::map<std::string, std::shared_ptr<const qor::BitmapData>> memoryCache_;
    std::map<std::string, std::shared_ptr<DataLoader>> loaders_;
    std::vector<std::unique_ptr<DyamicLoader>> byteLoaders_;
    std::vector<WaitingEntry> waiting_;
    DataLoader* currentLoader_ = nullptr;
    std::string completedAddress_;
    qor::SubscriptionBag byteLoaderSubscriptions_;
};
