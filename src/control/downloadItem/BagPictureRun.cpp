/*
 * Loads the bag one entry at a time as a chain of callbacks: take adds a record and looks in the
 * local database, onLookup either finishes from there or asks for the details, onDetails asks for
 * the download id, and onDownloadId starts the picture. Unless the run has ended, each path leads
 * to next, which moves the counter and takes the following entry. Before an answer is used,
 * current checks that the run still owns the store's bag state.
 */
#include "control/downloadItem/BagPictureRun.h"

#include "control/downloadItem/ItemRequest.h"
#include "engine/outer/ImageLoader.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/MainDataTypes.h"
#include "model/character/InventoryItem.h"
#include "model/itemLoader/ItemPictureCache.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "sqlite/SQLiteManager.h"

namespace {

std::string rowText(const FieldMap& row, const char* name) { return QORLogic::removeWhiteSpace(row.textOr(name)); }

// The details stored with a thumbnail, as a field map of texts; none when they are "null" or no
// JSON object of texts.
std::optional<FieldMap> storedDetails(const qor::SqlRow& row) {
    auto info = row.find("sItemInfo");
    if (info == row.end() || info->second == "null") return std::nullopt;
    auto json = qor::Json::parse(info->second);
    if (!json || !json->is_object()) return std::nullopt;
    FieldMap details;
    // Values that are not texts are skipped, so they stay unset instead of making the whole object
    // useless.
    for (const auto& [name, value] : json->items()) {
        if (value.is_string()) details.set(name, value.get<std::string>());
    }
    return details;
}

}  // namespace

std::shared_ptr<BagPictureRun> BagPictureRun::start() {
    // The constructor is private, which rules out make_shared, and take needs an owning shared_ptr
    // to exist because it calls weak_from_this.
    auto run = std::shared_ptr<BagPictureRun>(new BagPictureRun());
    MainData& store = MainData::getInstance();
    store.setCountLoadInventoryComplete(0);
    run->items_ = std::make_shared<InventoryItemList>();
    store.setInventoryItems(run->items_);
    run->requests_ = std::make_shared<PendingRequestList>();
    store.setAllInventoryItemRequest(run->requests_);
    auto profile = store.profileAndInventoryData();
    // The run works on its own copy of the rows; without numItems the list stays empty and take
    // returns at once.
    if (profile->numItems) run->entries_ = *profile->numItems;
    run->take();
    return run;
}

void BagPictureRun::stop() {
    stopped_ = true;
    if (pending_) pending_->stop();
    pending_.reset();
}

bool BagPictureRun::running() const { return current() && position_ < entries_.size(); }

bool BagPictureRun::current() const {
    if (stopped_) return false;
    // The counter catches a reset that leaves both lists alone: at position_ 3 a counter set back
    // to 0 no longer matches, and the run is over.
    MainData& store = MainData::getInstance();
    return store.inventoryItems() == items_ && store.allInventoryItemRequest() == requests_ &&
           store.countLoadInventoryComplete() == static_cast<int>(position_);
}

void BagPictureRun::take() {
    if (position_ >= entries_.size()) return;
    const FieldMap& entry = entries_[position_];
    record_ = std::make_shared<InventoryItem>();
    record_->itemId = rowText(entry, "itemId");
    record_->itemTempId = rowText(entry, "itemTempId");
    quantity_ = rowText(entry, "itemQuantity");
    record_->quantity = quantity_;
    // The record joins the list before its details are known, so an entry whose requests fail
    // still appears with its ids and quantity.
    items_->push_back(record_);
    currentItemInfo_ = FieldMap{};
    std::weak_ptr<BagPictureRun> weak = weak_from_this();
    SQLiteManager::getInstance().getItemByItemId(
        *record_->itemId, *record_->itemTempId, [weak](const std::optional<SQLResult>& result, const SQLItemIds&) {
            if (auto self = weak.lock()) self->onLookup(result);
        });
}

void BagPictureRun::onLookup(const std::optional<SQLResult>& result) {
    if (!current()) return;
    std::optional<FieldMap> details;
    if (result && result->data && !result->data->empty()) details = storedDetails(result->data->front());
    // Both halves must be stored; details without a picture, or a picture without details, send
    // the entry to the server instead.
    if (details) {
        if (auto stored = ItemPictureCache::take(result, ItemPictureCache::Table::items)) {
            QORLogic::convertDynamicToStaticObject(*details, *record_);
            // The stack size is the bag's, not the one stored with the details.
            record_->quantity = quantity_;
            const std::string downloadId = ItemRequest::field(*details, "itemDownloadId");
            record_->setLoader(ItemPictureCache::show(std::move(*stored), ItemPictureCache::Table::items,
                                                      {*record_->itemId, *record_->itemTempId, downloadId}));
            next();
            return;
        }
    }
    std::weak_ptr<BagPictureRun> weak = weak_from_this();
    pending_ = ItemRequest::send(ItemRequest::GET_TEMP_ITEM_ID, *record_->itemId,
                                 [weak](const FieldMap& fields, bool succeeded) {
                                     if (auto self = weak.lock()) self->onDetails(fields, succeeded);
                                 });
}

void BagPictureRun::onDetails(const FieldMap& fields, bool succeeded) {
    pending_.reset();
    if (!current()) return;
    // An answer for another item must not fill this record, so it counts as a failure and the
    // entry is passed over.
    if (!succeeded || ItemRequest::field(fields, "itemId") != record_->trimmed(record_->itemId)) {
        next();
        return;
    }
    currentItemInfo_ = fields;
    QORLogic::convertDynamicToStaticObject(fields, *record_);
    record_->quantity = quantity_;
    std::weak_ptr<BagPictureRun> weak = weak_from_this();
    pending_ = ItemRequest::send(ItemRequest::GET_DOWNLOAD_ITEM_ID, fields.textOr("itemTempId"),
                                 [weak](const FieldMap& reply, bool ok) {
                                     if (auto self = weak.lock()) self->onDownloadId(reply, ok);
                                 });
}

void BagPictureRun::onDownloadId(const FieldMap& fields, bool succeeded) {
    pending_.reset();
    if (!current()) return;
    if (succeeded && ItemRequest::field(fields, "itemTempId") == record_->trimmed(record_->itemTempId)) {
        // The entry is finished once the download has begun; the run does not wait for the
        // picture.
        record_->setLoader(ItemPictureCache::download(
            ItemPictureCache::Table::items,
            {*record_->itemId, *record_->itemTempId, ItemRequest::field(fields, "itemDownloadId")},
            &currentItemInfo_));
    }
    next();
}

void BagPictureRun::next() {
    // position_ goes up before the counter so that current can hold while listeners run. After the
    // last of 3 entries both are 3, and take returns without adding a record.
    ++position_;
    // The counter's events may start a new run; this one then ends here.
    MainData::getInstance().setCountLoadInventoryComplete(static_cast<int>(position_));
    if (current()) take();
}
