// PartyListBoard: the open parties of one scope ("Y" private, "N" public; art "_PartyListBoard"),
// shown inside the hunt board, or on its own. Created, it titles itself, asks the game server for the
// parties of its scope under the loading window and lists one PartyListRenderer per party; an empty
// list shows a notice and sends the player back to the hunt choices. A row's join becomes
// JOIN_PUBLIC_PARTY (scope "N") or JOIN_PRIVATE_PARTY (any other scope) on the model store, with the
// very row object, for the home screen. The board owns its list view and its subscriptions; leaving
// the stage drops them and empties the store's party-list record, so a late reply reaches nothing.
// Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseBoard.h"

class ScrollViewVosk;
namespace qor {
class TextField;
class Event;
}

class PartyListBoard : public BaseBoard {
  public:
    static constexpr const char* ART_CLASS = "_PartyListBoard";
    static constexpr const char* PRIVATE_SCOPE = "Y";
    static constexpr const char* PUBLIC_SCOPE = "N";
    static constexpr const char* PUBLIC_TITLE = "PUBLIC PARTY ";
    static constexpr const char* PRIVATE_TITLE = "PRIVATE PARTY ";
    static constexpr const char* NO_PARTY_NOTICE = "No Party Combat. Please try again later";
    // Gap left below each row of the list.
    static constexpr double ROW_GAP = 6;

    explicit PartyListBoard(std::string scope = PRIVATE_SCOPE);
    ~PartyListBoard() override;

    const std::string& scope() const { return scope_; }
    bool isPublic() const { return scope_ == PUBLIC_SCOPE; }

    // Parts and state, for the hunt board and tests.
    const std::shared_ptr<qor::TextField>& partyScropeTxt() const { return title_; }
    const std::shared_ptr<qor::DisplayObject>& huntMonsterBtn() const { return huntMonsterBtn_; }
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    // True while the board's own request is unanswered.
    bool awaitingList() const { return awaiting_; }

    const char* kindName() const override { return "PartyListBoard"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void onPartyListComplete();
    void onJoinPartyClick(qor::Event& e);
    void release();

    std::string scope_;
    std::shared_ptr<qor::TextField> title_;
    std::shared_ptr<qor::DisplayObject> huntMonsterBtn_;
    std::shared_ptr<ScrollViewVosk> list_;
    bool awaiting_ = false;
    bool released_ = false;
    qor::Subscription listSub_;
    qor::Subscription joinSub_;
};
