/*
 * Turns one listing map into a visible row and keeps its remaining time current. The constructor
 * finds the art's parts and subscribes to the mouse, setData stores the map and calls fill, and
 * fill writes the texts, starts the count-down and puts in the picture. From then on the clock
 * drives onTick, while a release hands the stored map to the auction model. Each art part is
 * checked before use, so a row with incomplete art still works with what it has.
 */
#include "view/board/auctionHouseScreen/AuctionHouseHomeRenderer.h"

#include <algorithm>
#include <cctype>

#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/itemLoader/BattleItemLoader.h"
#include "model/trade/AuctionHouseData.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/board/auctionHouseScreen/AuctionRules.h"

namespace {

// Works byte by byte. The lambda takes an unsigned char because std::toupper is undefined for
// negative values, which a plain char can hold.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

AuctionHouseHomeRenderer::AuctionHouseHomeRenderer() {
    setName("auctionRow");
    art_ = ArtLibrary::create(ART_CLASS, kindName());
    addChild(art_);
    itemNameTxt_ = ArtLibrary::part<qor::TextField>(art_, "itemNameTxt", ART_CLASS);
    dgTxt_ = ArtLibrary::part<qor::TextField>(art_, "dgTxt", ART_CLASS);
    crystalTxt_ = ArtLibrary::part<qor::TextField>(art_, "crystalTxt", ART_CLASS);
    numGoldTxt_ = ArtLibrary::part<qor::TextField>(art_, "numGoldTxt", ART_CLASS);
    timeRemainTxt_ = ArtLibrary::part<qor::TextField>(art_, "timeRemainTxt", ART_CLASS);
    linkButton_ = ArtLibrary::part<qor::MovieClip>(art_, "linkButton", ART_CLASS);
    bigItemContainer_ = ArtLibrary::part<qor::DisplayObjectContainer>(art_, "bigItemContainer", ART_CLASS);
    // Frame 1 is the normal look and frame 2 the highlighted one; stopping here keeps the clip
    // from playing on its own.
    if (linkButton_) linkButton_->gotoAndStop(1);
    if (bigItemContainer_) {
        if (auto background = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(
                bigItemContainer_->getChildByName("background"))) {
            // Hides every quality colour, so a row without data shows none until fill calls
            // showQuality.
            for (const auto& child : background->children()) child->setVisible(false);
        }
    }
    // Raw this: the subscriptions live in subs_, which ends with the row.
    subs_ += addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { onRelease(); });
    subs_ += addEventListener(qor::MouseEvent::ROLL_OVER, [this](qor::Event&) { highlight(true); });
    subs_ += addEventListener(qor::MouseEvent::ROLL_OUT, [this](qor::Event&) { highlight(false); });
    subs_ += addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        // Only the removal of the row itself stops the clock; an event that reaches the row from a
        // child, such as a picture replaced in fill, must not. Nothing here restarts the
        // count-down if the row returns to the stage; that takes a new setData or
        // createTimeExpiryCountDown.
        if (de && de->target() == static_cast<qor::DisplayObject*>(this)) countDown_.reset();
    });
}

AuctionHouseHomeRenderer::~AuctionHouseHomeRenderer() = default;

// The pointer form of any_cast gives null for empty data or another type, where the value form
// would throw.
std::shared_ptr<FieldMap> AuctionHouseHomeRenderer::row() const {
    const auto* held = std::any_cast<std::shared_ptr<FieldMap>>(&data());
    return held ? *held : nullptr;
}

// The base class must store the data first, because fill reads it back through row().
void AuctionHouseHomeRenderer::setData(std::any data) {
    ItemRendererVosk::setData(std::move(data));
    fill();
}

void AuctionHouseHomeRenderer::fill() {
    const auto item = row();
    if (!item) return;
    // The name comes filled with blanks to its field's width; they are not shown.
    if (itemNameTxt_)
        itemNameTxt_->setText(" " + upper(QORLogic::removeWhiteSpace(item->textOr("itemName"))));
    // Asks pass through AuctionRules::number, so one that is not a plain number shows as "x 0".
    if (dgTxt_) dgTxt_->setText(AuctionRules::askText(item->textOr("dragonBallsAsks")));
    if (crystalTxt_) crystalTxt_->setText(AuctionRules::askText(item->textOr("crystalsAsks")));
    if (numGoldTxt_) numGoldTxt_->setText(" " + AuctionRules::goldText(item->textOr("goldAsks")));
    createTimeExpiryCountDown(AuctionRules::number(item->textOr("minutesToExpiry")));
    if (bigItemContainer_) {
        // The old picture goes first; otherwise a row filled twice would stack two pictures. The
        // new one is added last and so lies over the quality background.
        if (picture_) picture_->removeFromParent();
        picture_ = std::make_shared<BattleItemLoader>(
            QORLogic::removeWhiteSpace(item->textOr("itemTemplateID")), BattleItemLoader::THUMBNAIL_TYPE);
        picture_->setScaleX(PICTURE_SCALE);
        picture_->setScaleY(PICTURE_SCALE);
        picture_->setY(PICTURE_Y);
        bigItemContainer_->addChild(picture_);
    }
    AuctionRules::showQuality(bigItemContainer_, item->textOr("itemQuality"));
}

void AuctionHouseHomeRenderer::createTimeExpiryCountDown(int64_t minutes) {
    // Negative minutes count as zero: 90 gives 5400 seconds, -5 gives 0. The field is set before
    // the clock starts, so remainingSeconds() is right even before the first tick.
    remaining_ = std::max<int64_t>(0, minutes) * 60;
    // Raw this: the count-down is a member and ends with the row.
    countDown_ = CountDownClock::shared()->start(remaining_, [this](int64_t left) { onTick(left); });
}

// The seconds are stored even when the art has no time field, so remainingSeconds() does not
// depend on the art.
void AuctionHouseHomeRenderer::onTick(int64_t secondsLeft) {
    remaining_ = secondsLeft;
    if (timeRemainTxt_) timeRemainTxt_->setText(AuctionRules::timeRemainingText(secondsLeft));
}

void AuctionHouseHomeRenderer::highlight(bool on) {
    if (linkButton_) linkButton_->gotoAndStop(on ? 2 : 1);
}

// A row without data selects nothing. Otherwise the model is given the pointer to the row's own
// map, not a fresh copy.
void AuctionHouseHomeRenderer::onRelease() {
    const auto item = row();
    if (!item) return;
    // The board opens the detail inside the raise; the row stays alive until it returns.
    auto keep = weak_from_this().lock();
    MainData::getInstance().auctionHouseData()->setSelectedAuctionItemData(item);
}
