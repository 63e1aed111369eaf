// HomeBattleLink: the home screen's hand-offs of player battles, whoever started the action (the
// battle page, a profile board, a guild-war row): the result of an attack, a cast, a steal or a
// special attack (its notices, the revival offer for a dead opponent, or the result board on the
// profile layer, with the gold and experience copied into the home data), the result board's close
// and market link, the special's confirmation and its request, the Druid's special reply, the
// revival request and reply, the player search's reply, and the battle page's Arena button. A reply
// that holds no code (a lost or unreadable reply) is no lost battle: it shows the connection notice
// and no board. Subscriptions to an opened board or window last for that visit; release() ends
// every one, so nothing reaches the home screen after it has left. Owned by the home screen, which
// outlives it. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"

class BaseScreen;
class BattleResultBoard;
class HomeScreen;
class PlayerActionData;
class SpecialAttackSelectionWindow;

class HomeBattleLink {
public:
    static constexpr const char* INSUFFICIENT_ENERGY = "Insufficient energy";
    static constexpr const char* OPPONENT_TOO_STRONG = "Opponent too strong";
    static constexpr const char* OPPONENT_TOO_WEAK = "Opponent too weak";
    static constexpr const char* REVIVE_QUESTION = "Opponent is Dead. Revive for 1 Crystal?";
    static constexpr const char* SPIRIT_MODE = "Cannot take this action as you are in Spirit mode";
    static constexpr const char* REVIVED = "You have successfully revived your opponent";
    static constexpr const char* REVIVE_FAILED = "Revive failed. ";
    static constexpr const char* NO_ANSWER_KEY = "connectionTimeout";
    static constexpr const char* NO_ANSWER = "The connection timed out. Please try again.";

    enum class Kind { Attack, Cast, Steal, Special };

    explicit HomeBattleLink(HomeScreen& home);
    ~HomeBattleLink();
    HomeBattleLink(const HomeBattleLink&) = delete;
    HomeBattleLink& operator=(const HomeBattleLink&) = delete;

    // The model-store and selection-state subscriptions the home screen makes when it is built.
    void subscribe();
    // Ends every subscription; nothing reaches the home screen through this object afterwards.
    void release();

    // The HUD opened the battle page: its Arena button and its leaving are heard from now on.
    void onBattlePageOpened(const std::shared_ptr<BaseScreen>& page);

    // Whether a reply code is one: a single digit or upper-case letter.
    static bool isCode(const std::string& respond);
    // The text of gameDescription.window.alertWindow.<section>.respond<code>, or "" when none.
    static std::string respondText(const std::string& section, const std::string& code);

    const std::shared_ptr<SpecialAttackSelectionWindow>& specialAttackSelectionWindow() const {
        return specialWindow_;
    }
    bool waitingForRevive() const { return reviveSub_.active(); }

private:
    void onShowAttackResult(Kind kind);
    void showResultBoard(Kind kind, const PlayerActionData& record);
    void dropResultBoard();
    void onBtnResultBoardCloseClick();
    void onLinkToMarket();
    void openSelectionWindow();
    void onSpecialAttackOK();
    void onSpecialDruidAttackResult();
    void offerRevive();
    void onHandleConfirmRevive();
    void onReviveOpponentRespond(qor::Event& event);
    void onBacktoSelectBattleOrArenaScreen();
    void onHandleRemoveBattleBoard();
    void alert(const std::string& message);
    static std::string ownId();

    HomeScreen& home_;
    std::shared_ptr<SpecialAttackSelectionWindow> specialWindow_;
    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag resultSubs_;
    qor::SubscriptionBag pageSubs_;
    qor::Subscription reviveConfirmSub_;
    qor::Subscription reviveSub_;
    bool released_ = false;
};
