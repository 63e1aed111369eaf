// DownLoadMonsterInfoCommand: the command of the monster-template request. getMonsterInfoByID posts
// the standard frame of the signed-in player with the template id as payload; every reply (a refusal
// and a lost reply too) becomes a new MonsterInfoData, announced on the model store as the data of
// GET_MONSTER_INFO_COMPLETE, so each row that asked can pick the details of its own template. Also
// builds the addresses of monster pictures on the download server. Replies never reach a released
// command. Main thread only.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "control/game/CommandSender.h"
#include "request/ReplyValue.h"

class DownLoadMonsterInfoCommand {
  public:
    static constexpr const char* ENTRY = "monsterInfoData";
    static constexpr const char* MONSTER_PATH = "/monster/";
    static constexpr const char* PICTURE_ENDING = "/image2.jpg";

    DownLoadMonsterInfoCommand();
    ~DownLoadMonsterInfoCommand();
    DownLoadMonsterInfoCommand(const DownLoadMonsterInfoCommand&) = delete;
    DownLoadMonsterInfoCommand& operator=(const DownLoadMonsterInfoCommand&) = delete;

    // The details of a monster template (the id goes unchanged); then GET_MONSTER_INFO_COMPLETE.
    void getMonsterInfoByID(const std::string& templateId);

    // The picture of a monster template: the download server of the sign-in record, "/monster/",
    // the id trimmed and percent-encoded as one path segment, "/image2.jpg". None for an id that is
    // empty once trimmed or that is only dots (it would name another folder).
    static std::optional<std::string> pictureAddress(std::string_view templateId);
    static std::optional<std::string> pictureAddress(std::string_view server, std::string_view templateId);

    // Replaces how bodies are posted (tests); an empty function restores the default.
    void setPost(CommandSender::Post post) { sender_.setPost(std::move(post)); }

  private:
    void onMonsterInfoRespond(const ReplyValue& reply);

    CommandSender sender_{"DownLoadMonsterInfoCommand"};
};
