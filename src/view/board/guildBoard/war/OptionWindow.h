// OptionWindow: the war options over the in-war board (art "_OptionWindow"): forfeit the war after
// a confirmation, open the war status (the war-details board of the viewed guild's own side, which
// the guild board opens on OPEN_WAR_DETAILS), or close. A forfeit sends no loading window and the
// window stays open until the reply; while it is on screen it answers the reply of its own forfeit
// (by request number): every window closes and the reply code's text shows ("0", "1", "2"; a reply
// that never came back shows the connection notice). Once closed it hears nothing. The in-war board
// hands the reply over first (answerForfeit), with the page read that must wait until the notice
// has been read. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/window/BaseWindow.h"

class ConfirmWindow;
class ForfeitWarData;
class GuildPageInfoData;
class WarSummaryData;

class OptionWindow : public BaseWindow {
  public:
    static constexpr const char* ART_CLASS = "_OptionWindow";

    OptionWindow(std::shared_ptr<GuildPageInfoData> pageRecord, std::shared_ptr<WarSummaryData> summary);
    ~OptionWindow() override;

    void onForfeit();
    void onConfirmForfeit();
    void onWarStatus();
    void onClose();

    // Answers the reply when it is the one to this window's forfeit and the window is on screen:
    // every window closes and the code's notice shows; afterNotice runs once the notice has closed
    // (at once when none shows). False, with nothing done, for any other reply.
    bool answerForfeit(const ForfeitWarData& reply, std::function<void()> afterNotice = nullptr);

    // The side whose details the war status opens: "A" when the viewed guild attacks, else "D".
    std::string ownSide() const;

    const std::shared_ptr<ConfirmWindow>& confirmWindow() const { return confirm_; }
    bool awaitingForfeit() const { return forfeitNumber_ != 0; }

    const char* kindName() const override { return "OptionWindow"; }

  private:
    void wire(const char* part, void (OptionWindow::*action)());
    void onForfeitReply(qor::Event& event);
    void release();

    std::shared_ptr<GuildPageInfoData> page_;
    std::shared_ptr<WarSummaryData> summary_;
    std::shared_ptr<ConfirmWindow> confirm_;
    std::uint64_t forfeitNumber_ = 0;
    qor::SubscriptionBag subs_;
    qor::Subscription confirmSub_;
};
