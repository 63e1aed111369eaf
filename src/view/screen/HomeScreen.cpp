/*
 * Runs the home screen: builds the layers, figure and menus, hands navigation, fights, profiles,
 * chat and the like to link objects, and turns model-store events into changes on screen. The
 * constructor subscribes before it asks for the home data; that reply either resumes a fight or
 * draws the figure and starts one load per equipment slot. Loaded and empty slots are counted in
 * the store, and once both counts reach the total a gate opens, which asks for the inventory and
 * messages and starts the polling timers. Feature screens live in a table keyed by descriptor name
 * and cover the home view while open. Leaving the stage sets released_, ends the subscriptions and
 * empties the character data in the store.
 */
#include "view/screen/HomeScreen.h"

#include <cmath>

#include <pugixml.hpp>

#include "engine/utils/ClassRegistry.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/EquipmentData.h"
#include "model/home/HomeData.h"
#include "model/home/RecoveryData.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/social/MessageStatusData.h"
#include "platform/core/Log.h"
#include "platform/data/Xml.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "view/ArtLibrary.h"
#include "view/board/BattlePageBoard.h"
#include "view/board/HuntBoard.h"
#include "view/board/LeaderBoard.h"
#include "view/board/guildBoard/GuildBoard.h"
#include "view/board/merchantBoard/MerchantBoard.h"
#include "view/board/qorStore/QORStoreScreen.h"
#include "view/minesScreen/MinesScreen.h"
#include "view/character/Character.h"
#include "view/character/FullCharacter.h"
#include "view/screen/BlacksmithScreen.h"
#include "view/screen/CurrentEquipItemEvents.h"
#include "view/screen/CombatArenaScreen.h"
#include "view/screen/CombatStatusScreen.h"
#include "view/screen/EquippedItemScreen.h"
#include "view/screen/HomeCommandRequests.h"
#include "view/screen/HomeBattleLink.h"
#include "view/screen/HomeChatLink.h"
#include "view/homeComp/ChatTab.h"
#include "view/screen/ArenaListScreen.h"
#include "view/screen/HomeAllyLink.h"
#include "view/screen/OtherAllyScreen.h"
#include "view/board/allyProfile/AllyProfile.h"
#include "view/screen/ForumScreen.h"
#include "view/screen/HomeArenaLink.h"
#include "view/screen/HomeFightLink.h"
#include "view/screen/HomeHireLink.h"
#include "view/screen/HireAllyScreen.h"
#include "view/screen/LobbyToArenaScreen.h"
#include "view/screen/SelectBattleOrArenaScreen.h"
#include "view/homeComp/CharacterTab.h"
#include "view/homeComp/LogTab.h"
#include "view/homeComp/TopMenu.h"
#include "view/screen/FightMonsterScreen.h"
#include "view/screen/HomeHudLink.h"
#include "view/screen/HomeGuildLink.h"
#include "view/screen/HomeNavigation.h"
#include "view/screen/HomeProfileLink.h"
#include "view/screen/HomeWallLink.h"
#include "view/screen/HomePolling.h"
#include "view/screen/SummaryScreen.h"
#include "view/screen/HomeUserCard.h"
#include "view/screen/InventoryScreen.h"
#include "view/screen/LobbyToPartyScreen.h"
#include "view/screen/MyAlliesScreen.h"
#include "view/screen/ProfileScreen.h"
#include "view/screen/WallScreen.h"
#include "view/window/WindowLayer.h"

namespace {

// An unset value and a blank one both come out as an empty string, so callers compare against
// codes such as "Y" or "S" without a null check.
std::string text(const Text& value) { return QORLogic::removeWhiteSpace(value.value_or("")); }

// Without an init document this is a null node, on which lookups find nothing. The node does not
// own its document, so use it at once and do not keep it beyond the store's hold on the document.
pugi::xml_node initRoot() {
    auto doc = MainData::getInstance().init();
    return doc ? doc->document_element() : pugi::xml_node();
}

}  // namespace

// addScreen creates screens by class name and resumeCombat asks the registry whether a screen
// exists, so this must run before either. The contains checks let a second home screen register
// again without effect and leave a class registered earlier under the same name in place.
void HomeScreen::registerScreenClasses() {
    auto& registry = ClassRegistry<BaseScreen>::instance();
    if (!registry.contains(FullCharacter::CLASS_NAME)) registry.add<FullCharacter>(FullCharacter::CLASS_NAME);
    if (!registry.contains(ProfileScreen::CLASS_NAME)) registry.add<ProfileScreen>(ProfileScreen::CLASS_NAME);
    if (!registry.contains(EquippedItemScreen::CLASS_NAME))
        registry.add<EquippedItemScreen>(EquippedItemScreen::CLASS_NAME);
    if (!registry.contains(InventoryScreen::CLASS_NAME)) registry.add<InventoryScreen>(InventoryScreen::CLASS_NAME);
    if (!registry.contains(SummaryScreen::CLASS_NAME)) registry.add<SummaryScreen>(SummaryScreen::CLASS_NAME);
    if (!registry.contains(CombatStatusScreen::CLASS_NAME))
        registry.add<CombatStatusScreen>(CombatStatusScreen::CLASS_NAME);
    if (!registry.contains(HuntBoard::CLASS_NAME)) registry.add<HuntBoard>(HuntBoard::CLASS_NAME);
    if (!registry.contains(MinesScreen::CLASS_NAME)) registry.add<MinesScreen>(MinesScreen::CLASS_NAME);
    if (!registry.contains(LobbyToPartyScreen::CLASS_NAME))
        registry.add<LobbyToPartyScreen>(LobbyToPartyScreen::CLASS_NAME);
    if (!registry.contains(FightMonsterScreen::CLASS_NAME)) registry.add<FightMonsterScreen>(FightMonsterScreen::CLASS_NAME);
    if (!registry.contains(MerchantBoard::CLASS_NAME)) registry.add<MerchantBoard>(MerchantBoard::CLASS_NAME);
    if (!registry.contains(BlacksmithScreen::CLASS_NAME)) registry.add<BlacksmithScreen>(BlacksmithScreen::CLASS_NAME);
    if (!registry.contains(QORStoreScreen::CLASS_NAME)) registry.add<QORStoreScreen>(QORStoreScreen::CLASS_NAME);
    if (!registry.contains(CombatArenaScreen::CLASS_NAME)) registry.add<CombatArenaScreen>(CombatArenaScreen::CLASS_NAME);
    if (!registry.contains(LeaderBoard::CLASS_NAME)) registry.add<LeaderBoard>(LeaderBoard::CLASS_NAME);
    if (!registry.contains(BattlePageBoard::CLASS_NAME)) registry.add<BattlePageBoard>(BattlePageBoard::CLASS_NAME);
    if (!registry.contains(LobbyToArenaScreen::CLASS_NAME)) registry.add<LobbyToArenaScreen>(LobbyToArenaScreen::CLASS_NAME);
    if (!registry.contains(SelectBattleOrArenaScreen::CLASS_NAME))
        registry.add<SelectBattleOrArenaScreen>(SelectBattleOrArenaScreen::CLASS_NAME);
    if (!registry.contains(ArenaListScreen::CLASS_NAME)) registry.add<ArenaListScreen>(ArenaListScreen::CLASS_NAME);
    if (!registry.contains(OtherAllyScreen::CLASS_NAME)) registry.add<OtherAllyScreen>(OtherAllyScreen::CLASS_NAME);
    if (!registry.contains(AllyProfile::CLASS_NAME)) registry.add<AllyProfile>(AllyProfile::CLASS_NAME);
    if (!registry.contains(HireAllyScreen::CLASS_NAME)) registry.add<HireAllyScreen>(HireAllyScreen::CLASS_NAME);
    if (!registry.contains(MyAlliesScreen::CLASS_NAME)) registry.add<MyAlliesScreen>(MyAlliesScreen::CLASS_NAME);
    if (!registry.contains(WallScreen::CLASS_NAME)) registry.add<WallScreen>(WallScreen::CLASS_NAME);
    if (!registry.contains(ForumScreen::CLASS_NAME)) registry.add<ForumScreen>(ForumScreen::CLASS_NAME);
    if (!registry.contains(GuildBoard::CLASS_NAME)) registry.add<GuildBoard>(GuildBoard::CLASS_NAME);
}

// The order matters: the art content comes before the markers read from it, the link objects
// before subscribeStore calls them, and the layers before the parts placed on them. Passing no
// requests object selects the one that goes to the command registry.
HomeScreen::HomeScreen(std::shared_ptr<HomeRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<HomeCommandRequests>()) {
    registerScreenClasses();
    addContent(ART_CLASS);
    // May be null when the art has no such part; showUnderLayer checks for that.
    background = ArtLibrary::part<qor::DisplayObject>(content, "background", ART_CLASS);
    // The links keep a reference to this half-built screen. Layers and hud_ do not exist yet, so a
    // link constructor must not use them.
    nav_ = std::make_unique<HomeNavigation>(*this, *requests_);
    fight_ = std::make_unique<HomeFightLink>(*this, *requests_);
    guild_ = std::make_unique<HomeGuildLink>(*this);
    profile_ = std::make_unique<HomeProfileLink>(*this);
    battle_ = std::make_unique<HomeBattleLink>(*this);
    arena_ = std::make_unique<HomeArenaLink>(*this);
    allyLink_ = std::make_unique<HomeAllyLink>(*this);
    hire_ = std::make_unique<HomeHireLink>(*this);
    wall_ = std::make_unique<HomeWallLink>(*this);
    chat_ = std::make_unique<HomeChatLink>(*this);
    // Raw this: the polling object is a member and ends with the screen.
    polling_ = std::make_unique<HomePolling>([this] { onGetRecoveryInfo(); }, [this] { onGetWorldChat(); });
    playBackgroundSound();
    createLayer();
    createCharacter();
    createTopMenu();
    createCharacterTab();
    chat_->createChatTab();
    // Has to precede getHomeInfo, so that a reply finds its handler already in place.
    subscribeStore();
    // The picture database is opened before the home data is requested, because that reply leads
    // to the slot picture requests. A missing or blank name skips the step.
    const std::string dbfile = QORLogic::removeWhiteSpace(qor::Xml::childText(initRoot(), "dbfile"));
    if (!dbfile.empty()) requests_->openDatabase(dbfile);
    getHomeInfo();
    // The markers only carry positions. They are hidden after the figure, menu and tab have read
    // theirs.
    for (const char* marker : MARKERS) {
        if (auto m = content->findByPath(marker)) m->setVisible(false);
    }
    // The target check leaves out the same event when it was raised for another object, so
    // onAddToStage runs for the screen itself.
    addedSub_ = addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        if (de && de->target() == this) onAddToStage();
    });
}

// Defined here because destroying the unique_ptr members needs the complete link types, which this
// file includes.
HomeScreen::~HomeScreen() = default;

void HomeScreen::playBackgroundSound() { requests_->playBackgroundSound(); }

// Child order is drawing order, so the calls below run from back to front. The chat strip
// therefore lies above the small screens, while profiles and big screens cover both. Moving a line
// changes what covers what.
void HomeScreen::createLayer() {
    auto make = [this](const char* name) {
        auto layer = std::make_shared<qor::Sprite>();
        layer->setName(name);
        addChild(layer);
        return layer;
    };
    characterLayer = make("characterLayer");
    topmenuLayer = make("topmenuLayer");
    characterTabLayer = make("characterTabLayer");
    logTabLayer = make("logTabLayer");
    smallScreenLayer = make("smallScreenLayer");
    partyTabLayer = make("partyTabLayer");
    chatTabLayer = make("chatTabLayer");
    otherProfileScreenLayer = make("otherProfileScreenLayer");
    bigScreenLayer = make("bigScreenLayer");
}

void HomeScreen::createCharacter() {
    character = std::make_shared<Character>();
    character->setScaleX(CHARACTER_SCALE);
    character->setScaleY(CHARACTER_SCALE);
    // Without the marker the figure keeps its default position.
    if (auto marker = ArtLibrary::part<qor::DisplayObject>(content, "characterPosition", ART_CLASS)) {
        character->setPosition(marker->x(), marker->y());
    }
    characterLayer->addChild(character);
    // The figure's parts take no mouse events of their own, so a click anywhere on it arrives at
    // the layer, where the listener below sits.
    characterLayer->setMouseChildren(false);
    // Raw this: the subscription is a member and ends with the screen.
    characterTapSub_ =
        characterLayer->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onHandleViewCharacter(); });
}

void HomeScreen::createCharacterTab() {
    // Raw this: the link is a member and ends with the screen.
    hud_ = std::make_unique<HomeHudLink>([this](const std::string& code) { onGameScreenChange(code); });
    const auto& panel = hud_->panel();
    if (auto marker = ArtLibrary::part<qor::DisplayObject>(content, "characterTabPosition", ART_CLASS)) {
        panel->setPosition(marker->x(), marker->y());
    }
    characterTabLayer->addChild(panel);
}

// A search typed in the menu goes straight to the requests object. Its reply comes back through
// the store and is handled by HomeProfileLink, not here.
void HomeScreen::createTopMenu() {
    // Raw this: the requests object and the subscription end with the screen.
    topMenu = std::make_shared<TopMenu>([this](const std::string& name) { requests_->searchAllyByName(name); });
    if (auto marker = ArtLibrary::part<qor::DisplayObject>(content, "topMenuPosition", ART_CLASS)) {
        topMenu->setPosition(marker->x(), marker->y());
    }
    topMenuSub_ = topMenu->addEventListener(TopMenu::MENU_SELECTED, [this](qor::Event& e) { nav_->onMenuSelected(e); });
}

void HomeScreen::onGameScreenChange(const std::string& code) { nav_->onGameScreenChange(code); }

// Runs once, from the constructor. The bag collects subscriptions that last until the screen
// leaves; those that must end earlier have members of their own.
void HomeScreen::subscribeStore() {
    auto& store = mainData;
    // Raw this: every subscription is a member and ends when the screen leaves the stage.
    storeSubs_ += store.subscribe(MainData::UPDATE_HOME_DATA, [this](qor::Event&) { onUpdateHomeData(); });
    storeSubs_ += store.subscribe(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA,
                                  [this](qor::Event&) { onUpdateProfileAndInventoryData(); });
    storeSubs_ += store.subscribe(MainData::UPDATE_RECOVERY_DATA, [this](qor::Event&) { onUpdateRecoveryData(); });
    storeSubs_ +=
        store.subscribe(MainData::UPDATE_MESSAGE_STATUS_DATA, [this](qor::Event&) { onUpdateMessageStatusData(); });
    storeSubs_ += store.subscribe("onViewFullCharacter",
                                  [this](qor::Event& e) { onHandleViewFullOtherProfilePlayer(e); });
    storeSubs_ += store.subscribe(BaseQORData::STOP_TIMER_GET_RECOVERY, [this](qor::Event&) { stopTimeGetRecovery(); });
    // This and the thumbnail subscription stay outside the bag because onLoadWeaponComplete drops
    // just these two once the gate has opened.
    weaponSub_ = store.subscribe(MainData::LOAD_WEAPON_COMPLETE, [this](qor::Event&) { onLoadWeaponComplete(); });
    thumbnailSub_ =
        store.subscribe(MainData::LOAD_WEAPON_THUMBNAIL_COMPLETE, [this](qor::Event&) { onLoadWeaponComplete(); });
    storeSubs_ += store.subscribe("unequipItem", [this](qor::Event& e) { onUnequipItem(e); });
    storeSubs_ += store.subscribe(OPEN_PROFILE_SCREEN, [this](qor::Event&) { nav_->onOpenProfileScreen(); });
    storeSubs_ += store.subscribe(CurrentEquipItemEvents::OPEN_DETAIL_ITEM_WINDOW,
                                  [this](qor::Event& e) { nav_->onOpenDetailItemWindow(e); });
    storeSubs_ += store.subscribe(BaseScreen::ON_MIDDLE_SCREEN_CLOSE,
                                  [this](qor::Event&) { nav_->onMiddleScreenCloseHandle(); });
    // The links subscribe after the screen's own handlers. For "onViewFullCharacter" that order
    // counts: this screen's handler creates the full view, and the profile link's handler then
    // looks it up in the screen table.
    fight_->subscribe();
    profile_->subscribe();
    battle_->subscribe();
    arena_->subscribe();
    allyLink_->subscribe();
    wall_->subscribe();
    guild_->subscribe();
    chat_->subscribe();
}

// Works once: dropping the subscription first means that adding the screen to a stage again does
// not repeat the setup.
void HomeScreen::onAddToStage() {
    addedSub_.reset();
    if (released_) return;
    auto* stage = this->stage();
    if (stage) {
        // Held weakly, so the store does not keep the stage alive.
        mainData.stage = stage->weak_from_this();
        // Raw this: the subscription is a member and ends when the screen leaves the stage.
        deactivateSub_ = stage->addEventListener(qor::DisplayEvent::DEACTIVATE, [this](qor::Event&) { onDeactive(); });
    }
    // The list is built even when no filter text exists, so the store gets an empty list and not
    // null.
    auto words = std::make_shared<TextList>();
    const std::string filter = qor::Xml::childText(initRoot(), "gameDescription/filterWord");
    size_t start = 0;
    // Splits at commas and keeps the pieces as they are, spaces and empty ones included. "foo,bar"
    // finds the comma at 3 and stores "foo", goes on from 4, finds no further comma, stores "bar"
    // and stops. The check for an empty text avoids storing one empty word.
    while (!filter.empty() && start <= filter.size()) {
        const size_t comma = filter.find(',', start);
        words->push_back(filter.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    mainData.filterWord = words;
}

// Losing the foreground logs the player out, except while isRecentPurchaseItem is set, when
// nothing happens at all.
void HomeScreen::onDeactive() {
    if (mainData.isRecentPurchaseItem) return;
    // The shell removes this screen inside the logout raise; stay alive until the handler returns.
    auto self = weak_from_this().lock();
    WindowLayer::getInstance()->closeAllWindow();
    // Comes before the logout, while this screen is still subscribed: its own handler for the
    // event stops the timers, so no poll follows the logout.
    mainData.raise(BaseQORData::STOP_TIMER_GET_RECOVERY);
    mainData.raise(ON_LOGOUT);
}

// ---- screen table ----

std::shared_ptr<BaseScreen> HomeScreen::screenIn(const ScreenDescriptor& descriptor) const {
    // The log screen is kept by the navigation object and has no entry in slots_. The comparison
    // is by text, so a copied descriptor works as well.
    if (std::string_view(descriptor.varName) == logScreenInfo.varName) return nav_->logScreen();
    auto it = slots_.find(descriptor.varName);
    return it == slots_.end() ? nullptr : it->second;
}

// Opens the screen a descriptor names, or shows the held one again: a screen stays in its slot
// until removeScreen, so a second call returns the same object with its state. Callers that need a
// fresh one remove it first. Returns null when the class is not registered or cannot be created.
std::shared_ptr<BaseScreen> HomeScreen::addScreen(const ScreenDescriptor& descriptor,
                                                  std::optional<qor::Point> position,
                                                  const std::shared_ptr<qor::DisplayObjectContainer>& parent) {
    // Indexing creates an empty entry when there is none, which is why both failure paths below
    // erase it again.
    auto& slot = slots_[descriptor.varName];
    if (!slot) {
        auto& registry = ClassRegistry<BaseScreen>::instance();
        if (!registry.contains(descriptor.className)) {
            slots_.erase(descriptor.varName);
            qor::logWarn("HomeScreen: the screen \"", descriptor.varName, "\" (class \"", descriptor.className,
                         "\") is not part of this build; nothing is shown");
            return nullptr;
        }
        slot = registry.create(descriptor.className);
        if (!slot) {
            slots_.erase(descriptor.varName);
            return nullptr;
        }
    }
    // A copy, because slot refers into the table. If something run by the calls below removes the
    // entry, the screen still lives and can be returned.
    auto screen = slot;
    // Done only once a screen exists, so a failed opening leaves the home view visible.
    hideUnderLayer();
    // The caller's position wins over the descriptor's, and the origin is the last resort. It is
    // set on each call, so a reused screen does not keep the place of its previous opening.
    if (position) {
        screen->setPosition(position->x, position->y);
    } else if (descriptor.hasPosition) {
        screen->setPosition(descriptor.xPosition, descriptor.yPosition);
    } else {
        screen->setPosition(0, 0);
    }
    // No parent means the layer for small screens.
    const auto& target = parent ? parent : std::static_pointer_cast<qor::DisplayObjectContainer>(smallScreenLayer);
    target->addChild(screen);
    return screen;
}

// Does nothing for a screen that is not open. It does not bring the under layer back; callers do
// that when they want it.
void HomeScreen::removeScreen(const ScreenDescriptor& descriptor) {
    auto it = slots_.find(descriptor.varName);
    if (it == slots_.end()) return;
    auto screen = it->second;
    // The entry goes before the screen leaves its parent, so handlers triggered by the removal
    // find the slot empty. The local pointer keeps the screen alive meanwhile.
    slots_.erase(it);
    if (screen && screen->parent()) screen->removeFromParent();
}

// The log screen needs its own call, because removeScreen looks only in slots_.
void HomeScreen::removeAllScreen() {
    nav_->removeLogScreen();
    removeFeatureScreens();
}

// Leaves the log screen open, unlike removeAllScreen, and ends with the home view showing.
void HomeScreen::removeFeatureScreens() {
    for (const auto* descriptor : REMOVE_ALL_ORDER) removeScreen(*descriptor);
    showUnderLayer();
    chatTabLayer->setVisible(true);
}

// The counterpart of showUnderLayer. It hides the figure, chat strip, party tab and part of the
// HUD, but leaves the background to whoever covers it.
void HomeScreen::hideUnderLayer() {
    characterLayer->setVisible(false);
    // The chat strip would lie over the bottom of the screen; it comes back with the under layer.
    chatTabLayer->setVisible(false);
    hud_->hideRightAndTopButton();
    partyTabLayer->setVisible(false);
}

void HomeScreen::showUnderLayer() {
    if (background) background->setVisible(true);
    characterLayer->setVisible(true);
    hud_->panel()->setVisible(true);
    hud_->showRightAndTopButton();
    partyTabLayer->setVisible(true);
    chatTabLayer->setVisible(true);
}

// ---- leaving ----

void HomeScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    // Set before the teardown below, so handlers that the teardown itself sets off return early
    // and do not touch the screen.
    released_ = true;
    addedSub_.reset();
    // Subscriptions end before onDisposeCharacterData empties the store, so this screen does not
    // react to its own clearing.
    storeSubs_.clear();
    deactivateSub_.reset();
    weaponSub_.reset();
    thumbnailSub_.reset();
    fullViewClosedSub_.reset();
    characterTapSub_.reset();
    topMenuSub_.reset();
    nav_->release();
    fight_->release();
    profile_->release();
    battle_->release();
    arena_->release();
    allyLink_->release();
    hire_->release();
    wall_->release();
    guild_->release();
    chat_->release();
    for (auto& sub : slotSubs_) sub.reset();
    // Releases the equipment object; onUpdateSlotImage does nothing from here on.
    slotSource_.reset();
    onDisposeCharacterData();
}

// Leaves no character data behind for the next sign-in. The three counters matter most: loadSlot
// adds to them, so leftovers would open the next gate before its pictures have come.
void HomeScreen::onDisposeCharacterData() {
    for (const char* slot : Character::LAYER_ORDER) character->removeWeapon(slot);
    polling_->stop();
    mainData.setEquipmentData(nullptr);
    mainData.setInventoryItems(nullptr);
    mainData.setWeaponItem(nullptr);
    mainData.setProfileAndInventoryData(nullptr);
    mainData.setCountLoadInventoryComplete(0);
    mainData.setCountLoadWeaponComplete(0);
    mainData.setCountLoadWeaponThumbnailComplete(0);
}

// ---- home data, load gate and polling ----

struct HomeScreen::SlotRow {
    // The name of the figure's layer, as addWeapon and removeWeapon take it.
    const char* slot;
    // Pointers to members let loadSlot and onUpdateSlotImage treat the ten slots alike: this one
    // finds the item id in whatever home data is current.
    Text HomeData::*id;
    const char* event;
    // Reads the slot's picture from an equipment object; the event above announces a change of it.
    const EquipmentData::Picture& (EquipmentData::*picture)() const;
};

// A row's position is its slot number everywhere: in slotSubs_, in getSlotPicture and in the index
// list of updateCharacter. Helm is 0 and the right weapon 9. Reordering the rows means changing
// all of these together.
const std::array<HomeScreen::SlotRow, 10>& HomeScreen::slotRows() {
    static const std::array<SlotRow, 10> rows = {{
        {Character::HELM, &HomeData::helmId, EquipmentData::UPDATE_HELM_IMAGE, &EquipmentData::helmImage},
        {Character::BODY_AMOUR, &HomeData::bodyAmourId, EquipmentData::UPDATE_BODY_AMOUR_IMAGE,
         &EquipmentData::bodyAmourImage},
        {Character::GAUNTLET, &HomeData::gaunttletsId, EquipmentData::UPDATE_GAUNTLET_IMAGE,
         &EquipmentData::gauntletImage},
        {Character::LEGGING, &HomeData::leggingsId, EquipmentData::UPDATE_LEGGING_IMAGE, &EquipmentData::leggingImage},
        {Character::BOOTS, &HomeData::BootsId, EquipmentData::UPDATE_BOOTS_IMAGE, &EquipmentData::bootsImage},
        {Character::LEFT_RING, &HomeData::lRingId, EquipmentData::UPDATE_LEFT_RING_IMAGE,
         &EquipmentData::leftRingImage},
        {Character::RIGHT_RING, &HomeData::rRingId, EquipmentData::UPDATE_RIGHT_RING_IMAGE,
         &EquipmentData::rightRingImage},
        {Character::NECK_LACE, &HomeData::neckLaceId, EquipmentData::UPDATE_NECK_LACE_IMAGE,
         &EquipmentData::neckLaceImage},
        {Character::LEFT_WEAPON, &HomeData::lWeaponId, EquipmentData::UPDATE_LEFT_WEAPON_IMAGE,
         &EquipmentData::leftWeaponImage},
        {Character::RIGHT_WEAPON, &HomeData::rWeaponId, EquipmentData::UPDATE_RIGHT_WEAPON_IMAGE,
         &EquipmentData::rightWeaponImage},
    }};
    return rows;
}

void HomeScreen::getHomeInfo() { requests_->getHomeInfo(); }

// How many loads the gate waits for. A missing, unreadable or below-one setting falls back to the
// default, since a total of zero would open the gate at once. Fractions are cut off.
int HomeScreen::weaponTotal() const {
    const std::string value =
        QORLogic::removeWhiteSpace(qor::Xml::childText(initRoot(), "gameNumberInfo/weaponTotalNumber"));
    const double n = HomeUserCard::number(value);
    return n >= 1 ? int(n) : DEFAULT_WEAPON_TOTAL;
}

// Skips the first three characters and reads up to five after them as a number; zero means no
// guild. "ABC00012" gives 12 and is a guild, "ABC00000" gives 0 and is not. The length check also
// keeps substr within the string.
bool HomeScreen::inGuild() const {
    const std::string id = text(mainData.homeData()->realmGuildId);
    if (id.size() <= 3) return false;
    return HomeUserCard::number(id.substr(3, 5)) != 0;
}

void HomeScreen::onUpdateHomeData() {
    auto home = mainData.homeData();
    // A tomb indicator of "Y" and a status of "S" together make the figure a tombstone. Clearing
    // both flags makes updateCharacter rebuild it and request the slots again. If the gate has
    // already passed, the first flag stays false, so the reply after a revival rebuilds the living
    // figure too.
    const bool spirit = text(home->tombIndicator) == "Y" && text(home->status) == "S";
    if (spirit) {
        isLoadCharacterComplete_ = false;
        isLoadedClothes_ = false;
    }
    // Once a fight has been resumed the flag stays set, so later home data neither resumes it
    // twice nor draws the figure.
    if (!isContinueCombat_) isContinueCombat_ = resumeCombat(text(home->combatStatus));
    if (!isContinueCombat_) updateCharacter();
}

// Returns true when another screen takes over. "S" and "G" need the fight screen and "P" the party
// lobby; all three ask for the party information, whose reply carries on. "K" and "J" go to the
// arena link, and any other code means staying home.
bool HomeScreen::resumeCombat(const std::string& combatStatus) {
    auto& registry = ClassRegistry<BaseScreen>::instance();
    if (combatStatus == "S" || combatStatus == "G" || combatStatus == "P") {
        const auto& needed = combatStatus == "P" ? lobbyToPartyScreenInfo : fightMonsterScreenInfo;
        // Checked before asking: returning false lets the caller draw the figure, where a true
        // result would leave the player waiting for a screen that cannot open.
        if (!registry.contains(needed.className)) {
            qor::logWarn("HomeScreen: the home data reports a ", combatStatus == "P" ? "party lobby" : "fight",
                         " under way, but this build has no \"", needed.className, "\"; staying home");
            return false;
        }
        requests_->getPartyInformationData();
        return true;
    }
    if (combatStatus == "K" || combatStatus == "J") return arena_->resumeArena();
    return false;
}

// The load gate, run for picture and thumbnail events alike. With a total of 10, counts of 10 and
// 9 put the loading window back up, while 10 and 10 open the gate. It opens once per screen; later
// calls return at the first line.
void HomeScreen::onLoadWeaponComplete() {
    if (released_ || gatePassed_) return;
    const int total = weaponTotal();
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    // At or above the total: a late picture of an earlier sign-in may have counted here too, and
    // the gate must not stay shut for it.
    if (mainData.countLoadWeaponComplete() >= total && mainData.countLoadWeaponThumbnailComplete() >= total) {
        weaponSub_.reset();
        thumbnailSub_.reset();
        gatePassed_ = true;
        // From now on new home data updates only the user card and leaves the figure alone, until
        // a tombstone clears the flag.
        isLoadCharacterComplete_ = true;
        requests_->getProfileAndInventory();
        getAllMessageAndLog();
    } else {
        windows->openLoadingWindow();
    }
}

// The first round of messages after the gate. It forces each request, so one still unanswered does
// not hold it back, and passes the last known message ids, where the later polls pass an empty
// one.
void HomeScreen::getAllMessageAndLog() {
    using Kind = HomePolling::Kind;
    polling_->ask(Kind::MessageStatus, [this] { requests_->getMessageStatus(); }, true);
    const std::string since = chat_->currentMID();
    polling_->ask(Kind::WorldChat, [this, since] { requests_->getWorldChat(since); }, true);
    if (inGuild()) {
        const std::string guild = text(mainData.homeData()->realmGuildId);
        const std::string guildSince = chat_->currentGuildMID();
        polling_->ask(Kind::GuildChat, [this, guild, guildSince] { requests_->getGuildChat(guild, guildSince); },
                      true);
    }
    if (isOnLobby_) {
        // The chat link learns of the lobby before its party message id is read.
        chat_->onLobbyChanged(true);
        const std::string partySince = chat_->currentPartyMID();
        polling_->ask(Kind::PartyChat, [this, partySince] { requests_->getPartyChat(partySince); }, true);
    }
    startTimeGetRecovery();
}

// Asks once right away, so the values need not wait for the first tick. The released_ check keeps
// a late call from starting timers on a screen that has left.
void HomeScreen::startTimeGetRecovery() {
    if (released_) return;
    polling_->ask(HomePolling::Kind::Recovery, [this] { requests_->getRecoveryInfo(); }, true);
    polling_->start();
}

void HomeScreen::stopTimeGetRecovery() { polling_->stop(); }

// The fast tick. Nothing is forced: if a recovery request goes out at 0 ms and is answered at 2500
// ms, the ticks at 1000 and 2000 skip it and the one at 3000 sends the next.
void HomeScreen::onGetRecoveryInfo() {
    using Kind = HomePolling::Kind;
    polling_->ask(Kind::Recovery, [this] { requests_->getRecoveryInfo(); });
    polling_->ask(Kind::MessageStatus, [this] { requests_->getMessageStatus(); });
}

// The slow tick asks for the channel on show and no other. Guild and party chat also need
// membership, checked anew on each tick because it can change while the tab stays selected.
void HomeScreen::onGetWorldChat() {
    using Kind = HomePolling::Kind;
    const std::string channel = currentChatSelected();
    if (channel == ChatTab::WORLD) {
        polling_->ask(Kind::WorldChat, [this] { requests_->getWorldChat(""); });
    } else if (channel == ChatTab::GUILD) {
        if (inGuild()) {
            const std::string guild = text(mainData.homeData()->realmGuildId);
            polling_->ask(Kind::GuildChat, [this, guild] { requests_->getGuildChat(guild, ""); });
        }
    } else if (channel == ChatTab::PARTY) {
        if (isOnLobby_) polling_->ask(Kind::PartyChat, [this] { requests_->getPartyChat(""); });
    }
}

std::string HomeScreen::currentChatSelected() const { return chat_->selectedChannel(); }

// Both are needed: the flag lets the polls ask for party chat, and the chat link adapts its side.
void HomeScreen::setIsOnLobby(bool value) {
    isOnLobby_ = value;
    chat_->onLobbyChanged(value);
}

void HomeScreen::onUpdateRecoveryData() {
    auto recovery = mainData.recoveryData();
    const bool dead = text(recovery->status) == "S";
    // Home data is requested on a change of state only. With the flag false, a first "S" sets it
    // and asks once; the next "S" equals the flag and asks nothing. Without this, each poll would
    // fetch the home data again.
    if (dead != isMyCharacterDead_) {
        isMyCharacterDead_ = dead;
        getHomeInfo();
    }
    hud_->setUserData(HomeUserCard::fromRecovery(*mainData.homeData(), *recovery, mainData.avatar().value_or("")));
}

void HomeScreen::onUpdateMessageStatusData() {
    const std::string payload = mainData.messageStatusData()->payloadField.value_or("");
    pugi::xml_document doc;
    if (!doc.load_string(payload.c_str())) {
        qor::logWarn("HomeScreen: the unread-counter payload is not a well-formed document; the badges stay");
        return;
    }
    // Both start at zero, so a well-formed reply that lacks a type clears that badge. If a type
    // occurs twice, the last entry counts.
    int events = 0;
    int walls = 0;
    for (const auto& found : doc.select_nodes("//msg")) {
        const pugi::xml_node msg = found.node();
        const std::string type = msg.attribute("type").as_string();
        const int unread = int(HomeUserCard::number(msg.attribute("unread").as_string()));
        if (type == "playerEvent") events = unread;
        if (type == "playerWall") walls = unread;
    }
    hud_->setTotalLogNotify(events);
    hud_->setTotalWallNotify(walls);
}

void HomeScreen::onUpdateProfileAndInventoryData() {
    // The bag pictures are requested only after a reply of "0"; with any other code the chain
    // started by the gate ends here.
    if (text(mainData.profileAndInventoryData()->respond()) == "0") requests_->getDownloadInventoryItem();
}

void HomeScreen::onUnequipItem(qor::Event& event) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    // The letter may arrive in a field map, a shared field map or a plain string. An event with
    // none of them leaves it empty, which matches no branch below, so nothing changes.
    std::string letter;
    if (data) {
        if (const auto* map = data->dataAs<FieldMap>()) letter = map->textOr("unequipItemPosition");
        if (const auto* shared = data->dataAs<std::shared_ptr<FieldMap>>(); shared && *shared)
            letter = (*shared)->textOr("unequipItemPosition");
        if (const auto* plain = data->dataAs<std::string>()) letter = *plain;
    }
    auto home = mainData.homeData();
    static const std::string EMPTY = "000000000";
    // Writes into the shared home data as well as the figure, so code that reads the id before the
    // next home reply sees the slot as empty too.
    auto clear = [&](Text HomeData::*id, const char* slot) {
        home.get()->*id = EMPTY;
        character->removeWeapon(slot);
    };
    if (letter == "A") clear(&HomeData::bodyAmourId, Character::BODY_AMOUR);
    else if (letter == "B") clear(&HomeData::helmId, Character::HELM);
    else if (letter == "C") clear(&HomeData::gaunttletsId, Character::GAUNTLET);
    else if (letter == "D") clear(&HomeData::BootsId, Character::BOOTS);
    else if (letter == "E") clear(&HomeData::leggingsId, Character::LEGGING);
    else if (letter == "F") clear(&HomeData::neckLaceId, Character::NECK_LACE);
    else if (letter == "G") {
        // One letter stands for both rings. The right one goes first; once its id is EMPTY, the
        // next "G" takes the left one.
        if (text(home->rRingId) != EMPTY) clear(&HomeData::rRingId, Character::RIGHT_RING);
        else clear(&HomeData::lRingId, Character::LEFT_RING);
    } else if (letter == "H" || letter == "I" || letter == "J") {
        // Three letters share the right weapon slot; the left weapon is not touched by any letter.
        clear(&HomeData::rWeaponId, Character::RIGHT_WEAPON);
    } else if (letter == "K") {
        // As for the other weapon letters, but the pick-axe mode ends with it.
        clear(&HomeData::rWeaponId, Character::RIGHT_WEAPON);
        mainData.isUsingPickAxe = false;
    }
}

// ---- figure ----

void HomeScreen::updateCharacter() {
    // Two flags steer this: isLoadCharacterComplete_ decides whether the figure is rebuilt,
    // isLoadedClothes_ whether the slot pictures are requested. The user card at the end is
    // refreshed in either case.
    auto home = mainData.homeData();
    if (!isLoadCharacterComplete_) {
        for (const char* slot : {Character::BODY_AMOUR, Character::HELM, Character::GAUNTLET, Character::BOOTS,
                                 Character::LEGGING, Character::NECK_LACE, Character::RIGHT_RING,
                                 Character::LEFT_RING, Character::RIGHT_WEAPON, Character::LEFT_WEAPON}) {
            // All slots are emptied first, so nothing from the previous figure stays on a
            // tombstone or on changed equipment.
            character->removeWeapon(slot);
        }
        const bool spirit = text(home->tombIndicator) == "Y" && text(home->status) == "S";
        if (spirit) {
            character->setType(Character::RIP);
            character->setDisplayName(text(home->pCharName));
            character->setKilledBy(text(home->killedByName));
        } else {
            // After the gate has passed nothing closes this window again: only while it waits.
            if (!gatePassed_) WindowLayer::getInstance()->openLoadingWindow();
            const std::string type = Character::typeFor(text(home->className), text(home->gender));
            // An unknown class or gender gives no type, and the figure keeps the one it has.
            if (!type.empty()) character->setType(type);
            auto equipment = mainData.equipmentData();
            // Row numbers of slotRows: helm, body armour, left ring, right ring, left weapon,
            // right weapon, gauntlet, legging, neck lace, boots.
            for (const size_t i : {0u, 1u, 5u, 6u, 8u, 9u, 2u, 3u, 7u, 4u}) {
                character->addWeapon(slotRows()[i].slot, ((*equipment).*(slotRows()[i].picture))());
            }
        }
        if (!isLoadedClothes_) {
            // Home data may arrive again before the gate opens. The flag then prevents a second
            // round of requests, and with it empty slots being counted twice.
            isLoadedClothes_ = true;
            for (size_t i = 0; i < slotRows().size(); ++i) loadSlot(i);
        }
    }
    hud_->setUserData(HomeUserCard::fromHome(*home, *mainData.recoveryData()));
}

// Subscribes to the slot's picture event before requesting the picture, so the answer is not
// missed.
void HomeScreen::loadSlot(size_t index) {
    const SlotRow& row = slotRows()[index];
    auto equipment = mainData.equipmentData();
    // The store may hold a new equipment object since the last load. The first slot to notice
    // drops all the old subscriptions, and each slot then subscribes to the new object in its own
    // call.
    if (slotSource_ != equipment) {
        for (auto& sub : slotSubs_) sub.reset();
        slotSource_ = equipment;
    }
    // Raw this: the subscription is a member and ends when the screen leaves the stage.
    slotSubs_[index] = equipment->subscribe(row.event, [this, index](qor::Event&) { onUpdateSlotImage(index); });
    const std::string id = text(mainData.homeData().get()->*row.id);
    const bool digits = !id.empty() && id.find_first_not_of("0123456789") == std::string::npos;
    // An empty slot has no picture to wait for, so it counts as loaded in both counters at once;
    // otherwise the gate could not reach its total. With a total of 10 and three empty slots,
    // seven loads remain. An id such as "000000120" has a non-zero digit and is requested.
    if (id.empty() || (digits && id.find_first_not_of('0') == std::string::npos)) {
        mainData.setCountLoadWeaponComplete(mainData.countLoadWeaponComplete() + 1);
        mainData.setCountLoadWeaponThumbnailComplete(mainData.countLoadWeaponThumbnailComplete() + 1);
        return;
    }
    requests_->getSlotPicture(int(index), id);
}

void HomeScreen::onUpdateSlotImage(size_t index) {
    const SlotRow& row = slotRows()[index];
    if (!slotSource_) return;
    // Reads from the object that was subscribed to and not from the store, whose equipment object
    // may have been replaced meanwhile.
    character->addWeapon(row.slot, ((*slotSource_).*(row.picture))());
}

void HomeScreen::onHandleViewCharacter() {
    const auto bounds = character->getBounds(characterLayer.get());
    // Bitmap sizes are whole pixels, so fractions round up: a width of 120.3 becomes 121.
    const int w = int(std::ceil(bounds.width));
    const int h = int(std::ceil(bounds.height));
    // Transparent and filled with zero alpha, so only the figure shows in the full view.
    auto snapshot = std::make_shared<qor::BitmapData>(w, h, true, 0x00000000);
    snapshot->draw(*character);
    createFullViewCharacter(std::move(snapshot));
}

void HomeScreen::createFullViewCharacter(std::shared_ptr<const qor::BitmapData> snapshot) {
    chatTabLayer->setVisible(false);
    // A view still open is dropped first, so addScreen creates a new one. Its removal may run
    // onHandleCloseFullView, which shows the under layer; addScreen hides that again, so the
    // removal has to come before it.
    removeScreen(fullCharacterInfo);
    auto view = std::dynamic_pointer_cast<FullCharacter>(addScreen(fullCharacterInfo, qor::Point{0, 0}, bigScreenLayer));
    if (!view) return;
    view->setImgData(std::move(snapshot));
    // Raw this: the subscription is a member and ends when the screen leaves the stage.
    fullViewClosedSub_ = view->addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this, raw = view.get()](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        // The pointer serves for comparison only and does not keep the view alive. It limits the
        // reaction to the view's own removal, not that of something inside it.
        if (de && de->target() == raw) onHandleCloseFullView();
    });
}

void HomeScreen::onHandleCloseFullView() {
    fullViewClosedSub_.reset();
    // When the whole screen is leaving, its layers are not to be shown again.
    if (released_) return;
    showUnderLayer();
    chatTabLayer->setVisible(true);
}

// Shows another player's figure from a snapshot sent with the event. No close handler is set here:
// the profile link watches this view and brings its board back, and the under layer returns when
// that board closes.
void HomeScreen::onHandleViewFullOtherProfilePlayer(qor::Event& event) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    if (!data) return;
    std::shared_ptr<const qor::BitmapData> bmp;
    // The snapshot can be sent as a pointer to a const or to a changeable bitmap. These are
    // different types to dataAs, so both are tried.
    if (const auto* shared = data->dataAs<std::shared_ptr<const qor::BitmapData>>()) bmp = *shared;
    if (const auto* mutableBmp = data->dataAs<std::shared_ptr<qor::BitmapData>>()) bmp = *mutableBmp;
    if (!bmp) {
        qor::logWarn("HomeScreen: \"onViewFullCharacter\" came without a snapshot; no full view is opened");
        return;
    }
    // Makes addScreen build a new view for this snapshot instead of reusing one that shows another
    // figure.
    removeScreen(fullCharacterInfo);
    auto view = std::dynamic_pointer_cast<FullCharacter>(addScreen(fullCharacterInfo, qor::Point{0, 0}, bigScreenLayer));
    if (!view) return;
    view->setImgData(std::move(bmp));
    chatTabLayer->setVisible(false);
}
