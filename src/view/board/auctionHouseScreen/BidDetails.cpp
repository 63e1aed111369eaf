/*
 * Runs the item page as a chain of requests and store events. pageRequest sends two commands,
 * whose replies arrive in the shared auction store and wake onItemDetail and onCurrentBidder, in
 * either order. Both count down what is still awaited and let updateLoaded decide whether the page
 * is complete. A tap on the bid button leads through onBidClick and the confirmation to
 * onBidConfirmed, which sends the bid; onBidReply ends it and, after a success, starts the chain
 * again. The flag left_ shuts these steps once the screen is gone.
 */
#include "view/board/auctionHouseScreen/BidDetails.h"

#include <algorithm>
#include <cctype>

#include "control/MainCommand.h"
#include "control/auctionHouse/AuctionHouseCommand.h"
#include "control/characterInfo/CharacterInfoCommand.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/itemLoader/BattleItemLoader.h"
#include "model/trade/AuctionHouseData.h"
#include "model/trade/AuctionItemDetailData.h"
#include "model/trade/BidItemRespondData.h"
#include "model/trade/CurentBidderForItemData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/board/auctionHouseScreen/AuctionRules.h"
#include "view/board/auctionHouseScreen/AuctionText.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"

namespace {

// Precondition: MainData already holds its auction house store, since the pointer is dereferenced
// here.
AuctionHouseData& auction() { return *MainData::getInstance().auctionHouseData(); }

std::string trimmed(const Text& text) { return QORLogic::removeWhiteSpace(text); }

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A reply code that no server sends: a lost, cut or garbled reply.
bool unreadable(const std::string& code) {
    // Small letters count as readable here, while AuctionText::isCode accepts digits and capitals
    // alone.
    return code.size() != 1 || !std::isalnum(static_cast<unsigned char>(code[0]));
}

// Normalises through a number before padding: with width 4, "5" and "0005" both give "0005", and
// an empty ask gives "0000". The size test comes first because width - number.size() is unsigned
// and would wrap round for a longer number.
std::string digits(const std::string& ask, int width) {
    const std::string number = std::to_string(AuctionRules::number(ask));
    return number.size() >= static_cast<size_t>(width) ? number
                                                       : std::string(width - number.size(), '0') + number;
}

}  // namespace

BidDetails::BidDetails() {
    setName("bidDetails");
    addContent(ART_CLASS);
    wire("backBtn", &BidDetails::onBack);
    // Read once: the screen stays with this record even if the store's selection changes later.
    // Without a selection the page opens empty and pageRequest does nothing.
    selected_ = auction().selectedAuctionItemData();
    if (selected_) itemId_ = QORLogic::removeWhiteSpace(selected_->textOr("itemID"));
    pageRequest();
    // Hides the gem pictures the art comes with, so none shows until showSockets picks one from
    // the detail reply.
    for (const char* socket : {"gemContainerBackground1.gem", "gemContainerBackground2.gem"}) {
        if (auto gems = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(artPart(socket))) {
            for (const auto& gem : gems->children()) gem->setVisible(false);
        }
    }
    auto holder = ArtLibrary::part<qor::DisplayObjectContainer>(content, "bigItemContainer", ART_CLASS);
    if (holder && selected_) {
        picture_ = std::make_shared<BattleItemLoader>(
            QORLogic::removeWhiteSpace(selected_->textOr("itemTemplateID")),
            BattleItemLoader::THUMBNAIL_TYPE);
        picture_->setScaleX(PICTURE_SCALE);
        picture_->setScaleY(PICTURE_SCALE);
        holder->addChild(picture_);
    }
    // The row's own quality colours the background at once, before the detail reply is in.
    AuctionRules::showQuality(holder, selected_ ? selected_->textOr("itemQuality") : std::string());
    // Raw this: every subscription lives in a bag cleared when the screen leaves the stage.
    storeSubs_ += mainData.subscribe(AuctionHouseData::ON_AUCTION_ITEM_DETAILS_DATA_CHANGE,
                                     [this](qor::Event&) { onItemDetail(); });
    storeSubs_ += mainData.subscribe(AuctionHouseData::ON_CURRENT_BIDDER_FOR_ITEM_DATA_CHANGE,
                                     [this](qor::Event&) { onCurrentBidder(); });
    storeSubs_ +=
        mainData.subscribe(AuctionHouseData::ON_BID_ITEM_DATA_CHANGE, [this](qor::Event&) { onBidReply(); });
    wire("refreshBtn", &BidDetails::pageRequest);
    wire("bidBtn", &BidDetails::onBidClick);
}

BidDetails::~BidDetails() = default;

// Ends whatever could still call back with a raw this. Since left_ is never lowered again,
// pageRequest, onBidClick and the reply handlers return at once even if something still holds the
// screen.
void BidDetails::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    left_ = true;
    storeSubs_.clear();
    buttonSubs_.clear();
    confirmSub_.reset();
    countDown_.reset();
    bidInFlight_ = false;
}

// ---- parts ----

std::shared_ptr<qor::DisplayObject> BidDetails::artPart(const char* path) const {
    return content ? content->findByPath(path) : nullptr;
}

// A part that is missing or is no text field reads as an empty text.
std::string BidDetails::textOf(const char* part) const {
    auto field = std::dynamic_pointer_cast<qor::TextField>(artPart(part));
    return field ? field->text() : std::string();
}

// Takes the handler as a member pointer so that all buttons share one subscription path. A button
// missing from the art is skipped and the rest of the screen still works.
void BidDetails::wire(const char* part, void (BidDetails::*handler)()) {
    auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS);
    if (!button) return;
    // Raw this: the subscription lives in buttonSubs_, cleared when the screen leaves the stage.
    buttonSubs_ += button->addEventListener(qor::MouseEvent::CLICK,
                                            [this, handler](qor::Event&) { (this->*handler)(); });
}

void BidDetails::setText(const char* part, const std::string& text) {
    if (auto field = ArtLibrary::part<qor::TextField>(content, part, ART_CLASS)) field->setText(text);
}

// ---- texts ----

std::string BidDetails::bidQuestion(const std::string& dragonBalls, const std::string& crystals,
                                    const std::string& gold) {
    return "Dragon Ball : " + dragonBalls + "\nCrystal : " + crystals + "\nGold : " + gold + "\n";
}

std::string BidDetails::bidPayload(const std::string& owner, const std::string& itemId,
                                   const std::string& dragonBalls, const std::string& crystals,
                                   const std::string& gold) {
    // The asks carry no separators, so the fixed widths tell them apart: asks of 12, 3 and 1500
    // gold end the payload with "0012", "0003" and "000001500".
    return owner + itemId + digits(dragonBalls, AuctionHouseCommand::ASK_WIDTH) +
           digits(crystals, AuctionHouseCommand::ASK_WIDTH) +
           digits(gold, AuctionHouseCommand::GOLD_ASK_DIGITS);
}

// ---- the page ----

void BidDetails::pageRequest() {
    if (left_ || !selected_) return;
    // Closes the way to a bid until fresh asks are in, so that a confirmation during a refresh
    // sends nothing.
    detailIn_ = bidderIn_ = false;
    allPageLoaded_ = false;
    // Counters rather than flags, because a refresh can overlap an earlier request: with two
    // details awaited, the first reply lowers the count to 1 and the page stays incomplete until
    // the second.
    ++detailsAwaited_;
    ++biddersAwaited_;
    WindowLayer::getInstance()->openLoadingWindow();
    auto& command = *MainCommand::getInstance().auctionHouseCommand;
    const std::string owner = selected_->textOr("itemOwnerRealmPlayerID");
    const std::string itemId = selected_->textOr("itemID");
    command.retrieveAuctionItem(owner, itemId);
    command.retrieveCurrentBidder(owner, itemId);
}

// An empty id passes because a lost reply may carry none; it must still lower the counter, or the
// page could never become complete.
bool BidDetails::isOwnItem(const std::string& itemId) const { return itemId.empty() || itemId == itemId_; }

void BidDetails::updateLoaded() {
    allPageLoaded_ = detailIn_ && bidderIn_ && detailsAwaited_ == 0 && biddersAwaited_ == 0;
}

void BidDetails::onItemDetail() {
    const auto record = auction().auctionItemDetail();
    // The store is shared, so a change may belong to another request or item. A reply that is not
    // awaited, or names another item, leaves page and counters untouched.
    if (left_ || !record || detailsAwaited_ == 0 || !isOwnItem(trimmed(record->itemID))) return;
    --detailsAwaited_;
    auto windows = WindowLayer::getInstance();
    // Must come before the alerts below, which would otherwise be closed along with the loading
    // window.
    windows->closeAllWindow();
    const std::string code = trimmed(record->respond());
    // Set for a failed reply too: detailIn_ says that a reply came, detailOk_ that it was good. A
    // bid needs both.
    detailIn_ = true;
    detailOk_ = code == "0";
    if (code == "1" || code == "2" || code == "3") {
        windows->openAlertWindow(AuctionText::get("RetrieveAuctionItemDetail", "respond" + code,
                                                  "The item details cannot be read right now."));
    } else if (unreadable(code)) {
        windows->openAlertWindow(AuctionText::connectionNotice());
    }
    updateLoaded();
    setText("itemNameTxt", upper(trimmed(record->itemName)));
    setText("levelTxt", AuctionRules::levelText(trimmed(record->level)));
    setText("classTxt", AuctionRules::classText(trimmed(record->classAllowed), trimmed(record->gender)));
    setText("qualityTxt", AuctionRules::qualityText(trimmed(record->quality)));
    setText("ownerNameTxt", trimmed(record->itemOwnerName));
    AuctionRules::showQuality(
        ArtLibrary::part<qor::DisplayObjectContainer>(content, "bigItemContainer", ART_CLASS),
        selected_ ? selected_->textOr("itemQuality") : std::string());
    showSockets(trimmed(record->itemType), trimmed(record->gem1SlotID), trimmed(record->gem2SlotID));
}

void BidDetails::showSockets(const std::string& itemType, const std::string& gem1, const std::string& gem2) {
    const auto show = [this](const char* socketName, const std::string& slotId) {
        auto socket = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(artPart(socketName));
        if (!socket) return;
        const AuctionRules::Socket look = AuctionRules::socket(slotId);
        socket->setAlpha(look.alpha);
        auto gems = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(socket->getChildByName("gem"));
        if (!gems) return;
        // Runs over all gems, not just the wanted one, so that a refresh also hides the gem shown
        // before. An empty look.gem hides them all.
        for (const auto& gem : gems->children())
            gem->setVisible(!look.gem.empty() && gem->name() == look.gem);
    };
    show("gemContainerBackground1", gem1);
    const bool second = AuctionRules::hasSecondSocket(itemType);
    // Set both ways, so a later reply can bring the second socket back. For types "G" and "F" it
    // is hidden and its gem left alone.
    if (auto socket = artPart("gemContainerBackground2")) socket->setVisible(second);
    if (second) show("gemContainerBackground2", gem2);
}

void BidDetails::onCurrentBidder() {
    const auto record = auction().curentBidderForItemData();
    if (left_ || !record || biddersAwaited_ == 0 || !isOwnItem(trimmed(record->itemID))) return;
    --biddersAwaited_;
    bidderIn_ = true;
    updateLoaded();
    setText("dgBidAsk", AuctionRules::askText(trimmed(record->dragonBallAsk)));
    setText("crystalBidAsk", AuctionRules::askText(trimmed(record->crystalAsk)));
    setText("goldBidAsk", AuctionRules::goldText(trimmed(record->gold)));
    setText("highestBidderTxt", trimmed(record->currentBidderName));
    // Passing through a number drops the padding: "0007" shows as "7", and an unreadable count as
    // "0".
    setText("totalBid", std::to_string(AuctionRules::number(trimmed(record->totalBidCount))));
    createTimeExpiryCountDown(AuctionRules::number(trimmed(record->secondToExpiry)));
}

// ---- the count-down ----

void BidDetails::createTimeExpiryCountDown(int64_t seconds) {
    // Stored before the clock starts, so remainingSeconds is right even before the first tick.
    // Negative seconds count as 0.
    remaining_ = std::max<int64_t>(0, seconds);
    // Raw this: the count-down is a member, ended when the screen leaves the stage.
    countDown_ = CountDownClock::shared()->start(remaining_, [this](int64_t left) { onTick(left); });
}

// Stops the clock but leaves remaining_ and the shown time at their last values.
void BidDetails::removeTimeExpiryCountDownt() { countDown_.reset(); }

void BidDetails::onTick(int64_t secondsLeft) {
    remaining_ = secondsLeft;
    setText("timeExpiry", " " + QORLogic::convertToHHMMSS(secondsLeft));
}

// ---- the bid ----

void BidDetails::onBidClick() {
    // The question opens even while the page is loading; whether a bid may go out is tested on
    // confirmation, since replies can arrive while the window is open.
    if (left_) return;
    // Lets go of an earlier confirmation window, so that it can no longer send a bid.
    confirmSub_.reset();
    confirm_ = std::make_shared<ConfirmWindow>();
    confirm_->setNotice(bidQuestion(textOf("dgBidAsk"), textOf("crystalBidAsk"), textOf("goldBidAsk")));
    // Raw this: the subscription is a member, ended when the screen leaves the stage.
    confirmSub_ =
        confirm_->addEventListener(ConfirmWindow::CONFIRM, [this](qor::Event&) { onBidConfirmed(); });
    WindowLayer::getInstance()->openWindow(confirm_);
}

void BidDetails::onBidConfirmed() {
    // One window gives at most one bid, whether or not the tests below let it through.
    confirmSub_.reset();
    if (left_ || !allPageLoaded_ || !detailOk_ || bidInFlight_ || !selected_) return;
    // The amounts come from the records, not from the shown texts: "x 12" or "1,500" would not
    // read back as numbers.
    const auto detail = auction().auctionItemDetail();
    const auto bidder = auction().curentBidderForItemData();
    if (!detail || !bidder) return;
    // Raised before the command goes out, because onBidReply ignores a reply while no bid is in
    // flight.
    bidInFlight_ = true;
    // Kept apart from the record, which a refresh may replace with a higher ask before the bid's
    // reply arrives.
    goldSent_ = AuctionRules::number(trimmed(bidder->gold));
    MainCommand::getInstance().auctionHouseCommand->bidItem(
        bidPayload(selected_->textOr("itemOwnerRealmPlayerID"), trimmed(detail->itemID),
                   trimmed(bidder->dragonBallAsk), trimmed(bidder->crystalAsk), trimmed(bidder->gold)));
}

void BidDetails::onBidReply() {
    const auto reply = auction().bidItemData();
    if (left_ || !reply || !bidInFlight_ || !isOwnItem(trimmed(reply->itemID))) return;
    // Lowered for refusals and lost replies as well, so the player can bid again.
    bidInFlight_ = false;
    const std::string code = trimmed(reply->respond());
    auto windows = WindowLayer::getInstance();
    if (code == "0") {
        auto home = mainData.homeData();
        const int64_t gold = AuctionRules::number(home->gold.value_or(""));
        // A stopgap until the profile arrives: 5000 gold less a bid of 1500 shows 3500, and a bid
        // above the known gold gives 0 rather than a negative amount.
        home->gold = std::to_string(std::max<int64_t>(0, gold - goldSent_));
        windows->openAlertWindow(AuctionText::get("BidItem", "respond0", "Your bid has been placed."));
        MainCommand::getInstance().characterInfoCommand->getProfileAndInventory();
        // The won bid changed the asks, so they are fetched again; until both replies are in, no
        // further bid goes out.
        pageRequest();
        return;
    }
    if (code.size() == 1 && code[0] >= '1' && code[0] <= '6') {
        windows->openAlertWindow(AuctionText::get("BidItem", "respond" + code, "Your bid was not accepted."));
    } else if (unreadable(code)) {
        qor::logWarn("BidDetails: the bid reply for item ", itemId_,
                     " was lost or unreadable; nothing was changed");
        windows->openAlertWindow(AuctionText::connectionNotice());
    }
}

void BidDetails::onBack() {
    // The screen goes while its button's event runs; keep it alive until it returns.
    auto self = weak_from_this().lock();
    kill();
    // Empties the store's pointer alone; selected_ keeps its own share of the record while the
    // screen lives.
    auction().setSelectedAuctionItemData(nullptr);
}
