/*
 * Opens the item window on made-up inventory records and compares the visible parts, texts and
 * sent requests with tables of expected values. The record's type picks the blocks and buttons,
 * and the buy flag switches the same window from using and selling to purchasing. Quantities are
 * driven through the window's own add and less handlers, and a purchase is followed through its
 * confirmation to the recorded request.
 */
#include "view/window/InventoryItemWindow.h"

#include "unit/src/view/screen/InventoryFixture.h"

class InventoryItemWindowTest : public InventoryFixture {
protected:
    // The item is set before the window is opened, and the buy flag is fixed at construction, so
    // testing the other mode takes a new window.
    std::shared_ptr<InventoryItemWindow> window(const std::shared_ptr<InventoryItem>& item, bool buy = false) {
        auto w = std::make_shared<InventoryItemWindow>(buy, requests);
        w->setItem(item);
        WindowLayer::getInstance()->openWindow(w);
        return w;
    }
    static bool shown(const std::shared_ptr<InventoryItemWindow>& w, const std::string& name) {
        auto p = w->part(name);
        // A missing part counts as hidden, so looking for a part that the art lacks gives false
        // rather than a crash.
        return p && p->visible();
    }
    static std::string textOf(const std::shared_ptr<InventoryItemWindow>& w, const std::string& name) {
        auto t = w->text(name);
        return t ? t->text() : "?";
    }
};

TEST_F(InventoryItemWindowTest, EachKindShowsItsBlocksAndButtons) {
    // Each row lists only what must be visible; the remaining names in the list below must be
    // hidden. The empty type and the unknown "Z" get the same layout as equipment type "A".
    const struct {
        const char* type;
        std::vector<const char*> shownParts;
    } cases[] = {
        {"1", {"sellButton"}},
        {"2", {"textInfo2", "textInfo7", "useButton", "sellButton", "addButton", "lessButton"}},
        {"3", {"textInfo3", "useButton"}},
        {"4", {"textInfo5", "useButton"}},
        {"5", {"textInfo4", "sellButton", "discardAllButton"}},
        {"6", {"sellButton"}},
        {"A", {"textInfo", "gemContainerBackground1", "gemContainerBackground2", "equipButton", "sellButton"}},
        {"", {"textInfo", "gemContainerBackground1", "gemContainerBackground2", "equipButton", "sellButton"}},
        {"Z", {"textInfo", "gemContainerBackground1", "gemContainerBackground2", "equipButton", "sellButton"}},
    };
    // "buyButton" and "textInfo6" appear in no row above, so this also checks that they stay
    // hidden outside buy mode.
    const char* all[] = {"equipButton", "useButton",  "sellButton", "buyButton", "addButton", "lessButton",
                         "discardAllButton", "textInfo", "textInfo2", "textInfo3", "textInfo4", "textInfo5",
                         "textInfo6", "textInfo7", "gemContainerBackground1", "gemContainerBackground2"};
    for (const auto& c : cases) {
        auto w = window(record(0, c.type));
        for (const char* name : all) {
            const bool expected = std::find_if(c.shownParts.begin(), c.shownParts.end(), [&](const char* n) {
                                      // Compared as strings, because comparing the two character
                                      // pointers would compare addresses.
                                      return std::string(n) == name;
                                  }) != c.shownParts.end();
            EXPECT_EQ(shown(w, name), expected) << "type \"" << c.type << "\" part " << name;
        }
        EXPECT_EQ(textOf(w, "itemClass"), "Class: All (M)");
        EXPECT_EQ(textOf(w, "sellingPrice"), "Selling Price: 25 GP");
        ASSERT_TRUE(w->picture());
    }
}

// Numbers arrive as padded text and are shown plain: "05" becomes 5, "0012" becomes +12 and "1250"
// becomes +1,250. A zero stat still gets its line, as +0.
TEST_F(InventoryItemWindowTest, EquipmentShowsLevelQualityStatsAndSockets) {
    auto sword = record(0, "H");
    sword->level = "05";
    sword->quality = "L";
    sword->physicAttackAdd = "1250";
    sword->physicDefAdd = "0";
    sword->criticalPercent = "0012";
    // The two slots tell an occupied socket from an empty one: "01" shows gem g01 at full opacity,
    // while "YY" is just as opaque but shows no g01.
    sword->gem1SlotId = "01";
    sword->gem2SlotId = "YY";
    auto w = window(sword);
    EXPECT_EQ(textOf(w, "itemLevel"), "Level 5");
    EXPECT_EQ(textOf(w, "itemType"), "Legendary");
    EXPECT_EQ(textOf(w, "physicAttack"), "+1,250");
    EXPECT_EQ(textOf(w, "physicDef"), "+0");
    EXPECT_EQ(textOf(w, "criticalPercent"), "+12");
    EXPECT_DOUBLE_EQ(w->part("gemContainerBackground1")->alpha(), 1);
    EXPECT_TRUE(w->content->findByPath("gemContainerBackground1.gem.g01")->visible());
    EXPECT_FALSE(w->content->findByPath("gemContainerBackground1.gem.g02")->visible());
    EXPECT_DOUBLE_EQ(w->part("gemContainerBackground2")->alpha(), 1);
    EXPECT_FALSE(w->content->findByPath("gemContainerBackground2.gem.g01")->visible());

    // A ring has one socket; "00" leaves it dimmed.
    auto ring = record(1, "G");
    ring->gem1SlotId = "00";
    auto r = window(ring);
    EXPECT_FALSE(shown(r, "gemContainerBackground2"));
    EXPECT_DOUBLE_EQ(r->part("gemContainerBackground1")->alpha(), 0.5);

    // Buy mode: "Normal", two dimmed sockets without gems, only the purchase.
    auto b = window(ring, true);
    EXPECT_EQ(textOf(b, "itemType"), "Normal");
    // The same ring hid its second socket in the window before; buy mode does not follow the
    // ring's single socket.
    EXPECT_TRUE(shown(b, "gemContainerBackground2"));
    EXPECT_DOUBLE_EQ(b->part("gemContainerBackground2")->alpha(), 0.5);
    EXPECT_TRUE(shown(b, "buyButton"));
    EXPECT_TRUE(shown(b, "textInfo6"));
    EXPECT_FALSE(shown(b, "equipButton"));
    EXPECT_FALSE(shown(b, "sellButton"));
    EXPECT_EQ(textOf(b, "buyingPrice"), "100 gold");
}

TEST_F(InventoryItemWindowTest, GemLinesComeFromTheGemConfiguration) {
    auto gem = record(0, "1");
    // The template ID selects the gem's bonuses. A bonus of zero is still written out, as the
    // experience line shows.
    gem->itemTempId = "GE101";
    auto w = window(gem);
    EXPECT_EQ(textOf(w, "addPhysicAttack"), "Adds 5% to Physical Attack");
    EXPECT_EQ(textOf(w, "addCritical"), "Adds 1% to Critical");
    EXPECT_EQ(textOf(w, "addExperience"), "Adds 0% to Experience");
}

TEST_F(InventoryItemWindowTest, TheSaleQuantityStopsAtTheStackAndAtFourDigits) {
    // The quantity starts at 1 and the total is the quantity times 25: 3 gives 75. In the last row
    // the stack of 12000 would allow all 10050 presses, so only the four-digit limit can stop it
    // at 9999, which gives 249975.
    const struct {
        const char* stack;
        int presses;
        const char* shown;
        const char* total;
    } cases[] = {{"3", 5, "3", "75"}, {"1", 2, "1", "25"}, {"12000", 10050, "9999", "249975"}};
    for (const auto& c : cases) {
        auto w = window(record(0, "2", c.stack));
        for (int i = 0; i < c.presses; ++i) w->onAdd();
        EXPECT_EQ(w->sellQuantity->text(), c.shown) << c.stack;
        EXPECT_EQ(textOf(w, "sellPrice"), c.total) << c.stack;
    }
    auto w = window(record(0, "2", "3"));
    w->onAdd();
    // The first press goes from 2 back to 1, and the second must not go below 1.
    w->onLess();
    w->onLess();
    EXPECT_EQ(w->sellQuantity->text(), "1");
}

// The payload is the item's ID followed by the quantity in two digits: 11 presses from 1 give 12,
// hence "FF201" and "12", and an untouched quantity is sent as "01". The stack is 1 in each row,
// yet potions reach 99, so it does not limit a purchase. For type "A" the presses change nothing
// and one piece is bought.
TEST_F(InventoryItemWindowTest, APurchaseStopsAtTwoDigitsAndSendsThem) {
    const struct {
        const char* type;
        int presses;
        const char* payload;
        const char* notice;
    } cases[] = {{"2", 0, "buy:FF20101", "Are you sure want to buy 1 Item 0?"},
                 {"2", 11, "buy:FF20112", "Are you sure want to buy 12 Item 0?"},
                 {"2", 150, "buy:FF20199", "Are you sure want to buy 99 Item 0?"},
                 {"A", 3, "buy:T100001", "Are you sure want to buy 1 Item 0?"}};
    for (const auto& c : cases) {
        requests->calls.clear();
        auto w = window(record(0, c.type, "1"), true);
        for (int i = 0; i < c.presses; ++i) w->onAdd();
        // A potion has a quantity in both modes, but the block and total that belong to selling
        // must be gone when buying.
        if (std::string(c.type) == "2") {
            EXPECT_TRUE(shown(w, "textInfo2"));
            EXPECT_FALSE(shown(w, "textInfo7"));
            EXPECT_FALSE(shown(w, "sellPrice"));
        }
        click(w->part("buyButton"));
        auto confirm = open<ConfirmWindow>();
        ASSERT_FALSE(confirm.empty());
        // The newest question is the one for this row. It must name the same quantity as the
        // request that confirming it sends.
        EXPECT_EQ(confirm.back()->notice()->text(), c.notice);
        confirm.back()->onConfirm();
        EXPECT_EQ(requests->calls, std::vector<std::string>{c.payload});
        EXPECT_TRUE(w->isClosed());
    }
    // 99 potions at 100 gold each.
    auto w = window(record(0, "2", "1"), true);
    // 120 presses would reach 121, so the price also proves the stop at 99. Unlike the stats, it
    // is written without a thousands separator.
    for (int i = 0; i < 120; ++i) w->onAdd();
    EXPECT_EQ(textOf(w, "buyingPrice"), "9900 gold");
}

TEST_F(InventoryItemWindowTest, DetailModeOffersOnlyClosing) {
    auto w = window(record(0, "2", "4"));
    // Hides the action buttons but not the information blocks; "closeButton2" is not among them
    // and must still work.
    w->hideAllButton();
    for (const char* name : {"equipButton", "useButton", "sellButton", "buyButton", "addButton", "lessButton",
                             "discardAllButton"}) {
        EXPECT_FALSE(shown(w, name)) << name;
    }
    EXPECT_TRUE(shown(w, "textInfo2"));
    EXPECT_EQ(textOf(w, "itemName"), "Item 0");
    click(w->part("closeButton2"));
    EXPECT_TRUE(w->isClosed());
}

TEST_F(InventoryItemWindowTest, APictureStillOnItsWayIsTakenFromTheTemplate) {
    auto item = record(0, "A");
    // This loader has been given nothing to load, so the window cannot take a finished picture
    // from it and has to build one itself.
    item->setLoader(std::make_shared<ImageLoader>());
    auto w = window(item);
    auto box = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(w->picture());
    ASSERT_TRUE(box);
    ASSERT_EQ(box->numChildren(), 1);
    EXPECT_STREQ(box->getChildAt(0)->kindName(), "BattleItemLoader");
    // The scroll rectangle clips the picture, so its box stays 155 wide whatever the size of the
    // loaded image.
    ASSERT_TRUE(box->scrollRect());
    EXPECT_DOUBLE_EQ(box->scrollRect()->width, 155);
}
