// MerchantBoardRenderer: one row of the merchant's list (art "_merchantItemRenderer"): the item's
// name as it came, "Level " and the level needed, the price in gold with thousands separators, the
// thumbnail in a 155 by 132 area, and a lock when the player's level is below the one needed. The
// row holds its item as a std::shared_ptr<FieldMap> (the very object the board handed the list);
// a release on an unlocked row raises OPEN_BUY_ITEM_WINDOW on the model store with that object.
// The lock is decided when the row is drawn. The thumbnail loader is a child of the row, so a
// picture that arrives after the row is gone reaches nothing. Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/DisplayObjectContainer.h"
#include "scrollControl/ItemRendererVosk.h"
#include "view/board/merchantBoard/MerchantBoardRendererEvents.h"

class BattleItemLoader;
class FieldMap;
namespace qor {
class TextField;
}

class MerchantBoardRenderer : public ItemRendererVosk, public MerchantBoardRendererEvents {
  public:
    static constexpr const char* ART_CLASS = "_merchantItemRenderer";
    static constexpr double THUMBNAIL_WIDTH = 155;
    static constexpr double THUMBNAIL_HEIGHT = 132;

    MerchantBoardRenderer();
    ~MerchantBoardRenderer() override;

    // data: a std::shared_ptr<FieldMap> item row; anything else leaves the row blank and locked.
    void setData(std::any data) override;
    // Draws the row from data.
    void renderDyamicInfo();
    // The row's item, or null.
    std::shared_ptr<FieldMap> item() const;
    // Whether a release on the row opens the buy window.
    bool takesTaps() const { return unlocked_; }

    // The whole number a decimal wire text holds, blanks around it allowed ("012" gives 12);
    // 0 for an empty or unreadable text.
    static int64_t wholeNumber(const std::string& text);
    // The texts a row shows for a level and a price as they come on the wire.
    static std::string levelLabel(const std::string& level);
    static std::string priceLabel(const std::string& price);

    // Parts, for tests (null when the art lacks them).
    const std::shared_ptr<qor::TextField>& itemNameTxt() const { return itemNameTxt_; }
    const std::shared_ptr<qor::TextField>& itemLevel() const { return itemLevel_; }
    const std::shared_ptr<qor::TextField>& itemPrice() const { return itemPrice_; }
    const std::shared_ptr<qor::DisplayObject>& lockIcon() const { return lockIcon_; }
    const std::shared_ptr<qor::DisplayObjectContainer>& thumbnailItem() const { return thumbnailItem_; }
    // The thumbnail loader shown now, or null.
    const std::shared_ptr<BattleItemLoader>& thumbnail() const { return thumbnail_; }

    const char* kindName() const override { return "MerchantBoardRenderer"; }

  private:
    void onRelease();
    void showThumbnail(const std::string& itemTempId);

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::TextField> itemNameTxt_;
    std::shared_ptr<qor::TextField> itemLevel_;
    std::shared_ptr<qor::TextField> itemPrice_;
    std::shared_ptr<qor::DisplayObject> lockIcon_;
    std::shared_ptr<qor::DisplayObjectContainer> thumbnailItem_;
    std::shared_ptr<qor::Sprite> thumbnailArea_;
    std::shared_ptr<BattleItemLoader> thumbnail_;
    bool unlocked_ = false;
    qor::Subscription releaseSub_;
};
