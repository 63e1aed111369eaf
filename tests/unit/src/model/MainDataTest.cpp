/*
 * Checks the store's property table and the rules of its special properties. The table macro is
 * expanded several times with different row macros, giving probes for the plain properties, the
 * list of event names and the row counts. The fixture subscribes to all those names and counts
 * what arrives, so a test can show that one event came and no other did. The store is a single
 * shared instance and is therefore reset before and after each test.
 */
#include "model/MainData.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/MainDataTypes.h"
#include "platform/display/DisplayObject.h"

namespace {

constexpr bool creates = true;
constexpr bool none = false;

// Declared but not defined: a property of a type without a specialisation below stops the build
// instead of going untested.
template <typename T>
struct Sample;
template <typename E>
struct Sample<std::shared_ptr<E>> {
    static std::shared_ptr<E> make() { return std::make_shared<E>(); }
};
template <>
struct Sample<Text> {
    static Text make() { return std::string("value"); }
};

template <typename T>
bool isEmpty(const std::shared_ptr<T>& p) { return !p; }
// Text counts as empty only when it has no value; a present "" is not empty.
bool isEmpty(const Text& t) { return !t.has_value(); }

// One row of the property table, with probes that read and write it on the store.
struct PropertyCase {
    const char* name;
    bool creates;
    // Null for a property that raises nothing; such a row must not be used as a key into the
    // counts.
    const char* event;
    std::function<bool()> readIsEmpty;
    std::function<bool()> twoReadsAgree;
    std::function<bool()> writeReadsBack;   // writes a new value twice (the same both times)
    std::function<void()> writeNothing;
};

std::vector<PropertyCase> propertyCases() {
    std::vector<PropertyCase> out;
// Turns the event column into a plain value: the constant for a raising row, a null pointer for a
// silent one. These helpers must exist before the table is expanded below, since the column is
// replaced only then.
#define RAISES(CONSTANT, value) MainData::CONSTANT
#define SILENT nullptr
// The probes capture nothing and fetch the store on each call. Type{} is a null pointer or a text
// without a value, which is what writing nothing means here.
#define MAIN_DATA_PROPERTY(Type, name, setter, firstRead, event)                          \
    out.push_back(PropertyCase{                                                          \
        #name, firstRead, event,                                                         \
        [] { return isEmpty(MainData::getInstance().name()); },                          \
        [] { auto& s = MainData::getInstance(); return s.name() == s.name(); },          \
        [] {                                                                             \
            auto& s = MainData::getInstance();                                           \
            Type v = Sample<Type>::make();                                               \
            s.setter(v);                                                                 \
            s.setter(v);                                                                 \
            return s.name() == v;                                                        \
        },                                                                               \
        [] { MainData::getInstance().setter(Type{}); }});
// Expands to nothing, as the special rows follow rules of their own and get tests written by hand
// further down.
#define MAIN_DATA_SPECIAL(Type, name, setter, event)
    MAIN_DATA_PROPERTIES(MAIN_DATA_PROPERTY, MAIN_DATA_SPECIAL)
#undef MAIN_DATA_PROPERTY
#undef MAIN_DATA_SPECIAL
#undef RAISES
#undef SILENT
    return out;
}

std::vector<std::string> allEventNames() {
    std::vector<std::string> out;
#define RAISES(CONSTANT, value) out.push_back(MainData::CONSTANT);
#define SILENT
// A row shrinks to its event column, which is now a push_back statement or, for a silent row,
// nothing.
#define MAIN_DATA_PROPERTY(Type, name, setter, firstRead, event) event
#define MAIN_DATA_SPECIAL(Type, name, setter, event) event
    MAIN_DATA_PROPERTIES(MAIN_DATA_PROPERTY, MAIN_DATA_SPECIAL)
#undef MAIN_DATA_PROPERTY
#undef MAIN_DATA_SPECIAL
#undef RAISES
#undef SILENT
    out.push_back(MainData::LOAD_ALL_INVENTORY_COMPLETE);
    // This name and the one above stand in no raising row of the table, so they are added by hand.
    out.push_back(MainData::ALL_WALL_DATA_LOADED);
    return out;
}

class MainDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainData::getInstance().resetForTests();
        for (const auto& name : allEventNames()) {
            bag_ += store().subscribe(name, [this](qor::Event& e) {
                ++counts_[e.type()];
                order_.push_back(e.type());
            });
        }
    }
    void TearDown() override {
        // Listeners go first. A reset keeps them, so one left on the shared store could later run
        // with a pointer to a destroyed fixture.
        bag_.clear();
        MainData::getInstance().resetForTests();
    }
    MainData& store() { return MainData::getInstance(); }
    int total() const {
        int n = 0;
        for (const auto& [name, c] : counts_) n += c;
        return n;
    }
    void clearCounts() {
        counts_.clear();
        order_.clear();
    }

    qor::SubscriptionBag bag_;
    std::map<std::string, int> counts_;
    std::vector<std::string> order_;
};

TEST_F(MainDataTest, TableHoldsEveryPropertyAndEveryEventNameOnce) {
    int rows = 0;
    int raising = 0;
#define RAISES(CONSTANT, value) ++raising;
#define SILENT
// Each expansion adds one row and then runs the event column, which adds one to raising unless the
// row is silent.
#define MAIN_DATA_PROPERTY(Type, name, setter, firstRead, event) ++rows; event
#define MAIN_DATA_SPECIAL(Type, name, setter, event) ++rows; event
    MAIN_DATA_PROPERTIES(MAIN_DATA_PROPERTY, MAIN_DATA_SPECIAL)
#undef MAIN_DATA_PROPERTY
#undef MAIN_DATA_SPECIAL
#undef RAISES
#undef SILENT
    EXPECT_EQ(rows, 110);
    EXPECT_EQ(raising, 60);
    auto names = allEventNames();
    std::set<std::string> distinct(names.begin(), names.end());
    // 60 from the table and the 2 added by hand; a name used twice would make the set smaller.
    EXPECT_EQ(distinct.size(), 62u);
}

TEST_F(MainDataTest, CreatingReadsYieldOneValueUntilSomethingIsAssigned) {
    for (const auto& row : propertyCases()) {
        SCOPED_TRACE(row.name);
        if (row.creates) {
            EXPECT_FALSE(row.readIsEmpty());
            // For pointer properties this compares addresses, so a getter that made a new object
            // on each read would fail.
            EXPECT_TRUE(row.twoReadsAgree());
        } else {
            EXPECT_TRUE(row.readIsEmpty());
        }
    }
    EXPECT_EQ(total(), 0) << "reads raise nothing";
}

TEST_F(MainDataTest, EveryWriteRaisesItsEventOnceAlsoForTheSameValueAndForNothing) {
    for (const auto& row : propertyCases()) {
        SCOPED_TRACE(row.name);
        clearCounts();
        EXPECT_TRUE(row.writeReadsBack());
        // The third write, after two of the same value, hence the count of 3 below. It also
        // empties the property for the last check.
        row.writeNothing();
        if (row.event) {
            EXPECT_EQ(counts_[row.event], 3);
            EXPECT_EQ(total(), 3) << "no other event";
        } else {
            EXPECT_EQ(total(), 0);
        }
        EXPECT_EQ(row.readIsEmpty(), !row.creates) << "after nothing was assigned";
    }
}

TEST_F(MainDataTest, AssigningNothingLetsTheNextReadCreateAFreshDefault) {
    auto first = store().profileAndInventoryData();
    std::shared_ptr<ProfileAndInventoryData> seenByListener;
    // The listener reads while the setter is still running. It must already find the new default,
    // so the old value has to be gone before the event is raised; the read after the setter then
    // gets the same object.
    auto sub = store().subscribe(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA,
                                 [&](qor::Event&) { seenByListener = store().profileAndInventoryData(); });
    store().setProfileAndInventoryData(nullptr);
    ASSERT_TRUE(seenByListener);
    EXPECT_NE(seenByListener, first);
    EXPECT_FALSE(seenByListener->numItems.has_value());
    EXPECT_EQ(store().profileAndInventoryData(), seenByListener);
}

TEST_F(MainDataTest, StoreAndItsValuesOutliveALogout) {
    MainData* before = &MainData::getInstance();
    auto home = store().homeData();
    home->pCharName = std::string("Ayla");
    store().wallSelectedId = "R01C0042";
    store().setCountLoadWeaponComplete(4);
    store().raise("onLogout");
    EXPECT_EQ(&MainData::getInstance(), before);
    EXPECT_EQ(store().homeData(), home);
    EXPECT_EQ(*store().homeData()->pCharName, "Ayla");
    EXPECT_EQ(store().wallSelectedId, "R01C0042");
    EXPECT_EQ(store().countLoadWeaponComplete(), 4);
}

TEST_F(MainDataTest, ResetForTestsEmptiesValuesButKeepsListeners) {
    auto home = store().homeData();
    store().combatID = std::string("C1");
    store().isRecentPurchaseItem = true;
    // A static member, not part of the instance, so the reset has to restore it separately.
    MainData::duplicatePlayer = true;
    store().resetForTests();
    EXPECT_NE(store().homeData(), home);
    EXPECT_FALSE(store().combatID.has_value());
    EXPECT_FALSE(store().isRecentPurchaseItem);
    EXPECT_FALSE(MainData::duplicatePlayer);
    EXPECT_EQ(store().stageWidth, 640);
    EXPECT_EQ(store().maxChatList, 30);
    clearCounts();
    store().setHomeData(home);
    // Only the subscriptions made in SetUp can count this, and SetUp ran before the reset.
    EXPECT_EQ(counts_[MainData::UPDATE_HOME_DATA], 1);
}

TEST_F(MainDataTest, FightSummaryDefaultsAndRaisesOnlyForAValue) {
    auto summary = store().fightMonsterSummaryData();
    ASSERT_TRUE(summary);
    // Five texts that start as "0" and the list foundItemNumber. The fallback "absent" differs
    // from "0", so a missing key cannot pass.
    EXPECT_EQ(summary->size(), 6u);
    for (const char* key : {"summary", "goldReward", "xpReward", "pending", "levelUp"}) {
        EXPECT_EQ(summary->textOr(key, "absent"), "0") << key;
    }
    ASSERT_NE(summary->list("foundItemNumber"), nullptr);
    EXPECT_TRUE(summary->list("foundItemNumber")->empty());
    EXPECT_EQ(store().fightMonsterSummaryData(), summary);

    // Nothing is raised for null, yet the write still takes effect: the next read makes a new map.
    store().setFightMonsterSummaryData(nullptr);
    EXPECT_EQ(total(), 0);
    auto fresh = store().fightMonsterSummaryData();
    EXPECT_NE(fresh, summary);
    EXPECT_EQ(fresh->textOr("goldReward"), "0");

    fresh->set("goldReward", std::string("120"));
    store().setFightMonsterSummaryData(fresh);
    store().setFightMonsterSummaryData(fresh);
    EXPECT_EQ(counts_[MainData::UPDATE_FIGHT_MONSTER_SUMMARY_DATA], 2);
    EXPECT_EQ(total(), 2);
}

TEST_F(MainDataTest, CombatServerAddressGetsTheSchemeOnWrite) {
    EXPECT_EQ(store().combatServerIp(), "");
    store().setCombatServerIp("10.0.0.7:8080");
    EXPECT_EQ(store().combatServerIp(), "http://10.0.0.7:8080");
    // The prefix is put on without asking whether an address follows, so an empty one leaves just
    // the scheme.
    store().setCombatServerIp("");
    EXPECT_EQ(store().combatServerIp(), "http://");
    // An address that already carries a scheme is not prefixed a second time.
    store().setCombatServerIp("http://10.0.0.7:8080");
    EXPECT_EQ(store().combatServerIp(), "http://10.0.0.7:8080");
    store().setCombatServerIp("https://fight.example:443");
    EXPECT_EQ(store().combatServerIp(), "https://fight.example:443");
    EXPECT_EQ(total(), 0);
}

TEST_F(MainDataTest, PictureCountersRaiseOnEveryWriteIncludingAResetToZero) {
    struct Case {
        std::function<void(int)> set;
        const char* event;
    };
    const Case cases[] = {
        {[this](int v) { store().setCountLoadWeaponComplete(v); }, MainData::LOAD_WEAPON_COMPLETE},
        {[this](int v) { store().setCountLoadWeaponThumbnailComplete(v); }, MainData::LOAD_WEAPON_THUMBNAIL_COMPLETE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        clearCounts();
        c.set(1);
        c.set(1);
        c.set(0);
        EXPECT_EQ(counts_[c.event], 3);
        EXPECT_EQ(total(), 3);
    }
    EXPECT_EQ(store().countLoadWeaponComplete(), 0);
}

TEST_F(MainDataTest, InventoryCounterRaisesPerItemAndOnceForTheLast) {
    // Without an item list nothing is raised, and the read creates the profile record.
    store().setCountLoadInventoryComplete(1);
    EXPECT_EQ(total(), 0);
    EXPECT_EQ(store().countLoadInventoryComplete(), 1);

    store().profileAndInventoryData()->numItems = FieldList(3);
    clearCounts();
    // Values 1, 2 and 3 each raise the per-item event. At 3 the count equals the list's length and
    // the second event follows, after the per-item one.
    for (int i = 1; i <= 3; ++i) store().setCountLoadInventoryComplete(i);
    EXPECT_EQ(counts_[MainData::LOAD_INVENTORY_COMPLETE], 3);
    EXPECT_EQ(counts_[MainData::LOAD_ALL_INVENTORY_COMPLETE], 1);
    EXPECT_EQ(order_.back(), MainData::LOAD_ALL_INVENTORY_COMPLETE);
    EXPECT_EQ(order_[order_.size() - 2], MainData::LOAD_INVENTORY_COMPLETE);

    clearCounts();
    // Zero is silent here, unlike in the two picture counters.
    store().setCountLoadInventoryComplete(0);
    EXPECT_EQ(total(), 0);

    // An empty list still counts as a list; a value past its length raises only the first event.
    store().profileAndInventoryData()->numItems = FieldList{};
    store().setCountLoadInventoryComplete(1);
    EXPECT_EQ(counts_[MainData::LOAD_INVENTORY_COMPLETE], 1);
    EXPECT_EQ(counts_[MainData::LOAD_ALL_INVENTORY_COMPLETE], 0);
}

TEST_F(MainDataTest, GuildNameLivesInTheHomeRecord) {
    EXPECT_EQ(store().newGuildName(), std::string(""));
    auto home = store().homeData();
    home->guildName = std::string("Iron Wolves");
    EXPECT_EQ(store().newGuildName(), std::string("Iron Wolves"));
    // The write goes into the record that home already points to, and an empty name raises the
    // event as well.
    store().setNewGuildName(std::string(""));
    EXPECT_EQ(*home->guildName, "");
    EXPECT_EQ(counts_[MainData::PLAYER_GUILD_CHANGE], 1);
    EXPECT_EQ(total(), 1) << "the home record's own event is not raised";
}

TEST_F(MainDataTest, GuildNameReadCreatesTheHomeRecord) {
    store().setHomeData(nullptr);
    clearCounts();
    // No home record exists at this point; one has to be created before the name can be stored.
    store().setNewGuildName(std::string("Moonfall"));
    EXPECT_EQ(*store().homeData()->guildName, "Moonfall");
}

TEST_F(MainDataTest, ReadOnlyControllersAreCreatedOnce) {
    auto mines = store().minesController();
    auto digging = store().diggingController();
    ASSERT_TRUE(mines);
    ASSERT_TRUE(digging);
    EXPECT_EQ(store().minesController(), mines);
    EXPECT_EQ(store().diggingController(), digging);
}

TEST_F(MainDataTest, ListenerWritingAnotherPropertyRunsItsListenersFirst) {
    std::vector<std::string> steps;
    auto a = store().subscribe(MainData::UPDATE_HOME_DATA, [&](qor::Event&) {
        steps.push_back("home:before");
        // Raising is a direct call: this write runs the recovery listener to its end before it
        // returns, and the outer setHomeData returns only after "home:after".
        store().setRecoveryData(store().recoveryData());
        steps.push_back("home:after");
    });
    auto b = store().subscribe(MainData::UPDATE_RECOVERY_DATA, [&](qor::Event&) { steps.push_back("recovery"); });
    store().setHomeData(store().homeData());
    steps.push_back("writer");
    EXPECT_EQ(steps, (std::vector<std::string>{"home:before", "recovery", "home:after", "writer"}));
}

TEST_F(MainDataTest, WallCounterRaisesAtExactlyTwo) {
    store().countWallDataResond();
    EXPECT_EQ(total(), 0);
    store().countWallDataResond();
    EXPECT_EQ(counts_[MainData::ALL_WALL_DATA_LOADED], 1);
    // The event belongs to the step from 1 to 2. A third reply stays silent, and after the reset
    // two more are needed, which gives 2 events in all.
    store().countWallDataResond();
    EXPECT_EQ(counts_[MainData::ALL_WALL_DATA_LOADED], 1);
    store().resetWallDatas();
    store().countWallDataResond();
    store().countWallDataResond();
    EXPECT_EQ(counts_[MainData::ALL_WALL_DATA_LOADED], 2);
}

}  // namespace
