// The war options (forfeit and war status) and the war items window: the counts, what a tap
// spends, the reply of the one use it sends (also after the window has gone, also late), and the
// bag after a spend.
#include "model/MainDataTypes.h"
#include "model/character/InventoryItem.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/character/UseItemData.h"
#include "model/guild/ForfeitWarData.h"
#include "model/guild/WarSummaryData.h"
#include "unit/src/view/board/guildBoard/war/InWarFixture.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/board/guildBoard/war/OptionWindow.h"
#include "view/board/guildBoard/war/UseItemWindow.h"
#include "view/window/ConfirmWindow.h"

namespace {

using inwar::OTHER_GUILD;
using inwar::OWN_GUILD;
using inwar::tap;
using inwar::WAR;

// Both windows are built from the same page and war summary. The tests change the summary or the
// stored bag before or after opening, then check the requests sent, the notices and the stored
// data.
class WarWindowsTest : public InWarFixture {
  protected:
    // The viewed guild starts out as the attacker; the test of the war details changes this for
    // its second case.
    void SetUp() override {
        InWarFixture::SetUp();
        summary = std::make_shared<WarSummaryData>();
        summary->attackerRealmGuildID = std::string(OWN_GUILD);
    }

    // Works for any window that can be constructed from the page and the summary. The returned
    // pointer also keeps the window alive after it has closed, so isClosed() can still be asked.
    template <typename W>
    std::shared_ptr<W> openWindow() {
        auto w = std::make_shared<W>(page, summary);
        WindowLayer::getInstance()->openWindow(w);
        return w;
    }
    static std::shared_ptr<qor::DisplayObject> part(const BaseWindow& w, const char* name) {
        return w.content->findByPath(name);
    }

    // The bag list: {item id, type, quantity}.
    struct Bag {
        // Both setters use this struct, but type means different things: the bag list takes an
        // item type such as "3", the profile rows a template ID such as "FF300".
        std::string id, type, quantity;
    };
    void setBag(const std::vector<Bag>& bag) {
        auto list = std::make_shared<InventoryItemList>();
        for (const auto& b : bag) {
            auto item = std::make_shared<InventoryItem>();
            item->itemId = b.id;
            item->itemType = b.type;
            item->quantity = b.quantity;
            list->push_back(item);
        }
        // Replaces the whole list, so nothing of an earlier case's bag remains.
        store().setInventoryItems(list);
    }
    // The profile's bag rows: {item id, template id, quantity}.
    void setProfileRows(const std::vector<Bag>& rows) {
        auto profile = std::make_shared<ProfileAndInventoryData>();
        FieldList list;
        for (const auto& r : rows) {
            FieldMap row;
            row.set("itemId", r.id);
            row.set("itemTempId", r.type);
            row.set("itemQuantity", r.quantity);
            list.push_back(row);
        }
        profile->numItems = list;
        // Storing the profile also notifies: an open items window counts again at this point,
        // without a further call.
        store().setProfileAndInventoryData(profile);
    }
    // "<gone>" tells an entry removed from the list from one that stayed with quantity "0" or with
    // none. An item listed twice gives the quantity of its first entry.
    std::string bagQuantity(const std::string& id) {
        for (const auto& item : *store().inventoryItems()) {
            if (item->itemId.value_or("") == id) return item->quantity.value_or("");
        }
        return "<gone>";
    }
    // One value per row, in row order and not added up, so rows of the same item can be checked
    // apart.
    std::vector<std::string> profileQuantities() {
        std::vector<std::string> out;
        for (const auto& row : *store().profileAndInventoryData()->numItems)
            out.push_back(row.textOr("itemQuantity"));
        return out;
    }
    // The order is potions, dragon balls, crystals, and the expected lists below rely on it.
    std::vector<std::string> shownCounts(const UseItemWindow& w) {
        return {w.textPart("healingPotionTxt")->text(), w.textPart("dragonBallTxt")->text(),
                w.textPart("crystalTxt")->text()};
    }
    // The use-item reply, as the item command delivers it.
    void answerUse(const std::string& respond, const std::string& itemId) {
        // The item's ID matters as much as the code, since a waiting use compares it with the item
        // it sent.
        answerLast("useItemData", reply("useItemData", respond, {{"itemId", itemId}}));
    }
    // Searches all the notices, because the waiting text need not be the one on top.
    bool waitingShown() {
        const std::string waiting = text("window.alertWindow.waitingDes");
        for (const auto& a : alerts()) {
            if (a == waiting) return true;
        }
        return false;
    }

    std::shared_ptr<WarSummaryData> summary;
};

// ---- options ----

TEST_F(WarWindowsTest, WarStatusOpensTheDetailsOfTheViewedGuildsOwnSide) {
    // The side is that of the viewed guild: "A" when it is the summary's attacker, "D" when
    // someone else is.
    struct Case {
        const char* attacker;
        const char* side;
    } cases[] = {{OWN_GUILD, "A"}, {OTHER_GUILD, "D"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attacker);
        summary->attackerRealmGuildID = std::string(c.attacker);
        auto options = openWindow<OptionWindow>();
        std::vector<FieldMap> opened;
        auto sub = store().subscribe(GuildBoardEvents::OPEN_WAR_DETAILS, [&](qor::Event& e) {
            // The window has closed by the time the details are asked for.
            EXPECT_TRUE(options->isClosed());
            // An event without a field map adds nothing, so the size check below fails for wrong
            // data as well as for an event that was not raised.
            if (const FieldMap* data = ObjectDataEvent::fieldMapOf(e)) opened.push_back(*data);
        });
        tap(part(*options, "warStatus"));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].textOr(GuildBoardEvents::WAR_ID), WAR);
        EXPECT_EQ(opened[0].textOr(GuildBoardEvents::WAR_DETAILS_PARAM), c.side);
        EXPECT_EQ(windowsOpen(), 0);
    }
}

TEST_F(WarWindowsTest, ForfeitIsConfirmedSentAndItsReplyShown) {
    // Code "7" stands for one without a text: the options close and no notice appears. The empty
    // code is no reply at all; the loop turns it into a failed request, which shows the connection
    // notice.
    struct Case {
        const char* code;
        std::vector<std::string> notices;
    } cases[] = {
        {"0", {text("guildConfig.war.forfeitWar.forfeitWar0")}},
        {"1", {text("guildConfig.war.forfeitWar.forfeitWar1")}},
        {"2", {text("guildConfig.war.forfeitWar.forfeitWar2")}},
        {"7", {}},
        {"", {text("window.alertWindow.connectionTimeout")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The zero expected before the confirmation would otherwise include the forfeit sent by
        // the case before.
        sent.clear();
        auto options = openWindow<OptionWindow>();
        tap(part(*options, "forFeitWarBtn"));
        auto confirm = window<ConfirmWindow>();
        ASSERT_TRUE(confirm);
        EXPECT_EQ(confirm->notice()->text(), text("window.confirmWindow.forfeitWar"));
        EXPECT_EQ(countSent("forfeitWarData"), 0);
        confirm->onConfirm();
        EXPECT_EQ(lastPayload("forfeitWarData"), OWN_GUILD);
        // No loading window: the options stay up until the reply.
        EXPECT_FALSE(options->isClosed());
        EXPECT_FALSE(window<LoadingWindow>());
        // Another window's forfeit reply is not this one's.
        auto foreign = std::make_shared<ForfeitWarData>();
        // Code "1" has a notice of its own, so options that took this event would close and show
        // it. Raising it on the store imitates a reply that belongs to another request.
        foreign->setRespond("1");
        ObjectDataEvent event(ForfeitWarData::FORFEIT_WAR_DATA_COMPLETE, false, false, foreign);
        store().raise(event);
        EXPECT_FALSE(options->isClosed());
        if (*c.code) {
            answerLast("forfeitWarData", reply("forfeitWarData", c.code));
        } else {
            failLast("forfeitWarData");
        }
        EXPECT_TRUE(options->isClosed());
        EXPECT_EQ(alerts(), c.notices);
        // Removes the notices of this case, since the next one compares the full list.
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(WarWindowsTest, OptionsClosedBeforeTheReplyShowNothing) {
    auto options = openWindow<OptionWindow>();
    tap(part(*options, "forFeitWarBtn"));
    window<ConfirmWindow>()->onConfirm();
    // The request is still on its way here. Its reply "1" would normally bring up a notice, so the
    // empty list shows that closed options no longer react.
    tap(part(*options, "closeBtn"));
    EXPECT_TRUE(options->isClosed());
    answerLast("forfeitWarData", reply("forfeitWarData", "1"));
    EXPECT_TRUE(alerts().empty());
    // A refused confirmation sends nothing.
    sent.clear();
    auto again = openWindow<OptionWindow>();
    tap(part(*again, "forFeitWarBtn"));
    // Dismisses the confirmation without agreeing. The options must survive this, so the player
    // can choose again.
    window<ConfirmWindow>()->onClosePopUpHandler();
    EXPECT_EQ(countSent("forfeitWarData"), 0);
    EXPECT_FALSE(again->isClosed());
}

// ---- items: counts and what a tap spends ----

TEST_F(WarWindowsTest, CountsTheThreeItemsFromTheProfileRows) {
    // Rows not loaded yet: all three show 0.
    auto items = openWindow<UseItemWindow>();
    EXPECT_EQ(shownCounts(*items), (std::vector<std::string>{"x 0", "x 0", "x 0"}));
    // Rows are added up by template ID: FF201 gives 3 + 2 = 5 potions and FF300 gives 4 crystals.
    // "0012" is read as decimal, making 12 dragon balls, and the row with AB123 counts for
    // nothing.
    setProfileRows({{"000000101", "FF201", "3"},
                    {"000000102", "FF201", "2"},
                    {"0000003f7", "FF301", "0012"},
                    {"000000002", "FF300", "4"},
                    {"000000103", "AB123", "9"}});
    EXPECT_EQ(shownCounts(*items), (std::vector<std::string>{"x 5", "x 12", "x 4"}));
    // A new update counts anew, not on top of the earlier counts.
    setProfileRows({{"000000101", "FF201", "1"}});
    EXPECT_EQ(shownCounts(*items), (std::vector<std::string>{"x 1", "x 0", "x 0"}));
    // Closed, it no longer listens.
    items->close();
    setProfileRows({{"000000101", "FF201", "7"}});
    // Still the 1 from the update before closing; 7 would mean the closed window was listening.
    EXPECT_EQ(items->potions(), 1);
}

TEST_F(WarWindowsTest, ATapSpendsTheRightItemOrSaysThePlayerHasNone) {
    using Item = UseItemWindow::Item;
    struct Case {
        const char* name;
        // These cases set the bag list and no profile rows, so the item to spend is chosen from
        // the bag, while the counts on display come from the profile. A quantity of "0" counts as
        // not held: the potion case skips 000000101 and takes 000000102, the next one with
        // something left.
        std::vector<Bag> bag;
        Item item;
        std::string sentId;  // "" for none
        std::string notice;
    } cases[] = {
        {"no dragon ball in the bag",
         {{"000000002", "3", "5"}},
         Item::DragonBall,
         "",
         text("window.alertWindow.notEnoughDragonBall")},
        {"dragon balls", {{"0000003f7", "4", "2"}}, Item::DragonBall, "0000003f7", ""},
        {"no crystal left",
         {{"000000002", "3", "0"}},
         Item::Crystal,
         "",
         text("window.alertWindow.notEnoughCrystal")},
        {"crystals", {{"000000002", "3", "1"}}, Item::Crystal, "000000002", ""},
        {"no potion",
         {{"000000009", "A", "1"}},
         Item::Potion,
         "",
         text("window.alertWindow.notEnoughPotion")},
        {"the first potion held",
         {{"000000101", "2", "0"}, {"000000102", "2", "3"}, {"000000103", "2", "1"}},
         Item::Potion,
         "000000102",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // The waiting use is static state that outlives its window. The cases that send are not
        // answered here, so without this call their wait would still be on in the next case.
        UseItemWindow::stopAwaiting();
        setBag(c.bag);
        auto items = openWindow<UseItemWindow>();
        WindowLayer::getInstance()->openLoadingWindow();
        const char* button = c.item == Item::Potion       ? "potionButton"
                             : c.item == Item::DragonBall ? "dragonBallButton"
                                                          : "crystalButton";
        tap(part(*items, button));
        // Every window closes at the tap, this one too.
        EXPECT_TRUE(items->isClosed());
        if (c.sentId.empty()) {
            EXPECT_EQ(countSent("useItemData"), 0);
            EXPECT_EQ(alerts(), (std::vector<std::string>{c.notice}));
            // Without an item nothing was sent, so no wait may begin; one begun here would have no
            // reply to end it.
            EXPECT_FALSE(UseItemWindow::awaitingReply());
        } else {
            EXPECT_EQ(lastPayload("useItemData"), c.sentId);
            EXPECT_TRUE(waitingShown());
            // The ID is kept outside the window, which has already closed and may be destroyed
            // before the reply comes.
            EXPECT_EQ(UseItemWindow::selectedItemId(), c.sentId);
        }
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(WarWindowsTest, HoverGlowsTheItemButton) {
    auto items = openWindow<UseItemWindow>();
    auto potion = part(*items, "potionButton");
    tap(potion, qor::MouseEvent::ROLL_OVER);
    ASSERT_EQ(potion->filters().size(), 1u);
    // std::get throws if the filter is of another kind, so this line checks the filter's type as
    // well as its colour.
    EXPECT_EQ(std::get<qor::GlowFilter>(potion->filters()[0]).color, UseItemWindow::HOVER_GLOW);
    EXPECT_TRUE(std::static_pointer_cast<qor::Sprite>(potion)->buttonMode());
    tap(potion, qor::MouseEvent::ROLL_OUT);
    EXPECT_TRUE(potion->filters().empty());
}

// ---- items: the bag after a spend ----

TEST_F(WarWindowsTest, ASpendLowersTheBagAndTheProfileRows) {
    // The two stores treat the last unit differently: the bag entry is removed, while the profile
    // row stays with "0". Each row of the item is lowered by itself, so 4 and 2 become 3 and 1,
    // and the potion row keeps its 5.
    struct Case {
        const char* name;
        std::string bagQuantity;
        std::string bagAfter;
        std::vector<std::string> rowsAfter;  // the crystal rows, then another item's row
    } cases[] = {
        {"several left", "4", "3", {"3", "1", "5"}},
        {"the last unit", "1", "<gone>", {"0", "0", "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setBag({{"000000002", "3", c.bagQuantity}, {"000000101", "2", "5"}});
        setProfileRows({{"000000002", "FF300", c.bagQuantity},
                        {"000000002", "FF300", c.bagQuantity == "4" ? "2" : "1"},
                        {"000000101", "FF201", "5"}});
        // A static call with no window open, as it must be when the reply arrives after the window
        // has gone.
        UseItemWindow::spendOne("000000002");
        EXPECT_EQ(bagQuantity("000000002"), c.bagAfter);
        EXPECT_EQ(bagQuantity("000000101"), "5");
        EXPECT_EQ(profileQuantities(), c.rowsAfter);
    }
}

TEST_F(WarWindowsTest, TheUseReplyIsAnsweredAfterTheWindowHasGone) {
    // Just code "0" spends a crystal, taking 4 to 3. Code "5" shows a notice and "4" shows none,
    // and both leave the bag as it was.
    struct Case {
        const char* code;
        std::string notice;
        std::string crystalsLeft;
    } cases[] = {
        {"0", text("guildConfig.war.useItem.useItem0"), "3"},
        {"5", text("window.alertWindow.fullHpDes"), "4"},
        {"4", "", "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        setBag({{"000000002", "3", "4"}});
        setProfileRows({{"000000002", "FF300", "4"}});
        // The inner scope drops the test's own strong pointer, so the weak one expires unless
        // something else, such as the waiting use, still owns the window.
        std::weak_ptr<UseItemWindow> gone;
        {
            auto items = openWindow<UseItemWindow>();
            gone = items;
            tap(part(*items, "crystalButton"));
        }
        // Nothing holds the window while its use waits.
        EXPECT_TRUE(gone.expired());
        // Another item's reply (the bag screen's) is not this use's.
        answerUse("0", "000000101");
        EXPECT_TRUE(waitingShown());
        EXPECT_EQ(bagQuantity("000000002"), "4");
        answerUse(c.code, "000000002");
        EXPECT_FALSE(waitingShown());
        if (c.notice.empty()) {
            EXPECT_TRUE(alerts().empty());
        } else {
            EXPECT_EQ(alerts(), (std::vector<std::string>{c.notice}));
        }
        EXPECT_EQ(bagQuantity("000000002"), c.crystalsLeft);
        EXPECT_FALSE(UseItemWindow::awaitingReply());
        // A later use reply, from anyone, is not handled again.
        WindowLayer::getInstance()->closeAllWindow();
        // Stores the same reply again, with the matching item and, in the first case, the success
        // code. What stops a second spend is that the wait has ended; otherwise 3 would become 2.
        store().setUseItemData(store().useItemData());
        EXPECT_EQ(bagQuantity("000000002"), c.crystalsLeft);
        EXPECT_TRUE(alerts().empty());
    }
}

TEST_F(WarWindowsTest, TheWaitGivesUpAfterThirtySecondsButALateReplyStillCounts) {
    setBag({{"0000003f7", "4", "2"}});
    setProfileRows({{"0000003f7", "FF301", "2"}});
    auto items = openWindow<UseItemWindow>();
    tap(part(*items, "dragonBallButton"));
    // One millisecond short of the limit, so that the single step below lands exactly on it.
    loop.advance(UseItemWindow::REPLY_WAIT_MS - 1);
    EXPECT_TRUE(waitingShown());
    loop.advance(1);
    EXPECT_FALSE(waitingShown());
    EXPECT_EQ(alerts(), (std::vector<std::string>{text("window.alertWindow.connectionTimeout")}));
    // Giving up replaces the waiting notice with the connection one but keeps the use open. Ending
    // the wait here would leave a late success without effect, and the bag would show a ball
    // already spent.
    EXPECT_TRUE(UseItemWindow::awaitingReply());
    // The player opened something meanwhile; the late reply spends the ball and leaves it open.
    auto other = openWindow<UseItemWindow>();
    answerUse("0", "0000003f7");
    EXPECT_FALSE(other->isClosed());
    EXPECT_EQ(bagQuantity("0000003f7"), "1");
    EXPECT_EQ(profileQuantities(), (std::vector<std::string>{"1"}));
    // Looks at the newest notice alone, as the connection notice may still be in the list.
    EXPECT_EQ(alerts().back(), text("guildConfig.war.useItem.useItem0"));
    EXPECT_FALSE(UseItemWindow::awaitingReply());
}

TEST_F(WarWindowsTest, AUseThatNeverCameBackShowsTheConnectionNotice) {
    setBag({{"000000002", "3", "4"}});
    auto items = openWindow<UseItemWindow>();
    tap(part(*items, "crystalButton"));
    // A failed request shows the same notice as the timeout but, unlike it, ends the wait at once:
    // nothing is spent and no late reply is expected any more.
    failLast("useItemData");
    EXPECT_EQ(alerts(), (std::vector<std::string>{text("window.alertWindow.connectionTimeout")}));
    EXPECT_EQ(bagQuantity("000000002"), "4");
    EXPECT_FALSE(UseItemWindow::awaitingReply());
}

}  // namespace
