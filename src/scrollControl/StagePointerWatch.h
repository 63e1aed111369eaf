// StagePointerWatch: listens on a stage for one pointer event type before anything under the
// pointer sees it (the capture phase), and also when the stage itself is the target (a release
// over bare stage, which has no capture phase). The widgets that must see every release of a
// drag use it. Ends with stop() or its destruction; inert once the stage is gone. Main thread only.
#pragma once
#include <functional>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/MouseEvent.h"

namespace qor {
class Stage;
}

class StagePointerWatch {
  public:
    using Handler = std::function<void(qor::MouseEvent&)>;

    // Replaces an earlier watch.
    void start(qor::Stage& stage, const std::string& type, Handler handler);
    void stop();
    bool active() const { return capture_.active() || atStage_.active(); }

  private:
    qor::Subscription capture_;
    qor::Subscription atStage_;
};
