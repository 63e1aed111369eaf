#include <algorithm>
#include "view/screen/HomeScreen.h"
#include "view/screen/InventoryScreen.h"

#include "InventoryFixture.h"
#include "engine/utils/ClassRegistry.h"
#include "model/character/DiscardAllItemData.h"
#include "model/character/EquipItemData.h"
#include "model/character/ItemNotice.h"
#include "model/character/SellGameItemData.h"
#include "model/character/UseItemData.h"
#include "model/home/HomeData.h"
#include "model/home/RecoveryData.h"
#include "view/screen/EquippedItemScreenEvents.h"

namespace {

std::shared_ptr<UseItemData> useReply(const std::string& code, const std::string& itemId = "") {
    auto r = std::make_shared<UseItemData>();
    r->setRespond(code);
    r->itemId = itemId;
    return r;
}
std::shared_ptr<EquipItemData> equipReply(const std::string& code, const std::string& toItemId) {
    auto r = std::make_shared<EquipItemData>();
    r->setRespond(code);
    r->toItemId = toItemId;
    return r;
}
std::shared_ptr<SellGameItemData> sellReply(const std::string& code, const std::string& quantity,
                                            const std::string& itemId = "") {
    auto r = std::make_shared<SellGameItemData>();
    r->setRespond(code);
    r->quantity = quantity;
    r->itemId = itemId;
    r->currentGold = "13050";
    return r;
}

}  // namespace

class InventoryScreenTest : public InventoryFixture {};

TEST_F(InventoryScreenTest, PagesBeyondTheCapacityShowTheirLock) {
    const struct {
        const char* slots;
        int open;
    } cases[] = {{"30", 3}, {"35", 3}, {"", 0}, {"0", 0}};
    for (const auto& c : cases) {
        setBag({record(0, "A")}, c.slots);
        showScreen();
        ASSERT_EQ(screen->pages().size(), 10u);
        for (int p = 1; p <= 10; ++p) {
            ASSERT_TRUE(screen->pages()[p - 1]->locked);
            EXPECT_EQ(screen->pages()[p - 1]->locked->visible(), p > c.open) << c.slots << " page " << p;
        }
        screen->removeFromParent();
    }
}

TEST_F(InventoryScreenTest, EveryEntryOfABagOfOneHundredFiftyIsOnAPage) {
    std::vector<std::shared_ptr<InventoryItem>> items;
    for (int i = 0; i < 150; ++i) items.push_back(record(i, i % 3 ? "A" : "2", std::to_string(1 + i % 4)));
    setBag(items, "200");
    showScreen();
    ASSERT_EQ(screen->pages().size(), 15u);
    EXPECT_EQ(screen->totalPage, 15);
    ASSERT_TRUE(screen->pageNumber());
    EXPECT_EQ(screen->pageNumber()->text(), "1/15");
    for (int i = 0; i < 150; ++i) {
        EXPECT_EQ(slotTile(i / 10 + 1, i % 10 + 1), items[i]) << "entry " << i;
        const std::string q = std::to_string(1 + i % 4);
        EXPECT_EQ(slotBadge(i / 10 + 1, i % 10 + 1), q == "1" ? "" : "x" + q);
    }
    EXPECT_TRUE(screen->pages()[14]->locked->visible() == false);
    // The last entry can be opened like the first.
    auto window = openItem(items[149]);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->item, items[149]);
    // Swiping on from the last page changes nothing past it.
    qor::Event previous(ItemContainerVosk::MOVE_PREVIOUS);
    screen->pager()->dispatchEvent(previous);
    EXPECT_EQ(screen->currentPage, 1);
}

TEST_F(InventoryScreenTest, ItemsStillToArriveShowWaitingTextsUntilTheLastOne) {
    std::vector<std::shared_ptr<InventoryItem>> items;
    for (int i = 0; i < 12; ++i) items.push_back(record(i, "2", "5"));
    setBag(items, "100", 15, 12);
    showScreen();
    EXPECT_FALSE(screen->isLoadInventoryComplete);
    EXPECT_EQ(slotTile(2, 2), items[11]);
    for (int s = 1; s <= 10; ++s) {
        EXPECT_FALSE(slotWaiting(1, s));
        EXPECT_EQ(slotWaiting(2, s), s >= 3 && s <= 5) << "page 2 slot " << s;
        for (int p = 3; p <= 10; ++p) EXPECT_FALSE(slotWaiting(p, s));
    }
    for (int i = 12; i < 15; ++i) {
        store().inventoryItems()->push_back(record(i, "2", "5"));
        store().setCountLoadInventoryComplete(i + 1);
    }
    EXPECT_TRUE(screen->isLoadInventoryComplete);
    for (int s = 1; s <= 10; ++s) EXPECT_FALSE(slotWaiting(2, s));
    // A sale that takes a tile away brings no waiting text back.
    auto window = openItem(bag()[0]);
    click(window->part("sellButton"));
    open<ConfirmWindow>().back()->onConfirm();
    store().setSellItemData(sellReply("0", "0"));
    EXPECT_EQ(bag().size(), 14u);
    for (int s = 1; s <= 10; ++s) EXPECT_FALSE(slotWaiting(2, s));
}

TEST_F(InventoryScreenTest, SellingPartOfAStackSendsFourDigitsAndShowsWhatIsLeft) {
    auto potions = record(0, "2", "5", "Healing Potion");
    auto after = record(1, "A");
    setBag({potions, after});
    showScreen();
    auto window = openItem(potions);
    ASSERT_TRUE(window);
    click(window->part("addButton"));
    ASSERT_TRUE(window->sellQuantity);
    EXPECT_EQ(window->sellQuantity->text(), "2");
    click(window->part("sellButton"));
    auto confirm = open<ConfirmWindow>();
    ASSERT_EQ(confirm.size(), 1u);
    EXPECT_EQ(confirm[0]->notice()->text(), "Confirm Sale of 2 Healing Potion?");
    EXPECT_TRUE(posted.empty());
    confirm[0]->onConfirm();
    ASSERT_EQ(posted.size(), 1u);
    const std::string& body = posted[0].body;
    EXPECT_EQ(body.substr(body.size() - 13), idOf(0) + "0002");
    EXPECT_EQ(loadingWindows(), 1u);

    store().setSellItemData(sellReply("0", "3", idOf(0)));
    EXPECT_EQ(loadingWindows(), 0u);
    EXPECT_EQ(slotBadge(1, 1), "x3");
    EXPECT_EQ(trim(store().homeData()->gold), "13050");

    // Selling the rest: the stack leaves and the next tile moves up.
    window = openItem(potions);
    click(window->part("sellButton"));
    open<ConfirmWindow>().back()->onConfirm();
    store().setSellItemData(sellReply("0", "0", idOf(0)));
    ASSERT_EQ(bag().size(), 1u);
    EXPECT_EQ(slotTile(1, 1), after);
    EXPECT_EQ(slotTile(1, 2), nullptr);
}

TEST_F(InventoryScreenTest, UsingAPotionLowersTheStackAndTheLastOneRemovesTheTile) {
    auto potions = record(0, "2", "2");
    setBag({potions});
    showScreen();
    click(openItem(potions)->part("useButton"));
    ASSERT_EQ(requests->count("use:" + idOf(0)), 1);
    store().setUseItemData(useReply("0", idOf(0)));
    EXPECT_EQ(slotBadge(1, 1), "");
    EXPECT_EQ(bag().size(), 1u);
    EXPECT_EQ(requests->count("home"), 1);
    click(openItem(potions)->part("useButton"));
    store().setUseItemData(useReply("0", idOf(0)));
    EXPECT_TRUE(bag().empty());
    EXPECT_EQ(slotTile(1, 1), nullptr);
    EXPECT_EQ(loadingWindows(), 0u);
}

TEST_F(InventoryScreenTest, EquipSendsTheSlotCodeOfEachTypeAndRefreshesThatSlot) {
    const struct {
        const char* type;
        const char* code;
        EquipmentSlot slot;
    } cases[] = {{"A", "A", EquipmentSlot::bodyAmour}, {"B", "B", EquipmentSlot::helm},
                 {"C", "C", EquipmentSlot::gauntlet},  {"D", "D", EquipmentSlot::boots},
                 {"E", "E", EquipmentSlot::legging},   {"F", "F", EquipmentSlot::neckLace},
                 {"G", "2", EquipmentSlot::rightRing}, {"H", "4", EquipmentSlot::rightWeapon},
                 {"I", "4", EquipmentSlot::rightWeapon}, {"J", "4", EquipmentSlot::rightWeapon},
                 {"K", "4", EquipmentSlot::rightWeapon}};
    for (const auto& c : cases) {
        requests->calls.clear();
        auto item = record(0, c.type);
        auto next = record(1, "2");
        setBag({item, next});
        showScreen();
        click(openItem(item)->part("equipButton"));
        EXPECT_EQ(requests->calls, std::vector<std::string>{"equip:" + idOf(0) + c.code}) << c.type;
        store().setEquipItemData(equipReply("0", InventoryItem::NO_ITEM_ID));
        EXPECT_EQ(requests->count("chain:" + std::to_string(static_cast<int>(c.slot)) + ":" + idOf(0)), 1) << c.type;
        ASSERT_EQ(bag().size(), 1u);
        EXPECT_EQ(slotTile(1, 1), next);
        // The slot refresh waits under the loading window for the new thumbnail.
        EXPECT_EQ(loadingWindows(), 1u);
        store().setCountLoadWeaponThumbnailComplete(store().countLoadWeaponThumbnailComplete() + 1);
        EXPECT_EQ(loadingWindows(), 0u);
        screen->removeFromParent();
    }
}

TEST_F(InventoryScreenTest, EquipIntoAnOccupiedSlotPutsTheFormerItemInTheSamePlace) {
    auto first = record(0, "2");
    auto ring = record(1, "G");
    auto last = record(2, "A");
    auto worn = record(7, "G");
    store().weaponItem()->push_back(worn);
    setBag({first, ring, last});
    showScreen();
    click(openItem(ring)->part("equipButton"));
    store().setEquipItemData(equipReply("0", idOf(7)));
    EXPECT_EQ(bag(), (std::vector<std::shared_ptr<InventoryItem>>{first, worn, last}));
    EXPECT_TRUE(store().weaponItem()->empty());
    EXPECT_EQ(slotTile(1, 2), worn);
    // The former item is a tile of the bag like any other.
    EXPECT_EQ(openItem(worn)->item, worn);
}

TEST_F(InventoryScreenTest, AnEquipTheBagCannotFollowAsksForTheBagAgain) {
    auto first = record(0, "2");
    auto ring = record(1, "G");
    setBag({first, ring});
    showScreen();
    click(openItem(ring)->part("equipButton"));
    requests->calls.clear();
    // The former item the server names is not among the worn items.
    store().setEquipItemData(equipReply("0", idOf(7)));
    EXPECT_NE(std::find(requests->calls.begin(), requests->calls.end(), "profile"), requests->calls.end());
    EXPECT_NE(std::find(requests->calls.begin(), requests->calls.end(), "chain:6:" + idOf(1)), requests->calls.end())
        << "the figure takes the ring all the same";
}

TEST_F(InventoryScreenTest, InSpiritModeEquipShowsTheNoticeAndSendsNothing) {
    auto helm = record(0, "B");
    setBag({helm});
    store().recoveryData()->status = "S";
    showScreen();
    click(openItem(helm)->part("equipButton"));
    EXPECT_TRUE(requests->calls.empty());
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(lastAlert(), ItemNotice::alertText("canNotEquipItem"));
    EXPECT_FALSE(lastAlert().empty());
    EXPECT_EQ(loadingWindows(), 0u);
}

TEST_F(InventoryScreenTest, ATapWhileThePagesSlideSelectsButOpensNothing) {
    auto helm = record(0, "B");
    setBag({helm});
    showScreen();
    screen->pager()->isMoving = true;
    click(helm);
    EXPECT_EQ(screen->currentSelectedItem, helm);
    EXPECT_EQ(itemWindow(), nullptr);
    screen->pager()->isMoving = false;
    click(helm);
    EXPECT_NE(itemWindow(), nullptr);
}

// A refused, failed or garbled reply: its notice (a generic one for a code no table names), the bag
// as it was, the loading window closed.
TEST_F(InventoryScreenTest, FailedAndGarbledRepliesLeaveTheBagAsItWas) {
    const struct {
        const char* action;
        const char* reply;  // the text the server sent
        const char* notice;
    } cases[] = {
        {"useButton", "", "Use Item Failed"},
        {"useButton", "#!garbage", "Use Item Failed"},
        {"equipButton", "", InventoryScreen::EQUIP_FAILED},
        {"equipButton", "%%%", InventoryScreen::EQUIP_FAILED},
        {"sellButton", "", "Sell Item Failed"},
        {"sellButton", "9", "Sell Item Failed"},
        {"discardAllButton", "", "Discard All Item Failed"},
    };
    for (const auto& c : cases) {
        posted.clear();
        auto item = record(0, std::string(c.action) == "discardAllButton" ? "5"
                              : std::string(c.action) == "equipButton" ? "B" : "2", "4");
        auto other = record(1, "5");
        setBag({item, other});
        showScreen();
        click(openItem(item)->part(c.action));
        if (auto confirm = open<ConfirmWindow>(); !confirm.empty()) confirm.back()->onConfirm();
        ASSERT_EQ(posted.size(), 1u) << c.action;
        EXPECT_EQ(loadingWindows(), 1u);
        answerLast(c.reply);
        EXPECT_EQ(bag(), (std::vector<std::shared_ptr<InventoryItem>>{item, other})) << c.action << " " << c.reply;
        EXPECT_EQ(trim(item->quantity), "4");
        EXPECT_EQ(loadingWindows(), 0u) << c.action;
        EXPECT_EQ(lastAlert(), c.notice) << c.action << " \"" << c.reply << "\"";
        EXPECT_EQ(requests->count("chain:"), 0);
        WindowLayer::getInstance()->closeAllWindow();
        screen->removeFromParent();
    }
}

TEST_F(InventoryScreenTest, ARefusedEquipLeavesTheItemWhereItWas) {
    auto helm = record(0, "B");
    setBag({helm});
    showScreen();
    click(openItem(helm)->part("equipButton"));
    store().setEquipItemData(equipReply("2", InventoryItem::NO_ITEM_ID));
    EXPECT_EQ(bag(), std::vector<std::shared_ptr<InventoryItem>>{helm});
    EXPECT_EQ(slotTile(1, 1), helm);
    EXPECT_EQ(lastAlert(), ItemNotice::alertText("playerInsufficientLevel"));
    // A "0" whose former item cannot be read changes nothing either.
    click(openItem(helm)->part("equipButton"));
    store().setEquipItemData(equipReply("0", "12"));
    EXPECT_EQ(bag(), std::vector<std::shared_ptr<InventoryItem>>{helm});
    EXPECT_EQ(requests->count("chain:"), 0);
}

TEST_F(InventoryScreenTest, RepliesToOtherSendersRequestsAreLeftAlone) {
    auto helm = record(0, "B");
    auto potion = record(1, "2", "3");
    setBag({helm, potion});
    showScreen();
    // Someone else's unequip, sale and use.
    store().setEquipItemData(equipReply("0", InventoryItem::NO_ITEM_ID));
    store().setSellItemData(sellReply("0", "0", idOf(1)));
    store().setUseItemData(useReply("0", idOf(1)));
    store().setDiscardAllItemData(std::make_shared<DiscardAllItemData>());
    EXPECT_EQ(bag(), (std::vector<std::shared_ptr<InventoryItem>>{helm, potion}));
    EXPECT_EQ(trim(potion->quantity), "3");
    EXPECT_TRUE(lastAlert().empty());
    // A use reply naming another item is not the answer to this screen's use.
    click(openItem(potion)->part("useButton"));
    store().setUseItemData(useReply("0", idOf(0)));
    EXPECT_EQ(trim(potion->quantity), "3");
    EXPECT_TRUE(screen->awaitingUse());
    store().setUseItemData(useReply("0", idOf(1)));
    EXPECT_EQ(trim(potion->quantity), "2");
}

TEST_F(InventoryScreenTest, AReplyAfterTheScreenLeftReachesNothing) {
    auto potion = record(0, "2", "3");
    setBag({potion});
    showScreen();
    click(openItem(potion)->part("sellButton"));
    open<ConfirmWindow>().back()->onConfirm();
    ASSERT_EQ(posted.size(), 1u);
    screen->removeFromParent();
    std::weak_ptr<InventoryScreen> weak = screen;
    screen.reset();
    EXPECT_TRUE(weak.expired());
    answerLast("");
    store().setSellItemData(sellReply("0", "0", idOf(0)));
    store().setProfileAndInventoryData(store().profileAndInventoryData());
    store().setCountLoadInventoryComplete(1);
    EXPECT_EQ(bag(), std::vector<std::shared_ptr<InventoryItem>>{potion});
    EXPECT_EQ(trim(potion->quantity), "3");
}

TEST_F(InventoryScreenTest, WhileTheBagStillLoadsAnActionAsksForTheWholeBagAgain) {
    auto potion = record(0, "2", "3");
    setBag({potion}, "100", 4, 1);
    showScreen();
    click(openItem(potion)->part("useButton"));
    store().setUseItemData(useReply("0", idOf(0)));
    EXPECT_EQ(requests->count("profile"), 1);
    // The loading window opened after the request stays until the reply.
    EXPECT_EQ(loadingWindows(), 1u);
    EXPECT_EQ(screen->pages().size(), 10u);
    EXPECT_TRUE(screen->pages()[0]->locked->visible());
}

TEST_F(InventoryScreenTest, DiscardAllTakesEveryOreOutOfTheBag) {
    auto ore = record(0, "5", "14");
    auto helm = record(1, "B");
    auto moreOre = record(2, "5", "3");
    setBag({ore, helm, moreOre});
    showScreen();
    click(openItem(ore)->part("discardAllButton"));
    auto confirm = open<ConfirmWindow>();
    ASSERT_EQ(confirm.size(), 1u);
    EXPECT_EQ(confirm[0]->notice()->text(), "Are you sure to discard all Ore?");
    // Cancelling leaves the item window open.
    confirm[0]->onClosePopUpHandler();
    EXPECT_NE(itemWindow(), nullptr);
    click(itemWindow()->part("discardAllButton"));
    open<ConfirmWindow>().back()->onConfirm();
    EXPECT_EQ(requests->count("discard"), 1);
    auto reply = std::make_shared<DiscardAllItemData>();
    reply->setRespond("0");
    store().setDiscardAllItemData(reply);
    EXPECT_EQ(bag(), std::vector<std::shared_ptr<InventoryItem>>{helm});
    EXPECT_EQ(slotTile(1, 1), helm);
}

TEST_F(InventoryScreenTest, TheEquippedItemsScreenIsMadeByNameAndItsUnequipRedraws) {
    auto helm = record(0, "B");
    setBag({helm});
    showScreen();
    auto& registry = ClassRegistry<BaseScreen>::instance();
    registry.remove(InventoryScreen::EQUIPPED_ITEM_SCREEN_CLASS);
    click(ArtLibrary::part<qor::DisplayObject>(screen->content, "unequipButton", "_InventoryScreen"));
    EXPECT_EQ(logCount("view.screen.EquippedItemScreen"), 1);

    std::shared_ptr<BaseScreen> made;
    registry.add(InventoryScreen::EQUIPPED_ITEM_SCREEN_CLASS, [&made] {
        made = std::make_shared<BaseScreen>();
        return made;
    });
    click(ArtLibrary::part<qor::DisplayObject>(screen->content, "unequipButton", "_InventoryScreen"));
    ASSERT_TRUE(made);
    EXPECT_NE(made->parent(), nullptr);
    auto firstMade = made;
    store().inventoryItems()->push_back(record(5, "A"));
    qor::Event e(EquippedItemScreenEvents::UNEQUIP_ITEM);
    made->dispatchEvent(e);
    EXPECT_NE(slotTile(1, 2), nullptr);
    // A second press replaces the first screen.
    click(ArtLibrary::part<qor::DisplayObject>(screen->content, "unequipButton", "_InventoryScreen"));
    EXPECT_EQ(firstMade->parent(), nullptr);
    registry.remove(InventoryScreen::EQUIPPED_ITEM_SCREEN_CLASS);
}

TEST_F(InventoryScreenTest, TheProfileButtonAsksForTheProfileScreen) {
    setBag({});
    showScreen();
    int raised = 0;
    auto sub = screen->addEventListener(InventoryScreen::MOVE_TO_PROFILE_SCREEN, [&](qor::Event&) { ++raised; });
    click(ArtLibrary::part<qor::DisplayObject>(screen->content, "profileButton", "_InventoryScreen"));
    EXPECT_EQ(raised, 1);
}

TEST_F(InventoryScreenTest, BeforeTheFirstProfileReplyThereAreNoPages) {
    showScreen();
    EXPECT_TRUE(screen->pages().empty());
    EXPECT_EQ(screen->pageNumber()->text(), "1/10");
    HomeScreen::registerScreenClasses();
    EXPECT_TRUE(ClassRegistry<BaseScreen>::instance().contains("view.screen.InventoryScreen"));
}

TEST_F(InventoryScreenTest, ASaleAnsweredWithAnUnreadableQuantityLeavesTheStack) {
    auto potions = record(0, "2", "5");
    setBag({potions});
    showScreen();
    store().homeData()->gold = "100";
    click(openItem(potions)->part("sellButton"));
    open<ConfirmWindow>().back()->onConfirm();
    store().setSellItemData(sellReply("0", "x3", idOf(0)));
    EXPECT_EQ(trim(potions->quantity), "5");
    EXPECT_EQ(bag().size(), 1u);
    EXPECT_EQ(trim(store().homeData()->gold), "100");
    EXPECT_EQ(lastAlert(), "Sell Item Failed");
    EXPECT_EQ(loadingWindows(), 0u);
}
