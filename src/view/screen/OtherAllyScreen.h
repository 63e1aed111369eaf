// OtherAllyScreen: another player's allies, read-only (art "_OtherAllyScreen"): the allies counter
// and one AllyInfo row per ally in the reply's order, with neither of the row's buttons, in a touch
// list. setRealmPlayerId asks for that player's allies behind the loading window; only the reply to
// that request is answered (the allies-list record is shared with the own allies screen), and
// nothing after the screen left the stage. The home button raises HOME_BUTTON_CLICK on the screen
// and on the model store. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"
#include "view/screen/OtherAllyScreenEvents.h"

class AllyInfo;
class ScrollViewVosk;

class OtherAllyScreen : public BaseScreen, public OtherAllyScreenEvents {
public:
    static constexpr const char* ART_CLASS = "_OtherAllyScreen";
    static constexpr const char* CLASS_NAME = "view.screen.OtherAllyScreen";
    static constexpr const char* LIST_FAILED = "get allies info fail";
    // Sends the allies request for a player id.
    using AlliesRequest = std::function<void(const std::string& realmPlayerId)>;

    // request: where the allies request goes (none: the command registry's AllyCommand).
    explicit OtherAllyScreen(AlliesRequest request = nullptr);
    ~OtherAllyScreen() override;

    // Where the allies request goes from now on (tests); null: the command registry's AllyCommand.
    void setAlliesRequest(AlliesRequest request);
    // Opens the loading window and asks for that player's allies.
    void setRealmPlayerId(const std::string& realmPlayerId);

    const std::vector<std::shared_ptr<AllyInfo>>& rows() const { return rows_; }
    std::string alliesNumberText() const;

    const char* kindName() const override { return "OtherAllyScreen"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    void onAlliesReply();
    void onHomeButton();

    AlliesRequest request_;
    std::shared_ptr<ScrollViewVosk> list_;
    std::vector<std::shared_ptr<AllyInfo>> rows_;
    bool waiting_ = false;
    bool left_ = false;
    qor::SubscriptionBag subs_;
};
