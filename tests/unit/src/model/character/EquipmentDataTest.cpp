/*
 * Exercises the record of worn equipment: ids and pictures per slot, the events that picture
 * writes raise, and the path that takes an item off. For unequipping, an item letter and an
 * optional item id are resolved against the ids in a HomeData, then the summary id, the slot
 * record and, where it applies, the pick-axe flag in MainData are cleared. MainData is a shared
 * store, so the tests that touch it reset it before and after. The slot table ties these together
 * by giving each slot its name, event and HomeData field.
 */
#include "model/character/EquipmentData.h"

#include <gtest/gtest.h>

#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "platform/display/Sprite.h"

namespace {

// Every slot is first set to the nine-zero id that unequip also writes for an empty slot, then the
// given pairs overwrite theirs. Each call returns a separate HomeData, so cases do not affect each
// other.
std::shared_ptr<HomeData> wearing(std::initializer_list<std::pair<EquipmentSlot, const char*>> worn) {
    auto home = std::make_shared<HomeData>();
    for (const auto& info : EquipmentData::slots()) EquipmentData::setHomeDataId(*home, info.slot, "000000000");
    for (const auto& [slot, id] : worn) EquipmentData::setHomeDataId(*home, slot, id);
    return home;
}

}  // namespace

TEST(EquipmentDataTest, PictureWritesRaiseTheirSlotsEventAndOtherWritesNothing) {
    EquipmentData data;
    std::vector<std::string> heard;
    qor::SubscriptionBag subs;
    // The handlers keep a reference to info after the loop has ended, so slots() has to hand out
    // entries that live at least as long as the subscriptions.
    for (const auto& info : EquipmentData::slots())
        subs += data.subscribe(info.event, [&heard, &info](qor::Event&) { heard.push_back(info.name); });
    auto picture = std::make_shared<qor::Sprite>();
    data.setBootsImage(picture);
    // Writing the same picture again, or null, still raises the event; the setter does not compare
    // with the old value.
    data.setBootsImage(picture);
    data.setHelmImage(nullptr);
    data.setHelmId("000000001");
    data.setHelmTempId("T1");
    data.setHelmDownloadId("  dl  ");
    data.setHelmQuality("E");
    data.setRightWeaponImageQuality("L");
    // Three picture writes give three entries in call order, while the five id, download and
    // quality writes after them add none.
    EXPECT_EQ(heard, (std::vector<std::string>{"boots", "boots", "helm"}));
    EXPECT_EQ(data.bootsImage(), picture);
    EXPECT_EQ(data.helmDownloadId(), "  dl  ");
    EXPECT_EQ(data.slot(EquipmentSlot::rightWeapon).quality, "L");
    EXPECT_STREQ(EquipmentData::UPDATE_BOOTS_IMAGE, "updateBootsImageImage");
    EXPECT_STREQ(EquipmentData::UPDATE_NECK_LACE_IMAGE, "updateNeckLaceImage");
}

TEST(EquipmentDataTest, ForgettingASlotEmptiesItAndTellsItsListeners) {
    EquipmentData data;
    data.setLeftRingId("000000007");
    data.setLeftRingTempId("R0007");
    data.setLeftRingDownloadId("d7");
    data.setLeftRingImageQuality("U");
    data.setLeftRingImage(std::make_shared<qor::Sprite>());
    data.setRightRingId("000000008");
    int events = 0;
    // Subscribed after the picture was set, so the one event counted is the one from forgetSlot.
    auto sub = data.subscribe(EquipmentData::UPDATE_LEFT_RING_IMAGE, [&](qor::Event&) { ++events; });
    data.forgetSlot(EquipmentSlot::leftRing);
    const auto& ring = data.slot(EquipmentSlot::leftRing);
    EXPECT_EQ(ring.id + ring.tempId + ring.downloadId + ring.quality, "");
    EXPECT_EQ(ring.image, nullptr);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(data.rightRingId(), "000000008");
}

TEST(EquipmentDataTest, TheStoreCreatesAFreshRecordAfterItWasDropped) {
    MainData& store = MainData::getInstance();
    store.resetForTests();
    auto first = store.equipmentData();
    first->setHelmId("000000001");
    store.setEquipmentData(nullptr);
    auto second = store.equipmentData();
    EXPECT_NE(first, second);
    for (const auto& info : EquipmentData::slots()) {
        const auto& s = second->slot(info.slot);
        EXPECT_TRUE(s.id.empty() && s.tempId.empty() && s.downloadId.empty() && s.quality.empty() && !s.image)
            << info.name;
    }
    store.resetForTests();
}

TEST(EquipmentDataTest, UnequipEmptiesTheSlotOfTheItemTakenOff) {
    using S = EquipmentSlot;
    struct Case {
        const char* what;
        const char* letter;
        std::shared_ptr<HomeData> home;
        const char* itemId;
        std::optional<S> slot;
        // True only when letter K comes off the right hand; K in the left hand and other letters
        // on the right leave it false.
        bool pickAxe;
    };
    // Letters for a single slot give that slot even when HomeData shows nothing worn there. Rings
    // (G) and weapons (H to K) have two slots, and the item id decides: 000000011 is on the left,
    // so the left ring is chosen, while an empty id with both worn gives the right one. An id
    // found in neither hand, such as 000000099, falls back to the hand that holds something.
    const Case cases[] = {
        {"body armour", "A", wearing({{S::bodyAmour, "000000001"}}), "", S::bodyAmour, false},
        {"helm", "B", wearing({}), "", S::helm, false},
        {"gauntlets", "C", wearing({}), "", S::gauntlet, false},
        {"boots", "D", wearing({}), "", S::boots, false},
        {"leggings", "E", wearing({}), "", S::legging, false},
        {"necklace", "F", wearing({}), "", S::neckLace, false},
        {"both rings, none named: the right one", "G",
         wearing({{S::leftRing, "000000011"}, {S::rightRing, "000000012"}}), "", S::rightRing, false},
        {"both rings, the left one named", "G", wearing({{S::leftRing, "000000011"}, {S::rightRing, "000000012"}}),
         "000000011", S::leftRing, false},
        {"left ring only", "G", wearing({{S::leftRing, "000000011"}}), "", S::leftRing, false},
        {"both weapons, none named: the right one", "H",
         wearing({{S::leftWeapon, "000000021"}, {S::rightWeapon, "000000022"}}), "", S::rightWeapon, false},
        {"both weapons, the left dagger named", "J",
         wearing({{S::leftWeapon, "000000021"}, {S::rightWeapon, "000000022"}}), "000000021", S::leftWeapon, false},
        {"left staff only", "I", wearing({{S::leftWeapon, "000000021"}}), "", S::leftWeapon, false},
        {"right pick axe", "K", wearing({{S::rightWeapon, "000000031"}}), "000000031", S::rightWeapon, true},
        {"pick axe in the left hand", "K", wearing({{S::leftWeapon, "000000032"}}), "000000032", S::leftWeapon,
         false},
        {"a named item that is not worn falls back to the worn hand", "H",
         wearing({{S::leftWeapon, "000000021"}}), "000000099", S::leftWeapon, false},
        {"a gem names no slot", "1", wearing({}), "", std::nullopt, false},
        {"two letters name no slot", "AB", wearing({}), "", std::nullopt, false},
        {"no letter", "", wearing({}), "", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto target = EquipmentData::unequipTarget(c.letter, *c.home, c.itemId);
        ASSERT_EQ(target.has_value(), c.slot.has_value());
        if (!target) continue;
        EXPECT_EQ(EquipmentData::info(target->slot).name, std::string(EquipmentData::info(*c.slot).name));
        EXPECT_EQ(target->clearsPickAxe, c.pickAxe);
    }
}

TEST(EquipmentDataTest, SlotTableNamesTheSummaryIdsInResolutionOrder) {
    const char* expected[] = {"helmId",     "bodyAmourId", "gaunttletsId", "leggingsId", "BootsId",
                              "lRingId",    "rRingId",     "neckLaceId",   "lWeaponId",  "rWeaponId"};
    HomeData home;
    for (size_t i = 0; i < EquipmentData::SLOT_COUNT; ++i) {
        const auto& info = EquipmentData::slots()[i];
        // The enum value doubles as the table index, so changing the order of one without the
        // other fails here.
        EXPECT_EQ(static_cast<size_t>(info.slot), i);
        EXPECT_STREQ(info.homeDataId, expected[i]);
        EquipmentData::setHomeDataId(home, info.slot, "id" + std::to_string(i));
        // The setter has to reach the field that homeDataId names: for index 3 that is leggingsId,
        // which must then hold id3.
        ASSERT_TRUE(home.textField(info.homeDataId));
        EXPECT_EQ(*home.textField(info.homeDataId), "id" + std::to_string(i));
    }
}

TEST(EquipmentDataTest, UnequipClearsTheSummaryIdTheSlotAndTheRightHandPickAxeOnly) {
    MainData& store = MainData::getInstance();
    store.resetForTests();
    using S = EquipmentSlot;
    EquipmentData data;
    data.setLeftWeaponId("000000021");
    data.setLeftWeaponTempId("DG001");
    data.setRightWeaponId("000000031");
    data.setRightWeaponTempId("PX001");
    auto home = wearing({{S::leftWeapon, "000000021"}, {S::rightWeapon, "000000031"}});
    store.isUsingPickAxe = true;
    int rightEvents = 0;
    auto sub = data.subscribe(EquipmentData::UPDATE_RIGHT_WEAPON_IMAGE, [&](qor::Event&) { ++rightEvents; });

    // The dagger in the left hand: the right hand and the pick-axe flag stay.
    auto left = data.unequip("J", *home, "000000021");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->slot, S::leftWeapon);
    // An empty slot is nine zeros in HomeData but an empty string in the slot record.
    EXPECT_EQ(*home->lWeaponId, "000000000");
    EXPECT_EQ(*home->rWeaponId, "000000031");
    EXPECT_EQ(data.leftWeaponTempId(), "");
    EXPECT_EQ(data.rightWeaponTempId(), "PX001");
    EXPECT_TRUE(store.isUsingPickAxe);
    EXPECT_EQ(rightEvents, 0);

    // No item id is given; the left hand is already empty, so the right one is chosen and its K
    // item clears the flag.
    auto right = data.unequip("K", *home);
    ASSERT_TRUE(right);
    EXPECT_EQ(*home->rWeaponId, "000000000");
    EXPECT_EQ(data.rightWeaponId(), "");
    EXPECT_FALSE(store.isUsingPickAxe);
    EXPECT_EQ(rightEvents, 1);

    EXPECT_FALSE(data.unequip("5", *home));
    store.resetForTests();
}
