/*
 * Requests the big-picture type and stores the resulting Base64 text with both ids and no details.
 */
#include "model/itemLoader/BigItemImageLoader.h"

#include "control/downloadItem/ItemRequest.h"
#include "sqlite/SQLiteManager.h"

BigItemImageLoader::BigItemImageLoader() : ItemPictureDownload(ItemRequest::IMAGE_TYPE) {}

void BigItemImageLoader::store(const std::string& base64) {
    SQLiteManager::getInstance().insertBigItems({itemId, itemTempId, std::nullopt, base64});
}
