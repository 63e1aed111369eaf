// AcceptRejectWar: the answer to a war declared on a guild (art "_WarAcceptReject"), opened by the
// war panel over itself. guildName1 shows the challenged guild (the page's guildName), guildName2
// the challenger (opponentGuildname). acceptBtn and rejectBtn each ask first (ConfirmWindow); a
// confirmed answer is sent for the page's guild with "A" or "R" (the current selection) under the
// loading window. The reply to that request (requestNumber) closes the screen and every window,
// asks for the page record again and then shows the success notice of the selection or, for any
// other code, the GuildWarConfirm text of the code. backButton closes the screen without a request.
// Holds a copy of the page record it was given. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"

class GuildPageInfoData;

class AcceptRejectWar : public BaseScreen {
  public:
    static constexpr const char* ART_CLASS = "_WarAcceptReject";

    explicit AcceptRejectWar(std::shared_ptr<GuildPageInfoData> pageRecord);
    ~AcceptRejectWar() override;

    // "A", "R", or "" before a confirmed answer.
    const std::string& selection() const { return selection_; }
    bool waiting() const { return requestNumber_ != 0; }
    std::string shown(const char* part) const;

    // Takes the screen off its parent, stops listening and releases its buttons.
    void destroy() override;

    const char* kindName() const override { return "AcceptRejectWar"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void ask(const char* confirmKey, const char* fallback, const char* letter);
    void answer(const std::string& letter);
    void onReply(qor::Event& e);
    void release();

    std::shared_ptr<GuildPageInfoData> page_;
    std::string selection_;
    std::uint64_t requestNumber_ = 0;
    qor::SubscriptionBag buttonSubs_;
    qor::Subscription replySub_;
    qor::Subscription confirmSub_;
};
