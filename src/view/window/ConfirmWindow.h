// ConfirmWindow: a yes/no question. With native dialogs it builds no art and setNotice shows the
// device's alert ("CONFIRM", the confirm and cancel labels); otherwise art "_ConfirmWindow" with
// its notice text and two buttons. Confirming raises "confirmWindowClose", the other button
// "reject"; the window closes itself in both cases. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/dialog/NativeDialogProvider.h"
#include "platform/display/TextField.h"
#include "view/window/BaseWindow.h"

class MyButton;

class ConfirmWindow : public BaseWindow {
public:
    static constexpr const char* ART_CLASS = "_ConfirmWindow";
    static constexpr const char* CONFIRM = "confirmWindowClose";
    static constexpr const char* REJECT = "reject";
    static constexpr const char* NATIVE_TITLE = "CONFIRM";
    static constexpr double BUTTON_WIDTH = 200, BUTTON_HEIGHT = 38;

    ConfirmWindow();
    ~ConfirmWindow() override;

    // Raises CONFIRM, then closes.
    virtual void onConfirm();
    // The question; "?" is appended when it holds none. With native dialogs the alert opens now.
    virtual void setNotice(const std::string& text);
    // Raises REJECT, then closes.
    virtual void onClosePopUpHandler();

    const std::shared_ptr<MyButton>& confirmButton() const { return confirmButton_; }
    const std::shared_ptr<MyButton>& closeButton() const { return closeButton_; }
    const std::shared_ptr<qor::TextField>& notice() const { return notice_; }
    bool nativeDialogShown() const { return nativeDialog_ != nullptr; }

    const char* kindName() const override { return "ConfirmWindow"; }

private:
    void onNativeAnswer(int answer);

    std::shared_ptr<qor::TextField> notice_;
    std::shared_ptr<MyButton> confirmButton_;
    std::shared_ptr<MyButton> closeButton_;
    std::unique_ptr<qor::NativeDialog> nativeDialog_;
    qor::SubscriptionBag subs_;
};
