/*
 * Turns the header's field list into one text descriptor per member, so a name in the table cannot
 * differ from its member.
 */
#include "model/trade/PurchaseSocketData.h"

const FieldTable& PurchaseSocketData::fieldTable() const {
#define PURCHASE_SOCKET_DESCRIPTOR(name) ::textField<PurchaseSocketData>(#name, &PurchaseSocketData::name),
    static const FieldTable table(BaseQORData::headFieldTable(),
                                  {PURCHASE_SOCKET_FIELDS(PURCHASE_SOCKET_DESCRIPTOR)});
#undef PURCHASE_SOCKET_DESCRIPTOR
    return table;
}
