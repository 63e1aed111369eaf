// GemRow: one gem of the bag in the blacksmith's gem list (a row of ScrollViewVosk): the art
// "_GemRow" with the gem's thumbnail in gemContainer, its name in gemName and insertButton, which
// raises "insertGem" on the model store with this row as the event's data. Writing data with the
// gem's InventoryItem draws the row; a gem whose thumbnail has not arrived shows no picture. Owns its
// art and the button's subscription; holds the gem record it shows. Main thread only.
#pragma once
#include <memory>

#include "platform/core/EventSource.h"
#include "platform/display/TextField.h"
#include "scrollControl/ItemRendererVosk.h"

class InventoryItem;

class GemRow : public ItemRendererVosk {
public:
    static constexpr const char* ART_CLASS = "_GemRow";
    static constexpr const char* INSERT_GEM = "insertGem";

    GemRow();
    ~GemRow() override;

    // data: a std::shared_ptr<InventoryItem>, the gem.
    void setData(std::any data) override;
    // Does nothing: the list owns the row.
    void destroy() {}

    std::shared_ptr<InventoryItem> gemItem;
    bool selected = false;
    int itemIndex = 0;

    const std::shared_ptr<qor::DisplayObjectContainer>& art() const { return art_; }
    const char* kindName() const override { return "GemRow"; }

private:
    void onInsert();

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::DisplayObjectContainer> gemContainer_;
    std::shared_ptr<qor::TextField> gemName_;
    qor::Subscription insertSub_;
};
