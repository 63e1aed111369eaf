/*
 * Checks stored pictures before they are shown and replaces unusable ones by a download. take()
 * accepts or removes a database row, show() displays the accepted bytes, and download() fetches a
 * picture for either table. A row can fail twice: in take() for its text or signature, or later in
 * show() when the image does not decode.
 */
#include "model/itemLoader/ItemPictureCache.h"

#include "Base64.h"
#include "engine/outer/ImageLoader.h"
#include "model/itemLoader/BigItemImageLoader.h"
#include "model/itemLoader/ItemImageLoader.h"
#include "platform/core/Log.h"
#include "sqlite/SQLiteManager.h"

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool isBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

const char* tableName(ItemPictureCache::Table table) {
    return table == ItemPictureCache::Table::bigItems ? "tbl_bigItems" : "tbl_items";
}

void removeRow(ItemPictureCache::Table table, const std::string& rowId) {
    if (table == ItemPictureCache::Table::bigItems) {
        SQLiteManager::getInstance().deleteBigItemRow(rowId);
    } else {
        SQLiteManager::getInstance().deleteItemRow(rowId);
    }
}

}  // namespace

// Accepts only whole groups of four with the fill at the end: "QUI=" passes, while "QUI" (length),
// "QU=I" (letter after fill) and "Q===" (three fills) do not. Blanks and line breaks are refused
// too.
bool ItemPictureCache::isWellFormedBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) return false;
    size_t fill = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '=') {
            ++fill;
            continue;
        }
        if (fill > 0 || !isBase64Letter(c)) return false;
    }
    return fill <= 2;
}

std::optional<ItemPictureCache::Stored> ItemPictureCache::take(const std::optional<SQLResult>& result, Table table) {
    // No row is the normal miss: nothing is logged or removed, and the caller downloads.
    if (!result || !result->data || result->data->empty()) return std::nullopt;
    const qor::SqlRow& row = result->data->front();
    auto image = row.find("sItemImage");
    auto id = row.find("id");
    const std::string rowId = id == row.end() ? std::string() : id->second;
    const std::string text = image == row.end() ? std::string() : image->second;
    // Base64 grows the bytes by a third.
    const bool tooLarge = text.size() > ImageLoader::MAX_PICTURE_BYTES / 3 * 4 + 4;
    // The size is tested before decoding, so an oversized text is never expanded into bytes.
    if (!tooLarge && isWellFormedBase64(text)) {
        Base64::Bytes bytes = Base64::decodeToByteArray(text);
        // The length test must come first, since std::equal reads eight bytes from the decoded
        // data.
        if (bytes.size() >= sizeof kPngSignature &&
            std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin())) {
            return Stored{rowId, std::string(bytes.begin(), bytes.end())};
        }
    }
    qor::logWarn("ItemPictureCache: stored picture row ", rowId, " of ", tableName(table),
                 " is unreadable; it is removed and the picture downloaded again");
    // Without an id the row cannot be addressed, so it stays and only the empty result is
    // returned.
    if (!rowId.empty()) removeRow(table, rowId);
    return std::nullopt;
}

std::shared_ptr<ImageLoader> ItemPictureCache::download(Table table, const Download& ids, const FieldMap* itemInfo,
                                                        std::shared_ptr<ImageLoader> loader) {
    std::shared_ptr<ItemPictureDownload> dl;
    if (table == Table::bigItems) {
        dl = BigItemImageLoader::create();
    } else {
        auto thumbnail = ItemImageLoader::create();
        if (itemInfo) thumbnail->itemInfo = *itemInfo;
        dl = thumbnail;
    }
    dl->itemId = ids.itemId;
    dl->itemTempId = ids.itemTempId;
    if (loader) dl->setLoader(std::move(loader));
    // Handed over last, when the ids, details and target loader are in place; store() later writes
    // those ids and details into the row.
    dl->setItemDownloadId(ids.itemDownloadId);
    return dl->loader();
}

std::shared_ptr<ImageLoader> ItemPictureCache::show(Stored stored, Table table, const Download& fallback) {
    auto loader = std::make_shared<ImageLoader>();
    loader->loadBytes(std::move(stored.bytes));
    // A weak pointer keeps the callback from holding the loader alive; if the view has dropped it,
    // the row is left alone.
    std::weak_ptr<ImageLoader> weak = loader;
    loader->whenFinished([weak, table, fallback, rowId = stored.rowId](bool loaded) {
        if (loaded) return;
        auto target = weak.lock();
        if (!target) return;
        qor::logWarn("ItemPictureCache: stored picture row ", rowId, " of ", tableName(table),
                     " does not decode; it is removed and the picture downloaded again");
        if (!rowId.empty()) removeRow(table, rowId);
        // The same loader is filled again, so the picture already placed in a view is the one that
        // changes. No details are passed, so a thumbnail stored this way has none.
        download(table, fallback, nullptr, target);
    });
    return loader;
}
