// The bag and the item screens end to end: the headless client with its shipped content against
// the stand-in servers on loopback (LoginWorld). The warrior opens his bag, turns to its second
// page, opens a sword and equips it (the figure on the hub changes), sells part of a potion stack,
// takes an item off in the equipped-items screen, opens his profile and the event log, and
// searches a player by name; a picture of each screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/home/HubJourneyFixture.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "model/home/HomeData.h"
#include "platform/display/TextField.h"
#include "scrollControl/ItemContainerVosk.h"
#include "unit/platform/store/TempDataDir.h"
#include "view/TextFocusInput.h"
#include "view/character/Character.h"
#include "view/effect/EffectLayer.h"
#include "view/homeComp/LogListBox.h"
#include "view/itemContainer/InventoryItemContainer.h"
#include "view/homeComp/LogTab.h"
#include "view/homeComp/TopMenu.h"
#include "view/screen/HomeNavigation.h"
#include "view/screen/HomeScreen.h"
#include "view/screen/InventoryScreen.h"
#include "view/screen/LoadingScreen.h"
#include "view/window/InventoryItemWindow.h"
#include "view/window/WindowLayer.h"

namespace {

std::string trimmed(const Text& value) { return QORLogic::removeWhiteSpace(value.value_or("")); }

}  // namespace

class ItemJourneyE2E : public HubJourneyFixture {
protected:
    ItemJourneyE2E() : HubJourneyFixture("e2e-screens/items") {}

    std::vector<std::shared_ptr<InventoryItem>> bag() {
        auto list = store().inventoryItems();
        return list ? *list : std::vector<std::shared_ptr<InventoryItem>>{};
    }
    std::shared_ptr<InventoryScreen> inventory() {
        return std::dynamic_pointer_cast<InventoryScreen>(shell->homeScreen->screenIn(HomeScreen::inventoryScreenInfo));
    }
    int picturesIn(const char* slot) { return shell->homeScreen->character->layerOf(slot)->numChildren(); }

    // Opens the bag from the HUD and waits until every entry has arrived.
    ::testing::AssertionResult openBag() {
        if (auto tapped = ui->tap("*.characterTab.*.inventoryButton"); !tapped) return tapped;
        if (!ui->waitShown("*.inventoryScreen", 5000)) return ::testing::AssertionFailure() << "no inventory screen";
        auto profile = store().profileAndInventoryData();
        if (!ui->waitFor([&] {
                profile = store().profileAndInventoryData();
                return profile->numItems && store().countLoadInventoryComplete() >= profile->numItems->size() &&
                       windowsClosed();
            }, 20000))
            return ::testing::AssertionFailure() << "the bag did not arrive whole";
        ui->settle(800);
        return ::testing::AssertionSuccess();
    }

};

TEST_F(ItemJourneyE2E, BagItemEquipSaleUnequipProfileLogAndSearch) {
    ASSERT_TRUE(signIn("warrior@qorvandel.test"));
    auto home = shell->homeScreen;
    ui->settle(600);
    ui->screenshot("01-hub.png");

    // The bag: 47 entries on 50 slots, pages 6 to 10 locked.
    ASSERT_TRUE(openBag());
    ASSERT_EQ(bag().size(), 47u);
    auto screen = inventory();
    ASSERT_TRUE(screen);
    ASSERT_GE(screen->pages().size(), 10u);
    EXPECT_FALSE(screen->pages()[4]->locked->visible());
    EXPECT_TRUE(screen->pages()[5]->locked->visible());
    ui->screenshot("02-inventory-page-1.png");

    // A swipe to page 2.
    ASSERT_TRUE(ui->swipe("*.inventoryScreen", -300, 0));
    ASSERT_TRUE(ui->waitFor([&] { return screen->pageNumber()->text() == "2/10" && !screen->pager()->isSliding(); },
                            3000))
        << screen->pageNumber()->text();
    ui->screenshot("03-inventory-page-2.png");

    // The sword in the last slot of page 2 (bag entry 20), opened and equipped: the former weapon
    // takes its place in the bag and the hub's figure carries the new one.
    auto sword = bag()[19];
    ASSERT_EQ(trimmed(sword->itemTempId), "H2002") << "the stand-in bag's 20th entry is the Broadsword";
    const std::string swordId = trimmed(sword->itemId);
    const std::string formerWeapon = trimmed(store().homeData()->rWeaponId);
    ASSERT_TRUE(ui->tap("*.page2.*.normalItemContainer10.child"));
    ASSERT_TRUE(ui->waitShown("*.inventoryItemWindow", 3000));
    ui->settle(400);
    ui->screenshot("04-item-window-sword.png");
    ASSERT_TRUE(ui->tap("*.inventoryItemWindow.*.equipButton"));
    ASSERT_TRUE(ui->waitFor([&] { return trimmed(bag()[19]->itemId) == formerWeapon && windowsClosed(); }, 10000))
        << "the former weapon did not take the sword's place";
    ASSERT_TRUE(ui->waitFor([&] {
        auto worn = store().weaponItem();
        return worn && std::any_of(worn->begin(), worn->end(),
                                   [&](const auto& item) { return trimmed(item->itemId) == swordId; });
    }, 10000)) << "the sword is not among the worn items";
    ui->settle(600);
    ui->screenshot("05-inventory-after-equip.png");
    ASSERT_TRUE(ui->tap("*.characterTab.*.homeButton"));
    EXPECT_TRUE(ui->waitFor([&] { return picturesIn(Character::RIGHT_WEAPON) == 1; }, 5000));
    ui->settle(800);
    ui->screenshot("06-hub-after-equip.png");

    // Two of a stack of 25 potions sold: 23 left and the gold raised by their price.
    ASSERT_TRUE(openBag());
    screen = inventory();
    auto potions = bag()[1];
    ASSERT_EQ(trimmed(potions->itemTempId), "FF201");
    ASSERT_EQ(std::stoi(trimmed(potions->quantity)), 25);
    const long gold = std::stol(trimmed(store().homeData()->gold));
    ASSERT_TRUE(ui->tap("*.page1.*.normalItemContainer2.child"));
    ASSERT_TRUE(ui->waitShown("*.inventoryItemWindow", 3000));
    ASSERT_TRUE(ui->tap("*.inventoryItemWindow.*.addButton"));
    auto window = std::dynamic_pointer_cast<InventoryItemWindow>(WindowLayer::getInstance()->windows().back());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->sellQuantity->text(), "2");
    ui->settle(300);
    ui->screenshot("07-item-window-potions.png");
    ASSERT_TRUE(ui->tap("*.inventoryItemWindow.*.sellButton"));
    ASSERT_TRUE(ui->waitShown("*.confirmWindow", 3000));
    ui->settle(300);
    ui->screenshot("08-confirm-sale.png");
    ASSERT_TRUE(ui->tap("*.confirmWindow.*.confirmButton"));
    ASSERT_TRUE(ui->waitFor([&] { return trimmed(bag()[1]->quantity) == "23" && windowsClosed(); }, 10000))
        << trimmed(bag()[1]->quantity);
    EXPECT_GT(std::stol(trimmed(store().homeData()->gold)), gold);
    ui->settle(400);
    ui->screenshot("09-inventory-after-sale.png");

    // The equipped items: the first row taken off goes to the end of the bag and leaves the figure.
    ASSERT_TRUE(ui->tap("*.inventoryScreen.*.unequipButton"));
    ASSERT_TRUE(ui->waitShown("*.equippedItemScreen", 3000));
    ui->settle(600);
    ui->screenshot("10-equipped-items.png");
    const size_t worn = store().weaponItem()->size();
    const size_t carried = bag().size();
    const int helmPictures = picturesIn(Character::HELM);
    ASSERT_EQ(helmPictures, 1) << "the warrior wears a helm";
    ASSERT_TRUE(ui->tap("*.equippedItemScreen.*.unequipButton"));
    ASSERT_TRUE(ui->waitFor([&] { return store().weaponItem()->size() == worn - 1 && windowsClosed(); }, 10000));
    EXPECT_EQ(bag().size(), carried + 1);
    EXPECT_EQ(picturesIn(Character::HELM), 0) << "the helm left the figure";
    ui->settle(600);
    ui->screenshot("11-equipped-items-after-unequip.png");
    ASSERT_TRUE(ui->tap("*.equippedItemScreen.*.backButton"));

    // The profile, from the bag's profile button.
    ASSERT_TRUE(ui->tap("*.inventoryScreen.*.profileButton"));
    ASSERT_TRUE(ui->waitShown("*.profileScreen", 3000));
    ASSERT_TRUE(ui->waitFor([&] { return windowsClosed(); }, 5000));
    ui->settle(600);
    ui->screenshot("12-profile.png");

    // The event log, newest first.
    ASSERT_TRUE(ui->tap("*.characterTab.*.homeButton"));
    ui->settle(300);
    ASSERT_TRUE(ui->tap("*.characterTab.*.logsButton"));
    ASSERT_TRUE(ui->waitShown("*.logTab", 3000));
    auto log = home->navigation().logScreen();
    ASSERT_TRUE(log);
    ASSERT_TRUE(ui->waitFor([&] { return !log->logListBox()->logListData().empty() && windowsClosed(); }, 5000));
    const auto& rows = log->logListBox()->logListData();
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_GT(std::stoi(rows[i - 1].mID), std::stoi(rows[i].mID));
    ui->settle(600);
    ui->screenshot("13-event-log.png");

    // A player search by name from the header menu's box: the stand-in finds Isolde.
    auto menu = home->topMenu;
    ASSERT_TRUE(menu);
    ui->stage().addChild(menu);
    ASSERT_TRUE(ui->tap("*.searchInputHome.inputContent"));
    menu->searchInput()->inputTxt()->setText("Isolde");
    ASSERT_TRUE(ui->key("enter"));
    ASSERT_TRUE(ui->waitFor([&] { return store().searchPlayerData()->textOr("respond") == "0"; }, 5000));
    EXPECT_EQ(QORLogic::removeWhiteSpace(store().searchPlayerData()->textOr("opponentID")), "SG10000000006");
    menu->removeFromParent();
    WindowLayer::getInstance()->closeAllWindow();
    std::printf("item journey screenshots in %s\n", std::filesystem::absolute(ui->folder()).c_str());
}
