// ItemImageLoader: downloads an item's thumbnail ("/thumbnail.png") and stores it in tbl_items,
// with the item's details as JSON text when itemInfo holds them ("null" otherwise). See
// ItemPictureDownload. Main thread only.
#pragma once
#include <memory>

#include "logic/FieldMap.h"
#include "model/itemLoader/ItemPictureDownload.h"

class ItemImageLoader : public ItemPictureDownload {
public:
    static std::shared_ptr<ItemImageLoader> create() {
        return std::shared_ptr<ItemImageLoader>(new ItemImageLoader());
    }

    // The item's details (the fields of its item-detail reply); empty for none.
    FieldMap itemInfo;

    // The details as one JSON object of the reply's texts; "" when there are none.
    static std::string detailsJson(const FieldMap& info);

protected:
    void store(const std::string& base64) override;

private:
    ItemImageLoader();
};
