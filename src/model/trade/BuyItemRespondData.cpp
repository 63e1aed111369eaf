/*
 * Builds the purchase reply's table once, turning each listed name into both the entry's text and
 * its member pointer.
 */
#include "model/trade/BuyItemRespondData.h"

const FieldTable& BuyItemRespondData::fieldTable() const {
#define BUY_ITEM_RESPOND_DESCRIPTOR(name) ::textField<BuyItemRespondData>(#name, &BuyItemRespondData::name),
    static const FieldTable table(BaseQORData::headFieldTable(),
                                  {BUY_ITEM_RESPOND_FIELDS(BUY_ITEM_RESPOND_DESCRIPTOR)});
#undef BUY_ITEM_RESPOND_DESCRIPTOR
    return table;
}
