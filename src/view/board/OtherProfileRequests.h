// OtherProfileRequests: every request another player's profile board sends, in one place: the
// profile itself and the attack, cast and steal on that player. The default goes to the command
// registry's battle command; tests hand in their own. Main thread only.
#pragma once
#include <string>

class OtherProfileRequests {
public:
    virtual ~OtherProfileRequests() = default;

    virtual void getOtherPlayerInfo(const std::string& realmPlayerId);
    virtual void attackOtherPlayer(const std::string& realmPlayerId);
    virtual void castOtherPlayer(const std::string& realmPlayerId);
    virtual void stealOtherPlayer(const std::string& realmPlayerId);
};
