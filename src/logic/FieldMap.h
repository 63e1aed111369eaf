// FieldMap: a parsed reply. Maps wire field names to a text or, for a repeated group, to a list of
// field maps (one per record). Keeps the order in which fields were set. Absent keys read as none.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FieldMap;
using FieldList = std::vector<FieldMap>;

// A group's list is held behind a shared pointer: copies of a parsed reply share their (immutable) lists.
class FieldValue {
public:
    FieldValue() = default;
    FieldValue(std::string text) : text_(std::move(text)) {}
    FieldValue(FieldList list);
    bool isText() const { return !list_; }
    bool isList() const { return static_cast<bool>(list_); }
    const std::string* text() const { return list_ ? nullptr : &text_; }
    const FieldList* list() const { return list_.get(); }

private:
    std::string text_;
    std::shared_ptr<const FieldList> list_;
};

class FieldMap {
public:
    using Entry = std::pair<std::string, FieldValue>;

    // Sets or replaces the value under name.
    void set(std::string_view name, FieldValue value);
    const FieldValue* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    // The text under name, or null when absent or a list.
    const std::string* text(std::string_view name) const;
    // The text under name, or fallback.
    std::string textOr(std::string_view name, std::string_view fallback = {}) const;
    // The list under name, or null when absent or a text.
    const FieldList* list(std::string_view name) const;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void reserve(size_t n) { entries_.reserve(n); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

inline FieldValue::FieldValue(FieldList list) : list_(std::make_shared<const FieldList>(std::move(list))) {}
