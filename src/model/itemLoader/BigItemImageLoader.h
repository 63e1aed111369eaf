// BigItemImageLoader: downloads an item's big picture ("/image.png") and stores it in tbl_bigItems.
// See ItemPictureDownload. Main thread only.
#pragma once
#include <memory>

#include "model/itemLoader/ItemPictureDownload.h"

class BigItemImageLoader : public ItemPictureDownload {
public:
    static std::shared_ptr<BigItemImageLoader> create() {
        return std::shared_ptr<BigItemImageLoader>(new BigItemImageLoader());
    }

protected:
    void store(const std::string& base64) override;

private:
    BigItemImageLoader();
};
