/*
 * Loads the pictures of worn equipment, one chain per slot, and starts and stops the bag run. A
 * chain asks for the item's details, then for its download id, then looks up the big picture and
 * the thumbnail in the local database and downloads what is missing there. Big pictures go to the
 * equipment slot, thumbnails to the worn record, and a chain raises two store counters by one
 * each, also on failure. A ticket taken at the start travels through the chain and stops it after
 * a logout or a change of the equipment record.
 */
#include "control/downloadItem/DownLoadItemCommand.h"

#include "control/downloadItem/BagPictureRun.h"
#include "control/downloadItem/ItemRequest.h"
#include "engine/outer/ImageLoader.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "model/itemLoader/ItemPictureCache.h"
#include "platform/core/Log.h"
#include "sqlite/SQLiteManager.h"
#include "view/screen/HomeScreenEvents.h"

namespace {

using Slot = EquipmentSlot;
using Table = ItemPictureCache::Table;

std::string trim(const std::string& text) { return QORLogic::removeWhiteSpace(text); }

}  // namespace

// Callbacks keep a weak reference to this shared cell holding the command's address, so they can
// tell whether the command still exists without it being owned by a shared_ptr.
DownLoadItemCommand::DownLoadItemCommand() : self_(std::make_shared<DownLoadItemCommand*>(this)) {
    logoutSub_ = MainData::getInstance().subscribe(HomeScreenEvents::ON_LOGOUT, [this](qor::Event&) { newSignIn(); });
}

// Emptying the cell covers a callback that has already locked it: it then finds null instead of a
// destroyed command.
DownLoadItemCommand::~DownLoadItemCommand() {
    *self_ = nullptr;
    if (bagRun_) bagRun_->stop();
}

void DownLoadItemCommand::getTempHelmId(const std::string& itemId) { getTempSlotId(Slot::helm, itemId); }
void DownLoadItemCommand::getTempBodyAmourId(const std::string& itemId) { getTempSlotId(Slot::bodyAmour, itemId); }
void DownLoadItemCommand::getTempGauntletId(const std::string& itemId) { getTempSlotId(Slot::gauntlet, itemId); }
void DownLoadItemCommand::getTempLeggingId(const std::string& itemId) { getTempSlotId(Slot::legging, itemId); }
void DownLoadItemCommand::getTempBootsId(const std::string& itemId) { getTempSlotId(Slot::boots, itemId); }
void DownLoadItemCommand::getTempLeftRingId(const std::string& itemId) { getTempSlotId(Slot::leftRing, itemId); }
void DownLoadItemCommand::getTempRightRingId(const std::string& itemId) { getTempSlotId(Slot::rightRing, itemId); }
void DownLoadItemCommand::getTempNeckLaceId(const std::string& itemId) { getTempSlotId(Slot::neckLace, itemId); }
void DownLoadItemCommand::getTempLeftWeaponId(const std::string& itemId) { getTempSlotId(Slot::leftWeapon, itemId); }
void DownLoadItemCommand::getTempRightWeaponId(const std::string& itemId) { getTempSlotId(Slot::rightWeapon, itemId); }

// These ten join the chain at its second step. The slot must already hold the item's id and temp
// id, because the database lookups read them from the slot and nothing on this path sets them.
void DownLoadItemCommand::getDownloadHelmId(const std::string& id) { getDownloadSlotId(Slot::helm, id); }
void DownLoadItemCommand::getDownloadBodyAmourId(const std::string& id) { getDownloadSlotId(Slot::bodyAmour, id); }
void DownLoadItemCommand::getDownloadGautletId(const std::string& id) { getDownloadSlotId(Slot::gauntlet, id); }
void DownLoadItemCommand::getDownloadLeggingId(const std::string& id) { getDownloadSlotId(Slot::legging, id); }
void DownLoadItemCommand::getDownloadBootsId(const std::string& id) { getDownloadSlotId(Slot::boots, id); }
void DownLoadItemCommand::getDownloadLeftRingId(const std::string& id) { getDownloadSlotId(Slot::leftRing, id); }
void DownLoadItemCommand::getDownloadRightRingId(const std::string& id) { getDownloadSlotId(Slot::rightRing, id); }
void DownLoadItemCommand::getDownloadNeckLaceId(const std::string& id) { getDownloadSlotId(Slot::neckLace, id); }
void DownLoadItemCommand::getDownloadLeftWeaponId(const std::string& id) { getDownloadSlotId(Slot::leftWeapon, id); }
void DownLoadItemCommand::getDownloadRightWeaponId(const std::string& id) { getDownloadSlotId(Slot::rightWeapon, id); }

void DownLoadItemCommand::getDownloadInventoryItem() {
    if (bagRun_) bagRun_->stop();
    bagRun_ = BagPictureRun::start();
}

void DownLoadItemCommand::stopInventoryItemLoad() {
    if (bagRun_) bagRun_->stop();
    bagRun_.reset();
}

void DownLoadItemCommand::newSignIn() {
    // Raising the number outdates every ticket taken so far, so chains still waiting for an answer
    // end at their next check and change no counter.
    ++generation_;
    if (bagRun_) bagRun_->stop();
    bagRun_.reset();
}

DownLoadItemCommand::Ticket DownLoadItemCommand::ticket() const {
    return Ticket{generation_, MainData::getInstance().equipmentData()};
}

bool DownLoadItemCommand::current(const Ticket& t) const {
    if (t.generation != generation_) return false;
    // The ticket refers to the equipment record weakly, so a waiting chain does not keep a
    // replaced record alive. A destroyed record cannot be mistaken for a new one at the same
    // address, since lock then gives null.
    auto held = t.equipment.lock();
    return held && held == MainData::getInstance().equipmentData();
}

// White space is removed before comparing, so "A1 " finds the record of "A1". Null entries are
// skipped, and null comes back when no record fits, which callers must test.
std::shared_ptr<InventoryItem> DownLoadItemCommand::wornRecord(const std::string& itemId) {
    const std::string wanted = trim(itemId);
    for (const auto& record : *MainData::getInstance().weaponItem()) {
        if (record && record->trimmed(record->itemId) == wanted) return record;
    }
    return nullptr;
}

void DownLoadItemCommand::getTempSlotId(EquipmentSlot slot, const std::string& itemId) {
    MainData& store = MainData::getInstance();
    const Ticket t = ticket();
    // The id is written before the request goes out, since the later database lookups take it from
    // the slot.
    store.equipmentData()->setId(slot, itemId);
    // Overlapping chains of one item share its worn record.
    if (!wornRecord(itemId)) {
        auto record = std::make_shared<InventoryItem>();
        record->itemId = itemId;
        store.weaponItem()->push_back(std::move(record));
    }
    sendChainRequest(ItemRequest::GET_TEMP_ITEM_ID, itemId, t, slot, &DownLoadItemCommand::onTempItemId);
}

void DownLoadItemCommand::sendChainRequest(const char* entryName, const std::string& payload, const Ticket& t,
                                           EquipmentSlot slot, ChainStep step) {
    // The step is a member pointer, so one function serves both requests of the chain. The handler
    // calls it only while the command exists, and the step then checks the ticket itself.
    std::weak_ptr<DownLoadItemCommand*> weak = self_;
    ItemRequest::send(entryName, payload, [weak, t, slot, step](const FieldMap& fields, bool succeeded) {
        auto self = weak.lock();
        if (self && *self) ((**self).*step)(t, slot, fields, succeeded);
    });
}

void DownLoadItemCommand::onTempItemId(const Ticket& t, EquipmentSlot slot, const FieldMap& fields,
                                       bool succeeded) {
    if (!current(t)) return;
    if (!succeeded) {
        // Both counters rise although no picture will come, so a chain that ends here still adds
        // one to each. With ten chains and one failed, each counter can still rise by ten.
        countBig(t);
        countThumbnail(t);
        return;
    }
    MainData& store = MainData::getInstance();
    auto fieldsCopy = std::make_shared<FieldMap>(fields);
    (*store.tempItemInfo())[ItemRequest::field(fields, "itemId")] = fieldsCopy;
    auto equipment = store.equipmentData();
    const std::string itemTempId = fields.textOr("itemTempId");
    // The temp id must be in the slot before the next step is answered, because it is the second
    // key of both database lookups.
    equipment->setTempId(slot, itemTempId);
    equipment->setQuality(slot, fields.textOr("quality"));
    if (auto record = wornRecord(fields.textOr("itemId"))) QORLogic::convertDynamicToStaticObject(fields, *record);
    sendDownloadId(t, slot, itemTempId);
    // Only the right weapon sets this flag here; a failed request returns earlier and leaves the
    // previous value.
    if (slot == Slot::rightWeapon) store.isUsingPickAxe = ItemRequest::field(fields, "itemType") == "K";
}

void DownLoadItemCommand::getDownloadSlotId(EquipmentSlot slot, const std::string& itemTempId) {
    // A fresh ticket is taken here, while onTempItemId passes on the one its chain began with, so
    // that a change since that start is still noticed.
    sendDownloadId(ticket(), slot, itemTempId);
}

void DownLoadItemCommand::sendDownloadId(const Ticket& t, EquipmentSlot slot, const std::string& itemTempId) {
    sendChainRequest(ItemRequest::GET_DOWNLOAD_ITEM_ID, itemTempId, t, slot, &DownLoadItemCommand::onDownloadItemId);
}

void DownLoadItemCommand::onDownloadItemId(const Ticket& t, EquipmentSlot slot, const FieldMap& fields,
                                           bool succeeded) {
    if (!current(t)) return;
    if (!succeeded) {
        countBig(t);
        countThumbnail(t);
        return;
    }
    MainData& store = MainData::getInstance();
    (*store.downLoadItemInfo())[ItemRequest::field(fields, "itemTempId")] = std::make_shared<FieldMap>(fields);
    auto equipment = store.equipmentData();
    // The download id goes into the slot first, because both lookup handlers build their Download
    // from the slot's three ids.
    equipment->setDownloadId(slot, fields.textOr("itemDownloadId"));
    const EquipmentData::Slot& held = equipment->slot(slot);
    std::weak_ptr<DownLoadItemCommand*> weak = self_;
    SQLiteManager& db = SQLiteManager::getInstance();
    db.getBigItemFromDB(held.id, held.tempId,
                        [weak, t, slot](const std::optional<SQLResult>& result, const SQLItemIds& ids) {
                            auto self = weak.lock();
                            if (self && *self) (*self)->onBigPicture(t, slot, result, ids);
                        });
    db.getItemFromDB(held.id, held.tempId,
                     [weak, t, slot](const std::optional<SQLResult>& result, const SQLItemIds& ids) {
                         auto self = weak.lock();
                         if (self && *self) (*self)->onThumbnail(t, slot, result, ids);
                     });
}

void DownLoadItemCommand::onBigPicture(const Ticket& t, EquipmentSlot slot, const std::optional<SQLResult>& result,
                                       const SQLItemIds& ids) {
    if (!current(t)) return;
    auto equipment = MainData::getInstance().equipmentData();
    const EquipmentData::Slot& held = equipment->slot(slot);
    const ItemPictureCache::Download download{held.id, held.tempId, held.downloadId};
    if (auto stored = ItemPictureCache::take(result, Table::bigItems)) {
        equipment->setImage(slot, ItemPictureCache::show(std::move(*stored), Table::bigItems, download));
        countBig(t);
        return;
    }
    auto loader = ItemPictureCache::download(Table::bigItems, download);
    std::weak_ptr<DownLoadItemCommand*> weak = self_;
    // The result flag is ignored: a failed download counts as finished too. countBig checks the
    // ticket again, since a logout may have come during the download.
    loader->whenFinished([weak, t](bool) {
        auto self = weak.lock();
        if (self && *self) (*self)->countBig(t);
    });
    equipment->setImage(slot, loader);
}

void DownLoadItemCommand::onThumbnail(const Ticket& t, EquipmentSlot slot, const std::optional<SQLResult>& result,
                                      const SQLItemIds& ids) {
    if (!current(t)) return;
    auto equipment = MainData::getInstance().equipmentData();
    const EquipmentData::Slot& held = equipment->slot(slot);
    const ItemPictureCache::Download download{held.id, held.tempId, held.downloadId};
    if (auto stored = ItemPictureCache::take(result, Table::items)) {
        auto loader = ItemPictureCache::show(std::move(*stored), Table::items, download);
        // The thumbnail belongs to the worn record, not to the slot; when no record has this id it
        // is not attached, and the chain still counts.
        if (auto record = wornRecord(ids.itemId)) record->setLoader(loader);
        countThumbnail(t);
        return;
    }
    auto loader = ItemPictureCache::download(Table::items, download);
    std::weak_ptr<DownLoadItemCommand*> weak = self_;
    loader->whenFinished([weak, t](bool) {
        auto self = weak.lock();
        if (self && *self) (*self)->countThumbnail(t);
    });
    if (auto record = wornRecord(held.id)) record->setLoader(loader);
}

void DownLoadItemCommand::countBig(const Ticket& t) {
    if (!current(t)) return;
    MainData& store = MainData::getInstance();
    store.setCountLoadWeaponComplete(store.countLoadWeaponComplete() + 1);
}

void DownLoadItemCommand::countThumbnail(const Ticket& t) {
    // The check is needed after countBig too: should a listener of that counter replace the
    // equipment record, the second count is dropped.
    if (!current(t)) return;
    MainData& store = MainData::getInstance();
    store.setCountLoadWeaponThumbnailComplete(store.countLoadWeaponThumbnailComplete() + 1);
}
