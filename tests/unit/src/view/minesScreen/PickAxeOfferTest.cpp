/*
 * Drives PickAxeOffer from accept() to the end of the dig or to a notice. SetUp copies the bag and
 * the worn items of the shared world into the store, so both sides start out equal. A test then
 * either lets the server equip the pick axe for real or scripts the reply with answerEquip, and
 * pumps the loop with runUntil until the expected state is reached. The event counts in raised
 * tell whether a dig began and how it ended, while ids() turns the store's lists into plain ids
 * that can be compared.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "event/MinesEvent.h"
#include "model/character/InventoryItem.h"
#include "model/character/ItemNotice.h"
#include "model/minesData/MinesConsts.h"
#include "unit/src/control/game/HomeHubFixture.h"
#include "view/minesScreen/PickAxeOffer.h"
#include "view/screen/MinesScreenEvents.h"
#include "view/window/LoadingWindow.h"

namespace {

// SG10000000002 of the stand-in world: a Miner's Pick (K1001) in the bag, a staff (J1001) in the
// right hand, level 6 with 30 energy, enough for the first mine.
constexpr const char* kRealm = "SG1";
constexpr const char* kCharId = "0000000002";
constexpr const char* kMine = "00001";

std::shared_ptr<InventoryItem> itemRecord(const std::string& itemId, const std::string& templateId, const std::string& type) {
    auto item = std::make_shared<InventoryItem>();
    item->itemId = itemId;
    item->itemTempId = templateId;
    item->itemType = type;
    return item;
}

// Keeps the order of the list, so comparing two results checks the places of the items as well as
// their presence. Each item must have an itemId, since it is dereferenced unchecked.
std::vector<std::string> ids(const InventoryItemList& list) {
    std::vector<std::string> out;
    for (const auto& item : list) out.push_back(*item->itemId);
    return out;
}

}  // namespace

class PickAxeOfferTest : public HomeHubFixture {
protected:
    void SetUp() override {
        HomeHubFixture::SetUp();
        signInAs(kRealm, kCharId);
        // The suite shares one world: a pick axe an earlier test equipped goes back into the bag.
        world().changeItems(kRealm, kCharId, [](standin::World::ItemStock& st) {
            auto typeOf = [&](const std::string& id) { return st.templates.at(st.items.at(id).templateId).type; };
            // Both hand and the loop's id are references into the stock, so the swap below changes
            // the world itself.
            std::string& hand = st.character.worn["rWeaponId"];
            for (std::string& id : st.character.bag) {
                // After a test that equipped K1001, the staff lies in the pick axe's old place in
                // the bag. The swap puts both back where they were; from then on the hand is of
                // type J and the remaining passes change nothing. With the staff already in hand
                // nothing is swapped at all.
                if (typeOf(hand) == "K" && typeOf(id) == "J") std::swap(hand, id);
            }
            st.character.energy = st.character.energyMax;
        });
        // Read after the changes above, so the store's lists are built from the restored state.
        const auto c = *world().character(kRealm, kCharId);
        auto bag = std::make_shared<InventoryItemList>();
        for (const std::string& id : c.bag) {
            const auto item = world().item(id);
            const auto t = world().itemTemplate(item->templateId);
            bag->push_back(itemRecord(id, item->templateId, t->type));
            if (t->type == "K") pick = id;
        }
        staff = c.worn.at("rWeaponId");
        store().setInventoryItems(bag);
        // The worn list starts with exactly two items, body armour and staff. The failure cases
        // count on that size to show that nothing was added or removed.
        store().setWeaponItem(std::make_shared<InventoryItemList>(
            InventoryItemList{itemRecord(c.worn.at("bodyAmourId"), "A1001", "A"), itemRecord(staff, "J1001", "J")}));
        // Cleared so that finding it true later proves that the dig of this test set it.
        store().isUsingPickAxe = false;
        for (const char* name : {MinesEvent::START_DIGGING, MinesEvent::DIGGING_COMPLETE, MinesEvent::DIGGING_FAIL,
                                 MinesScreenEvents::HUNT_MONSTER_FROM_MINING}) {
            // The counts are not reset here, so they run on when a test calls SetUp() more than
            // once.
            subs.push_back(store().subscribe(name, [this, name](qor::Event&) { ++raised[name]; }));
        }
    }
    // Answers the equip with code and toItemId, recording the request.
    void answerEquip(const std::string& code, const std::string& toItemId) {
        record("equipItemData", standin::ReplyFields().set("respond", code).set("toItemId", toItemId));
    }
    bool loadingShown() const {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (std::dynamic_pointer_cast<LoadingWindow>(w)) return true;
        }
        return false;
    }
    // The dig may end in any of three ways and the tests accept each of them. START_DIGGING is
    // left out because it marks the beginning. Indexing the map adds a zero for an event not yet
    // heard, which is why this method is not const.
    int outcomes() {
        return raised[MinesEvent::DIGGING_COMPLETE] + raised[MinesEvent::DIGGING_FAIL] +
               raised[MinesScreenEvents::HUNT_MONSTER_FROM_MINING];
    }

    std::string pick, staff;
    std::vector<qor::Subscription> subs;
    std::map<std::string, int> raised;
};

TEST_F(PickAxeOfferTest, ASwordInHandGoesToThePicksPlaceInTheBagAndTheDigFollows) {
    // Taken before accept(), because the offer changes the store's list.
    const std::vector<std::string> bagBefore = ids(*store().inventoryItems());
    PickAxeOffer offer(kMine);
    offer.accept();
    EXPECT_EQ(offer.pickId(), pick);
    // Checked before the loop runs, so the window has to be opened inside accept() itself.
    EXPECT_TRUE(loadingShown());
    // The stand-in equips it for real; then the right-hand picture, then the dig, with no press.
    ASSERT_TRUE(runUntil([&] { return outcomes() == 1; }));
    EXPECT_EQ(raised[MinesEvent::START_DIGGING], 1);
    EXPECT_TRUE(store().isUsingPickAxe);
    EXPECT_FALSE(offer.isWaiting());
    std::vector<std::string> bagAfter = bagBefore;
    // The staff takes over the pick axe's exact place: a bag of a, pick, b must become a, staff,
    // b.
    std::replace(bagAfter.begin(), bagAfter.end(), pick, staff);
    EXPECT_EQ(ids(*store().inventoryItems()), bagAfter);
    // The staff left the worn list; the right-hand chain recorded the pick axe there.
    const auto worn = ids(*store().weaponItem());
    EXPECT_EQ(std::find(worn.begin(), worn.end(), staff), worn.end());
    EXPECT_EQ(world().character(kRealm, kCharId)->worn.at("rWeaponId"), pick);
}

TEST_F(PickAxeOfferTest, WithTheRightHandEmptyThePickLeavesTheBagAndTheSlotCodeIsFour) {
    answerEquip("0", "000000000");
    PickAxeOffer offer(kMine);
    offer.accept();
    // The scripted reply leaves the world's bag as it was, pick axe included, so the store's bag
    // must end up one shorter than the world's.
    ASSERT_TRUE(runUntil([&] { return seenCount() == 1 && !ids(*store().inventoryItems()).empty() &&
                                      ids(*store().inventoryItems()).size() == world().character(kRealm, kCharId)->bag.size() - 1; }));
    // The payload is the item id followed directly by the slot code, without a separator.
    EXPECT_EQ(seen()[0].frame.payload, pick + "4");
    const auto bag = ids(*store().inventoryItems());
    EXPECT_EQ(std::find(bag.begin(), bag.end(), pick), bag.end());
    // Nothing left the worn list (the right-hand chain may add the pick axe to it).
    const auto worn = ids(*store().weaponItem());
    EXPECT_NE(std::find(worn.begin(), worn.end(), staff), worn.end());
    EXPECT_GE(worn.size(), 2u);
}

TEST_F(PickAxeOfferTest, FailuresShowTheirNoticeAndNoDigFollows) {
    struct Case {
        const char* what;
        std::string code;
        std::string toItemId;
        std::function<void(PickAxeOfferTest&)> meanwhile;  // a change of the lists before the reply
        std::string notice;
    };
    // The first three cases are refusals by code. The last two are replies with code 0 that the
    // store's lists cannot follow: one names an item that is not worn, the other finds the bag
    // list already emptied. Both must end like a refusal, without half of the swap carried out.
    const std::vector<Case> cases = {
        {"wrong class", "3", "000000000", {}, ItemNotice::equipNotice("3")},
        {"in use elsewhere", "H", "000000000", {}, ItemNotice::equipNotice("H")},
        {"a code with no notice of its own", "8", "000000000", {}, MinesConsts::EQUIP_FAILED},
        {"the item that left the hand is not worn", "0", "100099999", {}, MinesConsts::EQUIP_FAILED},
        {"the pick axe left the bag list meanwhile", "0", "000000000",
         [](PickAxeOfferTest&) { MainData::getInstance().setInventoryItems(std::make_shared<InventoryItemList>()); },
         MinesConsts::EQUIP_FAILED},
    };
    for (const Case& c : cases) {
        // An empty expected text would mean that the notice table has no entry for the code, so
        // the case stops before comparing against it.
        ASSERT_FALSE(c.notice.empty()) << c.what;
        // Each case gets a fresh fixture by calling SetUp and TearDown by hand. The first call
        // comes on top of the one the test framework has already made.
        SetUp();
        answerEquip(c.code, c.toItemId);
        const auto bagBefore = ids(*store().inventoryItems());
        PickAxeOffer offer(kMine);
        offer.accept();
        // The request is out but the loop has not run since, so this change falls between request
        // and reply.
        if (c.meanwhile) c.meanwhile(*this);
        // Taken after the change, so the last case expects the bag list to stay empty.
        const auto bagAtReply = ids(*store().inventoryItems());
        ASSERT_TRUE(runUntil([&] { return !notices().empty(); })) << c.what;
        EXPECT_EQ(notices(), std::vector<std::string>{c.notice}) << c.what;
        EXPECT_FALSE(loadingShown()) << c.what;
        EXPECT_FALSE(offer.isWaiting()) << c.what;
        EXPECT_EQ(ids(*store().inventoryItems()), bagAtReply) << c.what;
        EXPECT_EQ(ids(*store().weaponItem()).size(), 2u) << c.what;
        // Gives a dig that starts late time to show up before the count is checked.
        runFor(50);
        EXPECT_EQ(raised[MinesEvent::START_DIGGING], 0) << c.what;
        TearDown();
    }
    // The loop ended with a TearDown, and the framework will call another one, which needs a
    // fixture that is set up.
    SetUp();
}

TEST_F(PickAxeOfferTest, AnEquipWithoutReplyClosesTheLoadingWindowWithANotice) {
    server().makeDead("equipItemData");
    PickAxeOffer offer(kMine);
    offer.accept();
    ASSERT_TRUE(runUntil([&] { return !notices().empty(); }));
    EXPECT_EQ(notices(), std::vector<std::string>{MinesConsts::EQUIP_FAILED});
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(raised[MinesEvent::START_DIGGING], 0);
}

TEST_F(PickAxeOfferTest, WithoutAPickInTheBagNothingIsSentAndAnOfferGoneEarlyHearsNothing) {
    record("equipItemData");
    store().setInventoryItems(std::make_shared<InventoryItemList>());
    {
        PickAxeOffer offer(kMine);
        offer.accept();
        // The notice is there without running the loop: the missing pick axe is found inside
        // accept().
        EXPECT_EQ(notices(), std::vector<std::string>{MinesConsts::EQUIP_FAILED});
    }
    EXPECT_EQ(seenCount(), 0u);
    // Fills the bag list again, which was emptied above.
    SetUp();
    answerEquip("0", "000000000");
    {
        PickAxeOffer offer(kMine);
        // The offer is destroyed at the end of this block while its request is still under way.
        offer.accept();
    }
    ASSERT_TRUE(runUntil([&] { return seenCount() == 1; }));
    runFor(100);
    // The reply had code 0, yet the store's bag still has as many items as the world's: nobody was
    // left to take the pick axe out.
    EXPECT_EQ(ids(*store().inventoryItems()).size(), world().character(kRealm, kCharId)->bag.size());
    EXPECT_EQ(raised[MinesEvent::START_DIGGING], 0);
}
