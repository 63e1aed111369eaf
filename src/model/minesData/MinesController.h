// MinesController: the mines list model: the mines sorted by base level and a map from mine id to
// mine, absent until the first list reply (which is what makes the mines screen ask for the list),
// and the pick-axe look-ups in the bag. The model store creates one on first read and keeps it for
// the run; a logout ("onLogout" on the model store) drops the list, so the next character asks for
// its own. Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "logic/FieldMap.h"
#include "model/minesData/MinesData.h"
#include "platform/core/EventSource.h"

class InventoryItem;

class MinesController {
public:
    using MinesList = std::vector<std::shared_ptr<MinesData>>;
    // The item type of the pick axe.
    static constexpr const char* PICK_AXE_TYPE = "K";

    MinesController();
    MinesController(const MinesController&) = delete;
    MinesController& operator=(const MinesController&) = delete;

    // Sorts the rows of a list reply's Num_Mine group ascending by BaseLevel read as a number,
    // rebuilds the list and the map from them, then raises MinesEvent::GET_MINES_DATA_COMPLETE on
    // the model store. Rows are never refused; an empty group gives an empty, loaded list.
    void setMinesData(const FieldList& mineRows);
    // True when the model store's bag (inventoryItems) holds an item of type "K".
    bool findPickInInventory() const;
    // The first bag item of type "K", or null.
    std::shared_ptr<InventoryItem> getPickFromInventory() const;
    // True when any of items is of type "K".
    static bool isHoldingPick(const std::vector<std::shared_ptr<InventoryItem>>& items);

    // The mines, ascending by base level; none until the first list reply (and after a logout).
    const std::optional<MinesList>& minesDataArray() const { return minesDataArray_; }
    // The same records by MineID; a later row with the same id takes the key over.
    const std::unordered_map<std::string, std::shared_ptr<MinesData>>& dicMinesData() const { return dicMinesData_; }

private:
    void dropMinesData();

    std::optional<MinesList> minesDataArray_;
    std::unordered_map<std::string, std::shared_ptr<MinesData>> dicMinesData_;
    qor::Subscription logoutSub_;
};
