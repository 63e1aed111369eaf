// MinesScreen: the mines feature screen (art "_MiningScreen"): the mine list over
// caveListContainer, one MinningElement per mine in base-level order, and the dig flow. A dig
// button asks the game command to dig; without a pick axe it offers the market (GOTO_MARKET), with
// one only in the bag it offers to equip it (PickAxeOffer, which digs again once it is in hand);
// a started dig opens the DigScreen, and a failed dig shows its notice titled "Mine" and closes
// the dig window. The list is asked for once per run, under the loading window. Owns its
// subscriptions, the pick offer and the open dig window; when it leaves the stage all of them end
// (the dig window's timer is stopped), so no reply reaches a screen that is gone. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"
#include "view/screen/MinesScreenEvents.h"

class DigScreen;
class PickAxeOffer;
class ScrollViewVosk;

class MinesScreen : public BaseScreen, public MinesScreenEvents {
  public:
    static constexpr const char* ART_CLASS = "_MiningScreen";
    static constexpr const char* CLASS_NAME = "view.screen.MinesScreen";
    static constexpr const char* MARKET_OFFER =
        "Pick Axe is required for mining. It can be purchased from Market?";
    static constexpr const char* EQUIP_OFFER =
        "Pick Axe is required for mining. Do you want to equip Pick Axe?";

    MinesScreen();
    ~MinesScreen() override;

    // Closes all windows and shows the text in an alert titled "Mine".
    void showNotice(const std::string& text = "");
    // The notice of a failed dig's code ("1" to "5"); "" for any other code.
    static std::string failNotice(const std::string& code);

    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    const std::string& currentDigArea() const { return currentDigArea_; }
    const std::shared_ptr<DigScreen>& digScreen() const { return dig_; }
    const PickAxeOffer* pickOffer() const { return offer_.get(); }
    bool isWaiting() const { return waiting_; }

    const char* kindName() const override { return "MinesScreen"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void subscribeStore();
    void drawList();
    void onMinesData();
    void onMiningClick(qor::Event& e);
    void onDontHavePick();
    void onDontUsingPick();
    void onStartDigging();
    void onDiggingFail(qor::Event& e);

    std::shared_ptr<ScrollViewVosk> list_;
    std::string currentDigArea_;
    std::shared_ptr<DigScreen> dig_;
    std::unique_ptr<PickAxeOffer> offer_;
    bool waiting_ = false;
    qor::SubscriptionBag storeSubs_;
    qor::Subscription confirmSub_;
};
