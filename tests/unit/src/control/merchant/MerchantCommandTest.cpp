/*
 * Checks MerchantCommand's two requests, the item list and the purchase, by recording the frames
 * and answering them by hand. A list reply ends in one GET_MERCHANT_DATA_COMPLETE event, whose
 * record the fixture collects in lists, whether the reply is good, refused, short or lost. A
 * purchase reply is judged by its code: a notice opens, and only code 0 may change the gold in the
 * home data and raise the inventory event, while H logs out instead. Notices stay open in the
 * shared window layer, so the tests that loop over purchase replies close all windows after each
 * case.
 */
#include "MerchantRows.h"
#include "TradeFixture.h"
#include "control/merchant/MerchantCommand.h"
#include "event/ObjectDataEvent.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/home/HomeData.h"
#include "model/trade/MerchantData.h"

namespace {

// One merchant row in the entry's widths: template, name, type, level, quality, class, gender,
// buy price, sell price, four bonuses, critical.
std::string row(const std::string& temp, const std::string& name, const std::string& level,
                const std::string& price) {
    auto f = [](const std::string& t, size_t w) {
        std::string out = t;
        out.resize(w, ' ');
        return out;
    };
    // The widths add up to 89 characters: 42 up to the gender, 20 for the two prices, 24 for the
    // bonuses and 3 for the critical. The reply has no separators, so a wrong width here would
    // shift the fields and rows after it.
    return f(temp, 5) + f(name, 30) + "A" + f(level, 3) + "N" + "W" + "M" + f(price, 10) + f("50", 10) +
           f("12", 6) + f("3", 6) + f("0", 6) + f("0", 6) + f("1", 3);
}

}  // namespace

class MerchantCommandTest : public TradeFixture {
  protected:
    void SetUp() override {
        TradeFixture::SetUp();
        command.setPost(recorder());
        // Copies the shared pointer, so the record outlives the event. A failed ASSERT leaves only
        // this callback and adds nothing to lists, which the size checks in the tests then catch.
        // TearDown clears the subscriptions before lists is destroyed.
        record(MerchantData::GET_MERCHANT_DATA_COMPLETE, [this](qor::Event& e) {
            auto* event = dynamic_cast<ObjectDataEvent*>(&e);
            ASSERT_NE(event, nullptr);
            const auto* data = event->dataAs<std::shared_ptr<MerchantData>>();
            ASSERT_NE(data, nullptr);
            lists.push_back(*data);
        });
    }
    MerchantCommand command;
    std::vector<std::shared_ptr<MerchantData>> lists;
};

TEST_F(MerchantCommandTest, FramesAreByteExact) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string address;
        std::string frame;
    };
    const std::string list = std::string(kGame) + "/qor/merchant_list.php";
    const std::string buy = std::string(kGame) + "/qor/merchant_buy.php";
    // The length is the identity's 13 characters plus the payload, in hex: 13 + 2 = 15 = 000F, 13
    // + 7 = 20 = 0014, 13 + 13 = 26 = 001A.
    const std::vector<Case> cases = {
        {"pick axes of a warrior", [&] { command.getItemListData("WK"); }, list, head("701", "000F") + "WK"},
        {"potions for all classes", [&] { command.getItemListData("A2"); }, list, head("701", "000F") + "A2"},
        {"five potions",
         [&] {
             command.buyItem(
                 "10023"
                 "05");
         },
         buy, head("702", "0014") + "1002305"},
        {"identity and payload of 26 characters", [&] { command.buyItem("ABCDEFGHIJKLM"); }, buy,
         head("702", "001A") + "ABCDEFGHIJKLM"},
    };
    for (const Case& c : cases) {
        sent.clear();
        c.call();
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].address, c.address) << c.what;
        EXPECT_EQ(sent[0].frame, c.frame) << c.what;
    }
}

TEST_F(MerchantCommandTest, LengthFieldGrowsToFiveDigitsOnlyFrom65536Characters) {
    // The 13 taken off is the player's identity, which counts towards the length: 65522 + 13 =
    // 65535 = FFFF still fits four digits, and one character more gives 10000.
    for (const auto& [payloadSize, length] :
         std::vector<std::pair<size_t, std::string>>{{65535 - 13, "FFFF"}, {65536 - 13, "10000"}}) {
        sent.clear();
        command.buyItem(std::string(payloadSize, 'x'));
        ASSERT_EQ(sent.size(), 1u);
        // Compares only the start of the frame: command id 3, time stamp 8, hash 3, then the
        // length digits. With the length cut to four digits, the identity's first letter would
        // stand in the fifth place.
        EXPECT_EQ(sent[0].frame.substr(0, 3 + 8 + 3 + length.size()), "702W553F1006fd" + length);
    }
}

TEST_F(MerchantCommandTest, ListRowsArriveUntrimmedInReplyOrder) {
    command.getItemListData("WA");
    answer(replyHead("701", "0") + "02" + row("10001", "  Iron Plate", "5", "1200") +
           row("10002", "Steel Plate", "12", "4800"));
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_TRUE(lists[0]->numOfItem);
    // numOfItem holds the rows themselves, not their number.
    const FieldList& rows = *lists[0]->numOfItem;
    ASSERT_EQ(rows.size(), 2u);
    // The name keeps its leading blanks: 12 characters plus 18 of padding fill the field of 30.
    EXPECT_EQ(rows[0].textOr("itemName"), "  Iron Plate" + std::string(18, ' '));
    EXPECT_EQ(rows[0].textOr("level"), "5  ");
    EXPECT_EQ(rows[0].textOr("priceGameBuy"), "1200      ");
    EXPECT_EQ(rows[1].textOr("itemTempId"), "10002");
    EXPECT_EQ(rows[1].textOr("classAllowed"), "W");
    EXPECT_EQ(lists[0]->respond(), "0");
}

TEST_F(MerchantCommandTest, EmptyShortOrLostListsStillRaiseTheEventWithNoRows) {
    struct Case {
        const char* what;
        std::function<void()> reply;
        std::optional<std::string> respond;
    };
    // The count 1A promises 26 rows and none follow; the refused list ends after its code, without
    // even a count. In each case numOfItem must be present but empty, which is different from
    // being absent.
    const std::vector<Case> cases = {
        {"a count of 0", [&] { answer(replyHead("701", "0") + "00"); }, "0"},
        {"a refused list", [&] { answer(replyHead("701", "4")); }, "4"},
        {"a count promising rows that never come", [&] { answer(replyHead("701", "0") + "1A"); }, "0"},
        {"a lost reply", [&] { answerIOError(); }, ""},
    };
    for (const Case& c : cases) {
        lists.clear();
        sent.clear();
        command.getItemListData("RJ");
        c.reply();
        ASSERT_EQ(lists.size(), 1u) << c.what;
        ASSERT_TRUE(lists[0]->numOfItem) << c.what;
        EXPECT_TRUE(lists[0]->numOfItem->empty()) << c.what;
        EXPECT_EQ(lists[0]->respond(), c.respond) << c.what;
    }
    EXPECT_EQ(logouts(), 0);
}

TEST_F(MerchantCommandTest, RowsPromisedButNotCarriedWholeAreDropped) {
    command.getItemListData("WA");
    const std::string second = row("10002", "Steel Plate", "12", "4800");
    // The first 40 of 89 characters end the second row just after its quality, and the third row
    // never starts, so one whole row is left of the three promised.
    answer(replyHead("701", "0") + "03" + row("10001", "Iron Plate", "5", "1200") + second.substr(0, 40));
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0]->numOfItem->size(), 1u);
    EXPECT_EQ((*lists[0]->numOfItem)[0].textOr("itemTempId"), "10001");
    EXPECT_GE(logCount("promises 3 rows"), 1);
}

TEST_F(MerchantCommandTest, EveryListReplyIsANewRecord) {
    command.getItemListData("WA");
    command.getItemListData("WB");
    answer(replyHead("701", "0") + "00");
    // answer has served the newer request, WB; this replies to the older one, WA, so the replies
    // come in reverse order. lists keeps both records alive, so equal pointers could only mean one
    // record used twice.
    sent.front().reply(ReplyValue::reply(replyHead("701", "0") + "00"));
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_NE(lists[0], lists[1]);
}

TEST_F(MerchantCommandTest, BuyCodesPickTheNoticeAndOnlySuccessTouchesGoldAndBag) {
    struct Case {
        std::string code;
        std::string notice;
    };
    const std::vector<Case> cases = {
        {"0", "Item has been added to your inventory."},
        {"1", "Insufficient Money to purchase this item"},
        {"2", "Inventory Bag is full.please purchase inventory bags to have more slots"},
        {"3", "Failed. Not allowed to buy."},
        {"4", "Failed. Error Processing."},
        {"9", "Failed. Error Processing."},
        {" ", "Failed. Error Processing."},
    };
    // Recorded once, outside the loop: another subscription per case would count each raise
    // several times.
    record(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA);
    for (const Case& c : cases) {
        store().homeData()->gold = "500";
        raised.clear();
        sent.clear();
        command.buyItem("1002301");
        answer(replyFor(MerchantCommand::BUY_ENTRY, {{"respond", c.code}, {"currentGold", "  1200"}}));
        EXPECT_EQ(notices(), std::vector<std::string>{c.notice}) << c.code;
        const bool success = c.code == "0";
        // The gold is written as it came, blanks included.
        EXPECT_EQ(store().homeData()->gold, success ? "  1200    " : "500") << c.code;
        EXPECT_EQ(count(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA), success ? 1 : 0) << c.code;
        // notices returns the text of each alert still open, so a window left here would add its
        // text to the next case.
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(MerchantCommandTest, InventoryIsAskedForBeforeTheWindowsClose) {
    // The start value of 99 stays if the event never comes, so the check for 1 fails then as well.
    size_t windowsWhenAsked = 99;
    record(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA,
           [&](qor::Event&) { windowsWhenAsked = WindowLayer::getInstance()->windows().size(); });
    WindowLayer::getInstance()->openAlertWindow("buying...");
    command.buyItem("1002301");
    answer(replyFor(MerchantCommand::BUY_ENTRY, {{"respond", "0"}, {"currentGold", "700"}}));
    // The one window is "buying...", still open when the event comes. Afterwards only the success
    // notice is left, so the old window has been closed by then.
    EXPECT_EQ(windowsWhenAsked, 1u);
    EXPECT_EQ(notices(), std::vector<std::string>{"Item has been added to your inventory."});
}

TEST_F(MerchantCommandTest, GoldIsTakenOnlyFromAWholeNumberThatArrivedWhole) {
    struct Case {
        const char* what;
        std::string reply;
    };
    // Five characters before the end: the amount "1234567   " arrives as "12345".
    const size_t cutAt = replyFor(MerchantCommand::BUY_ENTRY, {}).size() - 5;
    const std::vector<Case> cases = {
        {"letters", replyFor(MerchantCommand::BUY_ENTRY, {{"respond", "0"}, {"currentGold", "12x4"}})},
        {"a negative amount",
         replyFor(MerchantCommand::BUY_ENTRY, {{"respond", "0"}, {"currentGold", "-5"}})},
        {"an empty amount", replyFor(MerchantCommand::BUY_ENTRY, {{"respond", "0"}})},
        {"a reply cut inside the amount",
         replyFor(MerchantCommand::BUY_ENTRY, {{"respond", "0"}, {"currentGold", "1234567"}})
             .substr(0, cutAt)},
    };
    for (const Case& c : cases) {
        store().homeData()->gold = "500";
        sent.clear();
        command.buyItem("1002301");
        answer(c.reply);
        // The cut reply is the hard case: "12345" is a valid number by itself, so a check for
        // digits alone would accept it. The gold stays at 500 only if the command also notices
        // that the field did not arrive in full.
        EXPECT_EQ(store().homeData()->gold, "500") << c.what;
        // Code 0 still counts as a purchase made: gold that can't be used leaves the old amount
        // but does not change the notice.
        EXPECT_EQ(notices(), std::vector<std::string>{"Item has been added to your inventory."}) << c.what;
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(MerchantCommandTest, LostBuyReplyShowsTheConnectionNoticeAndChangesNothing) {
    store().homeData()->gold = "500";
    WindowLayer::getInstance()->openAlertWindow("buying...");
    command.buyItem("1002301");
    answerIOError();
    // This is the only text expected, so the "buying..." window must be gone too.
    EXPECT_EQ(notices(),
              std::vector<std::string>{"The connection timed out. Please check your network and try again."});
    EXPECT_EQ(store().homeData()->gold, "500");
    EXPECT_EQ(count(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA), 0);
    EXPECT_GE(logCount("MerchantCommand"), 1);
}

TEST_F(MerchantCommandTest, AccountInUseElsewhereLogsOutFromBothReplies) {
    command.getItemListData("WA");
    answer(replyHead("701", "L") + "00");
    EXPECT_EQ(logouts(), 1);
    ASSERT_EQ(lists.size(), 1u);  // the list still goes out
    store().homeData()->gold = "500";
    command.buyItem("1002301");
    answer(replyFor(MerchantCommand::BUY_ENTRY, {{"respond", "H"}, {"currentGold", "9"}}));
    EXPECT_EQ(logouts(), 2);
    EXPECT_EQ(store().homeData()->gold, "500");
    EXPECT_TRUE(notices().empty());  // the logout's own notice follows
    // The logout notices go to the fixture's handler, not to the window layer, so they are counted
    // apart. One second on the manual clock is enough for both to have come.
    loop.advance(1000);
    EXPECT_EQ(logoutNotices.size(), 2u);
}

TEST_F(MerchantCommandTest, TheRowCountIsReadAsHexadecimal) {
    // "10" counts sixteen rows; read as decimal it would drop six of them.
    std::vector<MerchantRow> rows;
    // Templates run from 11000 to 11015, so finding 11015 at the end shows that the sixteenth row
    // was read. merchantListReply writes the count 16 as "10".
    for (int i = 0; i < 16; ++i) rows.push_back({"1" + std::to_string(1000 + i), "Row " + std::to_string(i), "1", "9"});
    command.getItemListData("A6");
    answer(merchantListReply(rows));
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0]->numOfItem->size(), 16u);
    EXPECT_EQ(lists[0]->numOfItem->back().textOr("itemTempId"), "11015");
}

TEST_F(MerchantCommandTest, AGarbledPurchaseReplyFailsWithOneLogLine) {
    for (const std::string& reply : {std::string("<html>502 Bad Gateway</html>"), std::string()}) {
        store().homeData()->gold = "500";
        sent.clear();
        // The log may already hold lines from the case before, so only the difference tells what
        // this reply wrote.
        const int before = logCount("MerchantCommand");
        command.buyItem("1002301");
        answer(reply);
        EXPECT_EQ(notices(), std::vector<std::string>{"Failed. Error Processing."}) << reply;
        EXPECT_EQ(store().homeData()->gold, "500") << reply;
        EXPECT_EQ(logCount("MerchantCommand") - before, 1) << reply;
        WindowLayer::getInstance()->closeAllWindow();
    }
}
