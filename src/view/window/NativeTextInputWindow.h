// NativeTextInputWindow: the device's multi-field text dialog, wrapped as a window so that the
// layer lays its dim under it. It has no art. On submit the texts go, in field order, to the
// model store's textInputDialogData and "onSubmit" is raised; in every case the dialog is
// released and the window closes. Devices without native dialogs cannot make one: create()
// then gives null (logged) and callers open a window of their own. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog/NativeDialogProvider.h"
#include "view/window/BaseWindow.h"

class NativeTextInputWindow : public BaseWindow {
public:
    static constexpr const char* SUBMIT = "onSubmit";
    // Declared for callers; nothing raises it.
    static constexpr const char* CANCEL = "onCancel";
    static constexpr int SUBMIT_ANSWER = 1;

    struct FieldDescription {
        std::string fieldName;
        bool textEditable = true;
        bool isPassword = false;
        std::string prompText;
    };

    // Builds and shows the dialog at once; null when the device has no native dialogs.
    static std::shared_ptr<NativeTextInputWindow> create(const std::string& title,
                                                         const std::vector<FieldDescription>& fields);

    const char* kindName() const override { return "NativeTextInputWindow"; }

private:
    struct Key {};

public:
    explicit NativeTextInputWindow(Key) { setName("nativeTextInputWindow"); }

private:
    void onAnswer(int answer, std::vector<std::string> texts);

    std::unique_ptr<qor::NativeDialog> dialog_;
};
