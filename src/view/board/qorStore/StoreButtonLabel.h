// StoreButtonLabel: the buy button of a store row: its text part "buylabel" is highlighted while
// the button is pressed or pointed at and turns back when the pointer leaves or is released; a
// release over the button runs the row's action (a release that ended a drag of the list never
// reaches it). Owns its subscriptions. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"

namespace qor {
class DisplayObjectContainer;
class TextField;
}  // namespace qor

class StoreButtonLabel {
  public:
    static constexpr uint32_t HIGHLIGHT_COLOR = 0xFFFF66;

    // button: the row's button part (null leaves the label inert); artClass names it in logs.
    void attach(const std::shared_ptr<qor::DisplayObjectContainer>& button, const std::string& artClass,
                std::function<void()> onRelease);
    void setText(const std::string& text);
    std::string text() const;
    bool highlighted() const { return highlighted_; }
    const std::shared_ptr<qor::TextField>& label() const { return label_; }

  private:
    void highlight(bool on);

    std::shared_ptr<qor::TextField> label_;
    uint32_t normalColor_ = 0xFFFFFF;
    bool highlighted_ = false;
    qor::SubscriptionBag subs_;
};
