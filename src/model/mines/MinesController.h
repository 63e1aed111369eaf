// MinesController: the mines list model (the mine records sorted by base level, and a map from
// mine id to record). The model store holds one for the whole run. Its operations come with the
// mines screen. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "logic/FieldMap.h"

class MinesController {
public:
    // Sorts the mine rows by BaseLevel, rebuilds the list and the map, then raises
    // MinesEvent::GET_MINES_DATA_COMPLETE on the model store.
    void setMinesData(const FieldList& mineRows);
    // True when one of the model store's inventory items is a pick axe (item type "K").
    bool findPickInInventory();

    std::vector<std::shared_ptr<FieldMap>> minesDataArray;
    std::unordered_map<std::string, std::shared_ptr<FieldMap>> dicMinesData;
};
