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

FieldTable::FieldTable(std::initializer_list<FieldDescriptor> descriptors) {
    for (const auto& s : descriptors) add(s);
}

FieldTable::FieldTable(const FieldTable& base, std::initializer_list<FieldDescriptor> descriptors) {
    for (const auto& s : base.descriptors_) add(s);
    for (const auto& s : descriptors) add(s);
}

void FieldTable::add(FieldDescriptor desc) {
    auto it = index_.find(desc.name);
    if (it != index_.end()) {
        descriptors_[it->second] = std::move(desc);
        return;
    }
    index_.emplace(desc.name, descriptors_.size());
    descriptors_.push_back(std::move(desc));
}

const FieldDescriptor* FieldTable::find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &descriptors_[it->second];
}

void Record::copyFrom(const FieldMap& map) {
    const FieldTable& table = fieldTable();
    for (const auto& [name, value] : map) {
        const FieldDescriptor* desc = table.find(name);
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
    const FieldDescriptor* desc = fieldTable().find(name);
    if (!desc || desc->kind != FieldKind::Text) return nullptr;
    return &desc->get(*this);
}

bool Record::setTextField(std::string_view name, std::string value) {
    const FieldDescriptor* desc = fieldTable().find(name);
    if (!desc || desc->kind != FieldKind::Text) return false;
    desc->set(*this, std::move(value));
    return true;
}
