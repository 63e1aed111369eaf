/*
 * Builds the auction page once, in the constructor: the art comes first, then the buttons and the
 * list, and last the rows, read from the auction model as it stands at that moment. After that the
 * page only sends control outward. Clicks either raise events on the model store, which other
 * screens answer, or send a request through the command registry under the loading window. Once
 * the page has left the stage, left_ and the cleared subscriptions keep late calls from acting for
 * it.
 */
#include "view/board/auctionHouseScreen/AuctionHouseHome.h"

#include "control/MainCommand.h"
#include "control/auctionHouse/AuctionHouseCommand.h"
#include "model/MainData.h"
#include "model/trade/AuctionHouseData.h"
#include "model/trade/ListingAHItemData.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeRenderer.h"
#include "view/board/auctionHouseScreen/SearchAuctionItemWindow.h"
#include "view/window/WindowLayer.h"

namespace {

// Dereferences without a check, so the auction model must exist before the page is constructed.
AuctionHouseData& auction() { return *MainData::getInstance().auctionHouseData(); }

}  // namespace

// The order matters: wire and the list look their parts up in the content that addContent
// provides, and renderListing needs the list to have its area already.
AuctionHouseHome::AuctionHouseHome() {
    setName("auctionHouseHome");
    addContent(ART_CLASS);
    wire("homeBtn", &AuctionHouseHome::onHomeClick);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("auctionList");
    // If the art lacks auctionContainer, the list gets no area and is not put on the page;
    // renderListing checks the container before it adds rows.
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "auctionContainer", ART_CLASS)) {
        list_->setData(area, 0);
        content->addChild(list_);
    }
    wire("listingBtn", &AuctionHouseHome::requestStandardListing);
    wire("openPostScreenBtn", &AuctionHouseHome::onPostClick);
    wire("openVaultScreenBtn", &AuctionHouseHome::onVaultClick);
    wire("openSearchWindow", &AuctionHouseHome::onSearchClick);
    wire("openCurrentBidBtn", &AuctionHouseHome::onCurrentBidClick);
    wire("openCurrentPostBtn", &AuctionHouseHome::onCurrentPostClick);
    // Raw this: the subscription lives in storeSubs_, cleared when the page leaves the stage.
    storeSubs_ += mainData.subscribe(AuctionHouseData::ON_POSTING_ITEM_RESPOND_DATA_CHANGE,
                                     [this](qor::Event&) { requestStandardListing(); });
    renderListing();
}

AuctionHouseHome::~AuctionHouseHome() = default;

void AuctionHouseHome::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    // Set beside the cleared subscriptions because requestStandardListing is public and can still
    // be called by whoever holds the page.
    left_ = true;
    storeSubs_.clear();
    buttonSubs_.clear();
}

std::shared_ptr<qor::DisplayObject> AuctionHouseHome::artPart(const char* path) const {
    return content ? content->findByPath(path) : nullptr;
}

// Takes a member function pointer so that one lambda form serves every button. A part missing from
// the art is skipped, which leaves that button dead but the rest of the page working.
void AuctionHouseHome::wire(const char* part, void (AuctionHouseHome::*handler)()) {
    auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS);
    if (!button) return;
    // Raw this: the subscription lives in buttonSubs_, cleared when the page leaves the stage.
    buttonSubs_ += button->addEventListener(qor::MouseEvent::CLICK,
                                            [this, handler](qor::Event&) { (this->*handler)(); });
}

// Always returns three titles, which renderListing relies on when it indexes them by group.
std::vector<std::string> AuctionHouseHome::sectionTitles(const std::string& criteria) {
    if (criteria == "0") return {LISTING, HOTTEST, NEWEST};
    return {LISTING, LISTING, NEWEST};
}

void AuctionHouseHome::renderListing() {
    const auto listing = auction().listingAHItemData();
    const std::string criteria = auction().currentSearchCriteria;
    // An empty list stands in for a group that did not arrive, so the code below never meets a
    // null group. The other pointers point into the listing, which stays held by the local
    // variable until the rows are built.
    static const FieldList none;
    const FieldList* groups[3] = {&none, &none, &none};
    if (listing) {
        if (listing->numItems2) groups[0] = &*listing->numItems2;
        if (listing->numItems3) groups[1] = &*listing->numItems3;
        if (listing->numItems4) groups[2] = &*listing->numItems4;
    }
    // A missing first group counts as empty here too. The notice comes before the container check,
    // so it appears even when the rows cannot be drawn.
    if (criteria != "0" && groups[0]->empty()) WindowLayer::getInstance()->openAlertWindow(NOTHING_FOUND);
    const auto titles = sectionTitles(criteria);
    if (!list_->container()) return;
    // A heading is added even for an empty group. Groups of 2, 0 and 3 auctions give three
    // headings and five auction rows, eight rows in all; no listing at all gives just the three
    // headings.
    for (int i = 0; i < 3; ++i) {
        auto title = ArtLibrary::create(TITLE_CLASS, kindName());
        if (auto text = ArtLibrary::part<qor::TextField>(title, "titleTxt", TITLE_CLASS))
            text->setText(titles[i]);
        list_->addRow(title);
        for (const FieldMap& element : *groups[i]) {
            auto row = std::make_shared<AuctionHouseHomeRenderer>();
            // Each row gets its own copy of the map. The pointer type must be exactly this one,
            // because the renderer casts its data back to it and treats anything else as no row.
            row->setData(std::make_shared<FieldMap>(element));
            list_->addRow(row);
        }
    }
    list_->updateScroll();
}

void AuctionHouseHome::requestStandardListing() {
    if (left_) return;
    WindowLayer::getInstance()->openLoadingWindow();
    FieldMap request;
    request.set(AuctionHouseCommand::SEARCH_CRITERIA, std::string("0"));
    MainCommand::getInstance().auctionHouseCommand->getListingAHItemData(request);
}

void AuctionHouseHome::onHomeClick() {
    // The home hub removes the board, and this page with it, while the event runs.
    auto self = weak_from_this().lock();
    qor::DisplayEvent e(BACK_TO_HOME_SCREEN, true);
    dispatchEvent(e);
}

void AuctionHouseHome::onPostClick() { mainData.raise(AuctionHouseData::ON_OPEN_POST_SCREEN); }

void AuctionHouseHome::onVaultClick() {
    if (left_) return;
    WindowLayer::getInstance()->openLoadingWindow();
    MainCommand::getInstance().auctionHouseCommand->getVaultListing();
}

// Each click makes a new window, and the field then holds only the latest one.
void AuctionHouseHome::onSearchClick() {
    if (left_) return;
    mainData.raise(AuctionHouseData::ON_OPEN_SEARCH_WINDOW);
    searchWindow_ = std::make_shared<SearchAuctionItemWindow>();
    WindowLayer::getInstance()->openWindow(searchWindow_);
}

void AuctionHouseHome::onCurrentBidClick() { mainData.raise(AuctionHouseData::ON_OPEN_CURRENT_BID_SCREEN); }

void AuctionHouseHome::onCurrentPostClick() {
    // The player's own posts, also on a board opened for another player's.
    mainData.currentAuctionSelected.clear();
    // Raised after the selection is cleared, because listeners run inside the raise and would
    // otherwise still see the earlier player's selection.
    mainData.raise(AuctionHouseData::ON_OPEN_CURRENT_POST_SCREEN);
}
