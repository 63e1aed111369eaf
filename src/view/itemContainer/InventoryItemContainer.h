// InventoryItemContainer: one bag page of ten slots from the art "zInventoryContainer": the slot
// frames normalItemContainer1 to 10 (each with its count badge itemNumber, its waiting text
// loadingTxt and its holder child for the tile) and the page's locked overlay. The tiles are the
// bag's item records; the page only holds them while it shows them. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

class InventoryItem;

class InventoryItemContainer : public qor::Sprite {
public:
    static constexpr const char* ART_CLASS = "zInventoryContainer";
    static constexpr int MAX_ITEM = 10;

    // One slot frame and the parts the page drives (null when the art lacks them).
    struct Slot {
        std::shared_ptr<qor::DisplayObjectContainer> frame;
        std::shared_ptr<qor::TextField> itemNumber;
        std::shared_ptr<qor::DisplayObject> loadingTxt;
        std::shared_ptr<qor::DisplayObjectContainer> child;
    };

    InventoryItemContainer();
    ~InventoryItemContainer() override;

    // Puts tile k of at most MAX_ITEM tiles into slot k with its badge; an empty list changes
    // nothing.
    void setItem(const std::vector<std::shared_ptr<InventoryItem>>& items);
    // For 1 <= n <= MAX_ITEM: the first n slots show their waiting text with an empty badge.
    void setWaitingItem(int n);
    // Puts the tile with its badge into slot index (from 0).
    void setItemByPos(int index, const std::shared_ptr<InventoryItem>& item);

    // The badge of a quantity: "x" and the plain number when above 1, else empty.
    static std::string badgeText(const std::string& quantity);

    std::vector<Slot> normalItemContainer;
    std::shared_ptr<qor::DisplayObject> locked;
    const std::shared_ptr<qor::DisplayObjectContainer>& art() const { return art_; }

    const char* kindName() const override { return "InventoryItemContainer"; }

private:
    std::shared_ptr<qor::DisplayObjectContainer> art_;
};
