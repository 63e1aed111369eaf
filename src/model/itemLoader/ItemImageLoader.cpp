/*
 * Requests the thumbnail type and stores the picture together with the item's details, when there
 * are any, as JSON text.
 */
#include "model/itemLoader/ItemImageLoader.h"

#include "control/downloadItem/ItemRequest.h"
#include "platform/data/Json.h"
#include "sqlite/SQLiteManager.h"

ItemImageLoader::ItemImageLoader() : ItemPictureDownload(ItemRequest::THUMBNAIL_TYPE) {}

std::string ItemImageLoader::detailsJson(const FieldMap& info) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : info) {
        // Values that are not texts are left out; if none remains, the result is "" and store()
        // passes no details.
        if (const std::string* text = value.text()) object[name] = *text;
    }
    if (object.empty()) return {};
    return qor::Json::dump(object);
}

void ItemImageLoader::store(const std::string& base64) {
    const std::string details = detailsJson(itemInfo);
    SQLiteManager::getInstance().insertToDB(
        {itemId, itemTempId, details.empty() ? std::nullopt : std::optional<std::string>(details), base64});
}
