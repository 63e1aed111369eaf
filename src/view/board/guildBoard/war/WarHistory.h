// WarHistory: a guild's past wars (art "_WarHistory"), a child of the guild page that covers it.
// Opening asks for the guild's history and opens the loading window. A history reply for this
// guild (askedGuildId) closes the windows and lists its wars last first, one
// WarHistoryListRenderer each, numbered from 1 (itemIndex) and marked with the viewed guild
// (viewedGuildID: the reply's realmGuildID, or this screen's guild when blank). A row's
// OPEN_WAR_RESULT opens a WarResult over the list; backToGuildBtn and a found guild close the
// screen. Leaving the stage ends every subscription. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"
#include "view/board/guildBoard/war/WarHistoryEvents.h"

class FieldMap;
class ScrollViewVosk;
class WarResult;

class WarHistory : public BaseScreen, public WarHistoryEvents {
  public:
    static constexpr const char* ART_CLASS = "_WarHistory";

    explicit WarHistory(std::string realmGuildID);
    ~WarHistory() override;

    const std::string& guildId() const { return realmGuildID_; }
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    // The result screen opened last (null when none or closed).
    std::shared_ptr<WarResult> resultScreen() const { return result_.lock(); }
    // The rows' records in list order.
    std::vector<std::shared_ptr<const FieldMap>> listed() const;

    void destroy() override;

    const char* kindName() const override { return "WarHistory"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void onHistory();
    void onOpenResult(qor::Event& e);

    std::string realmGuildID_;
    std::shared_ptr<ScrollViewVosk> list_;
    std::weak_ptr<WarResult> result_;
    qor::SubscriptionBag subs_;
};
