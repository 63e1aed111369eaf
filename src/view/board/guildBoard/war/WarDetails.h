// WarDetails: the fighters of one side of one war (art "_WarHistoryPlayer"). Not yet built: it holds
// the war id and side letter and shows nothing.
#pragma once
#include <memory>
#include <string>

#include "view/BaseBoard.h"

class WarDetails : public BaseBoard {
  public:
    WarDetails(std::string warID, std::string warDetailsParam);
    ~WarDetails() override;

    const char* kindName() const override { return "WarDetails"; }

  private:
    std::string warID_;
    std::string side_;
};
