#include "logic/Record.h"

#include <set>

#include "logic/QORLogic.h"
#include "platform/core/Log.h"

namespace {
void noteUnknown(const FieldTable& table, std::string_view name) {
    static std::set<std::pair<const FieldTable*, std::string>> seen;
    if (seen.emplace(&table, std::string(name)).second) {
        qor::logDebug("record copy: no field named '", name, "' in this record; value skipped");
    }
}
}  // namespace

FieldTable::FieldTable(std::initializer_list<FieldSpec> specs) {
    for (const auto& s : specs) add(s);
}

FieldTable::FieldTable(const FieldTable& base, std::initializer_list<FieldSpec> specs) {
    for (const auto& s : base.specs_) add(s);
    for (const auto& s : specs) add(s);
}

void FieldTable::add(FieldSpec desc) {
    auto it = index_.find(desc.name);
    if (it != index_.end()) {
        specs_[it->second] = std::move(desc);
        return;
    }
    index_.emplace(desc.name, specs_.size());
    specs_.push_back(std::move(desc));
}

const FieldSpec* FieldTable::find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &specs_[it->second];
}

void Record::copyFrom(const FieldMap& map) {
    const FieldTable& table = fieldTable();
    for (const auto& [name, value] : map) {
        const FieldSpec* desc = table.find(name);
        if (!desc) {
            noteUnknown(table, name);
            continue;
        }
        if (desc->kind == FieldKind::Text) {
            const std::string* text = value.text();
            if (!text) continue;  // a group's list has no place in a text field
            const bool holdsText = desc->get(*this).has_value();
            desc->set(*this, holdsText && !QORLogic::isXML(*text) ? QORLogic::removeWhiteSpace(*text) : *text);
        } else if (const FieldList* list = value.list()) {
            desc->setList(*this, *list);
        }
    }
}

const Text* Record::textField(std::string_view name) const {
    const FieldSpec* desc = fieldTable().find(name);
    if (!desc || desc->kind != FieldKind::Text) return nullptr;
    return &desc->get(*this);
}

bool Record::setTextField(std::string_view name, std::string value) {
    const FieldSpec* desc = fieldTable().find(name);
    if (!desc || desc->kind != FieldKind::Text) return false;
    desc->set(*this, std::move(value));
    return true;
}
