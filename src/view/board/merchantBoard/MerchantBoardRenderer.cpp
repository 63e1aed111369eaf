/*
 * Builds one row from the art, fills it when the list hands over an item, and turns a mouse
 * release into a request to buy. setData() stores the payload in the base class and calls
 * renderDyamicInfo(), which reads it back through item(), writes the texts, decides unlocked_ and
 * replaces the thumbnail. onRelease() relies on that stored decision and does not compare levels
 * again.
 */
#include "view/board/merchantBoard/MerchantBoardRenderer.h"

#include <cctype>
#include <limits>

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/itemLoader/BattleItemLoader.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"

MerchantBoardRenderer::MerchantBoardRenderer() {
    setName("merchantRow");
    art_ = ArtLibrary::create(ART_CLASS, kindName());
    addChild(art_);
    itemNameTxt_ = ArtLibrary::part<qor::TextField>(art_, "itemNameTxt", ART_CLASS);
    itemLevel_ = ArtLibrary::part<qor::TextField>(art_, "itemLevel", ART_CLASS);
    itemPrice_ = ArtLibrary::part<qor::TextField>(art_, "itemPrice", ART_CLASS);
    lockIcon_ = ArtLibrary::part<qor::DisplayObject>(art_, "lockIcon", ART_CLASS);
    thumbnailItem_ = ArtLibrary::part<qor::DisplayObjectContainer>(art_, "thumbnailItem", ART_CLASS);
    if (thumbnailItem_) {
        // The holder's own drawing stands in for the picture in the art only; it never shows.
        if (thumbnailItem_->numChildren() > 0) thumbnailItem_->getChildAt(0)->setVisible(false);
        thumbnailArea_ = std::make_shared<qor::Sprite>();
        thumbnailArea_->setName("thumbnailArea");
        // Clips whatever the loader draws to this area, so a larger picture cannot spill over the
        // rest of the row.
        thumbnailArea_->setScrollRect(qor::Rectangle{0, 0, THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT});
        thumbnailItem_->addChild(thumbnailArea_);
    }
    // Clears the sample texts of the art, so a row that never gets an item shows none of them.
    for (auto* field : {&itemNameTxt_, &itemLevel_, &itemPrice_}) {
        if (*field) (*field)->setText("");
    }
    if (lockIcon_) lockIcon_->setVisible(false);
    // Raw this: the subscription is a member and ends with the row (or when it leaves the stage).
    releaseSub_ = addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { onRelease(); });
}

MerchantBoardRenderer::~MerchantBoardRenderer() = default;

int64_t MerchantBoardRenderer::wholeNumber(const std::string& text) {
    const std::string t = QORLogic::removeWhiteSpace(text);
    // Eighteen digits always fit in an int64_t, so the loop below cannot overflow; a longer text
    // reads as 0.
    if (t.empty() || t.size() > 18) return 0;
    int64_t value = 0;
    for (char c : t) {
        // One character that is not a digit voids the whole text, so "-5", "1.5" and "12a" all
        // give 0. The cast is needed because isdigit() is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string MerchantBoardRenderer::levelLabel(const std::string& level) {
    return "Level " + std::to_string(wholeNumber(level));
}

std::string MerchantBoardRenderer::priceLabel(const std::string& price) {
    return " " + QORLogic::thousandSeperator(wholeNumber(price)) + " GP";
}

std::shared_ptr<FieldMap> MerchantBoardRenderer::item() const {
    // The pointer form of any_cast returns null for an empty or differently typed payload, where
    // the reference form would throw.
    const auto* held = std::any_cast<std::shared_ptr<FieldMap>>(&data());
    return held ? *held : nullptr;
}

void MerchantBoardRenderer::setData(std::any data) {
    ItemRendererVosk::setData(std::move(data));
    renderDyamicInfo();
}

void MerchantBoardRenderer::renderDyamicInfo() {
    const auto row = item();
    if (!row) {
        // Makes onRelease() ignore taps while there is no item to sell.
        unlocked_ = false;
        return;
    }
    if (itemNameTxt_) itemNameTxt_->setText(row->textOr("itemName"));
    if (itemLevel_) itemLevel_->setText(levelLabel(row->textOr("level")));
    if (itemPrice_) itemPrice_->setText(priceLabel(row->textOr("priceGameBuy")));
    const int64_t playerLevel = wholeNumber(MainData::getInstance().homeData()->level.value_or(""));
    // An equal level is enough: an item of level 12 is open to a player of level 12 and locked at
    // 11. A missing player level counts as 0.
    unlocked_ = wholeNumber(row->textOr("level")) <= playerLevel;
    if (lockIcon_) lockIcon_->setVisible(!unlocked_);
    showThumbnail(row->textOr("itemTempId"));
}

void MerchantBoardRenderer::showThumbnail(const std::string& itemTempId) {
    // The previous loader leaves the display list first, so a row given a new item does not stack
    // two pictures.
    if (thumbnail_) {
        thumbnail_->removeFromParent();
        thumbnail_.reset();
    }
    if (!thumbnailArea_) return;
    thumbnail_ =
        std::make_shared<BattleItemLoader>(QORLogic::removeWhiteSpace(itemTempId), BattleItemLoader::THUMBNAIL_TYPE);
    thumbnailArea_->addChild(thumbnail_);
}

void MerchantBoardRenderer::onRelease() {
    const auto row = item();
    if (!unlocked_ || !row) return;
    // The buy window may take the list down inside the raise; the row stays alive until it returns.
    auto keep = weak_from_this().lock();
    ObjectDataEvent event(OPEN_BUY_ITEM_WINDOW, false, false, row);
    MainData::getInstance().raise(event);
}
