// InventoryItem: one item instance, at once its text record (filled by name from the item-detail
// reply or its cached copy) and the small bag tile that shows its thumbnail: the art
// "_InventoryItem" with its selection frame (border, hidden at first), a waiting text and the
// quality frames. While on stage and waiting, the tile checks every frame whether its loader holds
// the picture; it then shows it once, with the quality frame, and stops checking. Off stage, or
// once the loader has failed, it does not check; added back, it resumes (one check per frame). The
// tile subscribes to nothing outside itself. Also the home of the item letter codes. Main thread
// only.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "logic/Record.h"
#include "platform/core/EventSource.h"
#include "platform/display/Sprite.h"

class ImageLoader;

// INVENTORY_ITEM_FIELD(name): every text field, in the order of the item-detail reply.
#define INVENTORY_ITEM_FIELDS(F)                                                                               \
    F(commandId) F(timeStamp) F(messLength) F(respond) F(realmId) F(playerId) F(itemId) F(itemTempId)          \
    F(itemName) F(itemType) F(quality) F(gender) F(classAllowed) F(level) F(baseDamage) F(additionalDamage)    \
    F(physicAttackAdd) F(physicDefAdd) F(magicAttackAdd) F(magicDefAdd) F(physicAttackPercent)                 \
    F(physicDefPercent) F(magicAttackPercent) F(magicDefPercent) F(XP_Percent) F(HP_Percent)                   \
    F(criticalPercent) F(quantity) F(maxQuantity) F(priceGameBuy) F(priceGameBuySell) F(priceRealBuy)          \
    F(priceRealSell) F(tradeIndicator) F(gem1SlotId) F(gem2SlotId) F(gem3SlotId) F(itemSetName)                \
    F(setPhysicAttackAdd) F(setPhysicDefAdd) F(setMagicAttackAdd) F(setMagicDefAdd)                           \
    F(setPhysicAttackPercent) F(setPhysicDefPercent) F(setMagicAttackPercent) F(setMagicDefPercent)           \
    F(setCritical) F(quanlity) F(setIndicator) F(itemDownloadID)

class InventoryItem : public qor::Sprite, public Record {
public:
    static constexpr const char* ART_CLASS = "_InventoryItem";
    // The item id that stands for no item.
    static constexpr const char* NO_ITEM_ID = "000000000";
    // itemType of potions.
    static constexpr const char* POTION_TYPE = "2";
    // Fixed template ids.
    static constexpr const char* HEALING_POTION_TEMP_ID = "FF201";
    static constexpr const char* CRYSTAL_TEMP_ID = "FF300";
    static constexpr const char* DRAGON_BALL_TEMP_ID = "FF301";
    // Size of the thumbnail in the tile.
    static constexpr double PICTURE_WIDTH = 71.3;
    static constexpr double PICTURE_HEIGHT = 60.7;

    // Quality letter to name, and class letter to name.
    static const std::map<std::string, std::string>& qualityConfig();
    static const std::map<std::string, std::string>& classAllowedConfig();
    // The quality frame part shown for a quality letter ("U" green, "E" purple, "L" orange,
    // "D" red); empty for any other letter.
    static std::string qualityFrameName(std::string_view quality);
    // True for an id that names no item: empty, blanks, or digits whose value is 0 ("000000000").
    static bool isNoItem(std::string_view id);
    // Gem-socket codes: "00" or empty is no socket, "YY" an open socket, anything else a gem id.
    static bool isNoSocket(std::string_view code);
    static bool isOpenSocket(std::string_view code);

    InventoryItem();
    ~InventoryItem() override;

#define INVENTORY_ITEM_MEMBER(name) Text name = std::string();
    INVENTORY_ITEM_FIELDS(INVENTORY_ITEM_MEMBER)
#undef INVENTORY_ITEM_MEMBER

    const FieldTable& fieldTable() const override;
    // The text of a field without surrounding blanks ("" when it holds none).
    std::string trimmed(const Text& field) const;

    // The loader that holds, or will hold, the thumbnail.
    const std::shared_ptr<ImageLoader>& loader() const { return loader_; }
    void setLoader(std::shared_ptr<ImageLoader> loader);

    // The selection frame; null when the art lacks it.
    const std::shared_ptr<qor::DisplayObject>& border() const { return border_; }

    // Tile state, for the views and tests.
    bool isWaiting() const { return !shown_; }
    bool isPolling() const { return poll_.active(); }
    bool showsPicture() const { return shown_; }
    const std::shared_ptr<qor::DisplayObjectContainer>& art() const { return art_; }

    const char* kindName() const override { return "InventoryItem"; }

protected:
    void onStageEntered() override;
    void onStageLeft() override;

private:
    void startPoll();
    void checkPicture();
    void showPicture();

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::DisplayObject> border_;
    std::shared_ptr<qor::DisplayObject> loadingTxt_;
    std::shared_ptr<qor::DisplayObjectContainer> background_;
    std::shared_ptr<ImageLoader> loader_;
    qor::Subscription poll_;
    qor::Subscription click_;
    bool shown_ = false;
};
