// ChangeNameWindow: the store's own window for a new name (art "_ChangeNamePopup"), used where
// the device has no text dialog: the prompted field inputContent of uInput ("Enter your Name
// here"), okBtn (or Enter in the window) and cancelBtn. OK while the field is empty or shows the
// prompt does nothing; a name of blanks is refused with a notice; any other name is sent through
// ChangeNameFlow, the field is emptied and the window closes. Cancel closes it and sends nothing.
// Owns its subscriptions and its input. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/window/BaseWindow.h"

class TextFocusInput;

class ChangeNameWindow : public BaseWindow {
  public:
    static constexpr const char* ART_CLASS = "_ChangeNamePopup";
    static constexpr const char* PROMPT = "Enter your Name here";

    ChangeNameWindow();
    ~ChangeNameWindow() override;

    void onOk();
    void onCancel();
    const std::shared_ptr<TextFocusInput>& input() const { return input_; }

    const char* kindName() const override { return "ChangeNameWindow"; }

  private:
    std::shared_ptr<TextFocusInput> input_;
    qor::SubscriptionBag subs_;
};
