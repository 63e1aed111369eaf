/*
 * Keeps the mine list in level order and finds pick axes among items. setMinesData builds a sorted
 * list and an id map that share the same records, replaces both, then raises an event; a logout
 * drops both. The bag look-ups read the model store on each call and cache nothing.
 */
#include "model/minesData/MinesController.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "event/MinesEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "view/screen/HomeScreenEvents.h"

namespace {

// BaseLevel as a number; a text that is not a whole number sorts after every level.
long levelOf(const FieldMap& row) {
    const std::string text = QORLogic::removeWhiteSpace(row.textOr("BaseLevel"));
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::numeric_limits<long>::max();
    // Nine digits fit a long of any size. Longer numbers all rank just below the maximum, so
    // "9999999999" sorts after "999999999" but before "abc".
    return text.size() > 9 ? std::numeric_limits<long>::max() - 1 : std::strtol(text.c_str(), nullptr, 10);
}

bool isPick(const std::shared_ptr<InventoryItem>& item) {
    return item && item->trimmed(item->itemType) == MinesController::PICK_AXE_TYPE;
}

}  // namespace

MinesController::MinesController() {
    // Raw this: the subscription is a member and ends with this object.
    logoutSub_ = MainData::getInstance().subscribe(HomeScreenEvents::ON_LOGOUT, [this](qor::Event&) { dropMinesData(); });
}

void MinesController::setMinesData(const FieldList& mineRows) {
    std::vector<const FieldMap*> rows;
    rows.reserve(mineRows.size());
    // Pointers into mineRows are sorted, so no row is copied; they are used only during this call.
    for (const FieldMap& row : mineRows) rows.push_back(&row);
    // Compares numbers, so "9" comes before "10"; mines of equal level keep their reply order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const FieldMap* a, const FieldMap* b) { return levelOf(*a) < levelOf(*b); });
    MinesList list;
    std::unordered_map<std::string, std::shared_ptr<MinesData>> byId;
    for (const FieldMap* row : rows) {
        auto mine = std::make_shared<MinesData>();
        mine->BaseLevel = row->textOr("BaseLevel");
        mine->IsAvailable = row->textOr("IsAvailable");
        mine->MineDescription = row->textOr("MineDescription");
        mine->MineDownloadID = row->textOr("MineDownloadID");
        mine->MineID = row->textOr("MineID");
        mine->MineName = row->textOr("MineName");
        list.push_back(mine);
        byId[mine->MineID] = mine;
    }
    // Both are replaced before the event, so listeners see the new mines.
    minesDataArray_ = std::move(list);
    dicMinesData_ = std::move(byId);
    MinesEvent done(MinesEvent::GET_MINES_DATA_COMPLETE);
    MainData::getInstance().raise(done);
}

bool MinesController::findPickInInventory() const { return getPickFromInventory() != nullptr; }

std::shared_ptr<InventoryItem> MinesController::getPickFromInventory() const {
    const auto bag = MainData::getInstance().inventoryItems();
    for (const auto& item : *bag) {
        if (isPick(item)) return item;
    }
    return nullptr;
}

bool MinesController::isHoldingPick(const std::vector<std::shared_ptr<InventoryItem>>& items) {
    return std::any_of(items.begin(), items.end(), isPick);
}

void MinesController::dropMinesData() {
    // Reset, not emptied: an empty list would count as loaded.
    minesDataArray_.reset();
    dicMinesData_.clear();
}
