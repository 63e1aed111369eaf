// MonsterListBoardRender: one row of the monster list (art "_MonsterInfoRenderer"). Given its hunt
// row (MonsterTemplateId, combatId) it asks for the template's details and fills its name, level
// and (hidden) hit points and its picture from the reply for its own template only; every row has
// its own request and its own image provider. The fight button engages the row's fight under the
// loading window (after a confirmation while the pick axe is in hand); the party button raises
// CREATE_PARTY on the model store for the home screen. While its engage is unanswered the row
// hears the engage reply: the home screen answers "0", "1" and "2"; any other code (a lost reply
// too) closes the loading window with ENGAGE_FAILED_NOTICE. Every subscription ends when the row
// leaves the stage, so nothing reaches a row that is gone. Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "scrollControl/ItemRendererVosk.h"
#include "view/board/MonsterListBoardRenderEvents.h"

class ImageProvider;
class MainData;
class MonsterInfoData;
namespace qor {
class DisplayObjectContainer;
class TextField;
}  // namespace qor

class MonsterListBoardRender : public ItemRendererVosk, public MonsterListBoardRenderEvents {
  public:
    static constexpr const char* ART_CLASS = "_MonsterInfoRenderer";
    static constexpr const char* ENGAGE_FAILED_NOTICE = "The fight could not be started. Please try again.";
    // The data key of CREATE_PARTY.
    static constexpr const char* MONSTER_COMBAT_ID = "_monsterCombatID";

    MonsterListBoardRender();
    ~MonsterListBoardRender() override;

    // The hunt row (a FieldMap); the row keeps its ids and asks for the template's details.
    void setData(std::any data) override;

    bool selected = false;
    int itemIndex = 0;
    void destroy() {}

    // For the list, the tests and the gallery.
    const std::string& templateId() const { return templateId_; }
    const std::string& combatId() const { return combatId_; }
    // The picture address asked for last ("" until the details arrived).
    const std::string& pictureAddress() const { return pictureAddress_; }
    bool isEngaging() const { return engageSub_.active(); }
    std::shared_ptr<qor::TextField> text(const std::string& part) const;
    std::shared_ptr<qor::DisplayObjectContainer> pictureArea() const { return picture_; }
    const std::shared_ptr<qor::DisplayObjectContainer>& content() const { return content_; }

    const char* kindName() const override { return "MonsterListBoardRender"; }

  protected:
    void onStageLeft() override;

  private:
    void onMonsterInfo(const MonsterInfoData& info);
    void onFight();
    void onParty();
    void engage();
    void onEngageReply();
    void setText(const char* part, const std::string& value, bool visible = true);

    MainData& mainData;
    std::shared_ptr<qor::DisplayObjectContainer> content_;
    std::shared_ptr<qor::DisplayObjectContainer> picture_;
    std::unique_ptr<ImageProvider> images_;
    std::string templateId_;
    std::string combatId_;
    std::string pictureAddress_;
    qor::Subscription infoSub_;
    qor::Subscription fightSub_;
    qor::Subscription partySub_;
    qor::Subscription confirmSub_;
    qor::Subscription engageSub_;
};
