// SelectBattleOrArenaScreen: the chooser between player battles, a new arena, the open arenas and
// home (art "_SelectBattleOrArenaScreen"). Each of its four buttons raises its event on the screen;
// the home screen decides what follows. No state. Main thread only.
#pragma once
#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"
#include "view/screen/SelectBattleOrArenaScreenEvents.h"

class SelectBattleOrArenaScreen : public BaseScreen, public SelectBattleOrArenaScreenEvents {
public:
    static constexpr const char* ART_CLASS = "_SelectBattleOrArenaScreen";
    static constexpr const char* CLASS_NAME = "view.screen.SelectBattleOrArenaScreen";

    SelectBattleOrArenaScreen();
    ~SelectBattleOrArenaScreen() override;

    const char* kindName() const override { return "SelectBattleOrArenaScreen"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    qor::SubscriptionBag buttonSubs_;
};
