// AllyCommand: the command of the allies, vault, hiring and player-search requests. The player
// search is the standard game-server frame of the entry searchPlayerData (GameServerSender); its
// reply, cut with decimal group counts, is stored as a new plain field map exactly as received in
// the model store's searchPlayerData, whose setter raises "updateSearchPlayerData" (a plain map:
// "L" and "H" in it force nothing). A transport failure arrives as a map whose fields are all
// empty. Creating the command has no other effect. Main thread only.
#pragma once
#include <string>

#include "control/battle/GameServerSender.h"

class AllyCommand {
  public:
    // The searched name's field: NAME_WIDTH characters as the wire counts them.
    static constexpr int NAME_WIDTH = 30;

    AllyCommand();

    // Searches a player by name. The name is filled with blanks on the left to 30 characters; a
    // longer one is cut to its first 30 (a character that would not fit whole is left out and its
    // place filled with a blank), so the field is always 30 wide.
    void searchAllyByName(const std::string& name);

    // The 30-character name field for a name (see searchAllyByName).
    static std::string nameField(const std::string& name);

    // Replaces how frames are posted (tests); an empty function restores the default.
    void setPost(GameServerSender::Post post);

  private:
    void searchAllyByNameRespond(const ReplyValue& reply);

    GameServerSender sender_;
};
