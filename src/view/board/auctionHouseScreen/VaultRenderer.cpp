/*
 * Draws one vault row from the record held in the base renderer's data, and turns a tap on its
 * collect button into a COLLECT_VAULT_ITEM event. The drawing, the lock test and the event all
 * reach the record through row(), so there is no second copy to keep in step. The row sends no
 * request itself; whoever hears the event does.
 */
#include "view/board/auctionHouseScreen/VaultRenderer.h"

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/itemLoader/BattleItemLoader.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/screen/BlacksmithItemFrame.h"
#include "view/screen/BlacksmithRules.h"

VaultRenderer::VaultRenderer() {
    setName("vaultRow");
    art_ = ArtLibrary::create(ART_CLASS, kindName());
    addChild(art_);
    itemNameTxt_ = ArtLibrary::part<qor::TextField>(art_, "itemNameTxt", ART_CLASS);
    qualityTxt_ = ArtLibrary::part<qor::TextField>(art_, "qualityTxt", ART_CLASS);
    bigItemContainer_ = ArtLibrary::part<qor::DisplayObjectContainer>(art_, "bigItemContainer", ART_CLASS);
    BlacksmithItemFrame::hideQualityFrames(bigItemContainer_);
    for (auto* field : {&itemNameTxt_, &qualityTxt_}) {
        if (*field) (*field)->setText("");
    }
    if (auto button = ArtLibrary::part<qor::DisplayObject>(art_, "collectItemBtn", ART_CLASS)) {
        // Raw this: the subscription is a member and ends with the row.
        collectSub_ = button->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event& e) {
            // The tap ends here, so the row's parents hear the collect event and not the click as
            // well.
            e.stopPropagation();
            onCollect();
        });
    }
}

VaultRenderer::~VaultRenderer() = default;

std::string VaultRenderer::quantityText(const std::string& quantity) {
    return " " + std::to_string(BlacksmithRules::readNumber(quantity));
}

// The pointer form of any_cast gives null for data of another type instead of throwing. The type
// must match exactly: a shared_ptr to a const FieldMap would not be found.
std::shared_ptr<FieldMap> VaultRenderer::row() const {
    const auto* held = std::any_cast<std::shared_ptr<FieldMap>>(&data());
    return held ? *held : nullptr;
}

// False without a record and for any indicator other than LOCKED once its whitespace is removed.
bool VaultRenderer::locked() const {
    const auto r = row();
    return r && QORLogic::removeWhiteSpace(r->textOr("lockIndicator")) == LOCKED;
}

void VaultRenderer::setData(std::any data) {
    // Stored first, because row() reads the record back from the base's data.
    ItemRendererVosk::setData(std::move(data));
    const auto r = row();
    if (!r) return;
    if (itemNameTxt_) itemNameTxt_->setText(r->textOr("itemName"));
    if (qualityTxt_) qualityTxt_->setText(quantityText(r->textOr("quantity")));
    // The last picture is taken out before a new one is made, so setting data again does not stack
    // thumbnails in the frame.
    if (thumbnail_) thumbnail_->removeFromParent();
    thumbnail_ = std::make_shared<BattleItemLoader>(QORLogic::removeWhiteSpace(r->textOr("itemTemplateID")),
                                                    BattleItemLoader::THUMBNAIL_TYPE);
    thumbnail_->setScaleX(THUMBNAIL_SCALE);
    thumbnail_->setScaleY(THUMBNAIL_SCALE);
    thumbnail_->setX(THUMBNAIL_X);
    thumbnail_->setY(THUMBNAIL_Y);
    if (bigItemContainer_) bigItemContainer_->addChild(thumbnail_);
    // The quality colour alone: the row's frame has no picture holder of its own.
    BlacksmithItemFrame::draw(bigItemContainer_, nullptr,
                              QORLogic::removeWhiteSpace(r->textOr("itemQuality")));
}

void VaultRenderer::onCollect() {
    const auto r = row();
    if (!r) return;
    // A listener may drop the row while it handles the event; this keeps it alive until
    // dispatchEvent returns. For a row not held by a shared_ptr it is null and does not throw.
    auto keep = weak_from_this().lock();
    ObjectDataEvent e(COLLECT_VAULT_ITEM, true, false, r);
    dispatchEvent(e);
}
