// BattlePageRenderer: one opponent row of the battle page (art "_mcPlayerElement"): the name as
// plain text, the class name, "Level " and the level without leading zeros, the pro badge, the
// thumbnail clipped to 120 by 128 units, and the attack, cast, steal and special buttons. The row
// holds its opponent as a FieldMap (the battle page reply's row, kept as received). Attack, cast
// and steal set the model store's opponent, send at once and open the loading window; the special
// fills the shared selection state for the player's own class and asks for the confirmation; the
// thumbnail asks for the opponent's profile. The buttons act on the pointer's release and are
// heard only while the row is on the display, as are the two picture lookups. Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "scrollControl/ItemRendererVosk.h"

class FieldMap;
class ItemPictureDownload;
namespace qor {
class DisplayObjectContainer;
class TextField;
}

class BattlePageRenderer : public ItemRendererVosk {
public:
    static constexpr const char* ART_CLASS = "_mcPlayerElement";
    static constexpr double ROW_HEIGHT = 150;
    static constexpr double THUMB_WIDTH = 120;
    static constexpr double THUMB_HEIGHT = 128;

    BattlePageRenderer();
    ~BattlePageRenderer() override;

    // data: a FieldMap row; anything else leaves the row blank and its buttons inert.
    void setData(std::any data) override;
    const FieldMap* row() const;

    // "Level " and the whole number the wire text holds ("007" gives "Level 7").
    static std::string levelLabel(const std::string& level);

    // The four actions and the thumbnail, as the buttons run them.
    void onAttack();
    void onCast();
    void onSteal();
    void onSpecial();
    void onThumbnail();

    // Parts, for tests (null when the art lacks them).
    const std::shared_ptr<qor::TextField>& charNameTxt() const { return charNameTxt_; }
    const std::shared_ptr<qor::TextField>& classTxt() const { return classTxt_; }
    const std::shared_ptr<qor::TextField>& levelTxt() const { return levelTxt_; }
    const std::shared_ptr<qor::DisplayObject>& charPro() const { return charPro_; }
    const std::shared_ptr<qor::DisplayObjectContainer>& charThumb() const { return charThumb_; }

    const char* kindName() const override { return "BattlePageRenderer"; }

private:
    enum class Action { Attack, Cast, Steal };
    void act(Action action);
    void onAdded();
    void onRemoved();
    void onPictureLookup(qor::Event& event, const char* tempIdField, const char* holderPart);
    std::string opponent() const;

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::TextField> charNameTxt_;
    std::shared_ptr<qor::TextField> classTxt_;
    std::shared_ptr<qor::TextField> levelTxt_;
    std::shared_ptr<qor::DisplayObject> charPro_;
    std::shared_ptr<qor::DisplayObjectContainer> charThumb_;
    std::shared_ptr<ItemPictureDownload> helmPicture_;
    std::shared_ptr<ItemPictureDownload> bodyPicture_;
    qor::Subscription addedSub_;
    qor::Subscription removedSub_;
    qor::SubscriptionBag stageSubs_;
};
