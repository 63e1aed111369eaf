// ItemPictureDownload: the shared part of the two caching picture loaders: writing the download
// id starts the download of the item's picture into loader (a new ImageLoader, or the one given
// before); when it has arrived the picture is re-encoded as PNG, written as Base64 and stored in
// the loader's table, before any listener the caller attached to loader runs. A failed download
// stores nothing. A download in flight is held in a list of the class until its picture has
// arrived or failed, so the caller need not hold it (and one still in flight when the program
// ends is released with that list rather than left holding itself). Main thread only.
#pragma once
#include <memory>
#include <string>
#include <unordered_set>

class ImageLoader;

class ItemPictureDownload : public std::enable_shared_from_this<ItemPictureDownload> {
public:
    virtual ~ItemPictureDownload() = default;

    std::string itemId;
    std::string itemTempId;

    const std::string& itemDownloadId() const { return itemDownloadId_; }
    // Starts the download (the id is trimmed and encoded into the address).
    void setItemDownloadId(const std::string& id);

    // The loader receiving the picture; null until the download starts unless one was given.
    const std::shared_ptr<ImageLoader>& loader() const { return loader_; }
    // Given before the download id: the picture goes into this loader.
    void setLoader(std::shared_ptr<ImageLoader> loader) { loader_ = std::move(loader); }

    const char* ending() const { return ending_; }

protected:
    explicit ItemPictureDownload(const char* ending) : ending_(ending) {}
    // Stores the picture, as Base64 of its PNG encoding.
    virtual void store(const std::string& base64) = 0;

private:
    void arrived(bool loaded);

    const char* ending_;
    std::string itemDownloadId_;
    std::shared_ptr<ImageLoader> loader_;
    // The downloads in flight.
    static std::unordered_set<std::shared_ptr<ItemPictureDownload>>& inFlight();
};
