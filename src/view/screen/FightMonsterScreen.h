// FightMonsterScreen: the screen on which a monster fight is played, alone or with a party. From
// its construction it polls the combat server back to back (one status request in flight, the next
// sent once the previous reply has been handled, no timer), shows the monster (FightMonsterPanel),
// one fighter card per fighter, the fight's message log (FightMessageLog) and the seven action
// buttons with their cool-downs and item counts (FightButtons). The fight ends on a "Combat Ended"
// message or when every listed fighter has fallen: the summary record is filled, and after the
// summary delay it is handed over (assigned again on the model store, on which the home screen
// opens the summary) and the screen takes itself off the display. A successful run leaves at once;
// with no summary to follow it asks for the hunt board's choices and the character summary.
//
// The item counts come from the bag's list; a screen opened before the bag was loaded (a fight
// resumed at sign-in) asks for it once.
//
// Owns its art, its cards, the monster picture, the confirm subscription and its model-store
// subscriptions. Leaving the display, for whatever reason, asks for the profile and inventory
// again and ends every subscription, the status poll and the picture's answer; a summary delay
// still running then reaches nothing, except after the screen's own leaving on a successful run,
// when the summary still follows. Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"
#include "view/fightMonster/FightButtons.h"
#include "view/fightMonster/FightItemCounts.h"

class CharacterInfo;
class CombatStatusPayload;
class FightMessageLog;
class FightMonsterPanel;
class FightMonsterRequests;
struct CombatFighter;
struct CombatMessage;

class FightMonsterScreen : public BaseScreen {
public:
    static constexpr const char* ART_CLASS = "_FightMonsterScreen";
    static constexpr const char* CLASS_NAME = "view.screen.FightMonsterScreen";
    static constexpr const char* TITLE_ALERT = "Hunt Monster";
    static constexpr const char* PICTURE_FAILED_NOTICE = "Cannot load Monster's image";
    static constexpr const char* RUN_FAILED_NOTICE = "Run from Combat Failed";
    // Keys of the start-up document: the run question (confirmWindow) and the run notice (alertWindow).
    static constexpr const char* CONFIRM_RUN_KEY = "confirmRun";
    static constexpr const char* RUN_SUCCESS_KEY = "runSuccess";
    static constexpr const char* COMBAT_ENDED = "Combat Ended";
    static constexpr const char* POTION = FightItemCounts::POTION;
    static constexpr const char* DRAGON_BALL = FightItemCounts::DRAGON_BALL;
    static constexpr const char* CRYSTAL = FightItemCounts::CRYSTAL;
    static constexpr int maxOtherPlayer = 7;
    // The summary delay when the start-up document gives none.
    static constexpr int64_t DEFAULT_SUMMARY_DELAY_MS = 2000;

    // requests: where the screen's calls go (the command registry when none).
    explicit FightMonsterScreen(std::shared_ptr<FightMonsterRequests> requests = nullptr);
    ~FightMonsterScreen() override;

    bool isOnCombat() const { return isOnCombat_; }
    bool isWaiting() const { return isWaiting_; }
    int potionsNumber() const { return items_.potions(); }
    int dragonBallsNumber() const { return items_.dragonBalls(); }
    int crystalsNumber() const { return items_.crystals(); }
    int countDead() const { return countDead_; }
    const std::shared_ptr<CharacterInfo>& myCharacterInfo() const { return myCharacterInfo_; }
    const std::vector<std::shared_ptr<CharacterInfo>>& otherCharacterArray() const { return otherCharacterArray_; }
    FightButtons& buttons() { return *buttons_; }
    const FightMessageLog& log() const { return *log_; }
    const FightMonsterPanel& monsterPanel() const { return *panel_; }
    // A summary delay is running and will hand the record over.
    bool summaryDelayRunning() const;
    // The status request of this screen is unanswered.
    bool statusInFlight() const { return statusInFlight_; }

    const char* kindName() const override { return "FightMonsterScreen"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    struct SummaryHandOver;

    void hideMarkers();
    void subscribeReplies();
    void sendStatus();
    void onStatus();
    void readStatus(const CombatStatusPayload& doc);
    // The bag's list is loaded (the item counts can be taken from it).
    bool hasInventory() const;
    void countItems();
    void showCounts();

    // Cards.
    std::shared_ptr<CharacterInfo> newCardAt(const std::string& marker);
    void updateCards(const std::vector<CombatFighter>& players);
    void rebuildOwnCard();
    void buildCards(const std::vector<CombatFighter>& players);
    void fillOwnCard(const CombatFighter& player);
    void fillOtherCard(CharacterInfo& card, const CombatFighter& player);
    std::shared_ptr<CharacterInfo> cardOf(const std::string& playerId) const;

    // Messages.
    void readMessages(const CombatStatusPayload& doc);
    void applyMessage(const CombatMessage& message, const CombatStatusPayload& doc);
    void onFallen(const CombatStatusPayload& doc);
    void useOneItem(const std::string& itemTempId);

    // Buttons and the action replies.
    void onPress(FightButtons::Button button);
    void openRunConfirm();
    void onRunConfirmed();
    void onActionReply(int& inFlight);
    void onRunReply();
    static bool runSucceeded(const std::string& payload);
    void leaveAfterRun();

    // The end.
    void storeSummary(const CombatStatusPayload& doc);
    void endFight(const CombatStatusPayload& doc, bool stopListening);
    void stopListeningToTheFight();
    void startSummaryDelay();
    static void handOver(SummaryHandOver& handOver);
    int64_t summaryDelayMs() const;
    std::string ownId() const;

    std::shared_ptr<FightMonsterRequests> requests_;
    std::unique_ptr<FightMessageLog> log_;
    std::unique_ptr<FightMonsterPanel> panel_;
    std::unique_ptr<FightButtons> buttons_;

    bool isOnCombat_ = true;
    bool isWaiting_ = true;
    FightItemCounts items_;
    int countDead_ = 0;
    std::shared_ptr<CharacterInfo> myCharacterInfo_;
    std::vector<std::shared_ptr<CharacterInfo>> otherCharacterArray_;
    // The size of the fighter list the cards were built for (none before the first list).
    std::optional<size_t> cardsBuiltFor_;

    bool statusInFlight_ = false;
    int physicInFlight_ = 0;
    int magicInFlight_ = 0;
    int specialInFlight_ = 0;
    int itemInFlight_ = 0;
    int runInFlight_ = 0;
    bool left_ = false;
    // Set when the screen leaves on a successful run while a summary is to follow.
    bool keepHandOver_ = false;
    std::shared_ptr<SummaryHandOver> handOver_;

    qor::SubscriptionBag fightSubs_;  // status, run, attacks, inventory
    qor::Subscription itemSub_;       // item use: kept until the screen leaves
    qor::Subscription confirmSub_;
};
