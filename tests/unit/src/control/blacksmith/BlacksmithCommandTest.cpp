/*
 * Drives the blacksmith requests through a recorded transport and checks both directions: the
 * bytes each call sends and what its reply leaves in the model store. Offers go into a map keyed
 * by item id, with a new object for each reply, while the four result requests each refill one
 * lasting record and raise its event. Tests that hold for all four results loop over
 * resultCases(). A call comes first and answer() then plays the reply to it, so sent is cleared
 * between rounds to keep one request in view.
 */
#include "control/blacksmith/BlacksmithCommand.h"
#include "model/trade/AddGemData.h"
#include "model/trade/PurchaseSocketData.h"
#include "model/trade/UpgradeItemData.h"
#include "model/trade/UpgradeItemRespondData.h"
#include "unit/src/control/merchant/TradeFixture.h"

class BlacksmithCommandTest : public TradeFixture {
  protected:
    void SetUp() override {
        TradeFixture::SetUp();
        command.setPost(recorder());
    }
    BlacksmithCommand command;
};

// Lengths are hexadecimal and count 13 characters more than the arguments, the width of an
// identity such as SG10000000005. An item id alone gives 13 + 9 = 22, or 0016; item, gem and slot
// give 13 + 9 + 9 + 2 = 33, or 0021. Adding and replacing a gem have equal lengths, so only the
// byte comparison shows that their arguments go in a different order.
TEST_F(BlacksmithCommandTest, FramesAreByteExactAndGemArgumentsGoInTheirOrder) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* path;
        std::string frame;
    };
    const std::string item = "100000042";
    const std::string gem = "200000007";
    const std::vector<Case> cases = {
        {"offer", [&] { command.getUpgradeItemData(item); }, "/qor/blacksmith_offer.php",
         head("711", "0016") + item},
        {"level upgrade", [&] { command.upgradeItem(item, "L"); }, "/qor/blacksmith_upgrade.php",
         head("712", "0017") + item + "L"},
        {"socket upgrade", [&] { command.upgradeItem(item, "S"); }, "/qor/blacksmith_upgrade.php",
         head("712", "0017") + item + "S"},
        {"socket for dragon balls", [&] { command.purchaseSocket(item); }, "/qor/blacksmith_socket.php",
         head("713", "0016") + item},
        {"add: item, gem, slot", [&] { command.addGem(item, gem, "02"); }, "/qor/blacksmith_add_gem.php",
         head("714", "0021") + item + gem + "02"},
        {"replace: item, slot, gem", [&] { command.replaceGem(item, gem, "02"); },
         "/qor/blacksmith_replace_gem.php", head("715", "0021") + item + "02" + gem},
        {"nothing is padded", [&] { command.getUpgradeItemData("7"); }, "/qor/blacksmith_offer.php",
         head("711", "000E") + "7"},
    };
    for (const Case& c : cases) {
        sent.clear();
        c.call();
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].address, std::string(kGame) + c.path) << c.what;
        EXPECT_EQ(sent[0].frame, c.frame) << c.what;
    }
}

TEST_F(BlacksmithCommandTest, OffersAreKeptPerItemAndASecondOfferReplacesTheObject) {
    record(MainData::UPDATE_UPGRADE_ITEM_DATA);
    // One full round: the request for the item, then a reply naming the same item. The map is
    // keyed by that id, so the two ids used below make two entries.
    auto offer = [&](const std::string& itemId, const std::string& chance, const std::string& code) {
        command.getUpgradeItemData(itemId);
        answer(replyFor(BlacksmithCommand::OFFER_ENTRY, {{"respond", code},
                                                         {"itemId", itemId},
                                                         {"levelChance", chance},
                                                         {"lvlItemName", "  Steel Plate"},
                                                         {"qualityItemTempId", "00000"}}));
    };
    offer("100000042", "80", "0");
    offer("100000043", "0", "1");  // a refused offer is kept as well
    const auto map = store().upgradeItemData();
    ASSERT_EQ(map->size(), 2u);
    // Holding the pointer keeps the first offer alive after the map lets it go, which the
    // comparison at the end relies on.
    const auto first = map->at("100000042");
    EXPECT_EQ(first->levelChance, "80");
    EXPECT_EQ(first->lvlItemName, "Steel Plate");  // trimmed
    EXPECT_EQ(first->qualityItemTempId, "00000");
    EXPECT_EQ(map->at("100000043")->respond(), "1");
    offer("100000042", "55", "0");
    const auto second = store().upgradeItemData()->at("100000042");
    // A holder of the old offer goes on reading 80 while the map already gives 55; refilling the
    // object in place would change the values under that holder.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->levelChance, "55");
    EXPECT_EQ(first->levelChance, "80");
    // Three replies, three events: the refused offer and the replacing one are announced like the
    // first.
    EXPECT_EQ(count(MainData::UPDATE_UPGRADE_ITEM_DATA), 3);
}

namespace {

// One of the four result requests: how to send it, its entry, its event, and reads of its record.
struct ResultCase {
    const char* entry;
    std::function<void(BlacksmithCommand&)> call;
    const char* event;
    std::function<std::shared_ptr<BaseQORData>()> record;
    // The record's newItemId-like field, as the reply below fills it.
    const char* idField;
    std::function<Text()> id;
};

// The captured s is a reference to the store's single instance, so the lambdas stay valid after
// this function returns. They ask the store again on every call, which lets a test notice if a
// record has been exchanged for another object.
std::vector<ResultCase> resultCases() {
    MainData& s = MainData::getInstance();
    return {
        {BlacksmithCommand::UPGRADE_ENTRY, [](BlacksmithCommand& c) { c.upgradeItem("100000042", "Q"); },
         MainData::UPDATE_UPGRADE_ITEM_RESPOND_DATA, [&s] { return s.upgradeItemRespondData(); }, "newItemId",
         [&s] { return s.upgradeItemRespondData()->newItemId; }},
        {BlacksmithCommand::PURCHASE_SOCKET_ENTRY,
         [](BlacksmithCommand& c) { c.purchaseSocket("100000042"); }, MainData::UPDATE_PURCHASE_SOCKET_DATA,
         [&s] { return s.purchaseSocketData(); }, "newItemID",
         [&s] { return s.purchaseSocketData()->newItemID; }},
        {BlacksmithCommand::ADD_GEM_ENTRY,
         [](BlacksmithCommand& c) { c.addGem("100000042", "200000007", "01"); },
         MainData::UPDATE_ADD_GEM_DATA, [&s] { return s.addGemData(); }, "newItemId",
         [&s] { return s.addGemData()->newItemId; }},
        {BlacksmithCommand::REPLACE_GEM_ENTRY,
         [](BlacksmithCommand& c) { c.replaceGem("100000042", "200000007", "01"); },
         MainData::UPDATE_REPLACE_GEM_DATA, [&s] { return s.replaceGemData(); }, "newItemId",
         [&s] { return s.replaceGemData()->newItemId; }},
    };
}

}  // namespace

TEST_F(BlacksmithCommandTest, ResultRepliesRefillTheOneRecordAndRaiseItsEventOnce) {
    for (const ResultCase& c : resultCases()) {
        raised.clear();
        record(c.event);
        // Taken before the request, so that a record replaced either on sending or on the reply
        // would show up as a different pointer.
        const auto before = c.record();
        sent.clear();
        c.call(command);
        answer(replyFor(c.entry, {{"respond", "0"}, {c.idField, "100000099"}}));
        EXPECT_EQ(c.record(), before) << c.entry;  // the same object, refilled
        EXPECT_EQ(c.record()->respond(), "0") << c.entry;
        EXPECT_EQ(c.id(), "100000099") << c.entry;
        EXPECT_EQ(count(c.event), 1) << c.entry;
        events.clear();
    }
    // Each of the two gem records holds its own reply.
    EXPECT_NE(store().addGemData(), store().replaceGemData());
}

// A field the layout no longer names is left alone, unlike a field that is named but did not
// arrive, which is emptied. The same record therefore mixes values from two replies here.
TEST_F(BlacksmithCommandTest, FieldsTheLayoutLacksKeepThePreviousReplysValue) {
    command.upgradeItem("100000042", "L");
    answer(
        replyFor(BlacksmithCommand::UPGRADE_ENTRY,
                 {{"respond", "0"}, {"currentGold", "900"}, {"xLoc", "3"}, {"newItemName", "Steel Plate"}}));
    // A server whose layout stops after the balances.
    useDocument([](pugi::xml_document& doc) {
        // Widths and names pair up by position: the first four entries are the head, then 3 for
        // the realm, 10 for the player and 10 for the gold. The item name and location have no
        // entry any more.
        pugi::xml_node entry = doc.child("data").child("dataConfig").child("upgradeItemData");
        entry.child("lengthArray").text().set("3,8,4,1,3,10,10");
        entry.child("varNameArray")
            .text()
            .set("commandId,timeStamp,messLength,respond,realmId,playerId,currentGold");
    });
    sent.clear();
    command.upgradeItem("100000042", "L");
    // Laid out for the shortened entry: code 1, SG1, 0000000005, then 55 filled with blanks to its
    // width of 10.
    answer(replyHead("712", "1") + "SG10000000005" + "55        ");
    const auto r = store().upgradeItemRespondData();
    EXPECT_EQ(r->respond(), "1");
    // The gold is named by both layouts, so the second reply overwrites 900 with 55, and the
    // blanks are trimmed off.
    EXPECT_EQ(r->currentGold, "55");
    EXPECT_EQ(r->newItemName, "Steel Plate");
    EXPECT_EQ(r->xLoc, "3");
}

// The balances are read whatever the code says, so a screen can show current amounts after a
// refusal too.
TEST_F(BlacksmithCommandTest, RefusedUpgradeStillCarriesTheBalances) {
    command.upgradeItem("100000042", "L");
    answer(replyFor(
        BlacksmithCommand::UPGRADE_ENTRY,
        {{"respond", "1"}, {"currentGold", "120"}, {"currentCrystal", "4"}, {"currentDragonBall", "0"}}));
    const auto r = store().upgradeItemRespondData();
    EXPECT_EQ(r->respond(), "1");
    EXPECT_EQ(r->currentGold, "120");
    EXPECT_EQ(r->currentCrystal, "4");
    EXPECT_EQ(r->currentDragonBall, "0");
}

TEST_F(BlacksmithCommandTest, LostOrShortRepliesReachTheScreensAsRepliesWithoutACode) {
    for (const ResultCase& c : resultCases()) {
        raised.clear();
        record(c.event);
        sent.clear();
        c.call(command);
        // A good reply goes first so that the record holds a code and an item id; otherwise the
        // empty values checked below could simply be the starting ones.
        answer(replyFor(c.entry, {{"respond", "0"}, {c.idField, "100000099"}}));
        sent.clear();
        c.call(command);
        answerIOError();
        // The lost reply is announced as well as the good one, so a screen waiting for the event
        // is released in both cases.
        EXPECT_EQ(count(c.event), 2) << c.entry;
        EXPECT_EQ(c.record()->respond(), "") << c.entry;
        EXPECT_EQ(c.id(), "") << c.entry;  // no stale item id to act on
        sent.clear();
        c.call(command);
        // Two characters do not even fill the command id, which is three wide, so no code can be
        // read and the outcome matches a lost reply.
        answer("71");  // cut inside the head
        EXPECT_EQ(count(c.event), 3) << c.entry;
        EXPECT_EQ(c.record()->respond(), "") << c.entry;
        events.clear();
    }
    // An empty code must not be taken for one of the codes that end the session.
    EXPECT_EQ(logouts(), 0);
    EXPECT_GE(logCount("BlacksmithCommand"), 4);
}

TEST_F(BlacksmithCommandTest, AccountInUseElsewhereLogsOutFromEveryReply) {
    int expected = 0;
    for (const ResultCase& c : resultCases()) {
        sent.clear();
        c.call(command);
        answer(replyFor(c.entry, {{"respond", "L"}}));
        // The counter rises by exactly one per round, so a reply that logged out twice would fail
        // here as surely as one that did not log out.
        EXPECT_EQ(logouts(), ++expected) << c.entry;
    }
    command.getUpgradeItemData("100000042");
    // H ends the session just as L does. The offer is tested apart from the loop because it is no
    // part of resultCases().
    answer(replyFor(BlacksmithCommand::OFFER_ENTRY, {{"respond", "H"}, {"itemId", "100000042"}}));
    EXPECT_EQ(logouts(), ++expected);
    // A code that merely contains the letter is no such code.
    command.getUpgradeItemData("100000042");
    // The letter sits in the item id while the code is 0, so only a check of the code field itself
    // leaves the count unchanged.
    answer(replyFor(BlacksmithCommand::OFFER_ENTRY, {{"respond", "0"}, {"itemId", "L"}}));
    EXPECT_EQ(logouts(), expected);
}

// A code of 0 in a cut reply must not pass for success, since the fields that say what was gained
// did not arrive. The whole reply is dropped, its code included, and the record ends up as after a
// lost one.
TEST_F(BlacksmithCommandTest, AReplyCutShortAfterItsCodeIsTakenAsLostWithOneLogLine) {
    for (const ResultCase& c : resultCases()) {
        logLines.clear();
        sent.clear();
        c.call(command);
        // A success code, then the reply stops before the fields the layout still names.
        answer(replyFor(c.entry, {{"respond", "0"}, {c.idField, "100000099"}}, c.idField));
        EXPECT_EQ(c.record()->respond(), "") << c.entry;
        EXPECT_EQ(c.id(), "") << c.entry;
        // Several fields can be lacking at once, yet the reply is reported as a whole and not
        // field by field.
        EXPECT_EQ(logCount("cut short"), 1) << c.entry;
    }
    // The offer alike: nothing is kept under the id the cut reply named.
    command.getUpgradeItemData("100000042");
    answer(replyFor(BlacksmithCommand::OFFER_ENTRY, {{"respond", "0"}, {"itemId", "100000042"}}, "socketMoney"));
    // The id did arrive, but an entry under it would offer prices the reply did not deliver. No
    // earlier offer was made in this test, so the count is 0.
    EXPECT_EQ(store().upgradeItemData()->count("100000042"), 0u);
}
