// DownLoadItemCommand: turns the item worn in an equipment slot into its details and its two
// pictures (the slot chain): item details (getTempItemId), the template's download id
// (getDownloadItemId), then the big picture and the thumbnail, each from the local picture cache
// or downloaded (and then cached). It fills the slot in the store's EquipmentData, keeps one
// record per worn item in weaponItem, and raises each of the store's two slot counters exactly
// once per chain, whether the chain succeeds or fails at any step. Chains belong to one sign-in:
// after a logout (or newSignIn) the answers of older chains change and count nothing. Holds no
// state per slot, only the bag loader's current run; the command lives for the whole run and
// subscribes only to the store's logout event. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "logic/FieldMap.h"
#include "model/character/EquipmentData.h"
#include "platform/core/EventSource.h"
#include "sqlite/SQLiteCommands.h"

class BagPictureRun;
class InventoryItem;

class DownLoadItemCommand {
public:
    DownLoadItemCommand();
    ~DownLoadItemCommand();
    DownLoadItemCommand(const DownLoadItemCommand&) = delete;
    DownLoadItemCommand& operator=(const DownLoadItemCommand&) = delete;

    // One request per slot: resolves the picture of the item worn there (9-character item id),
    // stores it in the equipment data and counts it in the store's load counters.
    void getTempHelmId(const std::string& itemId);
    void getTempBodyAmourId(const std::string& itemId);
    void getTempGauntletId(const std::string& itemId);
    void getTempLeggingId(const std::string& itemId);
    void getTempBootsId(const std::string& itemId);
    void getTempLeftRingId(const std::string& itemId);
    void getTempRightRingId(const std::string& itemId);
    void getTempNeckLaceId(const std::string& itemId);
    void getTempLeftWeaponId(const std::string& itemId);
    void getTempRightWeaponId(const std::string& itemId);
    // The second step of each chain: the download id of the template, then both pictures.
    void getDownloadHelmId(const std::string& itemTempId);
    void getDownloadBodyAmourId(const std::string& itemTempId);
    void getDownloadGautletId(const std::string& itemTempId);
    void getDownloadLeggingId(const std::string& itemTempId);
    void getDownloadBootsId(const std::string& itemTempId);
    void getDownloadLeftRingId(const std::string& itemTempId);
    void getDownloadRightRingId(const std::string& itemTempId);
    void getDownloadNeckLaceId(const std::string& itemTempId);
    void getDownloadLeftWeaponId(const std::string& itemTempId);
    void getDownloadRightWeaponId(const std::string& itemTempId);
    // The bag loader: loads the profile record's bag entries, one at a time, with their details
    // and thumbnails into the store's inventory items (BagPictureRun); a run still under way ends.
    void getDownloadInventoryItem();
    // Ends the bag run under way, if any: its pending request is stopped and never answers.
    void stopInventoryItemLoad();

    // The chain of any slot (what the operations above do for theirs).
    void getTempSlotId(EquipmentSlot slot, const std::string& itemId);
    void getDownloadSlotId(EquipmentSlot slot, const std::string& itemTempId);

    // Starts a new sign-in: chains started before never write or count again. Runs on the store's
    // "onLogout"; a new home screen may call it too.
    void newSignIn();
    uint64_t generation() const { return generation_; }

private:
    // What a chain step checks before it writes: the sign-in it belongs to and its slot record.
    struct Ticket {
        uint64_t generation = 0;
        std::weak_ptr<EquipmentData> equipment;
    };
    Ticket ticket() const;
    bool current(const Ticket& t) const;

    using ChainStep = void (DownLoadItemCommand::*)(const Ticket&, EquipmentSlot, const FieldMap&, bool);
    // Sends one request of a slot chain; its answer goes to step while this command lives.
    void sendChainRequest(const char* entryName, const std::string& payload, const Ticket& t, EquipmentSlot slot,
                          ChainStep step);
    void onTempItemId(const Ticket& t, EquipmentSlot slot, const FieldMap& fields, bool succeeded);
    void sendDownloadId(const Ticket& t, EquipmentSlot slot, const std::string& itemTempId);
    void onDownloadItemId(const Ticket& t, EquipmentSlot slot, const FieldMap& fields, bool succeeded);
    void onBigPicture(const Ticket& t, EquipmentSlot slot, const std::optional<SQLResult>& result,
                      const SQLItemIds& ids);
    void onThumbnail(const Ticket& t, EquipmentSlot slot, const std::optional<SQLResult>& result,
                     const SQLItemIds& ids);
    void countBig(const Ticket& t);
    void countThumbnail(const Ticket& t);
    // The first worn record with that item id (compared without blanks); null when none.
    static std::shared_ptr<InventoryItem> wornRecord(const std::string& itemId);

    std::shared_ptr<DownLoadItemCommand*> self_;
    uint64_t generation_ = 1;
    qor::Subscription logoutSub_;
    std::shared_ptr<BagPictureRun> bagRun_;
};
