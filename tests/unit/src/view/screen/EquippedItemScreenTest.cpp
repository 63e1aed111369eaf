/*
 * Drives the equipped-item screen from the store's worn records to the server's reply. A test
 * normally fills the worn list and the bag, shows the screen, taps a row's Unequip button, feeds
 * an answer back, and then checks the lists, rows, notices and events. The unequip event is
 * counted in two places: homeUnequips keeps the position carried by the event on the store, while
 * screenUnequips counts the one raised on the screen itself. Records must be worn before the
 * screen is shown for its first listing to contain them.
 */
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/character/EquipItemData.h"
#include "model/home/HomeData.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/view/screen/HomeScreenFixture.h"
#include "unit/src/view/screen/ItemScreensFixture.h"
#include "view/currentEquipItem/CurrentEquipItem.h"
#include "view/screen/EquippedItemScreen.h"
#include "view/screen/HomeScreen.h"

class EquippedItemScreenTest : public ItemScreensFixture {
  protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        // The "0" given here is the respond value that the bag-loading test waits to read back
        // from the store.
        record("profileAndInventoryData", standin::ReplyFields().set("respond", "0"));
        subs += store().subscribe(EquippedItemScreen::UNEQUIP_ITEM, [this](qor::Event& e) {
            auto* data = dynamic_cast<ObjectDataEvent*>(&e);
            // A missing or differently typed payload becomes a marker string, so a test fails on a
            // readable comparison instead of a null dereference.
            const FieldMap* map = data ? data->dataAs<FieldMap>() : nullptr;
            homeUnequips.push_back(map ? map->textOr("unequipItemPosition") : "(no field map)");
        });
    }
    void TearDown() override {
        // The listeners capture the test object, so they go first and cannot run while the screen
        // is being taken down. The base fixture goes last because the screen still sits on its
        // stage.
        subs.clear();
        // Some tests have already removed or released the screen, so both the pointer and its
        // parent are checked.
        if (screen && screen->parent()) screen->removeFromParent();
        screen.reset();
        ItemScreensFixture::TearDown();
    }

    void show() {
        // A repeated call replaces the held screen; a test that loops must take the earlier one
        // off the stage itself.
        screen = std::make_shared<EquippedItemScreen>();
        subs += screen->addEventListener(EquippedItemScreen::UNEQUIP_ITEM,
                                         [this](qor::Event&) { ++screenUnequips; });
        // Inserting at the last child's index pushes that child up by one. With a home screen at 0
        // and the window layer at 1, the screen lands at 1 and the layer moves to 2. The stage
        // must already have a child.
        stage->addChildAt(screen, stage->numChildren() - 1);  // under the window layer
    }
    // Returns a snapshot, so it has to be called again after a redraw. A row of another type would
    // appear as null, which keeps the indexes in step with the list.
    std::vector<std::shared_ptr<CurrentEquipItem>> rows() const {
        std::vector<std::shared_ptr<CurrentEquipItem>> out;
        for (const auto& r : screen->list()->rowArray())
            out.push_back(std::dynamic_pointer_cast<CurrentEquipItem>(r));
        return out;
    }
    // Reads ids in list order, which lets a test compare content and order at once. The list
    // pointer must not be null.
    std::vector<std::string> wornIds() {
        std::vector<std::string> out;
        for (const auto& r : *store().weaponItem()) out.push_back(*r->itemId);
        return out;
    }
    std::vector<std::string> bagIds() {
        std::vector<std::string> out;
        for (const auto& r : *store().inventoryItems()) out.push_back(*r->itemId);
        return out;
    }
    // Taps the Unequip button of row i.
    void unequip(size_t i) { tap(*rows().at(i)->unequipButton()); }

    std::shared_ptr<EquippedItemScreen> screen;
    // Holds the store and the screen subscriptions together, so clearing it ends both kinds.
    qor::SubscriptionBag subs;
    std::vector<std::string> homeUnequips;
    int screenUnequips = 0;
};

TEST_F(EquippedItemScreenTest, ListsTheWornRecordsInOrderWithNameLevelPictureAndSockets) {
    // The level has a leading zero on purpose: "012" must be shown as "Level 12".
    wear("100000001", "B", "Iron Cap", "012", "YY", "00");
    wear("100000002", "H", "Oathblade", "7", "03", "");
    wear("100000003", "G", "Band of Dusk", "3", "", "", /*picture=*/false);
    show();
    EXPECT_EQ(screen->totalItems()->text(), "3");
    const auto r = rows();
    ASSERT_EQ(r.size(), 3u);
    // The row has to hold the store's own record, not merely one with equal fields.
    EXPECT_EQ(r[0]->item(), store().weaponItem()->at(0));
    EXPECT_EQ(r[0]->itemName()->text(), "Iron Cap");
    EXPECT_EQ(r[0]->itemLevel()->text(), "Level 12");
    EXPECT_EQ(r[1]->itemLevel()->text(), "Level 7");
    ASSERT_TRUE(r[0]->picture());
    EXPECT_EQ(r[0]->picture()->width(), 64);
    // Rows stack downwards.
    EXPECT_LT(r[0]->y(), r[1]->y());
    EXPECT_LT(r[1]->y(), r[2]->y());

    // Sockets: "YY" open at full opacity, a gem id also shows its picture, "00" and "" as drawn.
    const double drawn = r[0]->socket(2)->alpha();
    // The alpha of an untouched socket is the baseline for the later checks. It must be below 1,
    // or the full-opacity checks would prove nothing.
    EXPECT_LT(drawn, 1);
    EXPECT_EQ(r[0]->socket(1)->alpha(), 1);
    EXPECT_EQ(r[0]->shownGem(1), nullptr);
    EXPECT_EQ(r[1]->socket(1)->alpha(), 1);
    ASSERT_TRUE(r[1]->shownGem(1));
    // The gem id "03" gives a picture named "g03".
    EXPECT_EQ(r[1]->shownGem(1)->name(), "g03");
    EXPECT_EQ(r[1]->socket(2)->alpha(), drawn);

    // No picture loader yet: the row stays blank but keeps its record.
    EXPECT_EQ(r[2]->itemName()->text(), "");
    EXPECT_EQ(r[2]->itemLevel()->text(), "");
    EXPECT_EQ(r[2]->picture(), nullptr);
    EXPECT_EQ(r[2]->item(), store().weaponItem()->at(2));
}

TEST_F(EquippedItemScreenTest, NothingWornShowsAnEmptyListAndZeroAndBackLeaves) {
    show();
    EXPECT_EQ(screen->totalItems()->text(), "0");
    EXPECT_TRUE(rows().empty());
    // The fixture still owns the screen after Back, so its parent can be read once it has left the
    // stage.
    tap(*ArtLibrary::part<qor::DisplayObject>(screen->content, "backButton", "test"));
    EXPECT_FALSE(screen->parent());
}

TEST_F(EquippedItemScreenTest, UnequipSendsTheItemIdFollowedByUUnderTheLoadingWindow) {
    wear("100000001", "B", "Iron Cap");
    wear("200000002", "G", "Band of Dusk");
    show();
    unequip(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].address.find("/qor/item_equip.php"), std::string::npos);
    const std::string payload = "200000002U";
    // Compares just the tail of the frame: nine id digits and the U make 10 characters, so the cut
    // starts at size minus 10. What precedes them is not checked.
    EXPECT_EQ(sent[0].frame.substr(sent[0].frame.size() - payload.size()), payload);
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(screen->unequipItem(), store().weaponItem()->at(1));
}

TEST_F(EquippedItemScreenTest, SuccessMovesTheRecordIntoTheBagClearsTheSlotAndRedraws) {
    wear("100000001", "B", "Iron Cap");
    const auto ring = wear("200000002", "G", "Band of Dusk");
    bagLoaded(2);
    store().inventoryItems();
    show();
    unequip(1);
    answerEquip("0", "200000002");
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(wornIds(), std::vector<std::string>{"100000001"});
    // Stops the test on a mismatch, because back() on an empty list below would be undefined.
    ASSERT_EQ(bagIds(), std::vector<std::string>{"200000002"});
    EXPECT_EQ(store().inventoryItems()->back(), ring);  // the same record, picture and all
    EXPECT_EQ(homeUnequips, std::vector<std::string>{"G"});
    EXPECT_EQ(screenUnequips, 1);
    EXPECT_EQ(screen->totalItems()->text(), "1");
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->itemName()->text(), "Iron Cap");
    EXPECT_FALSE(screen->isUnequipPending());
    EXPECT_TRUE(notices().empty());
    // With the bag fully loaded the move is made locally, so no new profile is needed.
    EXPECT_EQ(profileRequests(), 0);
}

TEST_F(EquippedItemScreenTest, SuccessWhileTheBagIsLoadingAsksForTheProfileInsteadOfAppending) {
    struct Case {
        const char* what;
        int rowsInBag;  // -1: no profile yet
        int loaded;
    };
    for (const Case& c : {Case{"bag half loaded", 4, 2}, Case{"no profile yet", -1, 0}}) {
        SCOPED_TRACE(c.what);
        // Both cases share one store, so the worn list and the profile of the previous round are
        // dropped first.
        store().setWeaponItem(nullptr);
        store().setProfileAndInventoryData(nullptr);
        wear("300000003", "K", "Pick of the Deep");
        if (c.rowsInBag >= 0) {
            bagLoaded(size_t(c.rowsInBag));
            // Must follow bagLoaded to override its count: 2 of 4 rows makes the bag half loaded.
            // The -1 case skips this block and keeps the null profile.
            store().setCountLoadInventoryComplete(c.loaded);
        }
        homeUnequips.clear();
        // Requests add up over the two cases, so the check is for one more than before.
        const int before = profileRequests();
        show();
        unequip(0);
        answerEquip("0", "300000003");
        EXPECT_TRUE(wornIds().empty());
        EXPECT_TRUE(bagIds().empty());
        EXPECT_EQ(homeUnequips, std::vector<std::string>{"K"});
        ASSERT_TRUE(runUntil([&] { return profileRequests() == before + 1; }));
        // Its reply lands before the next case sets up the bag.
        ASSERT_TRUE(runUntil(
            [&] { return QORLogic::removeWhiteSpace(store().profileAndInventoryData()->respond()) == "0"; }));
        screen->removeFromParent();
    }
}

TEST_F(EquippedItemScreenTest, EachRefusalShowsItsTextAndLeavesTheItemWhereItWas) {
    struct Case {
        const char* code;
        const char* notice;  // "" for none
    };
    // The last two codes have no text, yet they must still end the pending state and close the
    // loading window.
    const Case cases[] = {
        {"1", "Failed. Equipment not found."},
        {"2", "Failed. Player insufficient level."},
        {"3", "Failed. Player wrong class."},
        {"4", "Failed. Insufficient space for unequip."},
        {"5", "Failed. Player wrong sex."},
        {"6", "Failed. Item already equipped."},
        {"7", ""},
        {"", ""},
    };
    // One screen serves the whole table, so a refusal must also leave it able to send the next
    // request.
    wear("100000001", "B", "Iron Cap");
    bagLoaded(0);
    show();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("code \"") + c.code + "\"");
        // Removes the previous case's notice, so notices() holds just what this answer raised.
        WindowLayer::getInstance()->closeAllWindow();
        unequip(0);
        ASSERT_TRUE(screen->isUnequipPending());
        answerEquip(c.code, "100000001");
        EXPECT_FALSE(loadingShown());
        EXPECT_FALSE(screen->isUnequipPending());
        if (*c.notice) {
            EXPECT_EQ(notices(), std::vector<std::string>{c.notice});
        } else {
            EXPECT_TRUE(notices().empty());
        }
        EXPECT_EQ(wornIds(), std::vector<std::string>{"100000001"});
        EXPECT_TRUE(bagIds().empty());
        EXPECT_EQ(rows().size(), 1u);
    }
    // A lost reply only closes the loading window.
    WindowLayer::getInstance()->closeAllWindow();
    unequip(0);
    answerEquipIOError();
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(wornIds(), std::vector<std::string>{"100000001"});
    EXPECT_TRUE(homeUnequips.empty());
    EXPECT_EQ(screenUnequips, 0);
}

TEST_F(EquippedItemScreenTest, SuccessForAnItemNotWornAsksForTheProfileAgain) {
    wear("100000001", "B", "Iron Cap");
    bagLoaded(0);
    show();
    unequip(0);
    // The answered id matches no worn record, so there is nothing to move and the lists can only
    // be put right by a fresh profile.
    answerEquip("0", "555555555");
    EXPECT_EQ(wornIds(), std::vector<std::string>{"100000001"});
    EXPECT_TRUE(homeUnequips.empty());
    EXPECT_EQ(screenUnequips, 0);
    EXPECT_FALSE(screen->isUnequipPending());
    ASSERT_TRUE(runUntil([&] { return profileRequests() == 1; }));
}

TEST_F(EquippedItemScreenTest, RepliesToOtherScreensRequestsAreIgnored) {
    wear("100000001", "B", "Iron Cap");
    bagLoaded(0);
    show();
    // The inventory screen's equip reply reaches the same record.
    auto other = std::make_shared<EquipItemData>();
    other->setRespond("0");
    other->toItemId = "100000001";
    // No button was tapped, so the screen has no request pending and must ignore a success as well
    // as the refusal set next.
    store().setEquipItemData(other);
    other->setRespond("1");
    store().setEquipItemData(other);
    EXPECT_EQ(wornIds(), std::vector<std::string>{"100000001"});
    EXPECT_TRUE(bagIds().empty());
    EXPECT_TRUE(homeUnequips.empty());
    EXPECT_TRUE(notices().empty());
    // The profile request may come later than the reply, so time has to pass before a count of
    // zero means anything.
    runFor(100);
    EXPECT_EQ(profileRequests(), 0);
}

TEST_F(EquippedItemScreenTest, AReplyAfterTheScreenLeftReachesNoReleasedScreen) {
    wear("100000001", "B", "Iron Cap");
    bagLoaded(0);
    show();
    unequip(0);
    // Expiry of this pointer shows that neither the stage, the subscriptions nor the open request
    // keeps the screen alive.
    std::weak_ptr<EquippedItemScreen> weak = screen;
    // Under the loading window nothing on the screen can be pressed; its parent takes it away.
    screen->removeFromParent();
    screen.reset();
    EXPECT_TRUE(weak.expired());
    answerEquip("0", "100000001");
    // The screen is what moves the record, so with it gone even a success leaves the item worn.
    EXPECT_EQ(wornIds(), std::vector<std::string>{"100000001"});
    EXPECT_TRUE(homeUnequips.empty());
    EXPECT_EQ(screenUnequips, 0);
}

TEST_F(EquippedItemScreenTest, ReleasingARowBackgroundAsksForTheItemsDetailWindow) {
    const auto cap = wear("100000001", "B", "Iron Cap");
    show();
    std::vector<std::shared_ptr<InventoryItem>> opened;
    subs += store().subscribe(CurrentEquipItem::OPEN_DETAIL_ITEM_WINDOW, [&](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        // The payload is itself a shared pointer, so dataAs yields a pointer to it. A wrong
        // payload is stored as null, which fails the comparison with cap.
        const auto* item = data ? data->dataAs<std::shared_ptr<InventoryItem>>() : nullptr;
        opened.push_back(item ? *item : nullptr);
    });
    const auto row = rows().at(0);
    // Bounds are taken in stage coordinates because the pointer calls below use them. The point
    // lies 40 in from the left and 8 above the bottom edge.
    const auto b = row->background()->getBounds(stage.get());
    stage->pointerDown(b.x + 40, b.y + b.height - 8);
    stage->pointerUp(b.x + 40, b.y + b.height - 8);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], cap);
    EXPECT_TRUE(sent.empty());  // the background is not the Unequip button
}

TEST_F(EquippedItemScreenTest, TheHomeScreenClearsTheSlotOfTheItemTakenOff) {
    auto home = std::make_shared<HomeScreen>(std::make_shared<RecordingHomeRequests>());
    stage->addChildAt(home, 0);
    auto data = store().homeData();
    // The clearing goes by id: 200000002 is in rRingId, so that field is reset while lRingId keeps
    // 200000009.
    data->rRingId = "200000002";
    data->lRingId = "200000009";
    data->rWeaponId = "300000003";
    store().isUsingPickAxe = true;
    wear("200000002", "G", "Band of Dusk");
    wear("300000003", "K", "Pick of the Deep");
    bagLoaded(0);
    show();
    unequip(1);
    answerEquip("0", "300000003");
    // Nine zeros mark an empty slot. Taking off the item worn at K must also switch the pickaxe
    // flag off.
    EXPECT_EQ(data->rWeaponId, "000000000");
    EXPECT_FALSE(store().isUsingPickAxe);
    // The pick was row 1, so the ring is still row 0 after the redraw.
    unequip(0);
    answerEquip("0", "200000002");
    EXPECT_EQ(data->rRingId, "000000000");
    EXPECT_EQ(data->lRingId, "200000009");
    EXPECT_TRUE(wornIds().empty());
    home->removeFromParent();
}
