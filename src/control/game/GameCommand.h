// GameCommand: the command of sign-in, registration, home information, mines, hunt, engage and
// leaderboard requests, the generic sender, and the wall and party-list requests. This half holds
// the sign-in (e-mail, social and automatic social) and the registration requests: it saves the
// typed address and password to the cookie, posts the frames to the login servers of the
// configured location and fills the sign-in record on success, or shows the notice of the reply
// code. Creating it has no other effect. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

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

    // Picks a whole number from 0 to count - 1; the domain and address choices use it.
    using RandomPick = std::function<int(int count)>;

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

    // ---- reply handlers ----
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

    RandomPick pick_;
    // The handlers of replies in flight check this token, so a reply never reaches a dead command.
    std::shared_ptr<GameCommand*> self_;
};
