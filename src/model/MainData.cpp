/*
 * Turns the property table into the store's getters and setters, and adds by hand those with rules
 * of their own. All table values live in values_; a getter may fill an empty slot there, and a
 * setter stores first and raises afterwards, so a listener that reads the property back sees the
 * new value. Listeners run inside the setter and may call the store again.
 */
#include "model/MainData.h"

#include <pugixml.hpp>
#include <type_traits>

#include "model/MainDataTypes.h"

namespace {
// The enumerators are spelled like the words in the table's firstRead column; the two constants
// below let those bare words serve as template arguments.
enum class FirstRead { creates, none };
constexpr FirstRead creates = FirstRead::creates;
constexpr FirstRead none = FirstRead::none;

// Used only to reject, at build time, a creating row whose type is not a shared_ptr.
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The empty default that a creating read holds.
template <typename Ptr>
Ptr makeDefault() {
    // A row that pairs creates with Text, for example, stops the build here.
    static_assert(IsSharedPtr<Ptr>::value, "only held objects are created on read");
    // make_shared needs the complete type, which is why MainDataTypes.h is included above.
    return std::make_shared<typename Ptr::element_type>();
}

// The held value of a property, first created where its row says so.
template <FirstRead F, typename T>
T& heldValue(T& slot) {
    // Must be if constexpr: with a plain if, makeDefault would also be instantiated for the Text
    // rows and its assertion would fail.
    if constexpr (F == FirstRead::creates) {
        if (!slot) slot = makeDefault<T>();
    }
    // The getter returns a copy of this pointer, so callers share the held object, and changes
    // made through it raise no event.
    return slot;
}
}  // namespace

MainData& MainData::getInstance() {
    static MainData instance;
    return instance;
}

MainData::MainData() = default;
MainData::~MainData() = default;

// Event argument of a row: the constant to raise, or none.
#define RAISES(CONSTANT, name) CONSTANT
// A null event name makes the test in the generated setter false, so nothing is raised.
#define SILENT nullptr
#define MAIN_DATA_PROPERTY(Type, name, setter, firstRead, event)                 \
    Type MainData::name() { return heldValue<firstRead>(values_.name); }         \
    void MainData::setter(Type value) {                                          \
        values_.name = std::move(value);                                         \
        if (const char* eventName = event) raise(eventName);                     \
    }
// Expands to nothing, since these accessors are written out below.
#define MAIN_DATA_SPECIAL(Type, name, setter, event)
// The homeData row, for example, becomes homeData(), which creates an empty record if none is
// held, and setHomeData(), which stores and then raises "updateHomeData".
MAIN_DATA_PROPERTIES(MAIN_DATA_PROPERTY, MAIN_DATA_SPECIAL)
#undef MAIN_DATA_PROPERTY
#undef MAIN_DATA_SPECIAL
#undef RAISES
#undef SILENT

void MainData::setCountLoadWeaponComplete(int value) {
    countLoadWeaponComplete_ = value;
    raise(LOAD_WEAPON_COMPLETE);
}

void MainData::setCountLoadWeaponThumbnailComplete(int value) {
    countLoadWeaponThumbnailComplete_ = value;
    raise(LOAD_WEAPON_THUMBNAIL_COMPLETE);
}

void MainData::setCountLoadInventoryComplete(int value) {
    countLoadInventoryComplete_ = value;
    if (value == 0) return;
    auto profile = profileAndInventoryData();
    if (!profile->numItems) return;
    // Taken before the raise, because a listener may change the list. With 12 items, a write of 5
    // raises only the first event and a write of 12 raises both.
    const size_t items = profile->numItems->size();
    raise(LOAD_INVENTORY_COMPLETE);
    // The sign test comes first because a negative value cast to size_t would become a huge
    // number.
    if (value > 0 && static_cast<size_t>(value) == items) raise(LOAD_ALL_INVENTORY_COMPLETE);
}

FieldMapPtr MainData::fightMonsterSummaryData() {
    if (!values_.fightMonsterSummaryData) {
        auto summary = std::make_shared<FieldMap>();
        summary->set("summary", std::string("0"));
        summary->set("goldReward", std::string("0"));
        summary->set("xpReward", std::string("0"));
        summary->set("foundItemNumber", FieldList{});
        summary->set("pending", std::string("0"));
        summary->set("levelUp", std::string("0"));
        // Held only once all its fields are set, so the store never contains a half-filled
        // summary.
        values_.fightMonsterSummaryData = std::move(summary);
    }
    return values_.fightMonsterSummaryData;
}

void MainData::setFightMonsterSummaryData(FieldMapPtr value) {
    values_.fightMonsterSummaryData = std::move(value);
    if (values_.fightMonsterSummaryData) raise(UPDATE_FIGHT_MONSTER_SUMMARY_DATA);
}

std::string MainData::combatServerIp() const { return values_.combatServerIp.value_or(std::string()); }

// The scheme is put before a bare address only, so an address that already carries one is kept.
void MainData::setCombatServerIp(const std::string& value) {
    // rfind with position 0 can match only at the very start, so this is a prefix test; it is case
    // sensitive.
    const bool hasScheme = value.rfind("http://", 0) == 0 || value.rfind("https://", 0) == 0;
    values_.combatServerIp = hasScheme ? value : "http://" + value;
}

std::shared_ptr<MinesController> MainData::minesController() {
    if (!values_.minesController) values_.minesController = std::make_shared<MinesController>();
    return values_.minesController;
}

std::shared_ptr<DiggingController> MainData::diggingController() {
    if (!values_.diggingController) values_.diggingController = std::make_shared<DiggingController>();
    return values_.diggingController;
}

// Goes through homeData(), so even this read creates the home record when none is held.
Text MainData::newGuildName() { return homeData()->guildName; }

void MainData::setNewGuildName(Text value) {
    homeData()->guildName = std::move(value);
    raise(PLAYER_GUILD_CHANGE);
}

void MainData::countWallDataResond() {
    ++wallDataCount_;
    // Tested for equality, so a third reply raises nothing; the event can come again only after
    // resetWallDatas.
    if (wallDataCount_ == 2) raise(ALL_WALL_DATA_LOADED);
}

void MainData::resetWallDatas() { wallDataCount_ = 0; }

void MainData::resetForTests() {
    // Moved out first so that destructors of the old values run after the store is consistent.
    Values old = std::move(values_);
    // Moving out does not by itself give every member its start value, so a fresh set is assigned.
    values_ = Values{};
    // Assigning through the base type resets the plain fields alone and leaves the event
    // subscriptions untouched.
    static_cast<MainDataPlainFields&>(*this) = MainDataPlainFields{};
    countLoadWeaponComplete_ = 0;
    countLoadWeaponThumbnailComplete_ = 0;
    countLoadInventoryComplete_ = 0;
    wallDataCount_ = 0;
    // These two are static and belong to neither base nor values_, so they are reset by name.
    duplicatePlayer = false;
    duplicateWindowOpended = false;
}
