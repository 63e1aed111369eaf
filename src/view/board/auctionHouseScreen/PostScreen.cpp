/*
 * Takes one bag item through to an auction post. buildPages fills a paged grid from the inventory;
 * a tap on a tile makes it the chosen item and asks for its fees, and onFeesReply or onEdit puts
 * the asks into request_, which goes out once the player confirms. Replies arrive as store events
 * and are matched by the awaiting flags and the item id. DATA_ENOUGH in request_ is the gate: "0"
 * after a new choice, "1" once fees or an edit came in. Leaving the stage sets released_ and drops
 * the store subscriptions, which ends the flow.
 */
#include "view/board/auctionHouseScreen/PostScreen.h"

#include <algorithm>

#include "control/auctionHouse/AuctionHouseCommand.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/home/HomeData.h"
#include "model/itemLoader/ItemLoader.h"
#include "model/trade/AuctionHouseData.h"
#include "model/trade/GetPostingFeesData.h"
#include "model/trade/PostingItemRespondData.h"
#include "model/trade/UpgradeItemData.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/dialog/NativeDialogs.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ItemContainerVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/auctionHouseScreen/AuctionPostRequests.h"
#include "view/board/auctionHouseScreen/AuctionText.h"
#include "view/board/auctionHouseScreen/EditPostingFeeWindow.h"
#include "view/itemContainer/InventoryItemContainer.h"
#include "view/screen/BlacksmithItemFrame.h"
#include "view/screen/BlacksmithRules.h"
#include "view/window/AlertWindow.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"

namespace {

std::shared_ptr<WindowLayer> windows() { return WindowLayer::getInstance(); }

// An absent text becomes "", so callers can compare the result without a separate test for it.
std::string trim(const Text& text) { return QORLogic::removeWhiteSpace(text.value_or("")); }

// Item types that never go on auction: potions, crystals, dragon balls, ore, treasure, the pick.
bool postable(const std::string& type) {
    // An item without a type is left out as well.
    static const std::string kept[] = {"2", "3", "4", "5", "6", "K"};
    return !type.empty() && std::find(std::begin(kept), std::end(kept), type) == std::end(kept);
}

bool digitsOnly(const std::string& text, size_t maxDigits) {
    // Unlike the editor's digitsOf, this rejects instead of cutting: "12345" with maxDigits 4
    // fails as a whole, and so does an empty text.
    return !text.empty() && text.size() <= maxDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string qualityName(const std::string& quality) {
    const auto& names = InventoryItem::qualityConfig();
    const auto found = names.find(quality);
    // An unknown quality gives an empty name, which leaves just "Quality: " on the label.
    return found == names.end() ? std::string() : found->second;
}

// " x" and the number, as the fee and ask texts of dragon balls and crystals show it.
std::string countText(const std::string& digits) {
    // The leading blank is needed because confirmQuestion puts these texts directly behind its
    // words.
    return " x" + std::to_string(BlacksmithRules::readNumber(digits));
}
// A blank and the gold with separators.
std::string goldText(const std::string& digits) {
    return " " + QORLogic::thousandSeperator(BlacksmithRules::readNumber(digits));
}

// The three tables run in one order (dragon balls, crystals, gold), and the loops below use one
// index for all of them; drawAsks relies on gold being index 2.
constexpr const char* REQUEST_ASKS[] = {AuctionHouseCommand::DRAGON_BALL_ASKING,
                                        AuctionHouseCommand::CRYSTAL_ASKING,
                                        AuctionHouseCommand::GOLD_ASKING};
constexpr const char* ASK_TEXTS[] = {"minDGFeeTxt", "minCrystalFeeTxt", "minGoldFeeTxt"};
constexpr size_t ASK_DIGITS[] = {EditPostingFeeWindow::ASK_DIGITS, EditPostingFeeWindow::ASK_DIGITS,
                                 EditPostingFeeWindow::GOLD_DIGITS};

}  // namespace

// ---- construction ----

PostScreen::PostScreen(std::shared_ptr<AuctionPostRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<AuctionPostRequests>()) {
    setName("postScreen");
    addContent(ART_CLASS);
    pager_ = std::make_shared<ItemContainerVosk>();
    pager_->setName("postGrid");
    // Raw this: every subscription is a member and ends with the screen (or when it leaves).
    artSubs_ += pager_->addEventListener(ItemContainerVosk::MOVE_NEXT, [this](qor::Event&) {
        // The pager reports its moves and currentPage follows them, which is how buildPages can
        // return to the page in view.
        ++currentPage;
        updatePageLabel();
    });
    artSubs_ += pager_->addEventListener(ItemContainerVosk::MOVE_PREVIOUS, [this](qor::Event&) {
        --currentPage;
        updatePageLabel();
    });
    auto slotLayer = ArtLibrary::part<qor::DisplayObjectContainer>(content, "slotLayer", ART_CLASS);
    auto slotContainer = ArtLibrary::part<qor::DisplayObjectContainer>(content, "slotContainer", ART_CLASS);
    if (slotLayer) slotLayer->addChild(pager_);
    if (slotContainer) pager_->setData(slotContainer);
    updatePageLabel();
    BlacksmithItemFrame::hideQualityFrames(
        ArtLibrary::part<qor::DisplayObjectContainer>(content, "bigItemContainer", ART_CLASS));
    // No socket shows until an item is chosen.
    for (const char* socket : {"gemContainerBackground1", "gemContainerBackground2"}) {
        if (auto s = ArtLibrary::part<qor::DisplayObject>(content, socket, ART_CLASS)) s->setVisible(false);
    }
    wire("backBtn", &PostScreen::onBackButton);
    wire("postItem", &PostScreen::onPostButton);
    wire("editBtn", &PostScreen::onEditButton);
    // No confirm can send the request while this is "0".
    request_.set(DATA_ENOUGH, std::string("0"));
    request_.set(AuctionHouseCommand::EXPIRY_PERIOD, std::string("1"));
    // Comes last because it may build the pages at once, and that needs the pager set up above.
    subscribeStore();
}

PostScreen::~PostScreen() = default;

std::shared_ptr<qor::TextField> PostScreen::text(const char* name) const {
    return ArtLibrary::part<qor::TextField>(content, name, ART_CLASS);
}

void PostScreen::wire(const char* part, void (PostScreen::*handler)()) {
    auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS);
    // A button the art lacks is left out, and the rest of the screen still works.
    if (!button) return;
    artSubs_ += button->addEventListener(qor::MouseEvent::CLICK, [this, handler](qor::Event&) {
        if (released_) return;
        // The handler may take the screen down, as onBackButton does with kill(), so it is held
        // until the handler returns.
        auto self = shared_from_this();
        (this->*handler)();
    });
}

void PostScreen::subscribeStore() {
    storeSubs_ +=
        mainData.subscribe(MainData::UPDATE_UPGRADE_ITEM_DATA, [this](qor::Event&) { onUpgradeItemData(); });
    storeSubs_ += mainData.subscribe(AuctionHouseData::ON_GET_POSTING_FEES_DATA_CHANGE,
                                     [this](qor::Event&) { onFeesReply(); });
    storeSubs_ += mainData.subscribe(AuctionHouseData::ON_POSTING_ITEM_RESPOND_DATA_CHANGE,
                                     [this](qor::Event&) { onPostReply(); });
    storeSubs_ +=
        mainData.subscribe(AuctionHouseData::EDIT_POSTING_DATA_CHANGE, [this](qor::Event&) { onEdit(); });
    storeSubs_ +=
        mainData.subscribe(MainData::LOAD_INVENTORY_COMPLETE, [this](qor::Event&) { buildPages(); });
    // When the inventory was loaded before the screen was made, no load event is due, so the grid
    // is built here. Each later load event rebuilds it.
    if (mainData.profileAndInventoryData()->numItems) buildPages();
}

void PostScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    released_ = true;
    storeSubs_.clear();
    noticeSubs_.clear();
    reopenNotice_ = {};
    // The tiles are the inventory's own objects and can outlive this screen, so their click
    // listeners, which hold a raw this, have to end here.
    taps_.clear();
    if (pager_) pager_->removeAll();
    pages_.clear();
    awaitingPost_ = awaitingOffer_ = false;
}

void PostScreen::onBackButton() { kill(); }

// ---- the pages ----

bool PostScreen::pageLocked(int page, int64_t bagSlots) {
    // Open as soon as the page holds one slot of the bag.
    return static_cast<int64_t>(page - 1) * PAGE_SIZE >= bagSlots;
}

void PostScreen::updatePageLabel() {
    if (auto t = text("pageNumber"))
        t->setText(std::to_string(currentPage) + "/" + std::to_string(TOTAL_PAGE));
}

void PostScreen::attachTap(const std::shared_ptr<InventoryItem>& tile) {
    // The listener sits on the tile itself; a strong reference in it would have the tile keep
    // itself alive.
    std::weak_ptr<InventoryItem> weak = tile;
    // Keyed by the tile's address, so a second call for the same tile replaces its listener
    // instead of adding another.
    taps_[tile.get()] = tile->addEventListener(qor::MouseEvent::CLICK, [this, weak](qor::Event& e) {
        e.stopPropagation();
        // A tap while the pages are moving is taken as part of the move and chooses nothing.
        if (released_ || pager_->isMoving) return;
        if (auto t = weak.lock()) setCurrentSelectedItem(t);
    });
}

void PostScreen::buildPages() {
    if (released_) return;
    // Drops the listeners of items that have left the bag too; attachTap replaces only those of
    // tiles that are listed again.
    taps_.clear();
    listed_.clear();
    for (const auto& item : *mainData.inventoryItems()) {
        if (!item || !postable(item->trimmed(item->itemType))) continue;
        // The same object may stand in the bag twice, but a display object has just one place on
        // the stage, so it is listed once.
        if (std::find(listed_.begin(), listed_.end(), item) != listed_.end()) continue;
        if (item->border()) item->border()->setVisible(false);
        attachTap(item);
        listed_.push_back(item);
    }
    pager_->removeAll();
    pages_.clear();
    const int64_t slots = BlacksmithRules::readNumber(trim(mainData.profileAndInventoryData()->numOfSlots));
    std::vector<ItemContainerVosk::Page> views;
    for (int p = 1; p <= TOTAL_PAGE; ++p) {
        std::vector<std::shared_ptr<InventoryItem>> tiles;
        // Page 1 starts at index 0 and page 3 at 2 * PAGE_SIZE. Pages beyond the last item are
        // still made, with no tiles, so the count always matches TOTAL_PAGE on the label.
        const size_t first = static_cast<size_t>(p - 1) * PAGE_SIZE;
        for (size_t i = first; i < first + PAGE_SIZE && i < listed_.size(); ++i) tiles.push_back(listed_[i]);
        auto page = std::make_shared<InventoryItemContainer>();
        page->setName("page" + std::to_string(p));
        // With exactly PAGE_SIZE slots page 2 is locked, as (2 - 1) * PAGE_SIZE is not below the
        // slot count; one more slot opens it. With no slots even page 1 is locked.
        if (page->locked) page->locked->setVisible(pageLocked(p, slots));
        page->setItem(tiles);
        pages_.push_back(page);
        views.push_back(page);
    }
    pager_->setViewList(std::move(views));
    // A rebuild stays on the page the player was looking at, held within 1 to TOTAL_PAGE.
    pager_->moveToPage(std::clamp(currentPage, 1, TOTAL_PAGE), true);
}

// ---- the choice ----

std::string PostScreen::chosenId() const {
    // The id is "" while nothing is chosen.
    return currentSelectedItem_ ? currentSelectedItem_->trimmed(currentSelectedItem_->itemId) : std::string();
}

void PostScreen::setCurrentSelectedItem(const std::shared_ptr<InventoryItem>& item) {
    if (!item || released_) return;
    currentSelectedItem_ = item;
    for (const auto& tile : listed_) {
        if (tile->border()) tile->border()->setVisible(false);
    }
    drawItem();
    const std::string id = chosenId();
    const auto offers = mainData.upgradeItemData();
    // Upgrade offers are kept in the store by item id, so an item whose offer is already there is
    // not asked for again; the fees below are asked for on each choice.
    if (!offers->count(id)) {
        // Set before the request, so that onUpgradeItemData accepts an answer that comes during
        // the call.
        awaitingOffer_ = true;
        windows()->openLoadingWindow();
        requests_->getUpgradeItemData(id);
    }
    requests_->getPostingFeeData(id);
    // request_ still holds the asks of the item chosen before; the "0" keeps them from being
    // posted under the new id.
    request_.set(DATA_ENOUGH, std::string("0"));
    request_.set(AuctionHouseCommand::ITEM_ID, id);
    setPeriod("1");
}

void PostScreen::drawItem() {
    // Needs a chosen item: the pointer is used unchecked here and in drawSockets, and
    // setCurrentSelectedItem sets it just before the call.
    const auto& item = currentSelectedItem_;
    if (auto t = text("itemName")) t->setText(item->trimmed(item->itemName));
    if (auto t = text("itemLevel"))
        t->setText("Level " + std::to_string(BlacksmithRules::readNumber(item->trimmed(item->level))));
    if (auto t = text("itemQuality")) t->setText("Quality: " + qualityName(item->trimmed(item->quality)));
    const std::string cls = item->trimmed(item->classAllowed);
    if (auto t = text("itemClass")) t->setText("Class: " + QORLogic::getTypeDes(cls) + " (" + cls + ") ");
    BlacksmithItemFrame::draw(
        ArtLibrary::part<qor::DisplayObjectContainer>(content, "bigItemContainer", ART_CLASS), item->loader(),
        item->trimmed(item->quality));
    drawSockets();
}

void PostScreen::drawSockets() {
    const auto& item = currentSelectedItem_;
    const std::string codes[2] = {BlacksmithRules::socketCode(item->trimmed(item->gem1SlotId)),
                                  BlacksmithRules::socketCode(item->trimmed(item->gem2SlotId))};
    const bool second = BlacksmithRules::hasSecondSocket(item->trimmed(item->itemType));
    for (int i = 0; i < 2; ++i) {
        auto socket = ArtLibrary::part<qor::DisplayObjectContainer>(
            content, i == 0 ? "gemContainerBackground1" : "gemContainerBackground2", ART_CLASS);
        if (!socket) continue;
        auto gems = BlacksmithItemFrame::container(socket, "gem");
        BlacksmithItemFrame::showGem(gems);
        // Each socket starts from the dimmed state, so nothing of the item chosen before carries
        // over.
        socket->setAlpha(SOCKET_DIM_ALPHA);
        // The first socket shows for every item, the second only for types that can have one.
        socket->setVisible(i == 0 || second);
        if (!socket->visible()) continue;
        const std::string& code = codes[i];
        // Three looks result: an open socket is bright and empty, one with a gem is bright and
        // shows it, and with any other code it stays dimmed.
        if (code == BlacksmithRules::OPEN_SOCKET || BlacksmithRules::holdsGem(code)) socket->setAlpha(1.0);
        if (BlacksmithRules::holdsGem(code)) BlacksmithItemFrame::showGem(gems, code);
    }
}

// ---- the request ----

std::string PostScreen::expiryText(const std::string& period) {
    // Period "2" shows twice HOURS_PER_PERIOD.
    return "Expires: " + std::to_string(HOURS_PER_PERIOD * BlacksmithRules::readNumber(period));
}

void PostScreen::setPeriod(const std::string& period) {
    // Request and label change together here, so the player sees the period that will be sent.
    request_.set(AuctionHouseCommand::EXPIRY_PERIOD, period);
    if (auto t = text("expriesTxt")) t->setText(expiryText(period));
}

void PostScreen::setAsk(const char* key, const std::string& value) {
    // Only what a post can carry: digits, at most the ask's width.
    for (size_t i = 0; i < 3; ++i) {
        // The key is compared as text, not by address. A value that fails the test leaves the ask
        // as it was: "12345" for dragon balls is over the 4 digits allowed and changes nothing.
        if (std::string(REQUEST_ASKS[i]) == key && digitsOnly(value, ASK_DIGITS[i])) request_.set(key, value);
    }
}

void PostScreen::drawAsks() {
    for (size_t i = 0; i < 3; ++i) {
        const std::string* ask = request_.text(REQUEST_ASKS[i]);
        // An ask that was never set leaves its text untouched.
        if (!ask) continue;
        if (auto t = text(ASK_TEXTS[i])) t->setText(i == 2 ? goldText(*ask) : countText(*ask));
    }
}

void PostScreen::onFeesReply() {
    const auto fees = mainData.auctionHouseData()->getPostingFeesData();
    if (!fees || !currentSelectedItem_) return;
    // Fees of an item chosen before, arriving late, are not this item's.
    const std::string forItem = trim(fees->itemID);
    // A reply that names no item is taken as the answer for the current choice.
    if (!forItem.empty() && forItem != chosenId()) return;
    // Has to come before the alerts below, which it would otherwise close.
    windows()->closeAllWindow();
    const std::string respond = trim(fees->respond());
    if (!AuctionText::isCode(respond)) {
        qor::logWarn("PostScreen: the posting fees of ", chosenId(), " came back unreadable");
        windows()->openAlertWindow(AuctionText::connectionNotice());
        return;
    }
    if (respond == "1")
        windows()->openAlertWindow(AuctionText::get("GetPostingFee", "respond1", "Get posting fee failed"));
    if (auto t = text("postingDGFeeTxt")) t->setText(countText(trim(fees->dragonBallsPost)));
    if (auto t = text("postingCrystalFeeTxt")) t->setText(countText(trim(fees->crystalsPost)));
    if (auto t = text("postingGoldFee")) t->setText(goldText(trim(fees->goldsPost)));
    // The minimum is also the starting ask: these three texts show it first, and drawAsks later
    // writes the edited asks into the same places.
    if (auto t = text("minDGFeeTxt")) t->setText(countText(trim(fees->dragonBallsMin)));
    if (auto t = text("minCrystalFeeTxt")) t->setText(countText(trim(fees->crystalsMin)));
    if (auto t = text("minGoldFeeTxt")) t->setText(goldText(trim(fees->goldsMin)));
    request_.set(DATA_ENOUGH, std::string("1"));
    setAsk(AuctionHouseCommand::DRAGON_BALL_ASKING, trim(fees->dragonBallsMin));
    setAsk(AuctionHouseCommand::CRYSTAL_ASKING, trim(fees->crystalsMin));
    setAsk(AuctionHouseCommand::GOLD_ASKING, trim(fees->goldsMin));
    // New fees put the period back to the first one, even if an edit had changed it.
    setPeriod("1");
}

void PostScreen::onEditButton() {
    // The editor starts from what request_ holds, so it reopens with the last accepted asks; an
    // ask not set yet gives an empty field. The period is not handed over, which is why the editor
    // opens on period 1.
    const auto ask = [this](const char* key) {
        const std::string* value = request_.text(key);
        return value ? std::to_string(BlacksmithRules::readNumber(*value)) : std::string();
    };
    auto editor = std::make_shared<EditPostingFeeWindow>(ask(AuctionHouseCommand::DRAGON_BALL_ASKING),
                                                         ask(AuctionHouseCommand::CRYSTAL_ASKING),
                                                         ask(AuctionHouseCommand::GOLD_ASKING));
    windows()->openWindow(editor);
}

void PostScreen::onEdit() {
    const auto edit = mainData.auctionHouseData()->editPostingData();
    if (!edit) return;
    const std::string period = edit->textOr(AuctionHouseData::EDIT_EXPIRY_TIME);
    // Tested before the asks are touched, so an edit with a period such as "" or "12" is dropped
    // whole and not half applied.
    if (period.size() != 1 || period[0] < '1' || period[0] > '4') {
        qor::logWarn("PostScreen: an ask edit with the expiry period \"", period, "\" was left out");
        return;
    }
    const char* keys[3] = {AuctionHouseData::EDIT_DRAGON_BALLS, AuctionHouseData::EDIT_CRYSTALS,
                           AuctionHouseData::EDIT_GOLDS};
    for (size_t i = 0; i < 3; ++i) {
        // A key missing from the map means the field was empty, and the earlier ask stands.
        if (const std::string* typed = edit->text(keys[i])) setAsk(REQUEST_ASKS[i], *typed);
    }
    drawAsks();
    request_.set(DATA_ENOUGH, std::string("1"));
    setPeriod(period);
}

// ---- posting ----

std::string PostScreen::confirmQuestion(const std::string& dragonBalls, const std::string& crystals,
                                        const std::string& gold) {
    // With " x5", " x2" and " 500" the question reads "Dragon Balls x5", "Crystal x2" and "Gold
    // 500", each on its own line.
    return "Dragon Balls" + dragonBalls + ", \nCrystal" + crystals + ", \nGold" + gold + "\n";
}

void PostScreen::onPostButton() {
    // The question quotes the posting fees as they stand on the screen, not the asks; a text the
    // art lacks counts as empty.
    const auto shown = [this](const char* name) {
        auto t = text(name);
        return t ? t->text() : std::string();
    };
    auto confirm = std::make_shared<ConfirmWindow>();
    windows()->openWindow(confirm);
    confirm->setNotice(
        confirmQuestion(shown("postingDGFeeTxt"), shown("postingCrystalFeeTxt"), shown("postingGoldFee")));
    // The confirm window may outlive the screen. The weak reference lets the listener notice that
    // before it touches this, without keeping the screen alive.
    std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
    artSubs_ += confirm->addEventListener(ConfirmWindow::CONFIRM, [this, weak](qor::Event&) {
        auto self = weak.lock();
        // While a post is on its way a further confirm sends nothing, so one item is not posted
        // twice.
        if (!self || released_ || awaitingPost_) return;
        // A post carries an item and its asks; without them nothing goes out.
        const bool ready = request_.textOr(DATA_ENOUGH) == "1" && currentSelectedItem_ &&
                           request_.textOr(AuctionHouseCommand::ITEM_ID) == chosenId() &&
                           request_.text(AuctionHouseCommand::GOLD_ASKING);
        if (!ready) return;
        awaitingPost_ = true;
        // Noted apart from the choice, because the player may tap another tile before the reply
        // arrives and onPostReply must remove the item that was sent.
        postedId_ = chosenId();
        windows()->openLoadingWindow();
        requests_->posting(request_);
    });
}

void PostScreen::onPostReply() {
    // The event also reaches a screen that has sent nothing; such a reply is ignored.
    if (!awaitingPost_) return;
    awaitingPost_ = false;
    windows()->closeAllWindow();
    const auto reply = mainData.auctionHouseData()->postingItemRespondData();
    // A missing reply becomes an empty code, which cannot pass for the "0" of success.
    const std::string respond = reply ? trim(reply->respond()) : std::string();
    if (respond == "0") {
        // Works on the store's own list, so the posted item is gone from the bag before the fresh
        // inventory arrives.
        auto bag = mainData.inventoryItems();
        std::erase_if(*bag, [this](const std::shared_ptr<InventoryItem>& i) {
            return i && i->trimmed(i->itemId) == postedId_;
        });
        // The reply reports the gold left after the fees: the summary shows it at once.
        const std::string goldLeft = trim(reply->gold);
        // Eighteen digits always fit a signed 64-bit number, whose largest value has nineteen. An
        // empty or malformed amount leaves the gold as it was.
        if (digitsOnly(goldLeft, 18)) mainData.homeData()->gold = goldLeft;
        requests_->getProfileAndInventory();
        showPostedNotice();
        return;
    }
    if (!AuctionText::isCode(respond)) {
        qor::logWarn("PostScreen: the post of ", postedId_, " came back unreadable");
        windows()->openAlertWindow(AuctionText::connectionNotice());
        return;
    }
    // Code "4" looks up "respond4", with POST_FAILED handed along as the fallback text.
    if (respond >= "1" && respond <= "9") {
        windows()->openAlertWindow(AuctionText::get("PostItem", "respond" + respond, POST_FAILED),
                                   AuctionText::TITLE);
        return;
    }
    windows()->openAlertWindow(POST_FAILED, AuctionText::TITLE);
}

void PostScreen::showPostedNotice() {
    const std::string notice = AuctionText::get("PostItem", "respond0", "Your item has been posted.");
    if (qor::NativeDialogs::available()) {
        // The device's alert outlives the window layer's closes; it tells no one when it closes, so
        // the fresh screen comes under it at once.
        windows()->openAlertWindow(notice, AuctionText::TITLE);
        onPostedNoticeClosed();
        return;
    }
    auto alert = std::make_shared<AlertWindow>();
    alert->setNotice(notice);
    windows()->openWindow(alert);
    // Shared by the two listeners below: the confirm sets it and the close reads it, which tells
    // an answer from a close by something else. Each showing of the notice gets its own.
    auto answered = std::make_shared<bool>(false);
    std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
    // Lets go of the listeners on an earlier notice before this one is wired.
    noticeSubs_.clear();
    noticeSubs_ +=
        alert->addEventListener(AlertWindow::CONFIRM, [answered](qor::Event&) { *answered = true; });
    noticeSubs_ += alert->addEventListener(BaseWindow::CLOSE_COMPLETE, [this, weak, answered](qor::Event&) {
        auto self = weak.lock();
        if (!self || released_) return;
        // The auction home's refresh closes every window: the notice comes back once, so that the
        // player reads it and the fresh screen follows his answer.
        if (!*answered && !noticeReopened_) {
            noticeReopened_ = true;
            // Put off to a later turn of the event loop, so that the close now under way is
            // finished before a new window opens. The callback tests the screen again, since it
            // may have left by then.
            reopenNotice_ = qor::EventLoop::main().callLater(0, [this, weak] {
                if (auto s = weak.lock(); s && !released_) showPostedNotice();
            });
            return;
        }
        onPostedNoticeClosed();
    });
}

void PostScreen::onPostedNoticeClosed() {
    if (released_) return;
    // A listener of this event may replace the screen, so it is held until raise returns.
    auto self = shared_from_this();
    mainData.raise(AuctionHouseData::ON_OPEN_POST_SCREEN);
}

void PostScreen::onUpgradeItemData() {
    if (!awaitingOffer_ || !currentSelectedItem_) return;
    const auto offers = mainData.upgradeItemData();
    const auto found = offers->find(chosenId());
    // A reply filed under another id (one chosen earlier, or unreadable) waits for the chosen one.
    if (found == offers->end() || !found->second) return;
    // Cleared only once the chosen item's offer is there, so replies for other items leave the
    // loading window up.
    awaitingOffer_ = false;
    windows()->closeAllWindow();
    const auto& offer = *found->second;
    if (trim(offer.respond()) != "0") {
        windows()->openAlertWindow(UPGRADE_DATA_FAILED, AuctionText::TITLE);
        return;
    }
    const auto pictures = mainData.allItemInfo();
    // Fetches the pictures of the next-level and next-quality items ahead of use. Ids already in
    // the store are skipped, so when both ids are the same the second finds the first one's entry
    // and only one loader is made.
    for (const std::string& id : {trim(offer.lvlItemTempId), trim(offer.qualityItemTempId)}) {
        if (id.empty() || id == BlacksmithRules::NO_NEXT_ITEM || pictures->count(id)) continue;
        (*pictures)[id] = requests_->itemLoader(id);
    }
}
