// BattleItemLoader: a container that shows an item template's big picture or thumbnail, taken
// from the local picture cache when stored there and downloaded (and stored) otherwise, for the
// profile and battle pages, the item detail window and the trade lists. Every loader raises
// DOWNLOAD_ITEM_IMAGE_COMPLETE on the model store exactly once: with the download-id reply when a
// picture was found or downloaded, with no data for no item, a failed reply or a failed download.
// A loader destroyed before the end raises nothing. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "logic/FieldMap.h"
#include "platform/display/Sprite.h"
#include "sqlite/SQLiteCommands.h"

class ImageLoader;
class ItemRequest;

class BattleItemLoader : public qor::Sprite {
public:
    static constexpr const char* IMAGE_TYPE = "/image.png";
    static constexpr const char* THUMBNAIL_TYPE = "/thumbnail.png";
    static constexpr const char* DOWNLOAD_ITEM_IMAGE_COMPLETE = "downloadItemImageComplete";
    static constexpr const char* GET_DOWNLOAD_ITEM_INFO_COMPLETE = "getDownloadItemInfoComplete";

    explicit BattleItemLoader(const std::string& itemTempId, const std::string& imageType = IMAGE_TYPE);
    ~BattleItemLoader() override;

    const std::string& imageType() const { return imageType_; }
    // The parsed download-id reply; empty until it has arrived.
    const FieldMap& downLoadItemInfo() const { return downLoadItemInfo_; }
    // The loader shown in this container; null until one is added.
    const std::shared_ptr<ImageLoader>& picture() const { return picture_; }
    // True once the loader has reported its completion.
    bool isComplete() const { return completed_; }

    const char* kindName() const override { return "BattleItemLoader"; }

private:
    void onReply(const FieldMap& fields, bool succeeded);
    void onLookup(const std::optional<SQLResult>& result, const SQLItemIds& ids);
    void complete(bool withData);

    std::string imageType_;
    FieldMap downLoadItemInfo_;
    std::shared_ptr<ImageLoader> picture_;
    std::shared_ptr<ItemRequest> request_;
    std::shared_ptr<BattleItemLoader*> self_;
    bool completed_ = false;
};
