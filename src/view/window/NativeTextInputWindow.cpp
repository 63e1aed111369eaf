/*
 * Passes field descriptions to the platform's text dialog and turns its answer into a store write,
 * an event and a close. The window owns the dialog, while the dialog's callback holds the window
 * only weakly, so the two do not keep each other alive.
 */
#include "view/window/NativeTextInputWindow.h"

#include "model/MainData.h"
#include "platform/core/Log.h"
#include "platform/dialog/NativeDialogs.h"
#include "platform/display/DisplayEvent.h"
#include "view/window/WindowLayer.h"

std::shared_ptr<NativeTextInputWindow> NativeTextInputWindow::create(const std::string& title,
                                                                     const std::vector<FieldDescription>& fields) {
    auto* provider = qor::NativeDialogs::provider();
    if (!provider) {
        qor::logWarn("NativeTextInputWindow \"", title,
                     "\": this device has no native text dialog; open the caller's own input window instead");
        return nullptr;
    }
    // make_shared needs a public constructor; the private Key type keeps callers on create() all
    // the same.
    auto window = std::make_shared<NativeTextInputWindow>(Key{});
    qor::NativeTextInputOptions desc;
    desc.title = title;
    desc.titleColor = WindowLayer::NATIVE_TITLE_COLOR;
    desc.titleBold = true;
    for (const auto& f : fields) desc.fields.push_back({f.fieldName, f.textEditable, f.isPassword, f.prompText});
    std::weak_ptr<qor::DisplayObject> weak = window;
    window->dialog_ = provider->showTextInput(desc, [weak](int answer, std::vector<std::string> texts) {
        // An answer that comes after the window has gone is dropped.
        if (auto self = std::static_pointer_cast<NativeTextInputWindow>(weak.lock())) self->onAnswer(answer, std::move(texts));
    });
    return window;
}

void NativeTextInputWindow::onAnswer(int answer, std::vector<std::string> texts) {
    auto self = shared_from_this();
    if (answer == SUBMIT_ANSWER) {
        // Stored before SUBMIT is raised, so that a listener can already read the texts from the
        // store.
        mainData.setTextInputDialogData(std::make_shared<TextList>(std::move(texts)));
        qor::DisplayEvent e(SUBMIT);
        dispatchEvent(e);
    }
    dialog_.reset();
    close(NO_EFFECT);
}
