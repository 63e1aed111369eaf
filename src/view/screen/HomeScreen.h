// HomeScreen: the hub shown from sign-in to logout. For now a placeholder: its art with the
// background and the position markers (hidden), a greeting with the character's name, and a
// sign-out button that raises ON_LOGOUT on the model store; the layers, the screen table, the
// HUD and the polling come with the home hub itself. Main thread only.
#pragma once
#include <memory>

#include "platform/core/EventSource.h"
#include "platform/display/TextField.h"
#include "view/BaseScreen.h"
#include "view/screen/HomeScreenEvents.h"

class HomeScreen : public BaseScreen, public HomeScreenEvents {
  public:
    static constexpr const char* ART_CLASS = "_HomeScreen";
    // The markers of the art, hidden at construction.
    static constexpr const char* MARKERS[7] = {
        "characterPosition", "topMenuPosition", "characterTabPosition", "logTabPosition",
        "partyTabPosition",  "chatTabPosition", "screenChildPosition"};

    HomeScreen();

    const std::shared_ptr<qor::DisplayObject>& background() const { return background_; }

    const char* kindName() const override { return "HomeScreen"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    std::shared_ptr<qor::DisplayObject> background_;
    qor::SubscriptionBag subs_;
};
