// PartyListRenderer: one row of the party list (art "_PartyListRenderer"): the leader's name, and
// once the monster's details arrive its picture, name, level, hit points and the party's size out
// of 8. The row holds its party as a std::shared_ptr<FieldMap> (the very object the board handed the
// list); its join button raises JOIN_PARTY_CLICK on the model store with that object. The row asks
// for the details of its monster template and keeps only the replies for that template. Its
// subscriptions and its image provider are members, so a released row hears nothing. Main thread
// only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/DisplayObjectContainer.h"
#include "scrollControl/ItemRendererVosk.h"
#include "view/board/PartyListRendererEvents.h"

class FieldMap;
class ImageProvider;
class MonsterInfoData;
namespace qor {
class TextField;
}

class PartyListRenderer : public ItemRendererVosk, public PartyListRendererEvents {
  public:
    static constexpr const char* ART_CLASS = "_PartyListRenderer";
    // Raised on the model store by the join button, data = the row's party.
    static constexpr const char* JOIN_PARTY_CLICK = "joinPartyClick";
    // The most players a party holds.
    static constexpr int PARTY_SIZE = 8;

    PartyListRenderer();
    ~PartyListRenderer() override;

    // data: a std::shared_ptr<FieldMap> party row; anything else leaves the row blank.
    void setData(std::any data) override;
    // The row's party, or null.
    std::shared_ptr<FieldMap> party() const;

    bool selected() const { return selected_; }
    void setSelected(bool v) { selected_ = v; }
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int i) { itemIndex_ = i; }

    // Fills the row from a monster's details when they are those of the row's template.
    void onMonsterInfo(const MonsterInfoData& info);

    // Parts, for tests (null when the art lacks them).
    const std::shared_ptr<qor::TextField>& partyLeader() const { return partyLeader_; }
    const std::shared_ptr<qor::TextField>& monsterNameTxt() const { return monsterNameTxt_; }
    const std::shared_ptr<qor::TextField>& levelTxt() const { return levelTxt_; }
    const std::shared_ptr<qor::TextField>& permanentHPTxt() const { return permanentHPTxt_; }
    const std::shared_ptr<qor::TextField>& totalPlayersTxt() const { return totalPlayersTxt_; }
    const std::shared_ptr<qor::DisplayObject>& joinBtn() const { return joinBtn_; }
    const std::shared_ptr<qor::DisplayObjectContainer>& pictureArea() const { return pictureArea_; }
    // The picture address asked for, empty until the details arrived.
    const std::string& pictureAddress() const { return pictureAddress_; }

    const char* kindName() const override { return "PartyListRenderer"; }

  protected:
    void onStageLeft() override;

  private:
    void onJoinClick();

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::TextField> partyLeader_;
    std::shared_ptr<qor::TextField> monsterNameTxt_;
    std::shared_ptr<qor::TextField> levelTxt_;
    std::shared_ptr<qor::TextField> permanentHPTxt_;
    std::shared_ptr<qor::TextField> totalPlayersTxt_;
    std::shared_ptr<qor::DisplayObject> joinBtn_;
    std::shared_ptr<qor::DisplayObjectContainer> pictureArea_;
    std::unique_ptr<ImageProvider> images_;
    std::string monsterTmpID_;
    std::string pictureAddress_;
    bool selected_ = false;
    int itemIndex_ = 0;
    qor::Subscription infoSub_;
    qor::SubscriptionBag subs_;
};
