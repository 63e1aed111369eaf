// PartyLobbyRecord: the fields that the party lobby poll and the party-information reply share, in
// their wire order: the leader, the fight, the lobby's status letter ("D" closed, "G" the fight has
// started, anything else waiting), its announcement, the monster (template id, name, level), the
// seconds until the lobby is abandoned, the combat server that will run the fight, and the player
// rows (numPlayers: the field maps as received, untrimmed; none until a reply carries the group).
// Main thread only.
#pragma once
#include <optional>
#include <string>

#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class PartyLobbyRecord : public BaseQORData {
  public:
    Text partyLeaderId = std::string();
    Text combatId = std::string();
    Text status = std::string();
    Text announcement = std::string();
    Text monsterTemplateId = std::string();
    Text monsterName = std::string();
    Text secondsToCountDown = std::string();
    Text monsterLevel = std::string();
    Text serverIp = std::string();
    // Rows of realmPlayerId, class, gender, helmTempId, bodyAmourTempId, pCharName, level, hpMax,
    // hpCurrent, energyMax, energyCurrent.
    OptionalFieldList numPlayers;

    // serverIp when it is a bare host[:port]; none (after a log line naming this reply) otherwise.
    std::optional<std::string> combatHost() const;

    const FieldTable& fieldTable() const override;

  protected:
    // Names the reply in log lines.
    virtual const char* replyName() const = 0;
};
