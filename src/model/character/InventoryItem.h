// InventoryItem: the item record, also the inventory tile's data. Every stat is a text field named
// as in the item replies; the stats are declared with the inventory that reads them. Main thread
// only.
#pragma once
#include "logic/Record.h"

class InventoryItem : public Record {
public:
    const FieldTable& fieldTable() const override {
        static const FieldTable table{};
        return table;
    }
};
