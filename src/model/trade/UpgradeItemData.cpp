/*
 * Builds the offer's field table from the header's list, so a field added there gains both its
 * member and its descriptor.
 */
#include "model/trade/UpgradeItemData.h"

const FieldTable& UpgradeItemData::fieldTable() const {
#define UPGRADE_ITEM_DESCRIPTOR(name) ::textField<UpgradeItemData>(#name, &UpgradeItemData::name),
    static const FieldTable table(BaseQORData::headFieldTable(),
                                  {UPGRADE_ITEM_FIELDS(UPGRADE_ITEM_DESCRIPTOR)});
#undef UPGRADE_ITEM_DESCRIPTOR
    return table;
}
