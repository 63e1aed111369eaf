// CombatArenaScreen: the screen on which an arena fight among players is played against the combat
// server named by the store's combatServerIp (a bare host[:port], else the fight is refused with a
// notice and the screen takes itself off). From its construction it polls the fight's status back
// to back, one request in flight, and shows this player's card and the opponents' cards, the time
// left and the fight's message log. The player picks a target among the opponents' cards and aims
// each attack with the power bar: the first press of an attack button starts the runner, the next
// fires that button's attack at the runner's place (physical and magic attacks go with their own
// command ids, the special with the power text's first characters, the Druid's special without
// target or power). Items and the run work as in a monster fight. The fight ends on a status
// document whose status is "0" (from the poll or an attack reply) or when every listed fighter
// has fallen: the summary record is filled, and after the summary delay it is handed over (the
// home screen opens the summary) and the screen takes itself off. Acts only on replies to its own
// requests while it is on the stage; leaving it asks for the profile and inventory and ends every
// subscription, so no reply reaches a screen that has gone. Serves one fight. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventLoop.h"
#include "platform/core/EventSource.h"
#include "platform/display/MovieClip.h"
#include "view/BaseScreen.h"
#include "view/fightMonster/FightButtons.h"
#include "view/fightMonster/FightItemCounts.h"

class ArenaFightLog;
class ArenaFightRequests;
class ArenaFighterCards;
class ArenaPowerBar;
class CharacterInfo;
class CombatStatusPayload;
class GetCombatStatusData;
struct CombatMessage;

class CombatArenaScreen : public BaseScreen {
  public:
    static constexpr const char* ART_CLASS = "_FightMonsterScreen";
    static constexpr const char* CLASS_NAME = "view.screen.CombatArenaScreen";
    static constexpr const char* TITLE_ALERT = "Hunt Monster";
    // The command ids the arena's physical and magic attacks go with.
    static constexpr const char* PHYSIC_ATTACK_COMMAND_ID = "308";
    static constexpr const char* MAGIC_ATTACK_COMMAND_ID = "309";
    static constexpr const char* DRUID_CLASS = "D";
    static constexpr const char* POTION = FightItemCounts::POTION;
    static constexpr const char* DRAGON_BALL = FightItemCounts::DRAGON_BALL;
    static constexpr const char* CRYSTAL = FightItemCounts::CRYSTAL;
    static constexpr int maxOtherPlayer = 7;
    static constexpr int64_t DEFAULT_SUMMARY_DELAY_MS = 2000;
    static constexpr const char* PHYSIC_ATTACK_FAILED = "Physical Attack Failed";
    static constexpr const char* MAGIC_ATTACK_FAILED = "Magic Attack Failed";
    static constexpr const char* SPECIAL_ATTACK_FAILED = "Use Special Failed";
    static constexpr const char* RUN_FAILED = "Run failed";
    static constexpr const char* REFUSED_NOTICE =
        "This arena fight cannot start: the address of its combat server is not valid.";

    // requests: where the screen's calls go (the command registry when none).
    explicit CombatArenaScreen(std::shared_ptr<ArenaFightRequests> requests = nullptr);
    ~CombatArenaScreen() override;

    bool isOnCombat() const { return isOnCombat_; }
    bool isWaiting() const { return isWaiting_; }
    // The fight was refused at construction (no valid combat server).
    bool refused() const { return refused_; }
    int potionsNumber() const { return items_.potions(); }
    int dragonBallsNumber() const { return items_.dragonBalls(); }
    int crystalsNumber() const { return items_.crystals(); }
    int countDead() const { return countDead_; }
    const std::shared_ptr<CharacterInfo>& myCharacterInfo() const;
    const std::vector<std::shared_ptr<CharacterInfo>>& otherCharacterArray() const;
    // The pId of the chosen opponent, "" when none.
    std::string target() const;
    bool summaryDelayRunning() const { return timerToShowSummary_.pending(); }
    int64_t summaryDelayMs() const { return summaryDelayMs_; }

    ArenaPowerBar& powerBar() const { return *powerBar_; }
    ArenaFightLog& log() const { return *log_; }
    FightButtons& buttons() const { return *buttons_; }
    // A part of the art ("" text / null when missing).
    std::shared_ptr<qor::DisplayObject> artPart(const char* path) const;
    std::string shown(const char* path) const;

    const char* kindName() const override { return "CombatArenaScreen"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    enum Pending { STATUS, PHYSIC, MAGIC, SPECIAL, ITEM, RUN, PENDING_KINDS };

    void setUpArt();
    void setUpButtons();
    void subscribeStore();
    void refuse();
    std::string ownId() const;
    bool isMine(const std::string& pID) const;
    void alert(const std::string& text) const;
    void setText(const char* part, const std::string& value) const;

    void countItems();
    void showCounts();
    void sendStatus();
    void onStatus();
    void readMessages(const CombatStatusPayload& payload);
    void applyMessage(const CombatMessage& message, const CombatStatusPayload& payload);
    void endFight(const CombatStatusPayload& payload);
    void startSummaryDelay();
    void onSummaryDelay();

    void onPress(FightButtons::Button button);
    void onAttackPress(FightButtons::Button button);
    void fire(FightButtons::Button button, const std::string& target);
    void onItemPress(const char* itemTempId);
    void onRunPress();
    void onRunConfirmed();
    // Counts an answer to one of this screen's requests; false when none of that kind is unanswered.
    bool answered(Pending kind);
    void onAttackReply(Pending kind, const std::shared_ptr<GetCombatStatusData>& record,
                       const char* failNotice);
    void onUseItemReply();
    void onRunReply();
    void leave();

    std::shared_ptr<ArenaFightRequests> requests_;
    std::unique_ptr<FightButtons> buttons_;
    std::unique_ptr<ArenaPowerBar> powerBar_;
    std::unique_ptr<ArenaFightLog> log_;
    std::unique_ptr<ArenaFighterCards> cards_;
    std::shared_ptr<qor::MovieClip> attackAnim_, castAnim_, specialAnim_, attackOnMeAnim_, monsterDeathAnim_;

    bool isOnCombat_ = true;
    bool isWaiting_ = true;
    bool refused_ = false;
    bool left_ = false;
    FightItemCounts items_;
    int countDead_ = 0;
    int pending_[PENDING_KINDS] = {};
    int64_t summaryDelayMs_ = DEFAULT_SUMMARY_DELAY_MS;
    qor::ScheduledCall timerToShowSummary_;
    qor::ScheduledCall refusedRemoval_;

    qor::SubscriptionBag storeSubs_;
    qor::Subscription confirmSub_;
    qor::Subscription addedSub_;
};
