// CreatePartyWindow: the in-game prompt for a party password (art "_CreatePartyWindow"), used when
// the device offers no native text input, both to create a party and to join a private one. Its
// password field takes at most 4 characters and shows them masked; OK raises CONFIRM of
// ConfirmWindow on the window and Cancel raises REJECT, each before the window closes. The opener
// reads passwordText() after CONFIRM; the window neither reads nor checks it. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/window/BaseWindow.h"

class MyButton;
namespace qor {
class TextField;
}

class CreatePartyWindow : public BaseWindow {
  public:
    static constexpr const char* ART_CLASS = "_CreatePartyWindow";
    static constexpr int PASSWORD_MAX_CHARS = 4;
    static constexpr double BUTTON_WIDTH = 140, BUTTON_HEIGHT = 33;

    CreatePartyWindow();
    ~CreatePartyWindow() override;

    // The password as typed (at most 4 characters); "" when the art has no field.
    std::string passwordText() const;

    void onConfirm();
    void onCancel();

    // Parts, for the opener and tests (null when the art lacks them).
    const std::shared_ptr<qor::TextField>& password() const { return password_; }
    const std::shared_ptr<qor::TextField>& note() const { return note_; }
    const std::shared_ptr<MyButton>& confirmButton() const { return confirmButton_; }
    const std::shared_ptr<MyButton>& closeButton() const { return closeButton_; }

    const char* kindName() const override { return "CreatePartyWindow"; }

  private:
    std::shared_ptr<qor::TextField> password_;
    std::shared_ptr<qor::TextField> note_;
    std::shared_ptr<MyButton> confirmButton_;
    std::shared_ptr<MyButton> closeButton_;
    qor::SubscriptionBag subs_;
};
