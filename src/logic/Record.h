// Record: the base of reply records and their row records. Each record class declares its wire
// fields once, in a FieldTable; the copy from a parsed reply (copyFrom) and reads by name go
// through that table. A text field that holds no value yet is an empty optional.
// Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "logic/FieldMap.h"

class Record;

using Text = std::optional<std::string>;

enum class FieldKind { Text, Rows, Fields };

struct FieldDescriptor {
    std::string name;
    FieldKind kind = FieldKind::Text;
    // Text: current value, and the setter the copy goes through.
    std::function<const Text&(const Record&)> get;
    std::function<void(Record&, std::string)> set;
    // Rows / Fields: receives the list of a repeated group.
    std::function<void(Record&, const FieldList&)> setList;
};

class FieldTable {
public:
    FieldTable(std::initializer_list<FieldDescriptor> descriptors);
    // The base's fields followed by these; a field with a base field's name replaces it.
    FieldTable(const FieldTable& base, std::initializer_list<FieldDescriptor> descriptors);

    const FieldDescriptor* find(std::string_view name) const;
    const std::vector<FieldDescriptor>& descriptors() const { return descriptors_; }

private:
    void add(FieldDescriptor desc);
    std::vector<FieldDescriptor> descriptors_;
    std::unordered_map<std::string, size_t> index_;
};

class Record {
public:
    virtual ~Record() = default;
    virtual const FieldTable& fieldTable() const = 0;

    // Copies every field of the map that the table declares, through the setters. A field that holds
    // text at this moment gets the value trimmed (unless it holds "?xml"); a field that holds no value
    // yet gets it unchanged. Names the table lacks are skipped with one debug line per name.
    void copyFrom(const FieldMap& map);
    // The text field of that name, or null when the table has no such text field.
    const Text* textField(std::string_view name) const;
    // Writes a text field through its setter; false when the table has no such text field.
    bool setTextField(std::string_view name, std::string value);
};

// Helpers that declare fields of a record class R.
template <typename R>
FieldDescriptor textField(std::string name, Text R::*member) {
    FieldDescriptor desc;
    desc.name = std::move(name);
    desc.kind = FieldKind::Text;
    desc.get = [member](const Record& r) -> const Text& { return static_cast<const R&>(r).*member; };
    desc.set = [member](Record& r, std::string v) { static_cast<R&>(r).*member = std::move(v); };
    return desc;
}

// A text field whose writes go through a member function of R (for fields with side effects).
template <typename R>
FieldDescriptor textField(std::string name, Text R::*member, void (R::*setter)(std::string)) {
    FieldDescriptor desc = textField<R>(std::move(name), member);
    desc.set = [setter](Record& r, std::string v) { (static_cast<R&>(r).*setter)(std::move(v)); };
    return desc;
}

// A repeated group copied into new Row records (Row is a Record made with no arguments).
template <typename R, typename Row>
FieldDescriptor rowsField(std::string name, std::vector<std::shared_ptr<Row>> R::*member) {
    FieldDescriptor desc;
    desc.name = std::move(name);
    desc.kind = FieldKind::Rows;
    desc.setList = [member](Record& r, const FieldList& list) {
        std::vector<std::shared_ptr<Row>> rows;
        rows.reserve(list.size());
        for (const FieldMap& m : list) {
            auto row = std::make_shared<Row>();
            row->copyFrom(m);
            rows.push_back(std::move(row));
        }
        static_cast<R&>(r).*member = std::move(rows);
    };
    return desc;
}

// A repeated group kept as the field maps it arrived as.
template <typename R>
FieldDescriptor fieldsField(std::string name, FieldList R::*member) {
    FieldDescriptor desc;
    desc.name = std::move(name);
    desc.kind = FieldKind::Fields;
    desc.setList = [member](Record& r, const FieldList& list) { static_cast<R&>(r).*member = list; };
    return desc;
}
