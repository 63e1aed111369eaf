// ItemRendererVosk: the plain row base of the touch list: a sprite that keeps its record and
// whose reDraw does nothing. Row classes derive from it and lay themselves out in setData (calling
// the base to keep the record). Main thread only.
#pragma once
#include <any>

#include "platform/display/Sprite.h"
#include "scrollControl/ItemRendererInterface.h"

class ItemRendererVosk : public qor::Sprite, public ItemRendererInterface {
  public:
    const std::any& data() const override { return data_; }
    void setData(std::any data) override { data_ = std::move(data); }
    void reDraw() override {}

    const char* kindName() const override { return "ItemRendererVosk"; }

  private:
    std::any data_;
};
