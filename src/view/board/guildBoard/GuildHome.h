// GuildHome: one guild's page (art "_GuidManage"), shown by the guild board. Not yet built: it holds
// the guild id it was made for and shows nothing.
#pragma once
#include <memory>
#include <string>

#include "view/BaseBoard.h"
#include "view/board/guildBoard/GuildHomeEvents.h"

class GuildHome : public BaseBoard, public GuildHomeEvents {
  public:
    explicit GuildHome(std::string guildId);
    ~GuildHome() override;

    const char* kindName() const override { return "GuildHome"; }

  private:
    std::string guildId_;
};
