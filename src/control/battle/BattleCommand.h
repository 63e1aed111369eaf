// BattleCommand: the command of player-versus-player play: the battle page of opponents, attack,
// cast, steal, special attack and the Druid's special, another player's profile, and the two
// item-picture lookups of the battle page's thumbnails. Every request is the standard game-server
// frame of its dataConfig entry (GameServerSender); every reply is cut by that entry's layout with
// hexadecimal group counts, copied into the one record the model store holds for its kind (so a
// record always holds the last reply of its kind, "L" and "H" forcing the logout while it is
// copied) and then announced on the model store by the record's completion notification, a plain
// event without data. The picture lookups store nothing: their notifications are ObjectDataEvents
// whose data is the parsed reply (FieldMapPtr). The command examines no reply code; a transport
// failure arrives as a reply whose fields are all empty. Identities are sent exactly as the caller
// holds them. The command keeps no state between requests. Main thread only.
#pragma once
#include <string>

#include "control/battle/GameServerSender.h"

class BattleCommand {
  public:
    BattleCommand();

    // The players that may be attacked (no payload).
    void getBattlePageData();
    // An attack, a cast or a steal on the opponent (payload: the opponent's identity).
    void attackOtherPlayer(const std::string& opponentRealmPlayerId);
    void castOtherPlayer(const std::string& opponentRealmPlayerId);
    void stealOtherPlayer(const std::string& opponentRealmPlayerId);
    // Sends a special attack on the opponent: the identity immediately followed by the one-letter
    // type, "B" (Berserk, a Warrior's) or "S" (BackStab, a Rogue's).
    void specialAttackOtherPlayer(const std::string& opponentRealmPlayerId, const std::string& specialLetter);
    // Sends the Druid's special, a self heal that names no opponent (no payload).
    void specialDruidAttackPlayer();
    // Another player's profile (payload: that player's identity).
    void getOtherPlayerInfo(const std::string& realmPlayerId);
    // The download id of a helm's or a body armour's pictures (payload: the item template id).
    void getDownloadHelmId(const std::string& itemTempId);
    void getDownloadBodyArmourId(const std::string& itemTempId);

    // Posts the standard frame of commandId with this payload to address; callback gets the reply
    // text or the transport's failure. The frame's hash is always taken over the frame's own time
    // stamp, so the hash argument is not used.
    void sendToQORGameServer(const std::string& address, const std::string& commandId,
                             const std::string& hash, const std::string& payload,
                             GameServerSender::Handler callback);

    // Replaces how frames are posted (tests); an empty function restores the default.
    void setPost(GameServerSender::Post post);

  private:
    void getBattlePageDataRespond(const ReplyValue& reply);
    void attackOtherPlayerRespond(const ReplyValue& reply);
    void castOtherPlayerRespond(const ReplyValue& reply);
    void stealOtherPlayerRespond(const ReplyValue& reply);
    void specialAttackOtherPlayerRespond(const ReplyValue& reply);
    void specialDruidAttackPlayerRespond(const ReplyValue& reply);
    void getOtherPlayerInfoRespond(const ReplyValue& reply);
    void getDownloadHelmIdRespond(const ReplyValue& reply);
    void getDownloadBodyArmourIdRespond(const ReplyValue& reply);

    void send(const char* entryName, const std::string& payload,
              void (BattleCommand::*handler)(const ReplyValue&));

    GameServerSender sender_;
};
