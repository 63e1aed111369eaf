/*
 * Describes the merchant record by appending numOfItem to the base class's head fields, in a table
 * built once.
 */
#include "model/trade/MerchantData.h"

const FieldTable& MerchantData::fieldTable() const {
    static const FieldTable table(BaseQORData::headFieldTable(), {::optionalFieldsField<MerchantData>(
                                                                     "numOfItem", &MerchantData::numOfItem)});
    return table;
}
