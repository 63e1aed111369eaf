/*
 * Builds the field table once from the same macro list that declares the members, so they cannot
 * drift apart.
 */
#include "model/trade/AddGemData.h"

const FieldTable& AddGemData::fieldTable() const {
#define ADD_GEM_DESCRIPTOR(name) ::textField<AddGemData>(#name, &AddGemData::name),
    static const FieldTable table(BaseQORData::headFieldTable(), {ADD_GEM_FIELDS(ADD_GEM_DESCRIPTOR)});
#undef ADD_GEM_DESCRIPTOR
    return table;
}
