// MemberBoard: the admins, members and applicants of one guild (art "_MemberBoard"). Not yet built:
// it holds the guild id it was made for and shows nothing.
#pragma once
#include <memory>
#include <string>

#include "view/BaseBoard.h"

class MemberBoard : public BaseBoard {
  public:
    explicit MemberBoard(std::string realmGuildID);
    ~MemberBoard() override;

    const char* kindName() const override { return "MemberBoard"; }

  private:
    std::string realmGuildID_;
};
