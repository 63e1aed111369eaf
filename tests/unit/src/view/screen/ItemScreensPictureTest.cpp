// Draws the profile and equipped-items screens over the hub with the shipped art, writes each
// frame under unit-screens/item-screens/ in the working folder, and checks what a person would see
// first: every panel lies on the stage and every text fits its field.
#include <filesystem>

#include "model/home/HomeData.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "scrollControl/ScrollViewVosk.h"
#include "standin/ItemPicture.h"
#include "unit/src/view/screen/ItemScreensFixture.h"
#include "view/character/Character.h"
#include "view/currentEquipItem/CurrentEquipItem.h"
#include "view/homeComp/CharacterTab.h"
#include "view/screen/EquippedItemScreen.h"
#include "view/screen/ProfileScreen.h"

// Builds a screen on the test stage over real hub art, renders the whole stage to a PNG, and
// measures the laid-out objects in the same state. A test calls hub() first, then add() for the
// screen under test, then the expect helpers and save(). What hub() and add() put on the stage is
// also kept in shown, from which TearDown takes it off again. Worn items reach the equipped-items
// screen through the store, so they are put on before that screen is made.
class ItemScreensPictureTest : public ItemScreensFixture {
  protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        std::filesystem::create_directories(folder);
    }
    // Objects leave the stage before the base class tears down. A screen that has already been
    // removed has no parent and is skipped.
    void TearDown() override {
        for (auto& s : shown) {
            if (s->parent()) s->removeFromParent();
        }
        shown.clear();
        ItemScreensFixture::TearDown();
    }

    // The hub behind a feature screen: its backdrop, the figure and the HUD panel.
    void hub() {
        // The three layers go in at indices 0, 1 and 2, which keeps them below whatever the stage
        // already holds.
        auto home = ArtLibrary::create("_HomeScreen", "test");
        stage->addChildAt(home, 0);
        auto figure = std::make_shared<Character>();
        figure->setType(Character::typeFor("W", "M"));
        figure->setScaleX(1.1);
        figure->setScaleY(1.1);
        if (auto marker = home->findByPath("characterPosition"))
            figure->setPosition(marker->x(), marker->y());
        stage->addChildAt(figure, 1);
        auto tab = std::make_shared<CharacterTab>();
        tab->hideRightAndTopButton();
        stage->addChildAt(tab, 2);
        // This assignment replaces the list, so hub() has to run before add(); a screen added
        // earlier would drop out of it and stay on the stage after the test.
        shown = {home, figure, tab};
    }
    void add(const std::shared_ptr<qor::DisplayObject>& screen, double x, double y) {
        screen->setPosition(x, y);
        // With the three hub layers and the window layer on the stage, numChildren() is 4, so the
        // screen goes in at index 3 and the window layer moves to 4.
        stage->addChildAt(screen, stage->numChildren() - 1);  // under the window layer
        shown.push_back(screen);
    }
    std::string save(const std::string& name) {
        qor::Renderer renderer;
        renderer.render(*stage, true);
        const std::string path = folder + "/" + name + ".png";
        EXPECT_TRUE(renderer.savePng(path)) << path;
        return path;
    }
    // Every shown text of subtree fits its box.
    void expectTextsFit(const qor::DisplayObjectContainer& subtree, const std::string& what) {
        for (const auto& child : subtree.children()) {
            if (auto t = std::dynamic_pointer_cast<qor::TextField>(child)) {
                // Only fixed-width fields are measured, since an auto-sized one grows with its
                // text. The visible flag is the field's own: a field inside a hidden container is
                // still checked.
                if (t->visible() && !t->text().empty() && t->autoSize() == qor::TextFieldAutoSize::None) {
                    EXPECT_LE(t->textWidth(), t->width())
                        << what << ": \"" << t->text() << "\" in " << t->name();
                }
            } else if (auto c = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(child)) {
                expectTextsFit(*c, what);
            }
        }
    }
    // Bounds are taken in stage coordinates. The right and bottom edges get half a pixel of
    // tolerance for fractional layout, so 640.5 passes and 640.6 fails; the left and top edges get
    // none.
    void expectOnStage(const qor::DisplayObject& object, const std::string& what) {
        const auto b = object.getBounds(stage.get());
        EXPECT_GE(b.x, 0) << what;
        EXPECT_GE(b.y, 0) << what;
        EXPECT_LE(b.x + b.width, 640.5) << what;
        EXPECT_LE(b.y + b.height, 960.5) << what;
    }
    std::shared_ptr<InventoryItem> wearPictured(const std::string& id, const std::string& type,
                                                const std::string& quality, const std::string& name,
                                                const std::string& level, const std::string& gem1,
                                                const std::string& gem2) {
        // Passing false for the picture skips the plain coloured square. The record is already in
        // the store here, and the quality and picture set below reach it through the shared
        // pointer.
        auto item = wear(id, type, name, level, gem1, gem2, false);
        item->quality = quality;
        auto loader = std::make_shared<ImageLoader>();
        loader->loadBytes(standin::ItemPicture::png(type, quality, 64));
        // Loading finishes while the loop runs, so the wait comes before the loader is handed to
        // the item.
        runUntil([&] { return loader->finished(); }, 2000);
        item->setLoader(loader);
        return item;
    }

    const std::string folder = "unit-screens/item-screens";
    std::vector<std::shared_ptr<qor::DisplayObject>> shown;
};

TEST_F(ItemScreensPictureTest, ProfileBesideTheFigure) {
    hub();
    auto profile = std::make_shared<ProfileScreen>();
    add(profile, 249, 180);
    ASSERT_TRUE(runUntil([&] { return !profile->isWaiting(); }));  // the stand-in's own character
    // expectTextsFit passes over empty fields, so without a filled statistic the fit check below
    // could succeed on a blank profile.
    ASSERT_FALSE(profile->statistic("physicalAttack_Txt")->text().empty());
    expectOnStage(*profile, "profile");
    expectTextsFit(*profile, "profile");
    save("profile");
}

TEST_F(ItemScreensPictureTest, EquippedItemsOverTheHub) {
    hub();
    wearPictured("100000001", "B", "U", "Warden Helm", "008", "YY", "00");
    wearPictured("100000002", "A", "E", "Shadowweave Vest", "12", "01", "YY");
    wearPictured("100000003", "H", "L", "Oathblade of the Northern Watch", "14", "03", "05");
    wearPictured("100000004", "G", "N", "Band of Dusk", "3", "", "");
    wearPictured("100000005", "D", "D", "Striders", "9", "06", "00");
    auto screen = std::make_shared<EquippedItemScreen>();
    add(screen, 0, 0);
    // A fatal check, because the test later takes row 0 of this list without asking whether it
    // exists.
    ASSERT_EQ(screen->list()->rowArray().size(), 5u);
    expectOnStage(*screen, "equipped items");
    expectTextsFit(*screen, "equipped items");
    for (const auto& row : screen->list()->rowArray()) {
        auto r = std::dynamic_pointer_cast<CurrentEquipItem>(row);
        // The name, grown from the left, stays clear of the Unequip button.
        EXPECT_LE(r->itemName()->x() + r->itemName()->textWidth(), r->unequipButton()->x())
            << r->itemName()->text();
    }
    save("equipped_items");
    // Set before the tap, so that a profile request made from here on finds its reply ready.
    record("profileAndInventoryData", standin::ReplyFields().set("respond", "0"));
    tap(*std::dynamic_pointer_cast<CurrentEquipItem>(screen->list()->rowArray()[0])->unequipButton());
    // answerEquip fails if no request was sent, so this also shows that the tap reached the
    // Unequip button of the first row. The second picture then shows the screen after reply code
    // 4.
    answerEquip("4", "100000001");
    save("equipped_items_refused");
}

// No item is put on here. The picture is meant for the eye; the one check is that save() can write
// it.
TEST_F(ItemScreensPictureTest, NothingEquipped) {
    hub();
    auto screen = std::make_shared<EquippedItemScreen>();
    add(screen, 0, 0);
    save("equipped_items_empty");
}
