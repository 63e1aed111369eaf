// WarStatus: the war panel of a guild page (art "_WarStatus"). Not yet built: it shows nothing.
#pragma once
#include <memory>
#include <string>

#include "view/BaseScreen.h"

class WarStatus : public BaseScreen {
  public:
    WarStatus();
    ~WarStatus() override;

    const char* kindName() const override { return "WarStatus"; }

  private:
};
