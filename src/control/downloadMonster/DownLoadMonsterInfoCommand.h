// DownLoadMonsterInfoCommand: the command of the monster-template request. getMonsterInfoByID posts
// the template id in the standard frame of the monsterInfoData entry to the game server; every reply,
// whatever its respond, becomes a new MonsterInfoData raised on the model store as
// GET_MONSTER_INFO_COMPLETE (an ObjectDataEvent whose data is the std::shared_ptr<MonsterInfoData>).
// Creating it has no other effect. Main thread only.
#pragma once
#include <string>

#include "control/game/CommandSender.h"
#include "request/ReplyValue.h"

class DownLoadMonsterInfoCommand {
  public:
    DownLoadMonsterInfoCommand() = default;

    void getMonsterInfoByID(const std::string& monsterTmpID);

    // The sender, for tests that record what is posted.
    CommandSender& sender() { return sender_; }

  private:
    void getMonsterInfoByIDRespond(const ReplyValue& reply);

    CommandSender sender_{"DownLoadMonsterInfoCommand"};
};
