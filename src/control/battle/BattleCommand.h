// BattleCommand: the command of attacks on other players and their profiles. Creating it has no
// other effect. Main thread only.
#pragma once
#include <string>

class BattleCommand {
public:
    // Sends a special attack on the opponent.
    void specialAttackOtherPlayer(const std::string& opponentRealmPlayerId, const std::string& specialLetter);
    // Sends the Druid's special, a self heal.
    void specialDruidAttackPlayer();
};
