// RecordLayoutCheck: checks a reply record against its entry in the shipped start-up document: every
// field the record declares is on the wire and every wire field has its place in the record (text
// fields as text, a group under its count field as a list), each field lands where it belongs
// (trimmed when the field held text, as received when it held none), and each group's rows carry
// the fields their readers rely on.
#pragma once
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "logic/DataConfigEntry.h"
#include "logic/QORLogic.h"
#include "logic/Record.h"

namespace layoutcheck {

inline DataConfigEntry shippedEntry(const std::string& name) {
    static pugi::xml_document doc;
    static const bool loaded = doc.load_file(QOR_SOURCE_DIR "/assets/init.xml");
    EXPECT_TRUE(loaded);
    return DataConfigEntry::read(doc.document_element(), name);
}

// A value for field number i that fills width w and has blanks around it when it can.
inline std::string valueFor(size_t i, int width) {
    const std::string token = "v" + std::to_string(i);
    if (width < static_cast<int>(token.size()) + 2) return std::string(static_cast<size_t>(width), 'k');
    return " " + token + std::string(static_cast<size_t>(width) - token.size() - 1, ' ');
}

// groupFields: for each group's count field name, the row fields its readers need.
inline void expectRecordMatchesLayout(
    const std::string& entryName, Record& record,
    const std::map<std::string, std::vector<std::string>>& groupFields = {}) {
    SCOPED_TRACE(entryName);
    const DataConfigEntry entry = shippedEntry(entryName);
    ASSERT_TRUE(entry.found());
    const auto& widths = entry.lengthArray();
    const auto& names = entry.varNameArray();
    ASSERT_EQ(widths.size(), names.size()) << "one width per name";

    std::set<std::string> onWire;
    std::string reply;
    std::vector<std::pair<std::string, std::string>> written;  // text fields and the value sent
    for (size_t i = 0; i < names.size(); ++i) {
        if (QORLogic::checkNotVariable(names[i])) {
            ASSERT_GT(i, 0u);
            const std::string& count = names[i - 1];
            written.erase(written.end() - 1);  // the count is replaced by the list
            const FieldDescriptor* list = record.fieldTable().find(count);
            ASSERT_NE(list, nullptr) << count;
            EXPECT_NE(list->kind, FieldKind::Text) << count << " holds a group";
            std::string row = names[i];
            for (char& c : row) c = c == '.' ? ',' : c;
            const auto rowNames = DataConfigEntry::splitList(row);
            std::string rowWidths = widths[i];
            for (char& c : rowWidths) c = c == '.' ? ',' : c;
            EXPECT_EQ(DataConfigEntry::splitList(rowWidths).size(), rowNames.size()) << count;
            auto needed = groupFields.find(count);
            if (needed != groupFields.end()) {
                for (const std::string& field : needed->second) {
                    EXPECT_NE(std::find(rowNames.begin(), rowNames.end(), field), rowNames.end())
                        << count << " rows lack " << field;
                }
            }
            continue;
        }
        onWire.insert(names[i]);
        const int width = std::stoi(widths[i]);
        const std::string value = names[i] == "respond" ? "0" : valueFor(i, width);
        reply += value;
        written.emplace_back(names[i], value);
    }
    for (const FieldDescriptor& field : record.fieldTable().descriptors()) {
        EXPECT_TRUE(onWire.count(field.name)) << field.name << " is not on the wire";
    }
    for (const auto& [name, value] : written) {
        const FieldDescriptor* field = record.fieldTable().find(name);
        ASSERT_NE(field, nullptr) << name << " has no place in the record";
        EXPECT_EQ(field->kind, FieldKind::Text) << name;
    }

    // Text fields that held text lose their blanks; fields that held none keep the value whole.
    std::vector<bool> heldText;
    for (const auto& [name, value] : written) heldText.push_back(record.textField(name)->has_value());
    record.copyFrom(entry.parse(reply));
    for (size_t k = 0; k < written.size(); ++k) {
        const auto& [name, value] = written[k];
        const Text* got = record.textField(name);
        ASSERT_NE(got, nullptr) << name;
        EXPECT_EQ(*got, heldText[k] ? QORLogic::removeWhiteSpace(value) : value) << name;
    }
}

}  // namespace layoutcheck
