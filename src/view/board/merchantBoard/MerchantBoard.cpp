/*
 * Runs the market board as a set of panels, of which show() makes one current by toggling art
 * parts by name. Clicks wired in the constructor end in show(), in the store event or in
 * askForList(), which switches to the list, opens a loading window and sends a list code to the
 * merchant command. The reply comes back through the model store to onMerchantData(), which
 * refills the rows and starts a timer whose end closes the loading windows. savedCategory_
 * remembers the last menu or the treasures, so the list's back button knows where to return.
 * release() ends all of this once, and released_ then stops late callbacks.
 */
#include "view/board/merchantBoard/MerchantBoard.h"

#include <algorithm>
#include <any>

#include "control/MainCommand.h"
#include "control/merchant/MerchantCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/trade/MerchantData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/merchantBoard/MerchantBoardRenderer.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"

namespace {

// The parts each panel shows; every other one of these is hidden.
const char* const PANEL_PARTS[] = {"startForm",       "marketMenu",           "armoursMenu",
                                   "weaponsMenu",     "accessoriesMenu",      "backToMerchantButton",
                                   "backToMerchantDetailButton", "list"};

// Several panels share a back button, so show() tests each part for membership in this set. A name
// returned here has an effect only if PANEL_PARTS lists it too, because that is the table show()
// walks.
std::vector<const char*> partsOf(MerchantBoard::Panel panel) {
    using P = MerchantBoard::Panel;
    switch (panel) {
        case P::Start: return {"startForm"};
        case P::Merchant: return {"marketMenu"};
        case P::Armours: return {"armoursMenu", "backToMerchantButton"};
        case P::Weapons: return {"weaponsMenu", "backToMerchantButton"};
        case P::Accessories: return {"accessoriesMenu", "backToMerchantButton"};
        case P::List: return {"list", "backToMerchantDetailButton"};
    }
    // Reached only with a value outside the enum; the empty set makes show() hide every part in
    // the table.
    return {};
}

// onBackToMerchantDetail() compares savedCategory_ with these same constants, so the heading of a
// menu is also the key for the way back to it.
const char* menuTitle(MerchantBoard::Panel menu) {
    using P = MerchantBoard::Panel;
    switch (menu) {
        case P::Armours: return MerchantBoard::ARMOURS;
        case P::Weapons: return MerchantBoard::WEAPONS;
        case P::Accessories: return MerchantBoard::ACCESSORIES;
        default: return "";
    }
}

// Has to accept the same letters as weaponOf(): listCode() uses this test for armours and picks,
// and weaponOf() for weapons. The match is exact, so "w" is refused.
bool isClassLetter(const std::string& letter) { return letter == "W" || letter == "R" || letter == "D"; }

}  // namespace

const std::vector<MerchantBoard::Category>& MerchantBoard::categories() {
    // Built on the first call and kept for the rest of the run, so references and iterators into
    // it stay valid. The control name is the search key of onCategory(), where the first match
    // wins, so it must be unique across all three menus. The weapons row leaves its title and
    // letters empty because weaponOf() supplies them.
    static const std::vector<Category> table = {
        {Panel::Armours, "bodyArmoursButton", "Body Armours", "", "A"},
        {Panel::Armours, "helmetsButton", "Helmets", "", "B"},
        {Panel::Armours, "glovesButton", "Glovets", "", "C"},
        {Panel::Armours, "bootsButton", "Boots", "", "D"},
        {Panel::Armours, "leggingsButton", "Leggings", "", "E"},
        {Panel::Weapons, "daggersButton", "", "", ""},
        {Panel::Accessories, "necklacesButton", "Necklaces", "A", "F"},
        {Panel::Accessories, "ringsButton", "Rings", "A", "G"},
        {Panel::Accessories, "picksButton", "Picks", "", "K"},
        {Panel::Accessories, "potionsButton", "Potions", "A", "2"},
    };
    return table;
}

// The second letter of the code changes with the class (H, J or I), which a single typeLetter in
// the category table could not express.
std::optional<MerchantBoard::Weapon> MerchantBoard::weaponOf(const std::string& classLetter) {
    if (classLetter == "W") return Weapon{"Swords", "WH", 2};
    if (classLetter == "R") return Weapon{"Daggers", "RJ", 1};
    if (classLetter == "D") return Weapon{"Staves", "DI", 3};
    return std::nullopt;
}

// For class "W", Boots gives "W" + "D" = "WD"; for class "R", the weapons row gives "RJ" from
// weaponOf(). Rings gives "AG" whatever the class.
std::optional<std::string> MerchantBoard::listCode(const Category& category, const std::string& classLetter) {
    if (category.menu == Panel::Weapons) {
        const auto weapon = weaponOf(classLetter);
        return weapon ? std::optional<std::string>(weapon->code) : std::nullopt;
    }
    // Tested before the player's letter, so necklaces, rings and potions still have a code when
    // that letter names no class.
    if (*category.classLetter) return std::string(category.classLetter) + category.typeLetter;
    if (!isClassLetter(classLetter)) return std::nullopt;
    return classLetter + category.typeLetter;
}

// The order matters: addContent() comes before any part lookup, and list_ must exist before
// show(), which uses it without a null test.
MerchantBoard::MerchantBoard() {
    setName("marketScreen");
    addContent(ART_CLASS);
    formName_ = ArtLibrary::part<qor::TextField>(content, "formName", ART_CLASS);
    listArea_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, "list", ART_CLASS);

    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("merchantList");
    list_->classNameForItem = ScrollViewVosk::rowClass<MerchantBoardRenderer>();
    // When the art has no list area, the list view gets no viewport and stays off the board. It
    // still exists, so show() can toggle it, and onMerchantData() checks for a container before it
    // fills rows.
    if (listArea_) {
        list_->setData(listArea_, ROW_GAP);
        content->addChild(list_);
    }

    wire("startForm.qorStoreButton", [this] { onQorStore(); });
    wire("startForm.merchantButton", [this] { onMerchant(); });
    wire("marketMenu.backToMarketButton", [this] { onBackToMarket(); });
    wire("marketMenu.armoursButton", [this] { onMenu(Panel::Armours); });
    wire("marketMenu.weaponsButton", [this] { onMenu(Panel::Weapons); });
    wire("marketMenu.accessoriesButton", [this] { onMenu(Panel::Accessories); });
    wire("marketMenu.treasuresButton", [this] { onTreasures(); });
    // The menu name and the control form the part path, such as "armoursMenu.bootsButton". Any
    // menu other than armours and weapons is taken as accessories here, so a new category menu
    // needs a branch of its own.
    for (const Category& c : categories()) {
        const char* menu = c.menu == Panel::Armours ? "armoursMenu."
                           : c.menu == Panel::Weapons ? "weaponsMenu."
                                                      : "accessoriesMenu.";
        const std::string control = c.control;
        wire(menu + control, [this, control] { onCategory(control); });
    }
    wire("backToMerchantButton", [this] { onBackToMerchant(); });
    wire("backToMerchantDetailButton", [this] { onBackToMerchantDetail(); });

    show(Panel::Start, MARKET_TITLE);
    // Raw this: the subscription is a member, dropped when the board leaves the stage.
    listSub_ = mainData.subscribe(MerchantData::GET_MERCHANT_DATA_COMPLETE, [this](qor::Event& e) { onMerchantData(e); });
}

MerchantBoard::~MerchantBoard() = default;

// A path the art lacks leaves that one control without a listener; the others are wired as usual.
void MerchantBoard::wire(const std::string& path, std::function<void()> action) {
    auto control = ArtLibrary::part<qor::DisplayObject>(content, path, ART_CLASS);
    if (!control) return;
    // Raw this: the subscriptions are members and end with the board.
    buttonSubs_ += control->addEventListener(qor::MouseEvent::CLICK, [this, action = std::move(action)](qor::Event&) {
        // After release() a click that still arrives does nothing, so it cannot open a loading
        // window or send a request for a board that no longer listens.
        if (!released_) action();
    });
}

std::shared_ptr<qor::DisplayObject> MerchantBoard::part(const std::string& path) const {
    // The list's viewport now stands inside the list view.
    if (path == "list") return listArea_;
    return content ? content->findByPath(path) : nullptr;
}

std::string MerchantBoard::title() const { return formName_ ? formName_->text() : std::string(); }

// Read from the home data on each call, so a class that arrives or changes later counts from the
// next click. A missing class name gives "", which listCode() refuses for categories that depend
// on the class.
std::string MerchantBoard::classLetter() const {
    return QORLogic::removeWhiteSpace(mainData.homeData()->className.value_or(""));
}

void MerchantBoard::show(Panel panel, const std::string& title) {
    panel_ = panel;
    const auto shown = partsOf(panel);
    for (const char* name : PANEL_PARTS) {
        // Compares the characters, not the pointers: equal literals in two tables need not share
        // an address.
        const bool visible = std::any_of(shown.begin(), shown.end(), [&](const char* s) { return std::string(s) == name; });
        if (auto p = part(name)) p->setVisible(visible);
    }
    // The loop has already toggled the viewport through part("list"). The list view was added to
    // the content as a child of its own, so it needs its own switch.
    list_->setVisible(panel == Panel::List);
    if (formName_) formName_->setText(title);
}

// ---- the controls ----

void MerchantBoard::onQorStore() {
    // The home screen may take the board down inside the raise.
    auto keep = weak_from_this().lock();
    dispatchEvent(MOVE_TO_QOR_STORE);
}

void MerchantBoard::onMerchant() { show(Panel::Merchant, MERCHANT_TITLE); }

void MerchantBoard::onBackToMarket() { show(Panel::Start, MARKET_TITLE); }

void MerchantBoard::onMenu(Panel menu) {
    // Saved before any category is chosen, because onCategory() leaves it alone and the list's
    // back button depends on it.
    savedCategory_ = menuTitle(menu);
    show(menu, savedCategory_);
    if (menu != Panel::Weapons) return;
    const auto weapon = weaponOf(classLetter());
    auto type = std::dynamic_pointer_cast<qor::MovieClip>(part("weaponsMenu.daggersButton.type"));
    // Shows the picture of the player's own weapon, for example frame 3 for class "D". With an
    // unknown class or a missing clip the frame stays as it was.
    if (weapon && type) type->gotoAndStop(weapon->typeFrame);
}

void MerchantBoard::onTreasures() {
    // This title matches none of the three menus tested in onBackToMerchantDetail(), so going back
    // from the treasures falls through to the merchant menu, where their button is.
    savedCategory_ = TREASURES;
    askForList("A6", TREASURES);
}

void MerchantBoard::onCategory(const std::string& control) {
    const auto it = std::find_if(categories().begin(), categories().end(),
                                 [&](const Category& c) { return control == c.control; });
    if (it == categories().end()) return;
    // Read once, so the code and the title below come from the same letter.
    const std::string letter = classLetter();
    const auto code = listCode(*it, letter);
    if (!code) {
        qor::logWarn("MerchantBoard: the character's class letter \"", letter, "\" names no class, so \"",
                     control, "\" has no list to ask for; the menu stays until the home data is read again");
        return;
    }
    const auto weapon = weaponOf(letter);
    // The weapons row has no title of its own and takes the one of the class, so "R" heads the
    // list "Daggers". Other categories use the title from the table.
    askForList(*code, it->menu == Panel::Weapons && weapon ? weapon->title : it->title);
}

void MerchantBoard::onBackToMerchant() { show(Panel::Merchant, MERCHANT_TITLE); }

// Calls show() directly instead of onMenu(), so savedCategory_ and the frame of the weapon clip
// stay as they are. A request still under way is not cancelled; its reply fills the hidden list.
void MerchantBoard::onBackToMerchantDetail() {
    if (savedCategory_ == ARMOURS) show(Panel::Armours, ARMOURS);
    else if (savedCategory_ == WEAPONS) show(Panel::Weapons, WEAPONS);
    else if (savedCategory_ == ACCESSORIES) show(Panel::Accessories, ACCESSORIES);
    else show(Panel::Merchant, MERCHANT_TITLE);
}

// ---- the list ----

void MerchantBoard::askForList(const std::string& code, const std::string& title) {
    // The rows of the previous list stay until the reply replaces them.
    show(Panel::List, title);
    // Entries are weak, so a window destroyed elsewhere just expires. Pruning on each request
    // keeps the vector from growing with them.
    loading_.erase(std::remove_if(loading_.begin(), loading_.end(), [](const auto& w) { return w.expired(); }),
                   loading_.end());
    loading_.push_back(WindowLayer::getInstance()->openLoadingWindow());
    MainCommand::getInstance().merchantCommand->getItemListData(code);
}

void MerchantBoard::onMerchantData(qor::Event& e) {
    if (released_) return;
    const auto* event = dynamic_cast<ObjectDataEvent*>(&e);
    // Stays null for another event type or payload. Such a reply counts as an empty list: the old
    // rows go and the loading windows still close.
    const auto* record = event ? event->dataAs<std::shared_ptr<MerchantData>>() : nullptr;

    // Each reply closes the loading windows on a timer of its own.
    CloseTimer close;
    close.timer = std::make_unique<qor::Timer>(MainData::timeOpenSmoothDelay, 1);
    // Taken before close is moved into the vector. The timer lives on the heap, so the pointer
    // stays valid after the move and whenever the vector reallocates.
    qor::Timer* timer = close.timer.get();
    // Raw this: the timer and its subscription are members, stopped when the board leaves the stage.
    close.sub = timer->subscribe(qor::Timer::TIMER_COMPLETE, [this](qor::Event&) { closeLoadingWindows(); });
    // Drops finished timers before the new one is added, since that one is not started yet and
    // would be taken for finished. It is not done in closeLoadingWindows(), which runs inside a
    // timer's own callback and would destroy that timer under it.
    closeTimers_.erase(std::remove_if(closeTimers_.begin(), closeTimers_.end(),
                                      [](const CloseTimer& t) { return !t.timer->running(); }),
                       closeTimers_.end());
    closeTimers_.push_back(std::move(close));
    timer->start();

    // Comes after the timer start, so the loading windows close even when there is no viewport to
    // fill.
    if (!list_->container()) return;
    list_->removeAll();
    std::vector<std::any> rows;
    if (record && *record && (*record)->numOfItem) {
        rows.reserve((*record)->numOfItem->size());
        // Each row gets an object of its own, shared by the row and the buy event it raises.
        for (const FieldMap& row : *(*record)->numOfItem) rows.emplace_back(std::make_shared<FieldMap>(row));
    }
    list_->setDataList(std::move(rows));
    list_->updateScroll();
}

void MerchantBoard::closeLoadingWindows() {
    // Only the loading windows: a notice opened since (a lost reply's) stays for the player.
    auto windows = std::move(loading_);
    loading_.clear();
    for (const auto& weak : windows) {
        // The lock keeps the window alive during close(), and the parent test skips one that is
        // already off the display.
        if (auto window = weak.lock(); window && window->parent()) window->close(LoadingWindow::NO_EFFECT);
    }
}

// Finished timers stay in the vector until the next reply, so its size would count too many.
size_t MerchantBoard::pendingCloses() const {
    return size_t(std::count_if(closeTimers_.begin(), closeTimers_.end(),
                                [](const CloseTimer& t) { return t.timer->running(); }));
}

void MerchantBoard::onScreenRemovedFromStage() {
    BaseBoard::onScreenRemovedFromStage();
    release();
}

void MerchantBoard::release() {
    if (released_) return;
    // Set before the teardown, so a call that comes back here while a window closes returns at
    // once.
    released_ = true;
    listSub_.reset();
    buttonSubs_.clear();
    for (CloseTimer& t : closeTimers_) t.timer->stop();
    closeTimers_.clear();
    // With the timers gone nothing else would close these windows, so they are closed right away.
    closeLoadingWindows();
}
