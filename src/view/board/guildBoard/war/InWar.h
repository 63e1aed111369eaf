// InWar: the board of a running war (art "_InWarBoard"). Not yet built: it holds the guild page
// record it was made with and shows nothing.
#pragma once
#include <memory>
#include <string>

#include "view/BaseBoard.h"
#include "view/board/guildBoard/war/InWarEvents.h"

class GuildPageInfoData;

class InWar : public BaseBoard, public InWarEvents {
  public:
    explicit InWar(std::shared_ptr<GuildPageInfoData> pageRecord);
    ~InWar() override;

    const char* kindName() const override { return "InWar"; }

  private:
    std::shared_ptr<GuildPageInfoData> pageRecord_;
};
