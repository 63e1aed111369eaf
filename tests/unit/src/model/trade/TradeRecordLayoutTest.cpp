// The shipped start-up layouts of the trade replies against the records they are copied into: a
// name the record does not declare would be skipped without a trace, and a record field the layout
// never names would never be filled.
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "logic/DataConfigEntry.h"
#include "model/character/InventoryItem.h"
#include "model/trade/AddGemData.h"
#include "model/trade/BuyItemRespondData.h"
#include "model/trade/BuySpecialPackageRespondData.h"
#include "model/trade/MerchantData.h"
#include "model/trade/PurchasePackageData.h"
#include "model/trade/PurchaseSocketData.h"
#include "model/trade/UpgradeItemData.h"
#include "model/trade/UpgradeItemRespondData.h"

namespace {

// The names a record declares in its field table. Being a set, it ignores their order, so the
// comparisons below are about names alone.
std::set<std::string> recordFields(const Record& record) {
    std::set<std::string> names;
    for (const FieldDescriptor& d : record.fieldTable().descriptors()) names.insert(d.name);
    return names;
}

// The layout's names: plain fields, and each group under its count's name.
std::set<std::string> layoutFields(const DataConfigEntry& entry) {
    std::set<std::string> names;
    const auto& list = entry.varNameArray();
    for (size_t i = 0; i < list.size(); ++i) {
        // A dotted name lists the fields of one row of a group, not a field of the record itself,
        // so it is left out here and read by groupFields.
        if (list[i].find('.') != std::string::npos) continue;
        names.insert(list[i]);
    }
    return names;
}

// Returns the field names of one group, where which counts only the dotted names, from 0, in
// layout order. If there are fewer groups the result is an empty set, so callers compare it with
// names they expect.
std::set<std::string> groupFields(const DataConfigEntry& entry, size_t which) {
    std::set<std::string> names;
    size_t seen = 0;
    for (const std::string& n : entry.varNameArray()) {
        if (n.find('.') == std::string::npos) continue;
        if (seen++ != which) continue;
        // Splits at the dots. For "a.b.c" at goes 0, 2, 4 and then 6, which is past the size of 5
        // and ends the loop. The min turns "no further dot" into the end of the text, so the last
        // name is taken too.
        for (size_t at = 0; at <= n.size();) {
            const size_t dot = std::min(n.find('.', at), n.size());
            names.insert(n.substr(at, dot - at));
            at = dot + 1;
        }
    }
    return names;
}

}  // namespace

TEST(TradeRecordLayout, EveryReplyLayoutNamesExactlyItsRecordsFields) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(QOR_SOURCE_DIR "/assets/init.xml"));
    struct Case {
        const char* entry;
        std::shared_ptr<Record> record;
    };
    // Several entries share a record type, such as addGemData and replaceGemData, so a field added
    // to that record has to be added to each of their layouts.
    const std::vector<Case> cases = {
        {"merchantData", std::make_shared<MerchantData>()},
        {"buyItemRespondData", std::make_shared<BuyItemRespondData>()},
        {"getUpgradeItemData", std::make_shared<UpgradeItemData>()},
        {"upgradeItemData", std::make_shared<UpgradeItemRespondData>()},
        {"purchaseSocketData", std::make_shared<PurchaseSocketData>()},
        {"addGemData", std::make_shared<AddGemData>()},
        {"replaceGemData", std::make_shared<AddGemData>()},
        {"showPurchasePackageUS", std::make_shared<PurchasePackageData>()},
        {"showPurchasePackageSG", std::make_shared<PurchasePackageData>()},
        {"buySpecialPackageRespondData", std::make_shared<BuySpecialPackageRespondData>()},
        {"buyChangeNamePackageRespondData", std::make_shared<BuySpecialPackageRespondData>()},
    };
    for (const Case& c : cases) {
        const DataConfigEntry entry = DataConfigEntry::read(doc, c.entry);
        ASSERT_TRUE(entry.found()) << c.entry;
        // Lengths and names are parallel lists, so a name added without its length shows up here.
        EXPECT_EQ(entry.lengthArray().size(), entry.varNameArray().size()) << c.entry;
        // Set equality fails in both directions: for a layout name the record lacks and for a
        // record field the layout lacks. The names inside groups are not compared here.
        EXPECT_EQ(layoutFields(entry), recordFields(*c.record)) << c.entry;
    }
}

TEST(TradeRecordLayout, MerchantRowsCarryTheNamesTheBuyWindowCopiesIntoAnItem) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(QOR_SOURCE_DIR "/assets/init.xml"));
    const std::set<std::string> row = groupFields(DataConfigEntry::read(doc, "merchantData"), 0);
    InventoryItem item;
    const std::set<std::string> itemFields = recordFields(item);
    // Checked in both directions: the row must have each of these names, and below, each name of
    // the row must be a field of the item. This first loop also keeps the second from passing on
    // an empty row.
    for (const char* needed : {"itemTempId", "itemName", "level", "priceGameBuy", "itemType", "classAllowed",
                               "gender", "priceGameBuySell", "physicAttackAdd", "physicDefAdd",
                               "magicAttackAdd", "magicDefAdd", "criticalPercent"}) {
        EXPECT_TRUE(row.count(needed)) << needed;
    }
    for (const std::string& name : row) EXPECT_TRUE(itemFields.count(name)) << name;
}

TEST(TradeRecordLayout, PackageRowsCarryWhatTheStoreReads) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(QOR_SOURCE_DIR "/assets/init.xml"));
    for (const char* entryName : {"showPurchasePackageUS", "showPurchasePackageSG"}) {
        const DataConfigEntry entry = DataConfigEntry::read(doc, entryName);
        // The position of the groups counts as well as their content: the first holds packages
        // with game currency costs, the second those with realMoney. Swapping them in the layout
        // would fail both checks. Both realms' entries must match the same sets.
        EXPECT_EQ(groupFields(entry, 0), (std::set<std::string>{"packageID", "packageName", "goldCost",
                                                                "crystalCost", "dragonballCost"}))
            << entryName;
        EXPECT_EQ(groupFields(entry, 1),
                  (std::set<std::string>{"packageID", "packageName", "packageDescription", "realMoney"}))
            << entryName;
    }
}
