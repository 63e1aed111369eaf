/*
 * Tests the store command from the frames it sends to the records it fills. The fixture gives each
 * server setting its own host, records outgoing frames in sent and fixes the random domain choice,
 * so address and frame can be compared exactly. A test then answers the latest call with a reply
 * built by the helpers below or by replyFor, and looks at the store's record and at the events
 * raised. Replies are fixed-width text, so the helpers' widths must agree with the layouts the
 * command reads.
 */
#include <set>

#include "control/MainCommand.h"
#include "control/game/GameCommand.h"
#include "control/qorStore/QORStoreCommand.h"
#include "logic/QORLogic.h"
#include "model/trade/BuySpecialPackageRespondData.h"
#include "model/trade/PurchasePackageData.h"
#include "model/trade/QORStoreData.h"
#include "unit/src/control/merchant/TradeFixture.h"

namespace {

// Fills with blanks up to width, but resize also cuts, so a text longer than its field loses its
// end here. The frames under test behave differently: they send a longer id whole.
std::string pad(const std::string& text, size_t width) {
    std::string out = text;
    out.resize(width, ' ');
    return out;
}

// A special row is 30 + 30 + 10 + 6 + 6 = 82 characters. Rows have no separator, so one wrong
// width would shift every field after it.
std::string specialRow(const std::string& id, const std::string& name, const std::string& gold) {
    return pad(id, 30) + pad(name, 30) + pad(gold, 10) + pad("0", 6) + pad("2", 6);
}

// An in-app row is 30 + 30 + 100 + 6 = 166 characters and has a description, which special rows
// lack.
std::string inAppRow(const std::string& id) {
    return pad(id, 30) + pad("Pack " + id, 30) + pad("A bag of crystals", 100) + pad("499", 6);
}

// The package list: special rows after their hexadecimal count, in-app rows likewise, balances.
std::string packageReply(const std::vector<std::string>& special, const std::vector<std::string>& inApp,
                         const std::string& crystal = "12", const std::string& dragonball = "3") {
    // Two hexadecimal digits, high one first: 5 gives "05" and 18 gives "12". Bits above the low
    // eight are dropped, so a group may have at most 255 rows; 256 would read as "00".
    auto hex2 = [](size_t n) {
        const char* digits = "0123456789ABCDEF";
        return std::string{digits[(n >> 4) & 15], digits[n & 15]};
    };
    // The single "0" before the count is the respond code; the logout test below puts "L" in the
    // same place.
    std::string out = std::string("722") + "W553F100" + "0000" + "0" + hex2(special.size());
    for (const std::string& r : special) out += r;
    out += hex2(inApp.size());
    for (const std::string& id : inApp) out += inAppRow(id);
    // The balances come after both groups, so they are found only if counts and row widths were
    // read correctly.
    return out + pad("5000", 10) + pad(crystal, 6) + pad(dragonball, 6) + pad("", 10);
}

}  // namespace

class QORStoreCommandTest : public TradeFixture {
  protected:
    void SetUp() override {
        TradeFixture::SetUp();
        // Each domain gets a different host, so the recorded address alone tells which setting was
        // used.
        useDocument([](pugi::xml_document& doc) {
            pugi::xml_node data = doc.child("data");
            data.child("domainSG1").text().set("http://sg1.test");
            data.child("domainSG2").text().set("http://sg2.test");
            data.child("domainUS").text().set("http://us.test");
            data.child("qorStoreServer").text().set("https://store.test:8443");
        });
        command.setPost(recorder());
        // The game command belongs to a singleton and outlives the fixture, while this lambda
        // captures this. TearDown therefore has to clear it, or a later test would call into a
        // destroyed object.
        MainCommand::getInstance().gameCommand->setRandomPick([this](int count) {
            EXPECT_EQ(count, 2);
            return nextPick;
        });
        record(QORStoreData::ON_GET_PURCHASE_PACKAGE_DATA_COMPLETE);
        record(QORStoreData::ON_BUY_SPECIAL_PACKAGE_RESPOND);
    }
    void TearDown() override {
        MainCommand::getInstance().gameCommand->setRandomPick({});
        TradeFixture::TearDown();
    }
    // Changes the location in the store's document in place, so one test can go through several
    // locations.
    void useLocation(const std::string& location) {
        auto doc = store().init();
        doc->child("data").child("serverLocation").text().set(location.c_str());
    }

    QORStoreCommand command;
    int nextPick = 0;
};

TEST_F(QORStoreCommandTest, PackageListGoesToTheLocationsLoginDomainWithOnlyTheIdentity) {
    struct Case {
        const char* location;
        int pick;
        std::string address;
        std::string frame;
    };
    // The US row sets pick 1 and still expects the one US domain; the pick matters for SG, where 0
    // is domainSG1 and 1 is domainSG2. The command id changes with the location too. 000D is 13,
    // the count for a frame with identity and no body.
    const std::vector<Case> cases = {
        {"US", 1, "http://us.test/store/us/packages.php", head("721", "000D")},
        {"SG", 0, "http://sg1.test/store/sg/packages.php", head("722", "000D")},
        {"SG", 1, "http://sg2.test/store/sg/packages.php", head("722", "000D")},
    };
    for (const Case& c : cases) {
        useLocation(c.location);
        nextPick = c.pick;
        sent.clear();
        command.getPurchasePackage();
        ASSERT_EQ(sent.size(), 1u) << c.location;
        EXPECT_EQ(sent[0].address, c.address) << c.location << c.pick;
        EXPECT_EQ(sent[0].frame, c.frame) << c.location << c.pick;
    }
}

TEST_F(QORStoreCommandTest, SingaporeDomainsAreDrawnFromTheRealRandomSourceAndNoOther) {
    // Removes the fixed pick from SetUp; with it in place, all 400 calls would go to one domain.
    MainCommand::getInstance().gameCommand->setRandomPick({});
    std::map<std::string, int> seen;
    for (int i = 0; i < 400; ++i) {
        sent.clear();
        command.getPurchasePackage();
        ASSERT_EQ(sent.size(), 1u);
        ++seen[sent[0].address];
    }
    // Exactly two addresses: a third would mean a domain of another location had been drawn.
    ASSERT_EQ(seen.size(), 2u);
    // Each of the two about half the time (far outside chance below 120 of 400).
    EXPECT_GT(seen["http://sg1.test/store/sg/packages.php"], 120);
    EXPECT_GT(seen["http://sg2.test/store/sg/packages.php"], 120);
}

TEST_F(QORStoreCommandTest, PurchaseFramesPadToThirtyAndSendLongerIdsWhole) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string frame;
    };
    const std::string longId(31, 'P');
    // The count is 13 plus the body: 30 characters give 43 = 002B, 31 give 44 = 002C, and id with
    // name give 73 = 0049. The flag alone turns a purchase into a change of name (733 instead of
    // 731); a name passed without it is dropped.
    const std::vector<Case> cases = {
        {"special package", [&] { command.buySpecialItem("SPECIAL001"); },
         head("731", "002B") + pad("SPECIAL001", 30)},
        {"a longer id whole, counted as it is", [&] { command.buySpecialItem(longId); },
         head("731", "002C") + longId},
        {"change of name: 60 characters", [&] { command.buySpecialItem("SPECIAL004", "Brannoc", true); },
         head("733", "0049") + pad("SPECIAL004", 30) + pad("Brannoc", 30)},
        {"a name of exactly 30", [&] { command.buySpecialItem("SPECIAL004", std::string(30, 'n'), true); },
         head("733", "0049") + pad("SPECIAL004", 30) + std::string(30, 'n')},
        {"a name without the flag is not sent", [&] { command.buySpecialItem("SPECIAL004", "Brannoc"); },
         head("731", "002B") + pad("SPECIAL004", 30)},
    };
    for (const Case& c : cases) {
        sent.clear();
        c.call();
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].address, "https://store.test:8443/QORStore/QORStore") << c.what;
        EXPECT_EQ(sent[0].frame, c.frame) << c.what;
    }
}

TEST_F(QORStoreCommandTest, NameLongerThanItsFieldIsNotSentAndTheStoreHearsARefusal) {
    // 31 characters, the last two a two-byte letter: one character each on the wire.
    command.buySpecialItem("SPECIAL004", std::string(29, 'n') + "\xC3\xA9\xC3\xA9", true);
    // Nothing goes out, yet the listener still gets its event and a record with a code other than
    // "0", so a waiting store screen is not left without an end.
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(count(QORStoreData::ON_BUY_SPECIAL_PACKAGE_RESPOND), 1);
    const auto reply = store().qorStoreData()->buySpecialPackageRespondData();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->commandId, "734");  // read as the change-name reply
    EXPECT_NE(reply->respond(), "0");
    // 30 such characters go.
    command.buySpecialItem("SPECIAL004", std::string(28, 'n') + "\xC3\xA9\xC3\xA9", true);
    ASSERT_EQ(sent.size(), 1u);
    // The length is measured in characters: this name is 32 bytes in memory but 30 characters, so
    // the body is 60 and the count 13 + 60 = 73 = 0049.
    EXPECT_EQ(sent[0].frame.substr(14, 4), "0049");
}

TEST_F(QORStoreCommandTest, PackageListFillsTheRecordSortsInAppRowsAndKeepsBlanks) {
    command.getPurchasePackage();
    answer(packageReply(
        {specialRow("SPECIAL002", " Gold Chest", "25000"), specialRow("SPECIAL001", "Name", "0")},
        {"pack_b", "Pack_a", "pack_a", "pack", "PACK_Z"}, " 0012", "3"));
    EXPECT_EQ(count(QORStoreData::ON_GET_PURCHASE_PACKAGE_DATA_COMPLETE), 1);
    const auto list = store().qorStoreData()->purchasePackageData();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->specialPackages.size(), 2u);
    EXPECT_EQ(list->specialPackages[0].textOr("packageID"), pad("SPECIAL002", 30));  // reply order, untrimmed
    EXPECT_EQ(list->specialPackages[0].textOr("packageName"), pad(" Gold Chest", 30));
    std::vector<std::string> order;
    // storePackage() returns the in-app rows sorted, while specialPackages keeps the order of the
    // reply. Ids are still padded in the rows, so blanks are removed before comparing.
    for (const FieldMap& row : list->storePackage())
        order.push_back(QORLogic::removeWhiteSpace(row.textOr("packageID")));
    // Capitals sort before small letters, so PACK_Z comes before Pack_a and both before pack; pack
    // precedes pack_a because it ends, or has a blank, where the other has an underscore.
    EXPECT_EQ(order, (std::vector<std::string>{"PACK_Z", "Pack_a", "pack", "pack_a", "pack_b"}));
    // Balances lose their blanks but stay text: " 0012" becomes "0012", with its leading zeros.
    EXPECT_EQ(list->crystal, "0012");
    EXPECT_EQ(list->dragonball, "3");
}

TEST_F(QORStoreCommandTest, EmptyGroupsStillBringTheBalances) {
    command.getPurchasePackage();
    answer(packageReply({}, {}, "7", "9"));
    // Both counts are "00", so the balances follow at once; an empty group is a valid reply, not a
    // failure.
    const auto list = store().qorStoreData()->purchasePackageData();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->specialPackages.empty());
    EXPECT_TRUE(list->storePackage().empty());
    EXPECT_EQ(list->crystal, "7");
    EXPECT_EQ(list->dragonball, "9");
}

TEST_F(QORStoreCommandTest, RepliesFillTheRecordTheStoreHoldsWhenTheyArrive) {
    // Holding the old record keeps it alive, so the new one cannot reuse its address and the
    // comparison below means something.
    const auto first = store().qorStoreData();
    command.getPurchasePackage();
    store().setQorStoreData(nullptr);  // the store screen left
    answer(packageReply({}, {"pack"}));
    // The command looks up the record when the reply arrives, not when it sends. Had it kept the
    // old one, the data would land in a record no screen reads.
    const auto fresh = store().qorStoreData();
    EXPECT_NE(fresh, first);
    EXPECT_TRUE(fresh->purchasePackageData());
    EXPECT_FALSE(first->purchasePackageData());
}

TEST_F(QORStoreCommandTest, BothPurchaseKindsAreReadInTheSpecialLayoutWithDecimalCounts) {
    // The flag chooses between purchase and change of name, whose replies are 732 and 734; both
    // are read with the same SPECIAL_ENTRY layout.
    for (const auto& [kind, replyId] :
         std::vector<std::pair<bool, std::string>>{{false, "732"}, {true, "734"}}) {
        // Without clearing, the second pass would count the event of the first as well.
        raised.clear();
        sent.clear();
        command.buySpecialItem("SPECIAL004", "Brannoc", kind);
        answer(replyFor(QORStoreCommand::SPECIAL_ENTRY,
                        {{"commandId", replyId}, {"respond", "0"}, {"currentCrystal", "   40"}}));
        EXPECT_EQ(count(QORStoreData::ON_BUY_SPECIAL_PACKAGE_RESPOND), 1);
        const auto reply = store().qorStoreData()->buySpecialPackageRespondData();
        EXPECT_EQ(reply->commandId, replyId);
        EXPECT_EQ(reply->respond(), "0");
        EXPECT_EQ(reply->currentCrystal, "40");
    }
}

TEST_F(QORStoreCommandTest, LostRepliesStillRaiseTheirEventsWithoutACode) {
    command.getPurchasePackage();
    answerIOError();
    command.buySpecialItem("SPECIAL001");
    answerIOError();
    EXPECT_EQ(count(QORStoreData::ON_GET_PURCHASE_PACKAGE_DATA_COMPLETE), 1);
    EXPECT_EQ(count(QORStoreData::ON_BUY_SPECIAL_PACKAGE_RESPOND), 1);
    // A lost reply still leaves a record, with an empty code. Callers have to treat "" as
    // different from the "0" of success.
    EXPECT_EQ(store().qorStoreData()->purchasePackageData()->respond(), "");
    EXPECT_TRUE(store().qorStoreData()->purchasePackageData()->storePackage().empty());
    EXPECT_EQ(store().qorStoreData()->buySpecialPackageRespondData()->respond(), "");
    EXPECT_GE(logCount("QORStoreCommand"), 2);
}

TEST_F(QORStoreCommandTest, AccountInUseElsewhereLogsOutFromBothRecords) {
    command.getPurchasePackage();
    // The reply ends right after its code, with no counts, rows or balances, so the logout must
    // not depend on the rest being there.
    answer(std::string("722") + "W553F100" + "0000" + "L");
    EXPECT_EQ(logouts(), 1);
    command.buySpecialItem("SPECIAL001");
    answer(replyFor(QORStoreCommand::SPECIAL_ENTRY, {{"respond", "H"}}));
    // Logouts add up over the test: one from the list's "L", one from the purchase reply's "H".
    EXPECT_EQ(logouts(), 2);
    // A row field that reads "L" forces nothing: rows are plain maps.
    command.getPurchasePackage();
    answer(packageReply({specialRow("L", "H", "0")}, {"L"}));
    EXPECT_EQ(logouts(), 2);
}

TEST_F(QORStoreCommandTest, StoreEventsAreRaisedOnTheModelStoreForEveryAssignment) {
    record(QORStoreData::ON_SEND_PURCHASE_PAKCKAGE_TO_GOOGLE);
    QORStoreData& shared = QORStoreData::getInstance();
    EXPECT_EQ(&shared, &QORStoreData::getInstance());
    shared.setCurrentPurchaseData(std::string("pack_a"));
    // The same value again raises the event again: the setter does not compare, so buying the same
    // package twice in a row is announced twice.
    shared.setCurrentPurchaseData(std::string("pack_a"));
    EXPECT_EQ(count(QORStoreData::ON_SEND_PURCHASE_PAKCKAGE_TO_GOOGLE), 2);
    EXPECT_EQ(shared.currentPurchaseData(), "pack_a");
    auto list = std::make_shared<PurchasePackageData>();
    store().qorStoreData()->setPurchasePackageData(list);
    // The same holds for assigning the very same list object a second time.
    store().qorStoreData()->setPurchasePackageData(list);
    EXPECT_EQ(count(QORStoreData::ON_GET_PURCHASE_PACKAGE_DATA_COMPLETE), 2);
}

TEST_F(QORStoreCommandTest, MissingStoreServerSettingIsLoggedByName) {
    useDocument([](pugi::xml_document& doc) { doc.child("data").remove_child("qorStoreServer"); });
    command.buySpecialItem("SPECIAL001");
    ASSERT_EQ(sent.size(), 1u);
    // With the setting gone the host part is empty and the path remains; the log line has to name
    // the setting.
    EXPECT_EQ(sent[0].address, "/QORStore/QORStore");
    EXPECT_GE(logCount("qorStoreServer"), 1);
}
