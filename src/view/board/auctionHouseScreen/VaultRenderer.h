// VaultRenderer: one item row of the auction vault (art "_VaultRenderer"): the item's name as it
// came, a blank and its quantity as a number, its thumbnail at 1.2 times its size on the colour of
// its quality, and a collect button that raises COLLECT_VAULT_ITEM (bubbling) with the row's record.
// The row holds its record as a std::shared_ptr<FieldMap>; `selected` and `itemIndex` are plain
// values. The thumbnail loader is a child of the row, so a picture that arrives after the row is
// gone reaches nothing. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "engine/ui/IItemRenderer.h"
#include "platform/core/EventSource.h"
#include "scrollControl/ItemRendererVosk.h"
#include "view/board/auctionHouseScreen/VaultRendererEvents.h"

class BattleItemLoader;
class FieldMap;
namespace qor {
class TextField;
}

class VaultRenderer : public ItemRendererVosk, public IItemRenderer, public VaultRendererEvents {
  public:
    static constexpr const char* ART_CLASS = "_VaultRenderer";
    static constexpr double THUMBNAIL_SCALE = 1.2;
    // Where the scaled thumbnail stands in its frame: centred in the art's 104 by 88 frame.
    static constexpr double THUMBNAIL_X = 9;
    static constexpr double THUMBNAIL_Y = 7;
    static constexpr const char* LOCKED = "Y";
    static constexpr const char* UNLOCKED = "N";

    VaultRenderer();
    ~VaultRenderer() override;

    // data: a std::shared_ptr<FieldMap> vault row; anything else leaves the row blank.
    const std::any& data() const override { return ItemRendererVosk::data(); }
    void setData(std::any data) override;
    bool selected() const override { return selected_; }
    void setSelected(bool selected) override { selected_ = selected; }
    int itemIndex() const override { return itemIndex_; }
    void setItemIndex(int index) override { itemIndex_ = index; }

    // The row's record, or null.
    std::shared_ptr<FieldMap> row() const;
    bool locked() const;
    void onCollect();

    // The quantity text: a blank and the number ("0002" gives " 2").
    static std::string quantityText(const std::string& quantity);

    const std::shared_ptr<BattleItemLoader>& thumbnail() const { return thumbnail_; }

    const char* kindName() const override { return "VaultRenderer"; }

  private:
    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::TextField> itemNameTxt_;
    std::shared_ptr<qor::TextField> qualityTxt_;
    std::shared_ptr<qor::DisplayObjectContainer> bigItemContainer_;
    std::shared_ptr<BattleItemLoader> thumbnail_;
    bool selected_ = false;
    int itemIndex_ = 0;
    qor::Subscription collectSub_;
};
