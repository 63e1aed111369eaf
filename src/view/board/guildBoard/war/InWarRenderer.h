// InWarRenderer: one fighter of the other side on the in-war board (art "_InWarRenderer"): the
// name as plain text, the class name, "Level " and the level without leading zeros, the pro badge,
// and the attack, cast, steal and special buttons. The row holds its fighter as a FieldMap (the
// fighters reply's row, kept as received). Attack, cast and steal set the model store's opponent,
// send at once and open the loading window; the special fills the shared selection state for the
// player's own class and asks for the confirmation. A Druid's special is the self heal, which names
// no fighter: the button is dimmed and takes no taps. The buttons act on the pointer's release and
// are heard only while the row is on the display. Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "scrollControl/ItemRendererVosk.h"

class FieldMap;
namespace qor {
class DisplayObjectContainer;
class TextField;
}  // namespace qor

class InWarRenderer : public ItemRendererVosk {
  public:
    static constexpr const char* ART_CLASS = "_InWarRenderer";
    static constexpr double ROW_HEIGHT = 120;
    // The special button of a class without a special on another player.
    static constexpr double DIMMED_ALPHA = 0.2;

    InWarRenderer();
    ~InWarRenderer() override;

    // data: a FieldMap row; anything else leaves the row blank and its buttons inert.
    void setData(std::any data) override;
    const FieldMap* row() const;

    // Whether the player's own class has a special on another player (Warrior, Rogue).
    static bool hasSpecialOnOpponent(const std::string& ownClass);

    // The four actions, as the buttons run them.
    void onAttack();
    void onCast();
    void onSteal();
    void onSpecial();

    // Parts, for tests (null when the art lacks them).
    const std::shared_ptr<qor::TextField>& charNameTxt() const { return charNameTxt_; }
    const std::shared_ptr<qor::TextField>& classTxt() const { return classTxt_; }
    const std::shared_ptr<qor::TextField>& levelTxt() const { return levelTxt_; }
    const std::shared_ptr<qor::DisplayObject>& charPro() const { return charPro_; }
    const std::shared_ptr<qor::DisplayObject>& btnSpecial() const { return btnSpecial_; }

    const char* kindName() const override { return "InWarRenderer"; }

  private:
    enum class Action { Attack, Cast, Steal };
    void act(Action action);
    void onAdded();
    void onRemoved();
    std::string fighter() const;
    static std::string ownClass();

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::TextField> charNameTxt_;
    std::shared_ptr<qor::TextField> classTxt_;
    std::shared_ptr<qor::TextField> levelTxt_;
    std::shared_ptr<qor::DisplayObject> charPro_;
    std::shared_ptr<qor::DisplayObject> btnSpecial_;
    qor::Subscription addedSub_;
    qor::Subscription removedSub_;
    qor::SubscriptionBag stageSubs_;
};
