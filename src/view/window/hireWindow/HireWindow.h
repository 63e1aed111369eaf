// HireWindow: the hire offer of another player's profile (art "_HireValueWindow"): the player's
// name, the hire value in dragon balls and in gold (grouped by thousands), a hire button and a
// cancel button. Hire asks "Confirm Ally Hire?" first; confirming closes the window, opens the
// loading window and sends the hire of the profile's opponentID. The hire reply is answered after
// the window has gone, by one pending answer held for the class (nothing holds the window): it
// closes every window, writes the reply's gold into the home data on "0" and shows "Hire Ally
// Successfully", any other code "Hire Ally Failed", both titled "Hire Ally". Only the reply after
// a confirmation is answered. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "logic/FieldMap.h"
#include "platform/core/EventSource.h"
#include "view/window/BaseWindow.h"

class ConfirmWindow;
class HireRequests;
namespace qor {
class TextField;
}

class HireWindow : public BaseWindow {
public:
    static constexpr const char* ART_CLASS = "_HireValueWindow";
    static constexpr const char* ALERT_TITLE = "Hire Ally";
    static constexpr const char* CONFIRM_NOTICE = "Confirm Ally Hire?";
    static constexpr const char* HIRE_SUCCESS = "Hire Ally Successfully";
    static constexpr const char* HIRE_FAILED = "Hire Ally Failed";

    // player: the profile's link fields (opponentID, hirerName, hireValue, goldHireValue, ...).
    // requests: where the hire goes (none: the command registry).
    explicit HireWindow(const FieldMap& player, std::shared_ptr<HireRequests> requests = nullptr);
    ~HireWindow() override;

    void onHireClick();
    void onCancelClick();
    void onConfirmHire();

    // "12 Dragon Ball" for "0012"; no plural, no grouping.
    static std::string dragonBallText(const std::string& value);
    // "12,500 Gold" for "000012500".
    static std::string goldText(const std::string& value);

    // Whether a confirmed hire still waits for its reply.
    static bool awaitingReply();
    // Drops a pending answer (a new home screen, tests).
    static void stopAwaiting();

    const std::shared_ptr<ConfirmWindow>& confirmWindow() const { return confirm_; }
    std::shared_ptr<qor::TextField> textPart(const char* name) const;

    const char* kindName() const override { return "HireWindow"; }

private:
    static void onUpdateHireAllyData();

    FieldMap player_;
    std::shared_ptr<HireRequests> requests_;
    std::shared_ptr<ConfirmWindow> confirm_;
    qor::SubscriptionBag subs_;
    qor::SubscriptionBag confirmSubs_;
};
