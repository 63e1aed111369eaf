// WarHistory: a guild's past wars (art "_WarHistory"). Not yet built: it holds the guild id and
// shows nothing.
#pragma once
#include <memory>
#include <string>

#include "view/BaseScreen.h"

class WarHistory : public BaseScreen {
  public:
    explicit WarHistory(std::string realmGuildID);
    ~WarHistory() override;

    const char* kindName() const override { return "WarHistory"; }

  private:
    std::string realmGuildID_;
};
