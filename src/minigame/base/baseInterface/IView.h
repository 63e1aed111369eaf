// IView: the five steps every slot-machine view goes through. Main thread only.
#pragma once
#include "platform/core/Event.h"

namespace slot {

class IView {
  public:
    virtual ~IView() = default;
    virtual void init() = 0;
    virtual void debut() = 0;
    virtual void addContent() = 0;
    virtual void onRemovedFromStage(qor::Event& event) = 0;
    virtual void onAddedToStage(qor::Event& event) = 0;
};

}  // namespace slot
