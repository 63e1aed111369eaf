/*
 * Checks ItemCommand without a network: the recording transport keeps each frame with its
 * callback, and the test plays the server through answer or answerIOError. A reply passes through
 * the command into a record in the store and raises that record's event. The tests cover the exact
 * frames sent, the fields a reply fills, what a lost reply leaves, and the logout on the codes L
 * and H. A call must come before its answer, because answer replies to the last frame in sent.
 */
#include "control/item/ItemCommand.h"

#include "model/character/DiscardAllItemData.h"
#include "model/character/EquipItemData.h"
#include "model/character/SellGameItemData.h"
#include "model/character/UseItemData.h"
#include "unit/src/control/merchant/TradeFixture.h"

class ItemCommandTest : public TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        command.setPost(recorder());
    }
    ItemCommand command;
};

TEST_F(ItemCommandTest, FramesAreByteExact) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* link;
        std::string frame;
    };
    // The four hex digits given to head count the 13 characters of the player's identity plus the
    // payload: a nine-digit item id gives 13 + 9 = 22 = 0016, one more character for equipping
    // gives 0017, four quantity digits give 001A, and discarding sends the identity alone, 000D.
    // Item id and suffix are written as two literals, which the language joins into one argument.
    const std::vector<Case> cases = {
        {"use a potion", [&] { command.useItem("100000017"); }, "/qor/item_use.php", head("110", "0016") + "100000017"},
        {"equip a ring", [&] { command.equipItem("100000021" "2"); }, "/qor/item_equip.php",
         head("111", "0017") + "1000000212"},
        {"equip a sword", [&] { command.equipItem("100000022" "4"); }, "/qor/item_equip.php",
         head("111", "0017") + "1000000224"},
        {"equip a pick axe", [&] { command.equipItem("100000023" "4"); }, "/qor/item_equip.php",
         head("111", "0017") + "1000000234"},
        {"equip boots", [&] { command.equipItem("100000024" "D"); }, "/qor/item_equip.php",
         head("111", "0017") + "100000024D"},
        {"take a ring off", [&] { command.equipItem("100000021" "U"); }, "/qor/item_equip.php",
         head("111", "0017") + "100000021U"},
        {"sell seven potions", [&] { command.sellItem("100000017" "0007"); }, "/qor/item_sell.php",
         head("112", "001A") + "1000000170007"},
        {"sell one piece", [&] { command.sellItem("100000030" "0001"); }, "/qor/item_sell.php",
         head("112", "001A") + "1000000300001"},
        {"discard all ore", [&] { command.discardAllItem(); }, "/qor/item_discard.php", head("113", "000D")},
    };
    for (const Case& c : cases) {
        // Cleared so that the size check below proves that one call sends exactly one frame.
        sent.clear();
        c.call();
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].address, std::string(kGame) + c.link) << c.what;
        EXPECT_EQ(sent[0].frame, c.frame) << c.what;
    }
}

TEST_F(ItemCommandTest, EachReplyFillsItsRecordAndRaisesItsEvent) {
    record(MainData::UPDATE_USE_ITEM_DATA);
    record(MainData::UPDATE_EQUIP_ITEM_DATA);
    record(MainData::UPDATE_SELL_ITEM_DATA);
    record(MainData::UPDATE_DISCARD_ALL_ITEM_DATA);

    command.useItem("100000017");
    answer(replyFor(ItemCommand::USE_ENTRY,
                    {{"commandId", "111"}, {"respond", "0"}, {"hpCurrent", "900"}, {"hpDerived", "1200"},
                     {"itemId", "100000017"}, {"quantity", "11"}}));
    EXPECT_EQ(count(MainData::UPDATE_USE_ITEM_DATA), 1);
    auto use = store().useItemData();
    EXPECT_EQ(use->respond(), "0");
    EXPECT_EQ(use->hpCurrent, "900");
    EXPECT_EQ(use->hpDerived, "1200");
    EXPECT_EQ(use->itemId, "100000017");
    EXPECT_EQ(use->quantity, "11");  // trimmed

    command.equipItem("100000021" "2");
    answer(replyFor(ItemCommand::EQUIP_ENTRY, {{"respond", "0"}, {"toItemId", "100000005"}, {"physicAttackDerived", "95"}}));
    EXPECT_EQ(count(MainData::UPDATE_EQUIP_ITEM_DATA), 1);
    EXPECT_EQ(store().equipItemData()->toItemId, "100000005");
    EXPECT_EQ(store().equipItemData()->physicAttackDerived, "95");

    command.sellItem("100000017" "0007");
    answer(replyFor(ItemCommand::SELL_ENTRY, {{"respond", "0"}, {"salePrice", "35"}, {"currentGold", "254335"},
                                              {"itemId", "100000017"}, {"quantity", "0004"}}));
    EXPECT_EQ(count(MainData::UPDATE_SELL_ITEM_DATA), 1);
    auto sell = store().sellItemData();
    EXPECT_EQ(sell->salePrice, "35");
    EXPECT_EQ(sell->currentGold, "254335");
    EXPECT_EQ(sell->quantity, "0004");

    command.discardAllItem();
    answer(replyFor(ItemCommand::DISCARD_ENTRY, {{"respond", "0"}}));
    EXPECT_EQ(count(MainData::UPDATE_DISCARD_ALL_ITEM_DATA), 1);
    EXPECT_EQ(store().discardAllItemData()->respond(), "0");

    // Each reply raised only its own event, and a refusal lands like any reply.
    command.equipItem("100000021" "2");
    answer(replyFor(ItemCommand::EQUIP_ENTRY, {{"respond", "3"}}));
    EXPECT_EQ(count(MainData::UPDATE_EQUIP_ITEM_DATA), 2);
    EXPECT_EQ(store().equipItemData()->respond(), "3");
    EXPECT_EQ(store().equipItemData()->toItemId, "");  // a new record, nothing kept from the last one
    // Four first replies plus the refused equip make 5. The fixture records the logout event in
    // the same list, so a stray logout would break this sum too.
    EXPECT_EQ(raised.size(), 5u);
    EXPECT_EQ(logouts(), 0);
}

TEST_F(ItemCommandTest, LostRepliesGiveRecordsWithEveryFieldEmpty) {
    struct Case {
        const char* entry;
        const char* event;
        std::function<void()> call;
        // Returns the base type so that one loop can check all four records, and reads the store
        // only when called, so it sees the record left by the lost reply.
        std::function<std::shared_ptr<BaseQORData>()> stored;
    };
    const std::vector<Case> cases = {
        {ItemCommand::USE_ENTRY, MainData::UPDATE_USE_ITEM_DATA, [&] { command.useItem("100000017"); },
         [&] { return store().useItemData(); }},
        {ItemCommand::EQUIP_ENTRY, MainData::UPDATE_EQUIP_ITEM_DATA, [&] { command.equipItem("100000021U"); },
         [&] { return store().equipItemData(); }},
        {ItemCommand::SELL_ENTRY, MainData::UPDATE_SELL_ITEM_DATA, [&] { command.sellItem("1000000170001"); },
         [&] { return store().sellItemData(); }},
        {ItemCommand::DISCARD_ENTRY, MainData::UPDATE_DISCARD_ALL_ITEM_DATA, [&] { command.discardAllItem(); },
         [&] { return store().discardAllItemData(); }},
    };
    for (const Case& c : cases) {
        record(c.event);
        // A good reply first: nothing of it may shine through the lost one.
        c.call();
        // One set of values serves all four entries: replyFor walks the entry's own fields, so a
        // name the entry lacks is ignored.
        answer(replyFor(c.entry, {{"respond", "0"}, {"itemId", "100000017"}, {"toItemId", "100000005"},
                                  {"currentGold", "7"}}));
        // answerIOError takes the last frame in sent, so a second call is made to have a request
        // of its own to lose.
        c.call();
        answerIOError();
        // One raise for the good reply and one for the lost one: a caller waiting on the event
        // hears of both.
        EXPECT_EQ(count(c.event), 2) << c.entry;
        const auto r = c.stored();
        EXPECT_EQ(r->respond(), "") << c.entry;
        EXPECT_EQ(r->commandId, "") << c.entry;
    }
    // The loop's base pointer does not reach these fields, so they are read from the concrete
    // records. Each was filled by the good reply and must be empty again.
    EXPECT_EQ(store().useItemData()->itemId, "");
    EXPECT_EQ(store().equipItemData()->toItemId, "");
    EXPECT_EQ(store().sellItemData()->currentGold, "");
    EXPECT_EQ(logouts(), 0);
}

TEST_F(ItemCommandTest, AccountInUseElsewhereOrARefusedHashLogsOutBeforeTheCallersHearOfIt) {
    std::vector<int> logoutsSeenByCaller;
    for (const char* event : {MainData::UPDATE_USE_ITEM_DATA, MainData::UPDATE_EQUIP_ITEM_DATA,
                              MainData::UPDATE_SELL_ITEM_DATA, MainData::UPDATE_DISCARD_ALL_ITEM_DATA}) {
        // Runs inside the item event and notes how many logouts have been raised by then. Logouts
        // raised after the event would give 0, 1, 2, 3 in place of 1, 2, 3, 4.
        record(event, [this, &logoutsSeenByCaller](qor::Event&) { logoutsSeenByCaller.push_back(logouts()); });
    }
    command.useItem("100000017");
    answer(replyFor(ItemCommand::USE_ENTRY, {{"respond", "L"}}));
    command.equipItem("100000021" "2");
    answer(replyFor(ItemCommand::EQUIP_ENTRY, {{"respond", "H"}}));
    command.sellItem("100000017" "0001");
    answer(replyFor(ItemCommand::SELL_ENTRY, {{"respond", "H"}}));
    command.discardAllItem();
    answer(replyFor(ItemCommand::DISCARD_ENTRY, {{"respond", "L"}}));
    EXPECT_EQ(logouts(), 4);
    EXPECT_EQ(logoutsSeenByCaller, (std::vector<int>{1, 2, 3, 4}));
    // The record is stored even when the reply forces a logout, so its code can still be read.
    EXPECT_EQ(store().equipItemData()->respond(), "H");
}
