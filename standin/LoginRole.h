// LoginRole: the stand-in login servers: the "US" and "SG" e-mail sign-in and registration entries
// and the social-network ones, answered from an AccountTable. A successful reply carries the
// account's identity, its hash key and the addresses of the other stand-in roles (this server);
// failures carry the reply codes below. Installing it also makes the server check every later
// frame's hash with the signed-in account's key. Safe from any thread.
#pragma once
#include <mutex>
#include <string>

#include "standin/AccountTable.h"
#include "standin/StandinServer.h"

namespace standin {

class LoginRole {
  public:
    static constexpr const char* NAME = "LoginRole";
    // Sign-in codes.
    static constexpr const char* OK = "0";
    static constexpr const char* UNKNOWN_EMAIL = "1";
    static constexpr const char* WRONG_PASSWORD = "2";
    // Registration codes.
    static constexpr const char* EMAIL_TAKEN = "1";
    static constexpr const char* NAME_TAKEN = "2";
    static constexpr const char* INVALID_REGISTRATION = "9";
    // The automatic social sign-in of a social id without an account: the client shows its form.
    static constexpr const char* SOCIAL_UNKNOWN = "1";

    explicit LoginRole(AccountTable& accounts) : accounts_(accounts) {}

    // Handles the login entries the server's document has, sets their frame rules and the key
    // lookup. versionCode is the start-up document's, which the "SG" frames carry.
    void install(StandinServer& server, const std::string& versionCode);
    // "host:port" of the other roles, written (without a scheme) into every successful reply.
    void setServerAddress(std::string hostPort);

    // The handlers, by entry kind (public for tests).
    ReplyFields webSignIn(const StandinRequest& r, bool us) const;
    ReplyFields socialSignIn(const StandinRequest& r) const;
    ReplyFields facebookLogin(const StandinRequest& r) const;
    ReplyFields webRegistration(const StandinRequest& r, bool us);
    ReplyFields socialRegistration(const StandinRequest& r);

    // The text between <tag> and </tag> in body (empty when absent).
    static std::string tagValue(const std::string& body, const std::string& tag);

  private:
    ReplyFields success(const Account& a) const;
    ReplyFields signInWith(const std::string& email, const std::string& digest) const;
    ReplyFields registerAccount(Account account);
    std::string serverAddress() const;

    AccountTable& accounts_;
    std::string versionCode_;
    mutable std::mutex mutex_;
    std::string serverAddress_ = "127.0.0.1";
};

}  // namespace standin
