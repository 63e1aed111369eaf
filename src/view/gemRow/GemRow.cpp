/*
 * Draws one gem as a list row and reports a press of its insert button. setData() stores the gem
 * and redraws name and picture; onInsert() raises the event on MainData with the row as its data,
 * so a listener reads gemItem from the row.
 */
#include "view/gemRow/GemRow.h"

#include "engine/outer/ImageLoader.h"
#include "event/ObjectDataEvent.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"
#include "view/gemRow/GemPicture.h"

GemRow::GemRow() {
    setName("gemRow");
    art_ = ArtLibrary::create(ART_CLASS, "GemRow");
    addChild(art_);
    gemContainer_ = ArtLibrary::part<qor::DisplayObjectContainer>(art_, "gemContainer", ART_CLASS);
    gemName_ = ArtLibrary::part<qor::TextField>(art_, "gemName", ART_CLASS);
    if (auto button = ArtLibrary::part<qor::DisplayObject>(art_, "insertButton", ART_CLASS)) {
        // Raw this: the subscription is a member and ends with the row.
        insertSub_ = button->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onInsert(); });
    }
}

GemRow::~GemRow() = default;

void GemRow::setData(std::any data) {
    ItemRendererVosk::setData(data);
    // Data of another type gives a null pointer here, and the row then shows no name and no
    // picture.
    const auto* gem = std::any_cast<std::shared_ptr<InventoryItem>>(&data);
    gemItem = gem ? *gem : nullptr;
    if (gemName_) gemName_->setText(gemItem ? gemItem->trimmed(gemItem->itemName) : std::string());
    GemPicture::show(gemContainer_, gemItem);
}

void GemRow::onInsert() {
    // A row without a gem ignores the button, so listeners of this event can count on gemItem
    // being set when it is raised.
    if (!gemItem) return;
    // shared_from_this() needs the row to be owned by a shared_ptr. The pointer also keeps the row
    // alive while listeners run, even if one of them rebuilds the list.
    auto self = std::static_pointer_cast<GemRow>(shared_from_this());
    ObjectDataEvent e(INSERT_GEM, false, false, self);
    MainData::getInstance().raise(e);
}
