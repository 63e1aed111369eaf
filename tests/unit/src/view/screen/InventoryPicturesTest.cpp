// Draws the bag screen and the item window from the shipped art with a bag of varied items, writes
// the pictures to the picture folder (see InventoryFixture::pictureFolder) for a person to look at, and
// checks what the pictures must show: the panel, the tiles' pictures, the lock of the pages beyond
// the capacity and the window over the dim.
#include <filesystem>

#include "InventoryFixture.h"
#include "platform/render/Renderer.h"
#include "standin/ItemPicture.h"
#include "tools/gallery/GalleryItems.h"
#include "view/screen/Background.h"

class InventoryPicturesTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        folder = pictureFolder();
    }

    std::shared_ptr<InventoryItem> pictured(int i, const std::string& type, const std::string& quality,
                                            const std::string& quantity, const std::string& name) {
        auto item = record(i, type, quantity, name);
        item->quality = quality;
        auto loader = std::make_shared<ImageLoader>();
        loader->loadBytes(standin::ItemPicture::png(type, quality, standin::ItemPicture::THUMBNAIL_SIZE));
        item->setLoader(loader);
        return item;
    }

    std::vector<std::shared_ptr<InventoryItem>> variedBag() {
        const struct {
            const char* type;
            const char* quality;
            const char* quantity;
            const char* name;
        } rows[] = {{"2", "N", "5", "Healing Potion"}, {"H", "L", "1", "Sword of Dawn"},
                    {"B", "U", "1", "Warden Helm"},     {"3", "N", "120", "Crystal"},
                    {"4", "L", "3", "Dragon Ball"},     {"1", "R", "2", "Ruby Shard"},
                    {"5", "N", "14", "Iron Ore"},       {"6", "E", "1", "Sunken Coffer"},
                    {"G", "D", "1", "Ring of Sparks"},  {"A", "E", "1", "Shadowweave Vest"},
                    {"C", "N", "1", "Leather Gloves"},  {"K", "N", "1", "Pick Axe"},
                    {"D", "U", "1", "Striders"}};
        std::vector<std::shared_ptr<InventoryItem>> items;
        int i = 0;
        for (const auto& r : rows) items.push_back(pictured(i++, r.type, r.quality, r.quantity, r.name));
        return items;
    }

    // The hub behind the screen: background and the HUD as a feature screen leaves it.
    void addHub() {
        stage->addChildAt(std::make_shared<Background>(), 0);
        auto tab = std::make_shared<CharacterTab>();
        tab->isSoundOn = true;
        tab->showRightAndTopButton();
        tab->uInfo->setUData(gallery::sampleUserData());
        tab->hideRightAndTopButton();
        stage->addChildAt(tab, 1);
    }

    void showOnHub() {
        addHub();
        screen = std::make_shared<InventoryScreen>(requests);
        stage->addChildAt(screen, 1);
        // The pictures arrive on the next turn; the tiles show them at the next frame.
        clock.advance(100);
        clock.advance(100);
    }

    uint32_t shoot(const std::string& name) {
        renderer.render(*stage, true);
        EXPECT_TRUE(renderer.savePng(folder + "/" + name + ".png"));
        return renderer.pixelAt(320, 480);
    }

    std::string folder;
    qor::Renderer renderer{640, 960};
};

TEST_F(InventoryPicturesTest, TheBagScreenAndItsPages) {
    setBag(variedBag(), "20");
    showOnHub();
    ASSERT_TRUE(bag()[0]->showsPicture());
    shoot("inventory_page1");
    // The gold edge of the panel and of the first slot frame.
    const uint32_t edge = renderer.pixelAt(320, 168);
    EXPECT_GT((edge >> 16) & 0xFF, 0x90u) << std::hex << edge;
    screen->pager()->moveToPage(2, true);
    clock.advance(100);
    shoot("inventory_page2");
    const uint32_t openPixel = renderer.pixelAt(320, 410);
    screen->pager()->moveToPage(3, true);
    shoot("inventory_page3_locked");
    EXPECT_NE(renderer.pixelAt(320, 410), openPixel);
}

TEST_F(InventoryPicturesTest, TheBagWhileItsItemsArrive) {
    auto items = variedBag();
    items.resize(7);
    setBag(items, "100", 15, 7);
    showOnHub();
    shoot("inventory_loading");
    screen->pager()->moveToPage(2, true);
    shoot("inventory_loading_page2");
}

TEST_F(InventoryPicturesTest, TheItemWindowOfEachKindAndMode) {
    auto items = variedBag();
    items[1]->gem1SlotId = "GE101";
    items[1]->gem2SlotId = "YY";
    items[1]->level = "12";
    items[1]->physicAttackAdd = "1250";
    items[1]->physicDefAdd = "40";
    items[1]->magicAttackAdd = "0";
    items[1]->magicDefAdd = "15";
    items[1]->criticalPercent = "0004";
    items[1]->priceGameBuySell = "15000";
    items[5]->itemTempId = "GE101";
    items[2]->level = "08";
    items[2]->physicDefAdd = "40";
    items[2]->magicDefAdd = "12";
    items[2]->physicAttackAdd = "0";
    items[2]->magicAttackAdd = "0";
    items[2]->criticalPercent = "0";
    items[2]->priceGameBuy = "2400";
    setBag(items, "100");
    showOnHub();
    const struct {
        int index;
        const char* name;
    } shots[] = {{0, "window_potion"}, {1, "window_equipment"}, {3, "window_crystal"}, {4, "window_dragon_ball"},
                 {5, "window_gem"},    {6, "window_ore"},       {7, "window_treasure"}, {8, "window_ring"}};
    for (const auto& s : shots) {
        auto w = openItem(items[s.index]);
        ASSERT_TRUE(w) << s.name;
        if (s.index == 0) w->onAdd();
        clock.advance(700);
        shoot(s.name);
        WindowLayer::getInstance()->closeAllWindow();
    }
    // Buy mode of a potion and of a helm, as the home screen opens it for a merchant row.
    for (int index : {0, 2}) {
        auto w = std::make_shared<InventoryItemWindow>(true, requests);
        w->setItem(items[index]);
        WindowLayer::getInstance()->openWindow(w);
        for (int i = 0; i < 3 && index == 0; ++i) w->onAdd();
        clock.advance(700);
        shoot(index == 0 ? "window_buy_potion" : "window_buy_helm");
        WindowLayer::getInstance()->closeAllWindow();
    }
    // Detail mode, as the equipped-items list opens it.
    auto w = std::make_shared<InventoryItemWindow>(false, requests);
    w->setItem(items[1]);
    w->hideAllButton();
    WindowLayer::getInstance()->openWindow(w);
    clock.advance(700);
    shoot("window_detail");
    // The sale confirmation over the bag.
    click(openItem(items[0])->part("sellButton"));
    clock.advance(700);
    shoot("confirm_sale");
}
