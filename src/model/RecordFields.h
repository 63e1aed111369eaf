// RecordFields: field declarations that the reply records share beyond those of logic/Record.h.
// Main thread only.
#pragma once
#include <optional>
#include <string>

#include "logic/Record.h"

// A list of field maps that holds nothing until a reply carrying the group is copied in.
using OptionalFieldList = std::optional<FieldList>;

// A repeated group kept as the field maps it arrived as; the member stays empty (no list at all)
// until a reply carries the group.
template <typename R>
FieldDescriptor optionalFieldsField(std::string name, OptionalFieldList R::*member) {
    FieldDescriptor field;
    field.name = std::move(name);
    field.kind = FieldKind::Fields;
    field.setList = [member](Record& r, const FieldList& list) { static_cast<R&>(r).*member = list; };
    return field;
}
