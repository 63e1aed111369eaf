// The bag screen inside the home hub: made by its class name from the hub's screen table, and the
// equipped-items screen it opens placed on the home screen itself, above the hub's layers.
#include "unit/src/view/ShippedArt.h"
#include "HomeScreenFixture.h"
#include "engine/utils/ClassRegistry.h"
#include "platform/display/MouseEvent.h"
#include "engine/outer/ImageLoader.h"
#include "model/character/InventoryItem.h"
#include "model/character/ProfileAndInventoryData.h"
#include "platform/render/Renderer.h"
#include "standin/ItemPicture.h"
#include "view/screen/InventoryScreen.h"

#include <cstdlib>
#include <filesystem>

class InventoryOnHomeTest : public HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        // The hub's art and the bag's.
        ShippedArt::use({"foundation.xml", "chat.xml", "lists.xml", "windows.xml", "home.xml", "hud.xml", "nav.xml", "items.xml", "inventory.xml"});
    }
};

TEST_F(InventoryOnHomeTest, TheHubMakesTheBagByNameAndHostsTheEquippedItemsScreen) {
    showHome();
    auto screen = std::dynamic_pointer_cast<InventoryScreen>(home->addScreen(HomeScreen::inventoryScreenInfo));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->parent(), home->smallScreenLayer.get());

    auto& registry = ClassRegistry<BaseScreen>::instance();
    std::shared_ptr<BaseScreen> made;
    registry.add(InventoryScreen::EQUIPPED_ITEM_SCREEN_CLASS, [&made] {
        made = std::make_shared<BaseScreen>();
        return made;
    });
    auto button = screen->content->findByPath("unequipButton");
    ASSERT_TRUE(button);
    qor::MouseEvent click(qor::MouseEvent::CLICK, true, 0, 0, 0, 0);
    button->dispatchEvent(click);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->parent(), home.get());
    EXPECT_EQ(home->getChildAt(home->numChildren() - 1), made);
    registry.remove(InventoryScreen::EQUIPPED_ITEM_SCREEN_CLASS);
}

TEST_F(InventoryOnHomeTest, TheBagDrawnInTheHub) {
    setHome({});
    showHome();
    auto profile = std::make_shared<ProfileAndInventoryData>();
    profile->setRespond("0");
    profile->numOfSlots = "40";
    FieldList rows;
    auto items = std::make_shared<InventoryItemList>();
    const char* types = "2HB34156GACKD";
    const char* qualities = "NLUNLREDDENNU";
    for (int i = 0; i < 13; ++i) {
        auto item = std::make_shared<InventoryItem>();
        item->itemId = std::to_string(100000000 + i);
        item->itemType = std::string(1, types[i]);
        item->quality = std::string(1, qualities[i]);
        item->quantity = i % 4 == 0 ? "7" : "1";
        auto loader = std::make_shared<ImageLoader>();
        loader->loadBytes(standin::ItemPicture::png(item->itemType.value_or(""), item->quality.value_or(""),
                                                    standin::ItemPicture::THUMBNAIL_SIZE));
        item->setLoader(loader);
        items->push_back(item);
        FieldMap row;
        row.set("itemId", item->itemId.value_or(""));
        rows.push_back(row);
    }
    profile->numItems = rows;
    store().setProfileAndInventoryData(profile);
    store().setInventoryItems(items);
    store().setCountLoadInventoryComplete(13);
    auto screen = home->addScreen(HomeScreen::inventoryScreenInfo);
    ASSERT_TRUE(screen);
    loop.advance(100);
    loop.advance(100);
    EXPECT_TRUE((*items)[0]->showsPicture());
    qor::Renderer renderer;
    renderer.render(*stage, true);
    const char* chosen = std::getenv("QOR_PICTURE_DIR");
    const std::filesystem::path folder = chosen && *chosen ? std::filesystem::path(chosen)
                                                           : std::filesystem::temp_directory_path() / "qor_inventory_pictures";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer.savePng((folder / "inventory_in_hub.png").string()));
}
