// WarStatus: the war panel of a guild page (art "_WarStatus", a clip of three frames): where the
// page's guild stands in a war, with the other guild's name, the phase's label and a count-down.
// Created hidden by the page; every page record of the page's guild (askedGuildId; the panel takes
// the guild of the first record it sees until setGuildId names it) shows it and renders it again:
//   "N": frame 1; declareBtn only for another guild whose declare right is not "N" (blank counts
//        as granted); a tap asks first, then declares war from the player's guild on this one.
//   "D": frame 2 with acceptRejectLinkBtn when the answer right is "Y" (opens AcceptRejectWar over
//        the panel), else frame 3; "P" and "W": frame 3. Each shows opponentGuildname, the phase's
//        label (gameDescription/guildConfig/war/...) and runs the clock; "W" also raises
//        GuildHome's OPEN_IN_WAR_BOARD on the model store.
//   any other letter: nothing changes.
// The rights only choose buttons; the server checks every request.
//
// The clock: the phase's count-down is asked through the guild command's one count-down slot,
// which holds the panel only weakly (a reply after the panel left reaches nothing). A count-down
// record (hexadecimal seconds, 0 when unreadable) starts one repeating timer of warCountDownTime ms
// on the engine's clock; each tick lowers totalSecond (never below 0) and shows it (convertToHHMMSS).
// At zero the clock stops and the page record is read again. When such a re-read brings again no
// time left, the next re-read waits 5 s, then 10, 20, 40 and 60 s at most, until a count-down with
// time left or a phase without a clock comes. A declaration's waiter answers only its own reply
// (requestNumber). Leaving the stage stops the clock and ends every subscription. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"

class AcceptRejectWar;
class GuildPageInfoData;
class WarCountDownData;
namespace qor {
class MovieClip;
class Timer;
}  // namespace qor

class WarStatus : public BaseScreen {
  public:
    static constexpr const char* ART_CLASS = "_WarStatus";
    static constexpr const char* DECLARE_TITLE = "DECLARE WAR NOTIFICATION";
    static constexpr int64_t warCountDownTime = 1000;
    // The waits of re-reads at zero that keep bringing no time left, in seconds.
    static constexpr int ZERO_WAIT_FIRST = 5;
    static constexpr int ZERO_WAIT_MAX = 60;

    // What a page record makes the panel show.
    struct Look {
        bool changes = false;  // false: an unknown phase, nothing is touched
        int frame = 1;
        bool declareButton = false;
        bool answerLink = false;
        const char* labelKey = nullptr;  // under gameDescription/guildConfig/war/
        bool clock = false;
        bool announcesWar = false;
    };
    static Look lookOf(const GuildPageInfoData& record, const std::string& ownGuildId);

    WarStatus();
    ~WarStatus() override;

    // The page's guild: the panel takes page records of this guild only.
    void setGuildId(std::string guildId) { guildId_ = std::move(guildId); }
    const std::string& guildId() const { return guildId_; }

    // Stops and drops the clock; nothing when none runs.
    void stopGetWarCountDown();

    int32_t totalSecond() const { return totalSecond_; }
    bool clockRunning() const { return clock_ != nullptr; }
    // The seconds the clock waits at zero before it reads the page again.
    int zeroWait() const { return zeroWait_ > 0 ? zeroWait_ : 1; }
    int currentFrame() const;
    std::shared_ptr<qor::DisplayObject> part(const char* name) const;
    std::string shown(const char* name) const;
    std::shared_ptr<AcceptRejectWar> challengeScreen() const { return challenge_.lock(); }

    const char* kindName() const override { return "WarStatus"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void onPageInfo();
    void render(const GuildPageInfoData& record);
    void onCountDown(const WarCountDownData& record);
    void onTick();
    void rereadPage();
    void onDeclareClick();
    void onDeclareConfirmed();
    void onDeclareReply(qor::Event& e);
    void onAnswerLinkClick();
    void setText(const char* name, const std::string& text) const;
    void showPart(const char* name, bool shown) const;

    std::string guildId_;
    std::shared_ptr<GuildPageInfoData> page_;
    std::shared_ptr<qor::MovieClip> clip_;
    int32_t totalSecond_ = 0;
    std::unique_ptr<qor::Timer> clock_;
    qor::Subscription clockSub_;
    // Seconds at zero before the next re-read (0: the first tick) and the ticks spent there.
    int zeroWait_ = 0;
    int zeroTicks_ = 0;
    bool rereadAtZero_ = false;
    // The count-down slot's weak hold on the panel; dropped when the panel leaves.
    std::shared_ptr<int> receiver_ = std::make_shared<int>(0);
    std::uint64_t declareNumber_ = 0;
    std::weak_ptr<AcceptRejectWar> challenge_;
    qor::SubscriptionBag subs_;
    qor::Subscription declareSub_;
    qor::Subscription confirmSub_;
};
