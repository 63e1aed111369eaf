// NativeDialogProvider: the device's own alert and text-input dialogs, as an interface. The
// desktop offers none (callers then use their own windows); a device port or a test installs one
// through NativeDialogs. A shown dialog lives as long as its handle: destroying the handle
// dismisses a dialog that is still open, without an answer. Answers arrive later on the main loop,
// never from inside the show call; the answer may destroy the handle, so a provider touches the
// dialog no more once it has called the answer. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qor {

struct NativeAlertOptions {
    std::string title;
    uint32_t titleColor = 0xFFCC00;  // 0xRRGGBB
    std::string message;
    std::vector<std::string> buttons;  // in order; the answer is the index of the one pressed
};

struct NativeTextFieldOptions {
    std::string name;
    bool editable = true;
    bool password = false;  // shows dots
    std::string prompt;     // the grey prompt of an empty field
};

struct NativeTextInputOptions {
    std::string title;
    uint32_t titleColor = 0xFFCC00;
    bool titleBold = true;
    std::vector<NativeTextFieldOptions> fields;  // in order
};

// A shown dialog. Destroying it dismisses the dialog when it is still open.
class NativeDialog {
public:
    virtual ~NativeDialog() = default;
};

class NativeDialogProvider {
public:
    // The index of the button that closed the dialog, or -1 when it was dismissed otherwise.
    using AlertAnswer = std::function<void(int answer)>;
    // As above, with the fields' texts in field order.
    using TextInputAnswer = std::function<void(int answer, std::vector<std::string> texts)>;

    virtual ~NativeDialogProvider() = default;
    virtual std::unique_ptr<NativeDialog> showAlert(const NativeAlertOptions& desc, AlertAnswer answer) = 0;
    // The dialog supplies its own two buttons: 0 cancels, 1 submits.
    virtual std::unique_ptr<NativeDialog> showTextInput(const NativeTextInputOptions& desc, TextInputAnswer answer) = 0;
};

}  // namespace qor
