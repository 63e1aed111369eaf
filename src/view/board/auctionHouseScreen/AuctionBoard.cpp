/*
 * Hosts the auction house screens and swaps them as the model store reports changes. A
 * ChildDescriptor links a member slot, found by field(), to a class in the screen registry;
 * addScreen() fills the slot, removeScreen() empties it and refreshScreen() does both. The
 * constructor asks for the first listing, and onListingChange() puts the home page on its own
 * layer, below the layer of the other screens. A successful collect leads through a notice to new
 * vault and profile requests, and a vault change rebuilds the vault screen.
 */
#include "view/board/auctionHouseScreen/AuctionBoard.h"

#include "control/MainCommand.h"
#include "control/auctionHouse/AuctionHouseCommand.h"
#include "control/characterInfo/CharacterInfoCommand.h"
#include "engine/utils/ClassRegistry.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/trade/AuctionHouseData.h"
#include "model/trade/CollectLockItemRespond.h"
#include "model/trade/CollectUnlockItemRespond.h"
#include "model/trade/ListingAHItemData.h"
#include "platform/core/Log.h"
#include "platform/display/Shape.h"
#include "view/board/auctionHouseScreen/AuctionHouseHome.h"
#include "view/board/auctionHouseScreen/AuctionText.h"
#include "view/board/auctionHouseScreen/BidDetails.h"
#include "view/board/auctionHouseScreen/CurrentBidScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/WindowLayer.h"

namespace {

// Codes are compared with whitespace removed, so " 0" counts as "0".
std::string codeOf(const Text& respond) { return QORLogic::removeWhiteSpace(respond); }

}  // namespace

// The contains tests let this run more than once and keep a class registered earlier under the
// same name. The post, current post and vault screens are not added here; unless they are
// registered elsewhere, addScreen() logs a warning and opens nothing for them.
void AuctionBoard::registerClasses() {
    auto& registry = ClassRegistry<BaseScreen>::instance();
    if (!registry.contains(CLASS_NAME)) registry.add<AuctionBoard>(CLASS_NAME);
    if (!registry.contains(auctionHouseScreenInfo.className))
        registry.add<AuctionHouseHome>(auctionHouseScreenInfo.className);
    if (!registry.contains(bidDetailsScreenInfo.className))
        registry.add<BidDetails>(bidDetailsScreenInfo.className);
    if (!registry.contains(currentBidScreenInfo.className))
        registry.add<CurrentBidScreen>(currentBidScreenInfo.className);
}

AuctionBoard::AuctionBoard() {
    setName("auctionBoard");
    auctionHouseData = mainData.auctionHouseData();
    // Invisible, since its alpha is 0, but it gives the board its full WIDTH by HEIGHT extent. As
    // the first child it lies below both layers.
    auto cover = std::make_shared<qor::Shape>();
    cover->setName("cover");
    cover->graphics().beginFill(0x000000, 0);
    cover->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    cover->graphics().endFill();
    addChild(cover);
    WindowLayer::getInstance()->openLoadingWindow();
    FieldMap request;
    // "0" is the standard listing, the same criterion onListingChange() stores when the first
    // listing fails.
    request.set(AuctionHouseCommand::SEARCH_CRITERIA, std::string("0"));
    MainCommand::getInstance().auctionHouseCommand->getListingAHItemData(request);
    // Raw this: every subscription lives in storeSubs_, cleared when the board leaves the stage.
    const auto on = [this](const char* event, void (AuctionBoard::*handler)()) {
        // The inner lambda copies handler, because the parameters of the outer one are gone by the
        // time an event arrives.
        storeSubs_ += mainData.subscribe(event, [this, handler](qor::Event&) {
            if (!left_) (this->*handler)();
        });
    };
    on(AuctionHouseData::ON_LISTING_AH_ITEM_DATA_CHANGE, &AuctionBoard::onListingChange);
    storeSubs_ += mainData.subscribe(AuctionHouseData::ON_OPEN_AUCTION_ITEM_DETAIL, [this](qor::Event&) {
        if (left_) return;
        // One item detail at a time: the newest replaces the one shown.
        removeScreen(bidDetailsScreenInfo);
        addScreen(bidDetailsScreenInfo);
    });
    storeSubs_ += mainData.subscribe(AuctionHouseData::ON_OPEN_CURRENT_BID_SCREEN, [this](qor::Event&) {
        if (!left_) addScreen(currentBidScreenInfo);
    });
    storeSubs_ += mainData.subscribe(AuctionHouseData::ON_OPEN_CURRENT_POST_SCREEN, [this](qor::Event&) {
        if (!left_) addScreen(currentPostScreenInfo);
    });
    storeSubs_ += mainData.subscribe(AuctionHouseData::ON_OPEN_POST_SCREEN, [this](qor::Event&) {
        if (left_) return;
        // Removing first gives a new post screen for each request instead of stacking one on
        // another.
        removeScreen(postScreenInfo);
        addScreen(postScreenInfo);
    });
    storeSubs_ += mainData.subscribe(AuctionHouseData::ON_AH_VAULT_DATA_CHANGE, [this](qor::Event&) {
        if (left_) return;
        // The slot decides: an empty one opens the vault, a filled one is rebuilt from the changed
        // data, so repeated changes leave a single vault screen.
        if (!vaultScreen) {
            addScreen(vaultScreenInfo);
        } else {
            refreshScreen(vaultScreenInfo);
        }
    });
    // Locked and unlocked items have separate events and reply records, but both end in
    // onCollectReply() with just the code.
    storeSubs_ += mainData.subscribe(AuctionHouseData::ON_COLLECT_LOCK_ITEM_DATA_CHANGE, [this](qor::Event&) {
        const auto reply = auctionHouseData->collectLockItemRespond();
        if (!left_ && reply) onCollectReply(codeOf(reply->respond()));
    });
    storeSubs_ +=
        mainData.subscribe(AuctionHouseData::ON_COLLECT_UN_LOCK_ITEM_DATA_CHANGE, [this](qor::Event&) {
            const auto reply = auctionHouseData->collectUnLockItemRespond();
            if (!left_ && reply) onCollectReply(codeOf(reply->respond()));
        });
    // Children added later are drawn on top, so this order keeps the home page beneath the screens
    // opened from it.
    auctionHouseHomeLayer = std::make_shared<qor::Sprite>();
    auctionHouseHomeLayer->setName("auctionHouseHomeLayer");
    addChild(auctionHouseHomeLayer);
    autionHouseHomeChildLayer = std::make_shared<qor::Sprite>();
    autionHouseHomeChildLayer->setName("autionHouseHomeChildLayer");
    addChild(autionHouseHomeChildLayer);
}

AuctionBoard::~AuctionBoard() = default;

void AuctionBoard::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    left_ = true;
    storeSubs_.clear();
    // The notice is opened in the window layer and not in this board, so it may still be up now.
    // Its subscription is not part of storeSubs_ and has to be ended separately, or closing the
    // notice would call into this board.
    collectNoticeSub_.reset();
}

// Returns the address of the member, so callers can read the slot as well as replace it; null
// means the name is unknown. Using std::string makes the comparison go by content and not by
// pointer.
std::shared_ptr<BaseScreen>* AuctionBoard::field(const ChildDescriptor& descriptor) {
    const std::string name = descriptor.varName;
    if (name == auctionHouseScreenInfo.varName) return &auctionHouseScreen;
    if (name == bidDetailsScreenInfo.varName) return &bidDetailsScreen;
    if (name == postScreenInfo.varName) return &postScreen;
    if (name == currentPostScreenInfo.varName) return &currentPostScreen;
    if (name == currentBidScreenInfo.varName) return &currentBidScreen;
    if (name == vaultScreenInfo.varName) return &vaultScreen;
    return nullptr;
}

// Accepts only descriptors that field() knows, since the slot is read without a null test. The
// const_cast is there because field() is not const; nothing is changed.
std::shared_ptr<BaseScreen> AuctionBoard::screen(const ChildDescriptor& descriptor) const {
    return *const_cast<AuctionBoard*>(this)->field(descriptor);
}

// Overwrites the slot but does not take an earlier screen off its layer, so a caller that means to
// replace one calls removeScreen() first. Without a layer the screen goes on the child layer.
std::shared_ptr<BaseScreen> AuctionBoard::addScreen(const ChildDescriptor& descriptor,
                                                    const std::shared_ptr<qor::Sprite>& layer) {
    auto* slot = field(descriptor);
    if (!slot) return nullptr;
    auto& registry = ClassRegistry<BaseScreen>::instance();
    if (!registry.contains(descriptor.className)) {
        qor::logWarn("AuctionBoard: the screen class \"", descriptor.className,
                     "\" is not registered; nothing is opened (register it with ClassRegistry<BaseScreen>)");
        return nullptr;
    }
    auto made = registry.create(descriptor.className);
    // The slot is written only after this point, so a failed creation leaves its earlier entry in
    // place.
    if (!made) return nullptr;
    *slot = made;
    (layer ? layer : autionHouseHomeChildLayer)->addChild(made);
    return made;
}

void AuctionBoard::removeScreen(const ChildDescriptor& descriptor) {
    auto* slot = field(descriptor);
    if (!slot) return;
    // The child may be the one raising; keep it alive until this returns.
    const auto child = *slot;
    // The child may already be off the stage. The slot is emptied either way, because other
    // methods take a filled slot to mean that the screen is open.
    if (child && child->parent()) child->removeFromParent();
    slot->reset();
}

std::shared_ptr<BaseScreen> AuctionBoard::refreshScreen(const ChildDescriptor& descriptor) {
    // The old screen goes first, so if the new one cannot be made the slot ends up empty.
    removeScreen(descriptor);
    return addScreen(descriptor);
}

// Three outcomes: code "0" rebuilds the home page, a failure with a page on show keeps that page,
// and a failure without one opens an empty page with an alert. Windows close at the start, which
// removes the loading window and must come before the alert opens.
void AuctionBoard::onListingChange() {
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    const auto listing = auctionHouseData->listingAHItemData();
    // A missing listing gives an empty code and so takes the failure path.
    const std::string code = listing ? codeOf(listing->respond()) : std::string();
    if (code == "0") {
        removeScreen(auctionHouseScreenInfo);
        addScreen(auctionHouseScreenInfo, auctionHouseHomeLayer);
        return;
    }
    if (auctionHouseScreen) return;  // the page shown stays as it was
    // The first listing failed: say so, and give the player a page whose buttons work (an empty
    // standard listing), rather than a board with nothing on it.
    qor::logWarn("AuctionBoard: the first auction listing failed (code '", code,
                 "'); an empty page is shown. Its listing button asks again");
    windows->openAlertWindow(AuctionText::connectionNotice());
    // Set before the page is created, so a page that reads the criterion while being built finds
    // "0".
    auctionHouseData->currentSearchCriteria = "0";
    addScreen(auctionHouseScreenInfo, auctionHouseHomeLayer);
}

void AuctionBoard::onCollectReply(const std::string& code) {
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    // Any other code, a blank one included, ends here with the windows closed and no reload.
    if (code != "0") return;
    // In-app, also where the device has native dialogs: its close asks for the vault again.
    auto notice = std::make_shared<AlertWindow>();
    notice->setNotice(COLLECT_SUCCESS);
    // Raw this: the subscription is a member and ends when the board leaves the stage.
    collectNoticeSub_ =
        notice->addEventListener(AlertWindow::CONFIRM, [this](qor::Event&) { onCollectNoticeClosed(); });
    windows->openWindow(notice);
}

void AuctionBoard::onCollectNoticeClosed() {
    // Ended first, so one notice sets off one reload.
    collectNoticeSub_.reset();
    if (left_) return;
    WindowLayer::getInstance()->openLoadingWindow();
    // The vault listing and the profile with its inventory are separate requests, so both are sent
    // to bring each up to date after the collect.
    MainCommand::getInstance().auctionHouseCommand->getVaultListing();
    MainCommand::getInstance().characterInfoCommand->getProfileAndInventory();
}
