// HomeFightLink: the home screen's hand-offs of the party and monster-fight roads. It asks for the
// party password (the device's text dialog, else CreatePartyWindow) and the pick-axe confirmation,
// sends the create and join requests, hosts the party lobby (the home screen's lobby flag follows
// it), opens the monster fight screen for a member's start, a resumed fight, an engage reply and a
// monster met in the mines, and the summary and combat-status screens after a fight; it stops the
// home screen's polling when a fight opens and restarts it once the fight is over (the status screen
// closed, or the fight left with no summary to follow). Every road sets the combat context in the
// model store before the fight screen is built, and a combat server that is not host[:port] opens
// no fight. Subscriptions to an opened screen last for that screen's visit; release() ends every one,
// so nothing reaches the home screen after it has left. Owned by the home screen, which outlives it.
// Main thread only.
#pragma once
#include <optional>
#include <string>

#include "logic/Record.h"
#include "platform/core/EventSource.h"

class HomeRequests;
class HomeScreen;

class HomeFightLink {
public:
    static constexpr const char* PASSWORD_TITLE = "Enter Private Party Password";
    static constexpr const char* CREATE_PASSWORD_HINT = "Leave Blank if Public Party";
    static constexpr const char* JOIN_PASSWORD_HINT = "Password";
    static constexpr const char* PASSWORD_FIELD = "password";
    static constexpr const char* PARTY_INFO_FAILED = "Get Party Information Failed";
    static constexpr const char* ENGAGE_FAILED = "Get Fight Monster Data failed";
    static constexpr const char* NOT_PARTY_LEADER = "Player not a party leader.";
    // The notice of a fight whose combat server cannot be used.
    static constexpr const char* NO_COMBAT_SERVER = ENGAGE_FAILED;
    // The alertWindow text of an engage reply with no answer of its own (no reply, unknown code).
    static constexpr const char* ENGAGE_NO_ANSWER_KEY = "fightNotStarted";
    static constexpr const char* ENGAGE_NO_ANSWER = "The fight could not be started. Please try again.";
    static constexpr const char* PICK_AXE_KEY = "confirmUsePickAxe";
    static constexpr const char* PICK_AXE_QUESTION = "Pick axe is equipped, would you like to continue?";

    HomeFightLink(HomeScreen& home, HomeRequests& requests);
    ~HomeFightLink();
    HomeFightLink(const HomeFightLink&) = delete;
    HomeFightLink& operator=(const HomeFightLink&) = delete;

    // The model-store subscriptions the home screen makes when it is built.
    void subscribe();
    // The mines were opened from the HUD: the next monster met while digging opens a fight (once).
    void onMinesOpened();
    // Ends every subscription; nothing reaches the home screen through this object afterwards.
    void release();

    bool watchingMinesFight() const { return minesFightSub_.active(); }

private:
    enum class Parent { Home, BigScreenLayer };

    // ---- parties ----
    void onCreateParty(qor::Event& event);
    void onJoinPublicParty(qor::Event& event);
    void onJoinPrivateParty(qor::Event& event);
    void onConfirmUsePickAxeToJoinPublicParty();
    void onConfirmUsePickAxeToJoinPrivateParty();
    void onCreatePartyCmd(const std::string& password);
    void onJoinPrivatePartyCmd(const std::string& password);
    void onUpdateCreatePartyData();
    void onUpdateJoinPartyData();
    // The password prompt: the native dialog where the device has one, else CreatePartyWindow;
    // the typed text goes to then.
    void askPassword(const char* hint, void (HomeFightLink::*then)(const std::string&));
    void askPickAxe(void (HomeFightLink::*then)());
    void takeRow(qor::Event& event);

    // ---- lobby ----
    void showLobby(bool resumed);
    void onStartParty();
    void onStartPartyLeader();
    void onLobbyScreenRemovedFromStage();

    // ---- fights ----
    void onUpdateGetPartyInfoData();
    void onGetEngageMonsterData();
    void onFightMonsterFromMining();
    // Sets the combat context (host: a checked bare host[:port] to store, none: the store's stays;
    // combatId: none keeps the store's) and opens a new fight screen in parent. False when this
    // build has no fight screen.
    bool openFight(const char* road, const std::optional<std::string>& host, const std::optional<Text>& combatId,
                   const Text& partyLeaderId, Parent parent);
    // A fight whose combat server cannot be used: a notice and a log line, no screen.
    void refuseFight(const char* road);
    void onFightMonsterScreenRemovedFromStage();
    bool fightOpen() const;

    // ---- after the fight ----
    void onUpdateFightMonsterSummaryData();
    void onOpenCombatStatusScreen();
    void onCloseCombatStatusScreen();

    void alert(const std::string& message);
    static std::string ownId();

    HomeScreen& home_;
    HomeRequests& requests_;
    qor::SubscriptionBag storeSubs_;
    qor::Subscription minesFightSub_;
    qor::SubscriptionBag promptSubs_;
    qor::SubscriptionBag lobbySubs_;
    qor::SubscriptionBag fightSubs_;
    qor::SubscriptionBag summarySubs_;
    qor::SubscriptionBag statusSubs_;
    // The shown lobby came from a resume, and it has raised its start.
    bool lobbyResumed_ = false;
    bool lobbyStarted_ = false;
    // A summary has opened since the last fight screen did.
    bool summarySinceFight_ = false;
    bool released_ = false;
};
