// BattlePageBoard: the battle page (art "_BattlePage"), created by the home screen by class name:
// the list of opponents the server offers (BattlePageRenderer rows, 150 units apart), a refresh,
// a player search by name and the Arena button. Built, it asks for the list under the loading
// window; every list reply replaces the rows in reply order and closes the windows. A row's
// thumbnail asks the home screen for that player's profile through the model store. The board
// keeps the search window it opened last, so a second search replaces it and only the last one is
// heard. When it leaves the stage it empties the model store's battle page record and drops every
// subscription, so a late reply reaches nothing. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseBoard.h"
#include "view/board/BattlePageBoardEvents.h"

class BattleSearchPlayerWindow;
class ScrollViewVosk;

class BattlePageBoard : public BaseBoard, public BattlePageBoardEvents {
public:
    static constexpr const char* CLASS_NAME = "view.board.BattlePageBoard";
    static constexpr const char* ART_CLASS = "_BattlePage";

    BattlePageBoard();
    ~BattlePageBoard() override;

    void onRefresh();
    void onSearch();
    void onArena();

    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    const std::shared_ptr<BattleSearchPlayerWindow>& searchWindow() const { return searchWindow_; }

    const char* kindName() const override { return "BattlePageBoard"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    void wire(const char* part, void (BattlePageBoard::*action)());
    void onBattleData();
    void onSearchPlayerByName(qor::Event& event);
    void onShowProfileBoard(qor::Event& event);

    std::shared_ptr<ScrollViewVosk> list_;
    std::shared_ptr<BattleSearchPlayerWindow> searchWindow_;
    bool released_ = false;
    qor::SubscriptionBag subs_;
    qor::Subscription searchSub_;
};
