// InWar: the board of a running war (art "_InWarBoard"), laid by the guild page over itself: the
// attacking guild on the left and the defending guild on the right with their kill totals, the time
// left, and the fighters of the other side (InWarRenderer rows), highest level first. It keeps its
// own copy of the page record it was made with (the model store's page record is refilled by every
// page read, whichever guild it asks for) and answers only the war summary and fighters replies of
// its own requests; a lost reply changes nothing on the board.
//
// Opening asks for the summary under the loading window. The summary picks the listed side (the
// viewed guild's opponents), asks for them, shows the names and kills, and starts the count-down
// with the board as the guild command's receiver and a re-sync timer that asks again every
// 180000 ms. Each count-down reply restarts the one 1000 ms clock from its value; at zero the board
// closes. The options and items windows open over the board with the page record and the summary.
//
// Closing (destroy(), the host taking the board off in answer to its back event, a forfeit
// answered "0", the clock at zero) runs once: the timers stop, the
// subscriptions and rows are released, the board leaves its parent and the page record of the
// viewed guild is asked for again; after a forfeit that its options window answers, once the
// player has closed the forfeit notice (the page closes every window when its record arrives). Leaving the
// stage any other way releases the same, without the page read. Timers run on the engine's clock. Main thread
// only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseBoard.h"
#include "view/board/guildBoard/war/InWarEvents.h"

class GuildPageInfoData;
class OptionWindow;
class ScrollViewVosk;
class WarCountDownData;
class WarSummaryData;
namespace qor {
class TextField;
class Timer;
}  // namespace qor

class InWar : public BaseBoard, public InWarEvents {
  public:
    static constexpr const char* ART_CLASS = "_InWarBoard";
    // The re-sync period, three minutes.
    static constexpr int64_t checkCountDownTime = 180000;
    // The clock's tick.
    static constexpr int64_t warCountDownTime = 1000;

    explicit InWar(std::shared_ptr<GuildPageInfoData> pageRecord);
    ~InWar() override;

    // Closes the board (see the banner); a second call does nothing.
    void destroy() override;
    // Stops and drops the clock.
    void stopGetWarCountDown();

    void onRefresh();
    void onOption();
    void onUseItem();
    void onBack();

    // State, for tests.
    const std::string& listedSide() const { return listedSide_; }
    int totalSecond() const { return totalSecond_; }
    bool clockRunning() const;
    bool resyncRunning() const;
    bool closed() const { return closed_; }
    const std::shared_ptr<WarSummaryData>& summary() const { return summary_; }
    const std::shared_ptr<GuildPageInfoData>& pageRecord() const { return page_; }
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    std::shared_ptr<qor::TextField> textPart(const char* name) const;

    const char* kindName() const override { return "InWar"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void wire(const char* part, void (InWar::*action)());
    void onSummary(qor::Event& event);
    void onFighters(qor::Event& event);
    void onForfeit(qor::Event& event);
    void onCountDown(const std::shared_ptr<WarCountDownData>& reply);
    void askCountDown();
    void onClockTick();
    void showNamesAndKills();
    void release();
    // readPage: ask for the page record now (false when a notice's close will ask for it).
    void closeBoard(bool readPage = true);

    std::shared_ptr<GuildPageInfoData> page_;
    std::string guildId_;
    std::string warId_;
    std::shared_ptr<WarSummaryData> summary_;
    std::string listedSide_;
    std::uint64_t summaryNumber_ = 0;
    std::uint64_t fightersNumber_ = 0;
    int totalSecond_ = 0;
    std::shared_ptr<ScrollViewVosk> list_;
    std::weak_ptr<OptionWindow> options_;
    std::unique_ptr<qor::Timer> clock_;
    std::unique_ptr<qor::Timer> resync_;
    qor::Subscription clockSub_;
    qor::Subscription resyncSub_;
    qor::SubscriptionBag subs_;
    bool released_ = false;
    bool closed_ = false;
};
