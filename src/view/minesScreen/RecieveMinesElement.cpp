/*
 * Fills one found-item row with its name and thumbnail, the latter through up to three
 * asynchronous steps. A database lookup by template id comes first; a hit is shown at once, a miss
 * sends a request whose reply names the download. Both routes meet in show, which puts the picture
 * into the frame and sizes it after loading. Every callback reaches the row through the weakly
 * held cell self_, which release empties.
 */
#include "view/minesScreen/RecieveMinesElement.h"

#include "control/downloadItem/ItemRequest.h"
#include "engine/outer/ImageLoader.h"
#include "logic/QORLogic.h"
#include "model/character/InventoryItem.h"
#include "model/itemLoader/ItemPictureCache.h"
#include "platform/display/TextField.h"
#include "sqlite/SQLiteManager.h"
#include "view/ArtLibrary.h"

// The shared cell holds a plain pointer to the row. Callbacks lock the cell, not the row, so a
// pending lookup does not keep the row alive.
RecieveMinesElement::RecieveMinesElement() : self_(std::make_shared<RecieveMinesElement*>(this)) {
    setName("foundItemRow");
    content_ = ArtLibrary::create(ART_CLASS, kindName());
    if (content_) addChild(content_);
}

RecieveMinesElement::~RecieveMinesElement() { release(); }

void RecieveMinesElement::onStageLeft() {
    qor::Sprite::onStageLeft();
    release();
}

// Runs on leaving the stage and again in the destructor, so each step must bear a second call. The
// pointer is nulled as well as the cell dropped, because a callback that has already locked the
// cell would keep it alive. After this the row can still take texts, but it starts no further
// lookup.
void RecieveMinesElement::release() {
    if (self_) *self_ = nullptr;
    self_.reset();
    if (request_) request_->stop();
    request_.reset();
}

void RecieveMinesElement::setRecieveMinesElement(const std::string& itemId, const std::string& itemName,
                                                 const std::string& itemTemplateId) {
    itemId_ = itemId;
    itemName_ = itemName;
    itemTemplateId_ = QORLogic::removeWhiteSpace(itemTemplateId);
    if (auto name = ArtLibrary::part<qor::TextField>(content_, "_txtItemName", ART_CLASS))
        name->setText(itemName_);
    frame_ = ArtLibrary::part<qor::DisplayObjectContainer>(content_, "_ImageBorder", ART_CLASS);
    if (frame_) {
        itemWidth = frame_->width();
        itemHeight = frame_->height();
    }
    // Without a frame, a live cell or a real template id there is nowhere or nothing to show, so
    // the row keeps its name only.
    if (!frame_ || !self_ || InventoryItem::isNoItem(itemTemplateId_)) return;
    std::weak_ptr<RecieveMinesElement*> weak = self_;
    SQLiteManager::getInstance().getItemFromDB(
        "", itemTemplateId_, [weak](const std::optional<SQLResult>& result, const SQLItemIds&) {
            auto self = weak.lock();
            if (self && *self) (*self)->onLookup(result);
        });
}

void RecieveMinesElement::onLookup(const std::optional<SQLResult>& result) {
    const ItemPictureCache::Download ids{itemId_, itemTemplateId_, ""};
    if (auto stored = ItemPictureCache::take(result, ItemPictureCache::Table::items)) {
        show(ItemPictureCache::show(std::move(*stored), ItemPictureCache::Table::items, ids));
        return;
    }
    std::weak_ptr<RecieveMinesElement*> weak = self_;
    // The reply's code is not examined: its ids are used as they are, and a failed reply gives a
    // download that fails.
    request_ = ItemRequest::send(ItemRequest::GET_DOWNLOAD_ITEM_ID, itemTemplateId_,
                                 [weak](const FieldMap& fields, bool) {
                                     auto self = weak.lock();
                                     if (self && *self) (*self)->onDownloadId(fields);
                                 });
}

void RecieveMinesElement::onDownloadId(const FieldMap& fields) {
    // The request is answered, so isAsking turns false before the download starts.
    request_.reset();
    // The template id comes from the reply here, while the item id is still the row's own.
    const ItemPictureCache::Download ids{itemId_, ItemRequest::field(fields, "itemTempId"),
                                         ItemRequest::field(fields, "itemDownloadId")};
    show(ItemPictureCache::download(ItemPictureCache::Table::items, ids));
}

void RecieveMinesElement::show(std::shared_ptr<ImageLoader> picture) {
    picture_ = std::move(picture);
    if (!picture_ || !frame_) return;
    frame_->addChild(picture_);
    std::weak_ptr<RecieveMinesElement*> weak = self_;
    picture_->whenFinished([weak](bool loaded) {
        auto self = weak.lock();
        // Size is set only after a successful load. A frame measured as 50 by 40 gives a picture
        // of 50 by 40, whatever its own proportions.
        if (!self || !*self || !loaded) return;
        RecieveMinesElement& row = **self;
        if (!row.picture_) return;
        row.picture_->setWidth(row.itemWidth);
        row.picture_->setHeight(row.itemHeight);
    });
}
