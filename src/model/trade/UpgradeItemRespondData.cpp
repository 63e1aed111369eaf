/*
 * Builds the reply's field table from the header's list; stringizing each name makes the key
 * identical to the member, including letter case.
 */
#include "model/trade/UpgradeItemRespondData.h"

const FieldTable& UpgradeItemRespondData::fieldTable() const {
#define UPGRADE_ITEM_RESPOND_DESCRIPTOR(name) \
    ::textField<UpgradeItemRespondData>(#name, &UpgradeItemRespondData::name),
    static const FieldTable table(BaseQORData::headFieldTable(),
                                  {UPGRADE_ITEM_RESPOND_FIELDS(UPGRADE_ITEM_RESPOND_DESCRIPTOR)});
#undef UPGRADE_ITEM_RESPOND_DESCRIPTOR
    return table;
}
