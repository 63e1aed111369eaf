// FightMonsterCommand: the command of monster fights and party lobbies. Six requests go to the
// current fight's combat server (status, run away, physical, magic and special attack, item use)
// and six to the game server (lobby poll, join, create, remove a member, abandon, the player's
// running party or fight). Each call builds one standard request frame (RequestFrame) from the
// combat context and the sign-in record in the model store and posts it; each reply is cut by its
// dataConfig entry and stored in its MainData property, whose setter raises the update event the
// screens listen for (records for the status and the two lobby replies, plain field maps for the
// rest). A transport failure arrives the same way, as a reply whose respond is not "0".
//
// The command keeps no fight state. For the status poll alone it keeps what a poll in flight
// needs: a status request unanswered after STATUS_TIMEOUT_MS is stopped and handed on as failed,
// and after a failed one (no answer, time-out or refused address) the next status request leaves
// STATUS_RETRY_DELAY_MS later instead of at once, so a screen that polls back to back cannot spin
// against a dead server. A combat server address that is not host[:port] is refused: nothing is
// sent and the request's reply comes back failed. The party password never reaches a log line.
// Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/EventLoop.h"
#include "request/HTTPRequest.h"
#include "request/ReplyValue.h"

class DataConfigEntry;

class FightMonsterCommand {
  public:
    // How long a status request may stay unanswered before it is stopped and handed on as failed.
    static constexpr int64_t STATUS_TIMEOUT_MS = 30000;
    // The wait before the status request that follows a failed one.
    static constexpr int64_t STATUS_RETRY_DELAY_MS = 1000;
    // Party passwords travel as exactly 4 characters: blank-padded on the right, a longer text cut
    // to its first 4 characters so it never runs past its field.
    static constexpr int PASSWORD_WIDTH = 4;
    // Blanks between the combat id and the password of a new party.
    static constexpr int CREATE_PARTY_GAP = 100;

    // Posts a frame to an address and hands the reply to the callback once; the function it returns
    // stops the request (its callback then never runs). The default posts with a new MainRequest.
    using Post = std::function<std::function<void()>(const std::string& address, const std::string& frame,
                                                     HTTPRequest::Callback callback)>;

    FightMonsterCommand();
    ~FightMonsterCommand();
    FightMonsterCommand(const FightMonsterCommand&) = delete;
    FightMonsterCommand& operator=(const FightMonsterCommand&) = delete;

    // The fight's current status document (payload: partyLeaderId + combatID).
    void getCombatStatus();
    // Joins the party of the store's lobbyData (payload: its partyLeaderID + combatID + password);
    // an empty password travels as 4 blanks (a public party).
    void joinParty(const std::string& password = "");
    // Leaves and closes the player's party lobby (no payload).
    void abadonParty();
    // The lobby's state (payload: lobbyData's partyLeaderID + combatID).
    void getLobbyInfo();
    // The player tries to flee (payload: partyLeaderId + combatID).
    void runAway();
    // Attacks: a non-empty commandId replaces the entry's command id; target (the opponent's realm +
    // character id) and power (the power bar's decimal text) follow the two ids unchanged, empty
    // ones add nothing.
    void physicAttack(const std::string& commandId = "", const std::string& target = "",
                      const std::string& power = "");
    void magicAttack(const std::string& commandId = "", const std::string& target = "",
                     const std::string& power = "");
    // Always the entry's command id.
    void specialAttack(const std::string& target = "", const std::string& power = "");
    // Uses a fight item: "FF201" potion, "FF301" dragon ball, "FF300" crystal.
    void useItem(const std::string& itemTempId);
    // The player's running party or fight (no payload).
    void getPartyInformationData();
    // Creates a party lobby for lobbyData's combatID (payload: combatID + 100 blanks + password).
    void createParty(const std::string& password);
    // Removes a member from the lobby (payload: lobbyData's combatID + the member's id).
    void kickPlayerFromLobby(const std::string& playerId);

    // Stops the status poll: a status request in flight or waiting for its retry is dropped and no
    // reply of it arrives. The fight screens call it when their fight ends or they leave.
    void stopCombatStatus();
    // A status request is unanswered or waiting for its retry: an update of the status record
    // raised now is not the answer to it.
    bool statusPending() const { return !statusInFlight_.empty() || delayedStatus_.pending(); }

    // The typed password as it travels: padded with blanks or cut to PASSWORD_WIDTH characters.
    static std::string partyPassword(const std::string& typed);

    // Replaces how frames are posted (tests); an empty function restores the default.
    void setPost(Post post);

  private:
    void getCombatStatusRespond(const ReplyValue& reply);
    void joinPartyRespond(const ReplyValue& reply);
    void abadonPartyRespond(const ReplyValue& reply);
    void getLobbyInfoRespond(const ReplyValue& reply);
    void runAwayRespond(const ReplyValue& reply);
    void physicAttackRespond(const ReplyValue& reply);
    void magicAttackRespond(const ReplyValue& reply);
    void specialAttackRespond(const ReplyValue& reply);
    void useItemRespond(const ReplyValue& reply);
    void getPartyInformationDataRespond(const ReplyValue& reply);
    void createPartyRespond(const ReplyValue& reply);
    void kickPlayerFromLobbyRespond(const ReplyValue& reply);

    // Builds the standard frame of the entry and posts it to the combat server (toCombatServer) or
    // the game server; handler receives the reply while this command lives.
    void sendToQORGameServer(const std::string& entryName, bool toCombatServer, const std::string& payload,
                             void (FightMonsterCommand::*handler)(const ReplyValue&),
                             const std::string& commandIdOverride = "");
    // The same with a callback of the caller's; returns the stop function of the request, or none
    // when nothing was sent (the failure then reaches onReply on a later turn).
    std::function<void()> send(const std::string& entryName, bool toCombatServer, const std::string& payload,
                               HTTPRequest::Callback onReply, const std::string& commandIdOverride = "");
    void sendCombatStatus();
    void statusAnswered(uint64_t id, const ReplyValue& reply);
    void statusTimedOut(uint64_t id);

    Post post_;
    // The handlers of replies and timers check this token, so nothing reaches a dead command.
    std::shared_ptr<FightMonsterCommand*> self_;

    struct StatusInFlight {
        std::function<void()> stop;
        qor::ScheduledCall timeout;
    };
    std::map<uint64_t, StatusInFlight> statusInFlight_;
    uint64_t nextStatusId_ = 0;
    // Loop time before which no status request leaves, after a failed one.
    int64_t statusHoldUntilMs_ = 0;
    bool statusHeld_ = false;
    qor::ScheduledCall delayedStatus_;
};
