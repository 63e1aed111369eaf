// ListMonsterBoard: the monster list of the hunt board (art "_MonsterListBoard"): a touch list over
// monsterContainer with one MonsterListBoardRender per monster of the hunt-list reply. Opening it
// and its refresh button (continueHuntingBtn) ask for the hunt list under the loading window; each
// reply replaces every row. The hunt board arms joinHuntingPartyBtn as its way back. Leaving the
// stage it stops listening and empties the model store's huntMonsterData, so the next list starts
// from a fresh record. Owns the list view and its rows. Main thread only.
#pragma once
#include <memory>

#include "platform/core/EventSource.h"
#include "view/BaseBoard.h"

class ScrollViewVosk;

class ListMonsterBoard : public BaseBoard {
  public:
    static constexpr const char* ART_CLASS = "_MonsterListBoard";
    static constexpr const char* EMPTY_NOTICE = "List monster is empty";
    static constexpr const char* LOST_NOTICE = "The monster list could not be loaded. Please try again.";

    ListMonsterBoard();
    ~ListMonsterBoard() override;

    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    // Whether a hunt-list request of this board is unanswered.
    bool isWaiting() const { return waiting_; }

    const char* kindName() const override { return "ListMonsterBoard"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void requestList();
    void onGetHuntComplete();

    std::shared_ptr<ScrollViewVosk> list_;
    bool waiting_ = false;
    qor::Subscription huntSub_;
    qor::Subscription refreshSub_;
};
