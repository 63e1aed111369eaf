/*
 * Lets the player pick a piece of equipment and upgrade it, add or buy a socket, or set a gem.
 * Tapping a tile selects the item, and its offer, stored in mainData under the item id, feeds the
 * action panels; without one it is requested first. A confirmed action records what it waits for
 * in pending_ and sends its request, and the reply handler acts only if pending_ matches. The
 * tiles are the bag's own InventoryItem objects, so a change to the chosen item changes the bag
 * too. Leaving the stage sets released_ and drops the listeners on the store, tiles and windows.
 */
#include "view/screen/BlacksmithScreen.h"

#include <algorithm>

#include "engine/outer/ImageLoader.h"
#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/itemLoader/ItemLoader.h"
#include "model/home/HomeData.h"
#include "model/trade/AddGemData.h"
#include "model/trade/PurchaseSocketData.h"
#include "model/trade/UpgradeItemData.h"
#include "model/trade/UpgradeItemRespondData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "scrollControl/ItemContainerVosk.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/gemRow/GemRow.h"
#include "view/itemContainer/InventoryItemContainer.h"
#include "view/screen/BlacksmithItemFrame.h"
#include "view/screen/BlacksmithRequests.h"
#include "view/screen/BlacksmithRules.h"
#include "view/screen/BlacksmithUpgradePanel.h"
#include "view/screen/BlacksmithWindows.h"
#include "view/window/AlertWindow.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/SelectGemSlotWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

std::shared_ptr<WindowLayer> windows() { return WindowLayer::getInstance(); }

// An absent text reads as "", so the reply handlers treat a missing field and an empty one alike.
std::string trim(const Text& text) { return QORLogic::removeWhiteSpace(text.value_or("")); }

// The order is matched by index with the handler table in the constructor: entry 0 opens the level
// panel, entry 3 the gem panel. Reordering one list means reordering the other.
constexpr const char* ACTION_BUTTONS[] = {"upgradeLevelButton", "upgradeQualityButton", "addSocketButton",
                                          "addGemButton"};
constexpr const char* ITEM_TEXTS[] = {"itemName", "itemLevel", "itemQuality"};
// A reply's new item id is taken over only when it has this length; otherwise the item keeps the
// id it had.
constexpr size_t ITEM_ID_LENGTH = 9;

// A quality letter missing from the configuration gives an empty name, so the item text then reads
// just "Quality: ".
std::string qualityName(const std::string& quality) {
    const auto& names = InventoryItem::qualityConfig();
    const auto found = names.find(quality);
    return found == names.end() ? std::string() : found->second;
}

std::string notice(const char* key, const char* fallback) { return BlacksmithWindows::notice(key, fallback); }

}  // namespace

// ---- construction ----

BlacksmithScreen::BlacksmithScreen(std::shared_ptr<BlacksmithRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<BlacksmithRequests>()) {
    setName("blacksmithScreen");
    addContent(ART_CLASS);
    findParts();
    if (auto close = ArtLibrary::part<qor::DisplayObject>(content, "close", ART_CLASS)) close->setVisible(false);
    // Parks the upgrade panel one panel width to the right. findParts has already stored its
    // resting position, which showUpgradePanel restores.
    if (upgradePanel_) upgradePanel_->setX(upgradePanelX_ + PANEL_WIDTH);

    if (auto waiting = part<qor::DisplayObject>(itemPanel_, "loadingTxt")) waiting->setVisible(false);
    pager_ = std::make_shared<ItemContainerVosk>();
    pager_->setName("blacksmithGrid");
    // Raw this: every subscription is a member and ends with the screen (or when it leaves).
    artSubs_ += pager_->addEventListener(ItemContainerVosk::MOVE_NEXT, [this](qor::Event&) {
        ++currentPage;
        updatePageLabel();
    });
    artSubs_ += pager_->addEventListener(ItemContainerVosk::MOVE_PREVIOUS, [this](qor::Event&) {
        --currentPage;
        updatePageLabel();
    });
    auto slotLayer = part<qor::DisplayObjectContainer>(itemPanel_, "slotLayer");
    auto slotContainer = part<qor::DisplayObjectContainer>(itemPanel_, "slotContainer");
    if (slotLayer) slotLayer->addChild(pager_);
    if (slotContainer) pager_->setData(slotContainer);

    // The action buttons stay off until an item with an offer is chosen, since each of them works
    // from that offer.
    setButtonsEnabled(false);

    for (int i = 0; i < 4; ++i) {
        static void (BlacksmithScreen::*const handlers[4])() = {
            &BlacksmithScreen::onUpgradeLevelButton, &BlacksmithScreen::onUpgradeQualityButton,
            &BlacksmithScreen::onAddSocketButton, &BlacksmithScreen::onAddGemButton};
        wire(actionButtons_[i], handlers[i]);
    }
    wire(panel_->part("backButton"), &BlacksmithScreen::returnToItemPanel);
    wire(panel_->part("upgradeButton"), &BlacksmithScreen::onUpgradeButton);
    wire(panel_->part("sendAddSocketButton"), &BlacksmithScreen::onSendAddSocket);
    wire(panel_->part("sendPurchaseSocketButton"), &BlacksmithScreen::onSendPurchaseSocket);

    BlacksmithItemFrame::hideQualityFrames(bigItemContainer_);
    updatePageLabel();
    clearTexts();
    panel_->setTitle("");
    for (const auto& mark : socketMarks_) BlacksmithItemFrame::showGem(BlacksmithItemFrame::container(mark, "gem"));

    // Comes last because it may draw the grid at once, which needs the pager to be ready, and
    // because replies may arrive from here on.
    subscribeStore();
}

BlacksmithScreen::~BlacksmithScreen() = default;

template <typename T>
std::shared_ptr<T> BlacksmithScreen::part(const std::shared_ptr<qor::DisplayObjectContainer>& panel,
                                          const char* name) const {
    // A missing panel gives null just as a missing part may, so callers need to check only the
    // result.
    return panel ? ArtLibrary::part<T>(panel, name, ART_CLASS) : nullptr;
}

std::shared_ptr<qor::TextField> BlacksmithScreen::text(const char* name) const {
    return part<qor::TextField>(itemPanel_, name);
}

// Stores the panels' x positions as the art places them. This has to run before either panel is
// moved, as both slide positions are worked out from these values. The upgrade panel helper is
// created even when its art is missing, so panel_ can be used without a check after this.
void BlacksmithScreen::findParts() {
    itemPanel_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, "itemContainerScreen", ART_CLASS);
    upgradePanel_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, "upgradeScreen", ART_CLASS);
    if (itemPanel_) itemPanelX_ = itemPanel_->x();
    if (upgradePanel_) upgradePanelX_ = upgradePanel_->x();
    pageNumber_ = part<qor::TextField>(itemPanel_, "pageNumber");
    for (int i = 0; i < 4; ++i) actionButtons_[i] = part<qor::DisplayObject>(itemPanel_, ACTION_BUTTONS[i]);
    bigItemContainer_ = part<qor::DisplayObjectContainer>(itemPanel_, "bigItemContainer");
    socketMarks_[0] = part<qor::DisplayObjectContainer>(itemPanel_, "gemContainerBackground1");
    socketMarks_[1] = part<qor::DisplayObjectContainer>(itemPanel_, "gemContainerBackground2");
    panel_ = std::make_unique<BlacksmithUpgradePanel>(upgradePanel_, ART_CLASS);
}

// Connects a button to a member function and skips a button the art lacks. These listeners stay
// attached after the screen has left, so released_ turns late clicks away. The shared pointer
// keeps the screen alive until the handler returns, even if the handler causes it to be taken
// down.
void BlacksmithScreen::wire(const std::shared_ptr<qor::DisplayObject>& button, void (BlacksmithScreen::*handler)()) {
    if (!button) return;
    artSubs_ += button->addEventListener(qor::MouseEvent::CLICK, [this, handler](qor::Event&) {
        if (released_) return;
        auto self = shared_from_this();
        (this->*handler)();
    });
}

// Draws the grid at once when the store already holds an inventory, since no load event may
// follow. On a later load the grid is redrawn before followReloadedItem, which searches the list
// that drawGrid rebuilds.
void BlacksmithScreen::subscribeStore() {
    if (mainData.profileAndInventoryData()->numItems) drawGrid();
    storeSubs_ += mainData.subscribe(MainData::LOAD_INVENTORY_COMPLETE, [this](qor::Event&) {
        drawGrid();
        followReloadedItem();
    });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_UPGRADE_ITEM_DATA, [this](qor::Event&) { onUpgradeItemData(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_UPGRADE_ITEM_RESPOND_DATA,
                                     [this](qor::Event&) { onUpgradeItemRespondData(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_PURCHASE_SOCKET_DATA, [this](qor::Event&) { onPurchaseSocketData(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_ADD_GEM_DATA, [this](qor::Event&) { onGemData(false); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_REPLACE_GEM_DATA, [this](qor::Event&) { onGemData(true); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA,
                                     [this](qor::Event&) { onProfileAndInventoryData(); });
    // Remembers a record already stored under the empty id, so that onUpgradeItemData does not
    // take this leftover for a fresh unreadable reply.
    const auto offers = mainData.upgradeItemData();
    const auto unread = offers->find("");
    lastUnreadOffer_ = unread == offers->end() ? nullptr : unread->second.get();
}

// Ends the screen's work while the object itself may live on. The tap listeners must go here
// because they sit on bag items, which can outlive the screen, and they hold a raw pointer to it.
// Clearing pending_ and the waiting flags leaves no action waiting for an answer.
void BlacksmithScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    released_ = true;
    storeSubs_.clear();
    insertGemSub_.reset();
    for (auto& sub : windowSubs_) sub.reset();
    retiredConfirmSub_.reset();
    taps_.clear();
    if (pager_) pager_->removeAll();
    pages_.clear();
    panel_->gemList()->removeAll();
    pending_ = Pending::None;
    awaitingOffer_ = awaitingProfile_ = false;
    followItemId_.clear();
}

// ---- the grid ----

void BlacksmithScreen::updatePageLabel() {
    if (pageNumber_) pageNumber_->setText(std::to_string(currentPage) + "/" + std::to_string(TOTAL_PAGE));
}

// Stores the tap subscription under the tile's address, so attaching again to the same tile
// replaces the old listener. The tile is captured weakly because it owns the listener. Taps during
// a page slide are ignored.
void BlacksmithScreen::attachTap(const std::shared_ptr<InventoryItem>& tile) {
    std::weak_ptr<InventoryItem> weak = tile;
    taps_[tile.get()] = tile->addEventListener(qor::MouseEvent::CLICK, [this, weak](qor::Event& e) {
        e.stopPropagation();
        if (pager_->isMoving) return;
        // A choice of the player's own ends the wait for an upgraded item.
        followItemId_.clear();
        if (auto t = weak.lock()) setCurrentSelectedItem(t);
    });
}

// Rebuilds the list and its pages from the bag. Entries that are not equipment are skipped, and of
// two entries with the same id the first is kept, so one item does not fill two tiles. The chosen
// item and the current page are left alone, which lets reply handlers redraw without losing the
// player's place.
void BlacksmithScreen::drawGrid() {
    if (released_) return;
    taps_.clear();
    listed_.clear();
    for (const auto& item : *mainData.inventoryItems()) {
        if (!item || !BlacksmithRules::isEquipment(item->trimmed(item->itemType))) continue;
        const std::string id = item->trimmed(item->itemId);
        const bool seen = std::any_of(listed_.begin(), listed_.end(),
                                      [&](const auto& other) { return other->trimmed(other->itemId) == id; });
        if (seen) continue;
        if (item->border()) item->border()->setVisible(false);
        attachTap(item);
        listed_.push_back(item);
    }
    pager_->removeAll();
    pages_.clear();
    const double slots = static_cast<double>(BlacksmithRules::readNumber(trim(mainData.profileAndInventoryData()->numOfSlots)));
    std::vector<ItemContainerVosk::Page> views;
    // Page p takes the list indexes from (p - 1) * PAGE_SIZE up to but not including p *
    // PAGE_SIZE. Pages past the end of the list are still created, without tiles, so the pager has
    // TOTAL_PAGE pages as the page label says.
    for (int p = 1; p <= TOTAL_PAGE; ++p) {
        std::vector<std::shared_ptr<InventoryItem>> tiles;
        for (size_t i = static_cast<size_t>(p - 1) * PAGE_SIZE; i < static_cast<size_t>(p) * PAGE_SIZE && i < listed_.size(); ++i) {
            tiles.push_back(listed_[i]);
        }
        auto page = std::make_shared<InventoryItemContainer>();
        page->setName("page" + std::to_string(p));
        // The division is done in doubles, so a partly available page counts as locked: with slots
        // for one and a half pages, page 2 is greater than 1.5 and shows its lock, while page 1
        // does not.
        if (page->locked) page->locked->setVisible(p > slots / PAGE_SIZE);
        page->setItem(tiles);
        pages_.push_back(page);
        views.push_back(page);
    }
    pager_->setViewList(std::move(views));
    pager_->moveToPage(std::clamp(currentPage, 1, TOTAL_PAGE), true);
}

// Selects the upgraded item once a reloaded bag contains it. If the id is not in the list, the
// wait goes on until the next load or until the player taps a tile. The id is cleared before
// selecting, so a further load does not select it again.
void BlacksmithScreen::followReloadedItem() {
    if (followItemId_.empty()) return;
    for (const auto& item : listed_) {
        if (item->trimmed(item->itemId) != followItemId_) continue;
        followItemId_.clear();
        setCurrentSelectedItem(item);
        return;
    }
}

// ---- the choice ----

std::shared_ptr<UpgradeItemData> BlacksmithScreen::offer() const {
    // The offer is looked up under the chosen item's present id. When a reply gives the item a new
    // id, the offer stored under the old one is no longer found.
    if (!currentSelectedItem_) return nullptr;
    const auto offers = mainData.upgradeItemData();
    const auto found = offers->find(currentSelectedItem_->trimmed(currentSelectedItem_->itemId));
    return found == offers->end() ? nullptr : found->second;
}

// With a stored offer the details appear at once and the buttons come on. Otherwise the buttons go
// off and the old texts are wiped before the request, so nothing on show belongs to the item
// chosen before; onUpgradeItemData finishes the drawing when the offer arrives.
void BlacksmithScreen::setCurrentSelectedItem(const std::shared_ptr<InventoryItem>& item) {
    if (!item || released_) return;
    currentSelectedItem_ = item;
    for (const auto& tile : listed_) {
        if (tile->border()) tile->border()->setVisible(false);
    }
    if (offer()) {
        drawItemDetails();
        setButtonsEnabled(true);
        return;
    }
    setButtonsEnabled(false);
    clearTexts();
    for (const auto& mark : socketMarks_) BlacksmithItemFrame::showGem(BlacksmithItemFrame::container(mark, "gem"));
    windows_.openLoading();
    requestOffer(item->trimmed(item->itemId));
}

// The flag is raised before the request goes out. It tells onUpgradeItemData that this screen is
// waiting, which decides whether an unreadable reply is reported to the player.
void BlacksmithScreen::requestOffer(const std::string& itemId) {
    awaitingOffer_ = true;
    requests_->getUpgradeItemData(itemId);
}

// buttonsEnabled_ is kept besides the display state because the action handlers test it too; they
// refuse to run while it is false, however they are called.
void BlacksmithScreen::setButtonsEnabled(bool enabled) {
    buttonsEnabled_ = enabled;
    for (const auto& button : actionButtons_) {
        if (!button) continue;
        button->setAlpha(enabled ? 1.0 : DISABLED_ALPHA);
        button->setMouseEnabled(enabled);
    }
}

void BlacksmithScreen::clearTexts() {
    for (const char* name : ITEM_TEXTS) {
        if (auto t = text(name)) t->setText("");
    }
    panel_->clearTexts();
}

void BlacksmithScreen::drawItemDetails() {
    const auto& item = currentSelectedItem_;
    if (!item) return;
    if (auto t = text("itemName")) t->setText(item->trimmed(item->itemName));
    // Going through a number drops padding: a level of "05" is shown as "Level 5", and an
    // unreadable one as "Level 0".
    if (auto t = text("itemLevel")) t->setText("Level " + std::to_string(BlacksmithRules::readNumber(item->trimmed(item->level))));
    if (auto t = text("itemQuality")) t->setText("Quality: " + qualityName(item->trimmed(item->quality)));
    BlacksmithItemFrame::draw(bigItemContainer_, item->loader(), item->trimmed(item->quality));
    drawSocketMarks();
}

// Shows the sockets by their codes. "00" leaves a mark faded, "YY" gives full strength without a
// gem, and a gem id gives full strength with that gem's picture. The second mark is hidden for
// kinds with a single socket. Each mark is first reset, so nothing remains from the item drawn
// before.
void BlacksmithScreen::drawSocketMarks() {
    const auto& item = currentSelectedItem_;
    const std::string codes[2] = {item ? BlacksmithRules::socketCode(item->trimmed(item->gem1SlotId)) : "00",
                                  item ? BlacksmithRules::socketCode(item->trimmed(item->gem2SlotId)) : "00"};
    const bool second = item && BlacksmithRules::hasSecondSocket(item->trimmed(item->itemType));
    for (int i = 0; i < 2; ++i) {
        const auto& mark = socketMarks_[i];
        if (!mark) continue;
        auto gems = BlacksmithItemFrame::container(mark, "gem");
        BlacksmithItemFrame::showGem(gems);
        mark->setAlpha(EMPTY_SOCKET_ALPHA);
        if (i == 1) mark->setVisible(second);
        if (!item || (i == 1 && !second)) continue;
        const std::string& code = codes[i];
        if (code == BlacksmithRules::OPEN_SOCKET || BlacksmithRules::holdsGem(code)) mark->setAlpha(1.0);
        if (BlacksmithRules::holdsGem(code)) BlacksmithItemFrame::showGem(gems, code);
    }
}

// ---- the panels ----

bool BlacksmithScreen::upgradePanelShown() const {
    // The exact comparison of doubles holds because showUpgradePanel assigns this very value.
    return upgradePanel_ && upgradePanel_->x() == upgradePanelX_;
}

void BlacksmithScreen::showUpgradePanel() {
    if (itemPanel_) itemPanel_->setX(itemPanelX_ - PANEL_WIDTH);
    if (upgradePanel_) upgradePanel_->setX(upgradePanelX_);
}

// Reverses showUpgradePanel and hides the gem list, which only the gem action shows. mode_ keeps
// its last value; the next showPanel overwrites it.
void BlacksmithScreen::returnToItemPanel() {
    panel_->hideGemList();
    if (itemPanel_) itemPanel_->setX(itemPanelX_);
    if (upgradePanel_) upgradePanel_->setX(upgradePanelX_ + PANEL_WIDTH);
}

// Gives null when no loader is stored for the template, for instance before an offer has named it.
// onUpgradeItemData fills this store.
std::shared_ptr<ImageLoader> BlacksmithScreen::storedPicture(const Text& itemTempId) const {
    const auto pictures = mainData.allItemInfo();
    const auto found = pictures->find(trim(itemTempId));
    return found == pictures->end() || !found->second ? nullptr : found->second->loader();
}

// Sets mode_, which onUpgradeButton later reads to choose between a level and a quality request,
// so a panel must be opened through here for its button to work.
void BlacksmithScreen::showPanel(const char* mode) {
    mode_ = mode;
    panel_->setTitle(mode_);
    drawSocketMarks();
    showUpgradePanel();
}

// Opens the level panel from the stored offer. The panel is reset first, so it carries nothing
// over from an earlier action. An offer whose next template is "00000" has no further level: the
// notice appears and the item panel stays in view.
void BlacksmithScreen::onUpgradeLevelButton() {
    const auto o = offer();
    if (!buttonsEnabled_ || !o) return;
    panel_->reset();
    if (trim(o->lvlItemTempId) == BlacksmithRules::NO_NEXT_ITEM) {
        windows_.alert(notice("notPossibleUpgrade", "This item cannot be upgraded any further."));
        return;
    }
    panel_->drawLevel(*currentSelectedItem_, *o, storedPicture(o->lvlItemTempId));
    showPanel(UPGRADE_LEVEL_NAME);
}

void BlacksmithScreen::onUpgradeQualityButton() {
    const auto o = offer();
    if (!buttonsEnabled_ || !o) return;
    panel_->reset();
    if (trim(o->qualityItemTempId) == BlacksmithRules::NO_NEXT_ITEM) {
        windows_.alert(notice("notPossibleUpgrade", "This item cannot be upgraded any further."));
        return;
    }
    panel_->drawQuality(*currentSelectedItem_, *o, storedPicture(o->qualityItemTempId));
    showPanel(UPGRADE_QUALITY_NAME);
}

void BlacksmithScreen::onAddSocketButton() {
    const auto o = offer();
    if (!buttonsEnabled_ || !o) return;
    panel_->reset();
    // An empty or unreadable chance also reads as 0, so such an offer gives the same notice as an
    // item that cannot take a socket.
    if (BlacksmithRules::readNumber(trim(o->socketChance)) == 0) {
        windows_.alert(notice("notSocketable", "This item cannot take a socket."));
        return;
    }
    panel_->drawSockets(*currentSelectedItem_, *o);
    showPanel(ADD_SOCKET_NAME);
}

void BlacksmithScreen::onAddGemButton() {
    const auto o = offer();
    if (!buttonsEnabled_ || !o) return;
    panel_->reset();
    const auto& item = currentSelectedItem_;
    // The item is turned away only if both codes are "00". One open socket "YY", or one already
    // holding a gem, is enough, since a gem in a socket can be replaced.
    if (BlacksmithRules::socketCode(item->trimmed(item->gem1SlotId)) == BlacksmithRules::NO_SOCKET &&
        BlacksmithRules::socketCode(item->trimmed(item->gem2SlotId)) == BlacksmithRules::NO_SOCKET) {
        windows_.alert(notice("socketRequired", "This item has no socket. Add a socket first."));
        return;
    }
    panel_->drawSockets(*item, *o);
    // One row per gem entry of the bag, in bag order (a stack is one row).
    std::vector<std::shared_ptr<InventoryItem>> gems;
    for (const auto& entry : *mainData.inventoryItems()) {
        if (entry && entry->trimmed(entry->itemType) == "1") gems.push_back(entry);
    }
    panel_->showGemList(std::move(gems));
    // The subscription is made at the first opening and kept until the screen leaves. Without the
    // check, each opening would drop a working subscription and make another.
    if (!insertGemSub_.active()) {
        insertGemSub_ = mainData.subscribe(GemRow::INSERT_GEM, [this](qor::Event& e) {
            auto* data = dynamic_cast<ObjectDataEvent*>(&e);
            const auto* row = data ? data->dataAs<std::shared_ptr<GemRow>>() : nullptr;
            if (row && *row) onInsertGem(*row);
        });
    }
    showPanel(ADD_GEM_NAME);
}

// ---- requests ----

void BlacksmithScreen::onUpgradeButton() {
    // mode_ is also set by the socket and gem panels, which send their requests in other ways, so
    // the upgrade button does nothing in those modes.
    if (!currentSelectedItem_ || (mode_ != UPGRADE_LEVEL_NAME && mode_ != UPGRADE_QUALITY_NAME)) return;
    windows()->closeAllWindow();
    // The plus sign turns the lambda into the plain function pointer that confirm takes. Such a
    // lambda cannot capture, so everything it needs is read from the screen passed in. Its first
    // step closes the question, before the loading window opens.
    confirm(CONFIRM_UPGRADE, +[](BlacksmithScreen& s) {
        windows()->closeAllWindow();
        s.windows_.openLoading();
        s.pending_ = Pending::Upgrade;
        // The mode is copied when the request leaves, because mode_ may change before the reply.
        // The costs and the success steps then still follow the action that was sent.
        s.pendingMode_ = s.mode_;
        s.requests_->upgradeItem(s.currentSelectedItem_->trimmed(s.currentSelectedItem_->itemId),
                                 s.mode_ == UPGRADE_LEVEL_NAME ? "L" : "Q");
    });
}

// Adding a socket by chance uses the same request as an upgrade, with the kind "S", so its reply
// also arrives in onUpgradeItemRespondData. pendingMode_ is what tells the two apart there.
void BlacksmithScreen::onSendAddSocket() {
    if (!currentSelectedItem_) return;
    windows()->closeAllWindow();
    confirm(CONFIRM_ADD_SOCKET, +[](BlacksmithScreen& s) {
        windows()->closeAllWindow();
        s.windows_.openLoading();
        s.pending_ = Pending::Upgrade;
        s.pendingMode_ = ADD_SOCKET_NAME;
        s.requests_->upgradeItem(s.currentSelectedItem_->trimmed(s.currentSelectedItem_->itemId), "S");
    });
}

// Asks twice before buying. The second question is opened from inside the first one's answer, the
// case for which confirm keeps the previous listener alive. The request goes out after the second
// yes.
void BlacksmithScreen::onSendPurchaseSocket() {
    if (!currentSelectedItem_) return;
    windows()->closeAllWindow();
    confirm(CONFIRM_PURCHASE_SOCKET, +[](BlacksmithScreen& s) {
        windows()->closeAllWindow();
        s.confirm(CONFIRM_PURCHASE_AGAIN, +[](BlacksmithScreen& again) {
            windows()->closeAllWindow();
            again.windows_.openLoading();
            again.pending_ = Pending::Purchase;
            again.requests_->purchaseSocket(again.currentSelectedItem_->trimmed(again.currentSelectedItem_->itemId));
        });
    });
}

// Keeps the bag's gem entry in gem_ for the later steps and asks for the socket. Slots 1 and 2 of
// windowSubs_ hold this window's two answers, slot 0 belongs to confirm; a new window replaces the
// listeners of the one before.
void BlacksmithScreen::onInsertGem(const std::shared_ptr<GemRow>& row) {
    if (released_ || !row->gemItem || !currentSelectedItem_) return;
    gem_ = row->gemItem;
    auto window = std::make_shared<SelectGemSlotWindow>(gem_);
    // Raw this: the subscriptions are members and end when the screen leaves.
    windowSubs_[1] = window->addEventListener(SelectGemSlotWindow::ADD_GEM_1, [this](qor::Event&) { onChooseSocket(1); });
    windowSubs_[2] = window->addEventListener(SelectGemSlotWindow::ADD_GEM_2, [this](qor::Event&) { onChooseSocket(2); });
    windows()->openWindow(window);
}

void BlacksmithScreen::onChooseSocket(int socket) {
    if (released_) return;
    // Stored in a member because the answer handler below is a plain function and cannot capture
    // the socket number.
    gemSocket_ = socket;
    const std::string question =
        notice("confirmAddGem", "Set this gem into socket") + (socket == 1 ? " 1?" : " 2?");
    confirm(question, +[](BlacksmithScreen& s) { s.sendGem(s.gemSocket_); });
}

// What the chosen socket holds now selects the request: a gem id leads to a replacement, while
// "YY", "00" or an empty code leads to an addition. pending_ is set to match before sending, so
// the reply is accepted by onGemData with the same meaning. Socket 1 is sent as "01" and socket 2
// as "02".
void BlacksmithScreen::sendGem(int socket) {
    if (!currentSelectedItem_ || !gem_) return;
    const auto& item = currentSelectedItem_;
    const std::string held = item->trimmed(socket == 1 ? item->gem1SlotId : item->gem2SlotId);
    const std::string slot = socket == 1 ? BlacksmithRules::FIRST_SOCKET : BlacksmithRules::SECOND_SOCKET;
    windows_.openLoading();
    const std::string itemId = item->trimmed(item->itemId);
    const std::string gemId = gem_->trimmed(gem_->itemId);
    if (BlacksmithRules::holdsGem(held)) {
        pending_ = Pending::ReplaceGem;
        requests_->replaceGem(itemId, gemId, slot);
    } else {
        pending_ = Pending::AddGem;
        requests_->addGem(itemId, gemId, slot);
    }
}

// ---- replies ----

void BlacksmithScreen::onUpgradeItemData() {
    // Sorts the reply into four cases: a good offer for the chosen item, a refused one, an
    // unreadable reply, and one that brings no offer for this item. The last leaves awaitingOffer_
    // set, so the wait for the right offer continues.
    const auto offers = mainData.upgradeItemData();
    const auto unread = offers->find("");
    const UpgradeItemData* unreadNow = unread == offers->end() ? nullptr : unread->second.get();
    // A new record under the empty id is a reply the command could not read.
    const bool lost = unreadNow && unreadNow != lastUnreadOffer_;
    lastUnreadOffer_ = unreadNow;
    const bool waited = awaitingOffer_;
    windows_.closeWindows();
    if (!currentSelectedItem_) return;
    const auto o = offer();
    if (o && trim(o->respond()) == "0") {
        awaitingOffer_ = false;
        const auto pictures = mainData.allItemInfo();
        // Starts loading the pictures of the next level and quality now, so that storedPicture
        // finds them when a panel opens. A template already stored keeps its loader, and "00000"
        // names no item.
        for (const std::string& id : {trim(o->lvlItemTempId), trim(o->qualityItemTempId)}) {
            if (id.empty() || id == BlacksmithRules::NO_NEXT_ITEM || pictures->count(id)) continue;
            (*pictures)[id] = requests_->itemLoader(id);
        }
        drawItemDetails();
        setButtonsEnabled(true);
        return;
    }
    // A refused offer ends the wait but is not drawn, and the buttons keep the state they had.
    if (o) {
        awaitingOffer_ = false;
        return;
    }
    setButtonsEnabled(false);
    clearTexts();
    if (lost && waited) {
        awaitingOffer_ = false;
        windows_.connectionNotice();
    }
}

// Handles the answer to a level, quality or added-socket request; a reply that none of these waits
// for is ignored. Clearing pending_ first means a repeated event cannot apply the result twice.
// Codes "0" and "6" change balances, "1" to "3" name the currency that is short, and other codes
// are shown as they are.
void BlacksmithScreen::onUpgradeItemRespondData() {
    if (pending_ != Pending::Upgrade) return;
    pending_ = Pending::None;
    const auto reply = mainData.upgradeItemRespondData();
    const auto o = offer();
    const std::string mode = pendingMode_;
    std::string cost[3];  // gold, crystals, dragon balls
    if (o && mode == UPGRADE_LEVEL_NAME) cost[0] = trim(o->levelMoney), cost[1] = trim(o->levelShard), cost[2] = trim(o->levelDragonBall);
    if (o && mode == UPGRADE_QUALITY_NAME) cost[0] = trim(o->qualityMoney), cost[1] = trim(o->qualityShard), cost[2] = trim(o->qualityDragonBall);
    if (o && mode == ADD_SOCKET_NAME) cost[0] = trim(o->socketMoney), cost[1] = trim(o->socketShard), cost[2] = trim(o->socketDragonBall);
    const std::string gold = trim(reply->currentGold);
    const std::string crystals = trim(reply->currentCrystal);
    const std::string dragonBalls = trim(reply->currentDragonBall);
    windows_.closeWindows();
    const std::string code = trim(reply->respond());
    // An empty balance is acceptable and means no change. Text that is not a count matters only
    // for codes "0" and "6", which would write it into the store; nothing is applied in that case.
    const bool balancesReadable = (gold.empty() || BlacksmithRules::readCount(gold)) &&
                                  (crystals.empty() || BlacksmithRules::readCount(crystals)) &&
                                  (dragonBalls.empty() || BlacksmithRules::readCount(dragonBalls));
    if (code.empty() || ((code == "0" || code == "6") && !balancesReadable)) {
        if (!code.empty()) {
            qor::logWarn("BlacksmithScreen: the upgrade reply (code ", code, ") carries balances that are no numbers (\"",
                         gold, "\", \"", crystals, "\", \"", dragonBalls,
                         "\"); the bag and balances are left as they were. Check the upgradeItemData layout of init.xml");
        }
        windows_.connectionNotice();
        return;
    }
    // The index follows the order of cost: 0 gold, 1 crystals, 2 dragon balls. A level costing
    // "5000" gold with "1200" in the reply gives "3800". Without an offer the cost is empty and
    // counts as 0.
    const auto missing = [&](int i, std::string_view balance) {
        return std::to_string(BlacksmithRules::shortfall(cost[i], balance));
    };
    if (code == "0") {
        refreshBalances(gold, dragonBalls, crystals);
        // The tiles still show the bag as it was before the upgrade, so they are taken down. The
        // socket branch draws them again itself; the other branch leaves that to the reloaded
        // inventory.
        taps_.clear();
        pager_->removeAll();
        pages_.clear();
        const std::string newId = trim(reply->newItemId);
        if (mode == ADD_SOCKET_NAME) {
            windows_.successNotice(notice("addSocketSuccess", "A socket was added to your item."));
            applySocketSuccess(newId, trim(reply->gem1SlotId), trim(reply->gem2SlotId));
        } else {
            windows_.openLoading();
            windows_.successNotice(notice("upgradeSuccess", "Your item was upgraded."));
            // The choice follows the upgraded item once the reloaded bag holds it.
            followItemId_ = newId.size() == ITEM_ID_LENGTH ? newId : currentSelectedItem_->trimmed(currentSelectedItem_->itemId);
            setButtonsEnabled(false);
            requests_->getProfileAndInventory();
            awaitingProfile_ = true;
        }
        returnToItemPanel();
    } else if (code == "1") {
        windows_.alert(missing(0, gold) + " " + notice("insufficientMoney", "gold more is needed."));
    } else if (code == "2") {
        windows_.alert(missing(1, crystals) + " " + notice("insufficientCrystal", "crystals more are needed."));
    } else if (code == "3") {
        windows_.alert(missing(2, dragonBalls) + " " + notice("insufficientDragonBall", "dragon balls more are needed."));
    } else if (code == "6") {
        windows_.alert(notice("upgradeFail", "The upgrade failed."));
        // A failed upgrade can still have used up gold or materials, so the balances from the
        // reply are applied here as well.
        refreshBalances(gold, dragonBalls, crystals);
    } else {
        windows_.alert(UPGRADE_FAILED + code);
    }
}

// The socket steps after a socket added by chance or bought: the sockets the reply gives, the id it
// names, the grid drawn again and the fresh offer asked for under the loading window.
void BlacksmithScreen::applySocketSuccess(const std::string& newItemId, const std::string& gem1, const std::string& gem2) {
    auto& item = currentSelectedItem_;
    if (!item) return;
    item->gem1SlotId = BlacksmithRules::socketCode(gem1);
    item->gem2SlotId = BlacksmithRules::hasSecondSocket(item->trimmed(item->itemType)) ? BlacksmithRules::socketCode(gem2)
                                                                                       : BlacksmithRules::NO_SOCKET;
    // The new id must be in place before the grid is drawn and the offer requested, since both
    // work by id. The offer is requested directly because setCurrentSelectedItem would reuse one
    // stored under an unchanged id, with the old socket state.
    if (newItemId.size() == ITEM_ID_LENGTH) item->itemId = newItemId;
    drawGrid();
    setButtonsEnabled(false);
    windows_.openLoading();
    requestOffer(item->trimmed(item->itemId));
}

void BlacksmithScreen::onPurchaseSocketData() {
    if (pending_ != Pending::Purchase) return;
    pending_ = Pending::None;
    const auto reply = mainData.purchaseSocketData();
    windows_.closeWindows();
    const std::string code = trim(reply->respond());
    const std::string dragonBalls = trim(reply->dragonBallItemQuantity);
    // Unlike an upgrade reply, a successful purchase must carry a dragon ball count: an empty one
    // is unreadable here and leads to the connection notice.
    if (code.empty() || (code == "0" && !BlacksmithRules::readCount(dragonBalls))) {
        if (!code.empty()) {
            qor::logWarn("BlacksmithScreen: the socket purchase reply carries no readable dragon-ball count (\"",
                         dragonBalls, "\"); the bag is left as it was. Check the purchaseSocketData layout of init.xml");
        }
        windows_.connectionNotice();
        return;
    }
    if (code == "0") {
        // Writing the parsed number back removes padding, so "0007" is stored as "7". The empty
        // gold and crystal texts leave those balances alone.
        refreshBalances("", std::to_string(*BlacksmithRules::readCount(dragonBalls)), "");
        taps_.clear();
        pager_->removeAll();
        pages_.clear();
        applySocketSuccess(trim(reply->newItemID), trim(reply->gem1SlotID), trim(reply->gem2SlotID));
        returnToItemPanel();
        windows_.successNotice(PURCHASE_SUCCESS);
    } else if (code == "1") {
        windows_.alert(PURCHASE_MAX);
    } else if (code == "2") {
        windows_.alert(PURCHASE_NO_DRAGON_BALLS);
    } else {
        windows_.alert(PURCHASE_FAILED);
    }
}

// Serves both gem replies. The flag selects the record, the expected pending_ value and the
// failure text, so a reply of the other kind is ignored and the wait continues.
void BlacksmithScreen::onGemData(bool replaced) {
    if (pending_ != (replaced ? Pending::ReplaceGem : Pending::AddGem)) return;
    pending_ = Pending::None;
    const auto reply = replaced ? mainData.replaceGemData() : mainData.addGemData();
    windows_.closeWindows();
    const std::string code = trim(reply->respond());
    if (code.empty()) {
        windows_.connectionNotice();
        return;
    }
    if (code != "0") {
        windows_.alert((replaced ? REPLACE_GEM_FAILED : ADD_GEM_FAILED) + code);
        return;
    }
    auto& item = currentSelectedItem_;
    // The old id is kept because the item may be given a new one below, and the comparison at the
    // end decides whether a fresh offer is needed.
    const std::string oldId = item ? item->trimmed(item->itemId) : std::string();
    if (item) {
        item->gem1SlotId = BlacksmithRules::socketCode(trim(reply->gem1SlotId));
        item->gem2SlotId = BlacksmithRules::hasSecondSocket(item->trimmed(item->itemType))
                               ? BlacksmithRules::socketCode(trim(reply->gem2SlotId))
                               : BlacksmithRules::NO_SOCKET;
        const std::string newId = trim(reply->newItemId);
        if (newId.size() == ITEM_ID_LENGTH) item->itemId = newId;
    }
    // One gem of the stack went into the socket; the rest of the stack stays in the bag.
    if (gem_) {
        // The entry is found again by id in the present bag, which may have been reloaded since
        // the gem was picked; if it is gone, nothing is subtracted. A quantity of "3" becomes "2",
        // while "1", an empty or an unreadable quantity removes the entry.
        auto list = mainData.inventoryItems();
        const std::string gemId = gem_->trimmed(gem_->itemId);
        const auto at = std::find_if(list->begin(), list->end(),
                                     [&](const auto& entry) { return entry && entry->trimmed(entry->itemId) == gemId; });
        if (at != list->end()) {
            const int64_t left = BlacksmithRules::readNumber((*at)->trimmed((*at)->quantity));
            if (left > 1) (*at)->quantity = std::to_string(left - 1);
            else list->erase(at);
        }
        gem_.reset();
    }
    taps_.clear();
    pager_->removeAll();
    drawGrid();
    returnToItemPanel();
    if (item && item->trimmed(item->itemId) != oldId) {
        // The item carries a new id: its offer is asked for anew.
        setButtonsEnabled(false);
        windows_.openLoading();
        requestOffer(item->trimmed(item->itemId));
    } else {
        // With the same id the stored offer can still be found, so redrawing the details and
        // sockets is enough.
        drawItemDetails();
    }
}

// Closes the loading window that a successful upgrade opened. Other parts of the program may load
// the profile too, so without the flag their replies could close a window they have nothing to do
// with.
void BlacksmithScreen::onProfileAndInventoryData() {
    if (!awaitingProfile_) return;
    awaitingProfile_ = false;
    windows_.closeLoading();
}

// Writes balances into the store, where an empty text means the reply gave none and the old value
// stays. Gold lives in the home data, whereas dragon balls and crystals are bag entries recognised
// by their template ids; if the bag has no such entry, none is created.
void BlacksmithScreen::refreshBalances(const std::string& gold, const std::string& dragonBalls, const std::string& crystals) {
    if (!gold.empty()) mainData.homeData()->gold = gold;
    for (const auto& entry : *mainData.inventoryItems()) {
        if (!entry) continue;
        const std::string temp = entry->trimmed(entry->itemTempId);
        if (temp == InventoryItem::DRAGON_BALL_TEMP_ID && !dragonBalls.empty()) entry->quantity = dragonBalls;
        if (temp == InventoryItem::CRYSTAL_TEMP_ID && !crystals.empty()) entry->quantity = crystals;
    }
}

// ---- windows ----

std::shared_ptr<ConfirmWindow> BlacksmithScreen::confirm(const std::string& question, void (*onYes)(BlacksmithScreen&)) {
    // Opens a question and runs onYes if the player confirms. The handler is called only while the
    // screen is on stage with an item chosen, so the functions passed in may use
    // currentSelectedItem_ without a check.
    auto window = std::make_shared<ConfirmWindow>();
    // A question asked from the answer to another: that answer's listener is still running, so it
    // is kept until the next question.
    retiredConfirmSub_ = std::move(windowSubs_[0]);
    // Raw this: the subscription is a member and ends when the screen leaves.
    windowSubs_[0] = window->addEventListener(ConfirmWindow::CONFIRM, [this, onYes](qor::Event&) {
        if (released_ || !currentSelectedItem_) return;
        // Keeps the screen alive until onYes returns, since the windows and requests it sets off
        // may lead to the screen being released.
        auto self = shared_from_this();
        onYes(*this);
    });
    windows()->openWindow(window);
    window->setNotice(question);
    return window;
}

const std::shared_ptr<ScrollViewVosk>& BlacksmithScreen::gemList() const { return panel_->gemList(); }
