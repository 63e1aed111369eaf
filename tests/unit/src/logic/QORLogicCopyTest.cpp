#include <gtest/gtest.h>

#include "logic/QORLogic.h"

namespace {

struct SampleRow : Record {
    Text a = std::string();
    Text b;
    const FieldTable& fieldTable() const override {
        static const FieldTable table{::textField<SampleRow>("a", &SampleRow::a), ::textField<SampleRow>("b", &SampleRow::b)};
        return table;
    }
};

// A record with head fields that hold no value yet, fields declared with empty text, a field whose
// writes go through a setter, and a group.
struct SampleRecord : Record {
    Text commandId;
    Text respond;
    Text name = std::string();
    Text payload = std::string();
    Text kept = std::string("before");
    std::vector<std::shared_ptr<SampleRow>> total;
    std::vector<std::string> respondWrites;

    void setRespond(std::string v) {
        respondWrites.push_back(v);
        respond = std::move(v);
    }
    const FieldTable& fieldTable() const override {
        static const FieldTable table{
            ::textField<SampleRecord>("commandId", &SampleRecord::commandId),
            ::textField<SampleRecord>("respond", &SampleRecord::respond, &SampleRecord::setRespond),
            ::textField<SampleRecord>("name", &SampleRecord::name),
            ::textField<SampleRecord>("payload", &SampleRecord::payload),
            ::textField<SampleRecord>("kept", &SampleRecord::kept),
            ::rowsField<SampleRecord, SampleRow>("total", &SampleRecord::total),
        };
        return table;
    }
};

FieldMap reply(std::initializer_list<std::pair<const char*, const char*>> texts) {
    FieldMap m;
    for (const auto& [k, v] : texts) m.set(k, FieldValue(std::string(v)));
    return m;
}

}  // namespace

TEST(QORLogicCopy, TrimsIntoFieldsThatHoldTextAndNotIntoEmptyOnes) {
    SampleRecord r;
    QORLogic::convertDynamicToStaticObject(
        reply({{"commandId", " 12 "}, {"respond", "0 "}, {"name", "  Tom  "}, {"payload", " <?xml v ?> "}}), r);
    EXPECT_EQ(r.commandId, " 12 ");   // no value yet: copied as it is
    EXPECT_EQ(r.respond, "0 ");
    EXPECT_EQ(r.name, "Tom");         // declared with empty text: trimmed
    EXPECT_EQ(r.payload, " <?xml v ?> ");  // xml is never trimmed
    EXPECT_EQ(r.kept, "before");     // not in the reply: unchanged
    EXPECT_EQ(r.respondWrites, std::vector<std::string>{"0 "});  // the copy goes through the setter

    // The second copy finds text in the head fields and trims.
    QORLogic::convertDynamicToStaticObject(reply({{"commandId", " 13 "}, {"respond", " 1"}}), r);
    EXPECT_EQ(r.commandId, "13");
    EXPECT_EQ(r.respond, "1");
}

TEST(QORLogicCopy, GroupsBecomeRowsAndUnknownNamesAreSkipped) {
    const FieldMap parsed = QORLogic::convertStringToObject("02 x 1y  2ghost", {"2", "2.2", "6"},
                                                            {"total", "a.b", "ghost"});
    SampleRecord r;
    QORLogic::convertDynamicToStaticObject(parsed, r);
    ASSERT_EQ(r.total.size(), 2u);
    EXPECT_EQ(r.total[0]->a, "x");   // row field declared with empty text: trimmed
    EXPECT_EQ(r.total[0]->b, " 1");  // row field without a value: as it came
    EXPECT_EQ(r.total[1]->a, "y");
    EXPECT_EQ(r.total[1]->b, " 2");
    EXPECT_EQ(r.textField("ghost"), nullptr);
}
