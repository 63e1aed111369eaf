/*
 * Stores fields in a vector searched from the front, so names are unique and lookup time grows
 * with the number of fields.
 */
#include "logic/FieldMap.h"

void FieldMap::set(std::string_view name, FieldValue value) {
    for (auto& entry : entries_) {
        if (entry.first == name) {
            // Replacing keeps the field's original place in the order. Pointers from find(),
            // text() or list() should not be held across a set().
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(name), std::move(value));
}

const FieldValue* FieldMap::find(std::string_view name) const {
    for (const auto& entry : entries_) {
        if (entry.first == name) return &entry.second;
    }
    return nullptr;
}

const std::string* FieldMap::text(std::string_view name) const {
    const FieldValue* v = find(name);
    return v ? v->text() : nullptr;
}

std::string FieldMap::textOr(std::string_view name, std::string_view fallback) const {
    const std::string* t = text(name);
    return t ? *t : std::string(fallback);
}

const FieldList* FieldMap::list(std::string_view name) const {
    const FieldValue* v = find(name);
    return v ? v->list() : nullptr;
}
