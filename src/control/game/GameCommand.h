// GameCommand: the command of sign-in, registration, home information, mines, hunt, engage and
// leaderboard requests, and the generic sender through which the mines, wall and blacklist requests
// send command ids fixed in the client. The sign-in half saves the typed address and password to the
// cookie, posts the frames to the login servers of the configured location and fills the sign-in
// record on success, or shows the notice of the reply code. The game-server half posts to the sign-in
// record's game server and copies each reply by name into its model-store record; a character summary
// that cannot be had logs the player out. Creating it has no other effect. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "control/game/CommandSender.h"
#include "logic/FieldMap.h"
#include "request/ReplyValue.h"

class DataConfigEntry;

// What the sign-in form (or the cookie, after a registration) hands to a sign-in.
struct SignInInput {
    std::string emailAddress;  // as typed, padded with blanks to 256 characters by the form
    std::string password;      // as typed; it travels only as its digest
};

// What the registration form hands to a registration.
struct RegistrationInput {
    std::string charName;  // padded with blanks to 30 characters (a longer name goes whole)
    std::string gender;    // "F" or "M"
    std::string race = "H";
    std::string classType;     // "D", "W" or "R"
    std::string emailAddress;  // padded with blanks to 256 characters
    std::string password;      // as typed
};

class GameCommand {
  public:
    static constexpr const char* SERVER_NOT_RESPONDING = "Server not responding. Please try again later!";
    static constexpr const char* FIXED_TEXT = "001";
    static constexpr const char* FACEBOOK_FIXED_TEXT = "003";
    static constexpr const char* SIGN_IN_HASH = "000";
    static constexpr const char* AUTH_CODE = "000";

    // Command ids fixed in the client.
    static constexpr const char* MINES_LIST_COMMAND_ID = "116";
    static constexpr const char* DIG_COMMAND_ID = "118";
    static constexpr const char* HUNT_LIST_COMMAND_ID = "180";
    // The hash argument of the generic sender when the caller gives none (it is never sent).
    static constexpr const char* NO_HASH = "000";

    // Picks a whole number from 0 to count - 1; the domain and address choices use it.
    using RandomPick = std::function<int(int count)>;
    // Receives a reply text or the transport's I/O-error record. It must not hold its owner strongly.
    using ReplyCallback = std::function<void(const ReplyValue&)>;

    GameCommand();
    ~GameCommand();
    GameCommand(const GameCommand&) = delete;
    GameCommand& operator=(const GameCommand&) = delete;

    // ---- sign-in ----
    // E-mail sign-in at a login domain of the configured location.
    void onSignInWeb(const SignInInput& input);
    // E-mail sign-in of the social-network build (absolute address of signInData).
    void onSignIn(const SignInInput& input);
    // Sets the avatar address and signs in automatically with the social network's parameters.
    void initFaceBook();
    void loginToServerByFacebook();

    // ---- registration ----
    void registCharacterWeb(const RegistrationInput& input);
    void registCharacter(const RegistrationInput& input);

    // ---- character summary, leaderboard, hunt, engage, mines ----
    // Asks for the character summary; the reply fills the store's homeData and assigns it again
    // ("updateHomeData"). Without a usable reply the player is logged out with a notice.
    void getHomeInfo();
    // The leaderboard; then "showLeaderBoard" on the model store.
    void getLeaderBoardData();
    // The hunt list, always with command id 180; then "getHuntComplete" on the model store.
    void getHuntMonsterInfo();
    // Opens a monster fight: sends the combat id and keeps it in the store's combatID; then
    // "getDataComplete" on the model store.
    void getEngageMonsterDataByID(const std::string& combatId);
    // The open parties of a scope ("Y" private, "N" public) with the partyListData entry; the reply
    // fills the store's partyListBoardData, then "getPartyListDataComplete" on the model store.
    void getPartyListDataByScope(const std::string& scope = "Y");
    // Back to the hunt choices: raises "openHuntSlectionBoard" on the model store (nothing happens
    // while no hunt board is alive).
    void openHuntSelectionBoard();
    // The mines list (command id 116); its Num_Mine rows go to the store's minesController. Without
    // a reply the list stays unloaded and a notice titled "Mine" is shown.
    void getMinesList();
    // Digs in the mine of that id when a pick axe is in hand (command id 118); the reply goes to the
    // store's diggingController. "" does nothing.
    void digging(const std::string& area = "");
    // The frame without payload to address; the caller's callback gets the reply. hash is not used.
    void sendToQORGameServer(const std::string& address, const std::string& commandId, const std::string& hash,
                             ReplyCallback callback);
    // The generic frame (see genericFrame) to address; the caller's callback gets the reply. hash is
    // not used: the frame always carries the computed one.
    void sendDataToServer(const std::string& address, const std::string& commandId,
                          const std::string& hash = NO_HASH, const std::string& targetId = "",
                          const std::string& firstField = "", const std::string& secondField = "",
                          ReplyCallback callback = {}, const std::string& thirdField = "",
                          const std::string& flag = "");

    // ---- reply handlers ----
    void onHomeInfoRespond(const ReplyValue& reply, uint64_t session);
    void onLeaderBoardDataRespond(const ReplyValue& reply);
    void onHuntMonsterInfoRespond(const ReplyValue& reply);
    void onPartyListDataRespond(const ReplyValue& reply);
    void onEngageMonsterDataRespond(const ReplyValue& reply);
    void onMinesListRespond(const ReplyValue& reply);
    void onDiggingRespond(const ReplyValue& reply);
    void onSignInWebRespond(const ReplyValue& reply);
    void onSignInRespond(const ReplyValue& reply);
    void onLoginRespond(const ReplyValue& reply);
    void onRegistWebRespond(const ReplyValue& reply);
    void onRegistRespond(const ReplyValue& reply);

    // ---- frames (also used by the tests) ----
    // The frames as sent now, from the start-up document in the model store.
    std::string webSignInFrame(const SignInInput& input, const std::string& timeStamp) const;
    std::string socialSignInFrame(const SignInInput& input, const std::string& timeStamp) const;
    std::string facebookLoginFrame(const std::string& timeStamp) const;
    std::string webRegistrationFrame(const RegistrationInput& input, const std::string& timeStamp) const;
    std::string socialRegistrationFrame(const RegistrationInput& input, const std::string& timeStamp) const;

    // The standard frame of the signed-in player with the entry's (or the given) command id, built now.
    static std::string gameFrame(const std::string& commandId, const std::string& payload = "");
    // The generic frame, built now: command id, time stamp, the hash of a stamp read just before,
    // length, realmId, pCharId, then the target id (the player's own id when empty) unless flag is
    // "Delete", then each optional field that is not empty. The length counts what is sent.
    static std::string genericFrame(const std::string& commandId, const std::string& targetId,
                                    const std::string& firstField, const std::string& secondField,
                                    const std::string& thirdField, const std::string& flag);

    // The login domain of the location: domainUS, or domain<L>1 / domain<L>2 picked at random.
    std::string chooseLoginDomain() const;
    // A whole number from 0 up to count - 1, each equally likely (the test hook when set).
    int pickIndex(int count) const;
    // The notice for a reply code under gameDescription.window.alertWindow.<group>.respond<code>;
    // empty when the document has none.
    static std::string noticeFor(const std::string& group, const std::string& code);
    // True for a non-empty text of decimal digits only.
    static bool isDecimalCode(const std::string& code);

    // Replaces the random source (tests); an empty function restores the default.
    void setRandomPick(RandomPick pick);

  private:
    // Copies the reply into the model store's sign-in record, puts "http://" before the server
    // addresses and reassigns the record, which raises "updateLoginData".
    void fillLoginData(const FieldMap& reply);
    // The shared end of onSignInWebRespond and onSignInRespond.
    void handleSignInReply(const ReplyValue& reply, const std::string& entryName,
                           const std::string& noticeGroup);
    void post(const std::string& address, const std::string& frame,
              void (GameCommand::*handler)(const ReplyValue&), const char* what);
    static std::string serverLocation();
    static std::string socialTags(bool authFirst);

    // Sends the standard frame of an entry to the game server; the reply goes to handler.
    void sendGameEntry(const std::string& entryName, const std::string& commandId, const std::string& payload,
                       void (GameCommand::*handler)(const ReplyValue&));

    RandomPick pick_;
    // The handlers of replies in flight check this token, so a reply never reaches a dead command.
    std::shared_ptr<GameCommand*> self_;
    CommandSender sender_{"GameCommand"};
};
