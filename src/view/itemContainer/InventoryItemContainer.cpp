/*
 * Builds ten slot records from the art and fills them in two stages: setWaitingItem shows the
 * waiting texts, then setItem or setItemByPos hides them slot by slot as tiles are placed. Badge
 * texts are parsed by InventoryBag::readCount.
 */
#include "view/itemContainer/InventoryItemContainer.h"

#include <algorithm>

#include "model/character/InventoryItem.h"
#include "view/ArtLibrary.h"
#include "view/itemContainer/InventoryBag.h"

InventoryItemContainer::InventoryItemContainer() {
    art_ = ArtLibrary::create(ART_CLASS, "InventoryItemContainer");
    addChild(art_);
    locked = ArtLibrary::part<qor::DisplayObject>(art_, "locked", ART_CLASS);
    if (locked) {
        locked->setVisible(false);
        locked->setMouseEnabled(false);
        // Switching off the overlay itself does not cover its children, so a container needs this
        // second call to let clicks through to the slots.
        if (auto box = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(locked)) box->setMouseChildren(false);
    }
    for (int i = 1; i <= MAX_ITEM; ++i) {
        const std::string name = "normalItemContainer" + std::to_string(i);
        Slot slot;
        slot.frame = ArtLibrary::part<qor::DisplayObjectContainer>(art_, name, ART_CLASS);
        if (slot.frame) {
            slot.itemNumber = ArtLibrary::part<qor::TextField>(slot.frame, "itemNumber", ART_CLASS);
            slot.loadingTxt = ArtLibrary::part<qor::DisplayObject>(slot.frame, "loadingTxt", ART_CLASS);
            slot.child = ArtLibrary::part<qor::DisplayObjectContainer>(slot.frame, "child", ART_CLASS);
        }
        if (slot.itemNumber) {
            slot.itemNumber->setMouseEnabled(false);
            slot.itemNumber->setText("");
        }
        if (slot.loadingTxt) slot.loadingTxt->setVisible(false);
        // Added even when the frame is missing, so index k always stands for the frame numbered k
        // + 1.
        normalItemContainer.push_back(std::move(slot));
    }
}

InventoryItemContainer::~InventoryItemContainer() = default;

std::string InventoryItemContainer::badgeText(const std::string& quantity) {
    const auto count = InventoryBag::readCount(quantity);
    // "0003" gives "x3"; "1", "0", an empty text and anything unreadable give no badge.
    if (!count || *count <= 1) return {};
    return "x" + std::to_string(*count);
}

void InventoryItemContainer::setItemByPos(int index, const std::shared_ptr<InventoryItem>& item) {
    // A null tile or an index outside the page leaves the slot as it was, waiting text included.
    if (!item || index < 0 || index >= static_cast<int>(normalItemContainer.size())) return;
    auto& slot = normalItemContainer[static_cast<size_t>(index)];
    if (slot.itemNumber) slot.itemNumber->setText(badgeText(item->quantity.value_or("")));
    if (slot.loadingTxt) slot.loadingTxt->setVisible(false);
    // The tile joins whatever the holder already contains; nothing is taken out first.
    if (slot.child) slot.child->addChild(item);
}

void InventoryItemContainer::setItem(const std::vector<std::shared_ptr<InventoryItem>>& items) {
    // Tiles beyond the last slot are ignored, and slots beyond the last tile keep their state.
    const size_t n = std::min(items.size(), normalItemContainer.size());
    for (size_t k = 0; k < n; ++k) setItemByPos(static_cast<int>(k), items[k]);
}

void InventoryItemContainer::setWaitingItem(int n) {
    // A count out of range is ignored, not clamped: 0 and 11 both change nothing.
    // InventoryBag::waitingOnPage yields 0 to 10, so its results fit.
    if (n < 1 || n > MAX_ITEM) return;
    for (int k = 0; k < n && k < static_cast<int>(normalItemContainer.size()); ++k) {
        auto& slot = normalItemContainer[static_cast<size_t>(k)];
        if (slot.itemNumber) slot.itemNumber->setText("");
        if (slot.loadingTxt) slot.loadingTxt->setVisible(true);
    }
}
