/*
 * Checks the texts that ItemNotice returns for reply codes when an item is used, worn, taken off,
 * sold or discarded. Some texts come from the alert entries of the start-up document held in
 * MainData, others need no document, and an empty string means that there is no notice. The
 * fixture therefore resets the store and loads the document before each test.
 */
#include "model/character/ItemNotice.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <pugixml.hpp>

#include "model/MainData.h"
#include "platform/data/Xml.h"

namespace {

// The shipped start-up document with one alert text emptied.
void useDocument(const char* emptiedKey = nullptr) {
    // Each call parses a new document, so a text emptied by one test cannot carry over to the
    // next.
    auto doc = std::make_shared<pugi::xml_document>();
    // A failed assertion returns from this helper alone; the caller goes on, with init not
    // replaced.
    ASSERT_TRUE(doc->load_file(QOR_SOURCE_DIR "/assets/init.xml"));
    if (emptiedKey) {
        pugi::xml_node node = qor::Xml::child(doc->document_element(),
                                              std::string("gameDescription/window/alertWindow/") + emptiedKey);
        ASSERT_TRUE(node) << emptiedKey;
        // Only the text goes; the node stays, so the lookup finds an entry that is empty instead
        // of missing.
        node.text().set("");
    }
    MainData::getInstance().setInit(doc);
}

}  // namespace

class ItemNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainData::getInstance().resetForTests();
        useDocument();
    }
    void TearDown() override { MainData::getInstance().resetForTests(); }
};

TEST_F(ItemNoticeTest, ReplyCodesGiveTheNoticesOfEachScreen) {
    using Notice = std::function<std::string(const std::string&)>;
    const Notice use = ItemNotice::useNotice, equip = ItemNotice::equipNotice, unequip = ItemNotice::unequipNotice,
                 sell = ItemNotice::sellNotice, discard = ItemNotice::discardNotice;
    struct Case {
        const char* what;
        Notice notice;
        const char* code;
        const char* expected;  // "" for no notice
    };
    // Use, sell and discard answer an empty code with their general failure text, while equip and
    // unequip return nothing for it. The same code can differ by screen: H has a text for equip
    // but none for unequip.
    const Case cases[] = {
        {"use done", use, "0", ""},
        {"use refused", use, "4", "Use Item Failed"},
        {"use at full health", use, "5", "Your health is already full."},
        {"use with an unknown code", use, "9", "Use Item Failed"},
        {"use lost", use, "", "Use Item Failed"},
        {"equip done", equip, "0", ""},
        {"equip not found", equip, "1", "This item is no longer in your bag."},
        {"equip level too low", equip, "2", "Your level is too low to wear this item."},
        {"equip wrong class", equip, "3", "This is not meant for your class."},
        {"equip no room", equip, "4", "Your bag has no room for the item you would take off."},
        {"equip wrong sex", equip, "5", "This item cannot be worn by your character."},
        {"equip already worn", equip, "6", "You are already wearing this item."},
        {"equip hash refused", equip, "H", "The server refused the request. Please sign in again."},
        {"equip unknown code", equip, "7", ""},
        {"equip lost", equip, "", ""},
        {"unequip done", unequip, "0", ""},
        {"unequip not found", unequip, "1", "Failed. Equipment not found."},
        {"unequip level", unequip, "2", "Failed. Player insufficient level."},
        {"unequip class", unequip, "3", "Failed. Player wrong class."},
        {"unequip no room", unequip, "4", "Failed. Insufficient space for unequip."},
        {"unequip sex", unequip, "5", "Failed. Player wrong sex."},
        {"unequip already worn", unequip, "6", "Failed. Item already equipped."},
        {"unequip hash refused", unequip, "H", ""},
        {"unequip lost", unequip, "", ""},
        {"sell done", sell, "0", ""},
        {"sell refused", sell, "1", "Sell Item Failed"},
        {"sell lost", sell, "", "Sell Item Failed"},
        {"discard done", discard, "0", ""},
        {"discard refused", discard, "3", "Discard All Item Failed"},
        {"discard lost", discard, "", "Discard All Item Failed"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.notice(c.code), c.expected) << c.what;
}

TEST_F(ItemNoticeTest, AnEmptyOrMissingAlertTextShowsNoNotice) {
    useDocument("playerWrongSex");
    EXPECT_EQ(ItemNotice::equipNotice("5"), "");
    EXPECT_EQ(ItemNotice::equipNotice("6"), "You are already wearing this item.");
    // The key depends on the code alone and is still found while its text is empty.
    EXPECT_STREQ(ItemNotice::equipAlertKey("5"), "playerWrongSex");
    MainData::getInstance().setInit(nullptr);
    EXPECT_EQ(ItemNotice::equipNotice("2"), "");
    EXPECT_EQ(ItemNotice::useNotice("5"), "");
    // This text needs no document: without one, code 4 keeps its notice while code 5 loses its
    // own.
    EXPECT_EQ(ItemNotice::useNotice("4"), "Use Item Failed");
}
