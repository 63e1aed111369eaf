/*
 * Opens and closes windows through the shared window layer and remembers which loading windows and
 * which success notice it opened, so that a close can spare the notice.
 */
#include "view/screen/BlacksmithWindows.h"

#include "view/window/AlertWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

std::shared_ptr<WindowLayer> windows() { return WindowLayer::getInstance(); }

}  // namespace

std::string BlacksmithWindows::notice(const char* key, const char* fallback) {
    return WindowText::get("alertWindow", key, fallback);
}

void BlacksmithWindows::openLoading() {
    if (auto window = windows()->openLoadingWindow()) loading_.push_back(window);
}

void BlacksmithWindows::closeLoading() {
    // The list is moved out first, so a close that leads back to openLoading changes loading_ and
    // not the vector being walked; clear() is needed because a moved-from vector has no guaranteed
    // content.
    auto open = std::move(loading_);
    loading_.clear();
    for (const auto& weak : open) {
        if (auto window = weak.lock()) window->close(BaseWindow::NO_EFFECT);
    }
}

bool BlacksmithWindows::successNoticeShown() const {
    auto shown = successNotice_.lock();
    return shown && !shown->isClosed() && shown->parent();
}

void BlacksmithWindows::closeWindows() {
    if (successNoticeShown()) {
        closeLoading();
        return;
    }
    // closeAllWindow takes the loading windows too, so they are just forgotten.
    loading_.clear();
    windows()->closeAllWindow();
}

void BlacksmithWindows::alert(const std::string& text) {
    if (!text.empty()) windows()->openAlertWindow(text);
}

void BlacksmithWindows::successNotice(const std::string& text) { successNotice_ = windows()->openAlertWindow(text); }

void BlacksmithWindows::connectionNotice() {
    alert(notice("connectionTimeout", "The connection timed out. Please check your network and try again."));
}
