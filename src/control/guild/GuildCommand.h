// GuildCommand: the command of the guild and guild-war requests. The revive request is the
// standard game-server frame of the entry reviveOpponentData (GameServerSender); its reply, cut
// with hexadecimal group counts, is announced on the model store as an ObjectDataEvent
// GetWarPlayerData::GET_REVIVE_OPPONENT_DATA_RESPOND whose data is the parsed field map
// (FieldMapPtr), exactly as received; nothing is stored, and being a plain map its "L" and "H"
// force nothing. A transport failure arrives as a map whose fields are all empty. Creating the
// command has no other effect. Main thread only.
#pragma once
#include <string>

#include "control/battle/GameServerSender.h"

class GuildCommand {
  public:
    GuildCommand();

    // Fetches the guild announcement (page letter "L" for the latest).
    void getAnnouncement(const std::string& guildId, const std::string& pageLetter);
    // Revives a dead opponent in a guild war (payload: the opponent's identity as held).
    void reviveOpponentInWar(const std::string& realmPlayerId);

    // Replaces how frames are posted (tests); an empty function restores the default.
    void setPost(GameServerSender::Post post);

  private:
    void reviveOpponentInWarRespond(const ReplyValue& reply);

    GameServerSender sender_;
};
