/*
 * Keeps the open windows as children of one display layer and slips a shared dim in beneath them.
 * openWindow adds a window and watches for its CLOSE_COMPLETE; onWindowClosed then drops the watch
 * and takes the dim away once no window is left. The notice, loading and waiting helpers build a
 * window and pass it through openWindow, while native alerts bypass the children and are tracked
 * in a list of their own until answered.
 */
#include "view/window/WindowLayer.h"

#include <algorithm>
#include <cctype>

#include "model/ForcedLogoutNotice.h"
#include "model/MainData.h"
#include "platform/core/Log.h"
#include "platform/dialog/NativeDialogs.h"
#include "view/window/AlertWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowText.h"

namespace {

// Returned by reference so that getInstance can fill the pointer and resetForTests can empty it.
std::shared_ptr<WindowLayer>& instance() {
    static std::shared_ptr<WindowLayer> layer;
    return layer;
}

std::string upperCase(std::string text) {
    // The lambda takes an unsigned char because std::toupper is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

std::shared_ptr<WindowLayer> WindowLayer::getInstance() {
    auto& layer = instance();
    if (!layer) {
        // make_shared needs a public constructor; the private Key tag is what outside code cannot
        // name. The pointer is stored before the handlers are set, so a handler calling
        // getInstance finds this layer.
        layer = std::make_shared<WindowLayer>(Key{});
        // The forced logout's delayed notice closes every window and opens the alert here.
        ForcedLogoutNotice::setHandlers({
            [] { WindowLayer::getInstance()->closeAllWindow(); },
            [](const std::string& text) { WindowLayer::getInstance()->openAlertWindow(text); },
        });
    }
    return layer;
}

void WindowLayer::resetForTests() {
    // Moving the pointer out keeps the old layer alive through removeFromParent; this reference
    // ends with the function.
    auto old = std::move(instance());
    instance().reset();
    if (old) {
        old->removeFromParent();
        ForcedLogoutNotice::resetHandlers();
    }
}

WindowLayer::WindowLayer(Key) { setName("windowLayerChild"); }

WindowLayer::~WindowLayer() = default;

// Runs once, while background_ is still null, so the rectangle keeps the stage size read at the
// first openWindow.
void WindowLayer::createDim() {
    MainData& store = MainData::getInstance();
    background_ = std::make_shared<qor::Sprite>();
    background_->setName("background");
    auto& g = background_->graphics();
    g.lineStyle(1, 0x000000, DIM_ALPHA);
    g.beginFill(0x000000, DIM_ALPHA);
    g.drawRect(0, 0, store.stageWidth, store.stageHeight);
    g.endFill();
}

// background_ is kept after the dim is removed, so only its parent tells whether it is showing.
bool WindowLayer::dimShown() const { return background_ && background_->parent() == this; }

std::vector<std::shared_ptr<BaseWindow>> WindowLayer::windows() const {
    std::vector<std::shared_ptr<BaseWindow>> out;
    for (const auto& child : children()) {
        // The dim is a child too; filtering by type leaves it out, which lets onWindowClosed test
        // for an empty list.
        if (auto w = std::dynamic_pointer_cast<BaseWindow>(child)) out.push_back(std::move(w));
    }
    return out;
}

void WindowLayer::openWindow(const std::shared_ptr<BaseWindow>& window, const std::shared_ptr<qor::DisplayObject>& parent,
                             const std::string& effect, bool noDim) {
    (void)parent;
    if (!window) {
        qor::logError("WindowLayer: openWindow without a window; create the window first");
        return;
    }
    if (window->isClosed()) {
        qor::logError("WindowLayer: ", window->describe(), " was closed and is not opened again; create a new one");
        return;
    }
    if (!background_) createDim();
    // The dim goes in before the window and so lies under it. A dim already shown keeps its place,
    // so a second window does not darken the first.
    if (!dimShown() && !noDim) addChild(background_);
    addChild(window);
    window->open(effect);

    // One watch per window, even when it is opened twice.
    BaseWindow* raw = window.get();
    // An expired watch locks to null and cannot match, even if the new window sits at a freed
    // window's address.
    auto known = std::find_if(watches_.begin(), watches_.end(), [raw](const Watch& w) { return w.window.lock().get() == raw; });
    if (known == watches_.end()) {
        // The handler uses the raw pointer for comparison only, and the watch holds a weak one, so
        // watching does not keep a window alive.
        watches_.push_back({window, window->addEventListener(BaseWindow::CLOSE_COMPLETE, [this, raw](qor::Event&) {
                                onWindowClosed(raw);
                            })});
    }
}

void WindowLayer::onWindowClosed(BaseWindow* window) {
    // Ending the subscription inside its own raise is safe.
    std::erase_if(watches_, [window](const Watch& w) {
        auto locked = w.window.lock();
        return !locked || locked.get() == window;
    });
    // This relies on the closing window having left the children before CLOSE_COMPLETE is raised;
    // otherwise it would still be counted and the dim would stay.
    if (windows().empty() && dimShown()) removeChild(background_);
}

void WindowLayer::closeAllWindow() {
    if (!onStage()) return;
    // Gathered first: closing changes the children.
    for (const auto& window : windows()) {
        // Closing one window may already have taken another off the layer, so the parent is
        // checked again. The gathered list holds shared pointers, so each window is still valid
        // here.
        if (window->parent() == this) window->close(BaseWindow::NO_EFFECT);
    }
}

std::shared_ptr<AlertWindow> WindowLayer::openAlertWindow(const std::string& message, const std::string& title) {
    if (qor::NativeDialogs::available()) {
        openNativeAlert(message, title);
        return nullptr;
    }
    auto window = std::make_shared<AlertWindow>();
    window->setNotice(message);
    openWindow(window);
    return window;
}

void WindowLayer::openNativeAlert(const std::string& message, const std::string& title) {
    const uint64_t id = nextAlertId_++;
    std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
    // Shared with the callback to cover an answer that arrives before showAlert returns. The erase
    // then finds nothing, and the flag stops the dialog from being stored afterwards as one
    // forever unanswered.
    auto answered = std::make_shared<bool>(false);
    auto dialog = qor::NativeDialogs::provider()->showAlert(
        {upperCase(title), NATIVE_TITLE_COLOR, message, {"OK"}}, [weak, id, answered](int) {
            *answered = true;
            // The answer may come after the layer is gone, hence the weak pointer.
            auto self = std::static_pointer_cast<WindowLayer>(weak.lock());
            if (!self) return;
            std::erase_if(self->nativeAlerts_, [id](const NativeAlert& a) { return a.id == id; });
        });
    if (dialog && !*answered) nativeAlerts_.push_back({id, std::move(dialog)});
}

std::shared_ptr<LoadingWindow> WindowLayer::openLoadingWindow() {
    auto window = std::make_shared<LoadingWindow>();
    openWindow(window);
    if (!MainData::getInstance().isRecentPurchaseItem) window->startCloseTimer();
    return window;
}

std::shared_ptr<AlertWindow> WindowLayer::openWaitingWindow() {
    auto window = std::make_shared<AlertWindow>();
    window->setNotice(WindowText::get("alertWindow", "waitingDes", "Please wait..."));
    window->hideConfirmButton();
    window->showLoadingCircle();
    openWindow(window);
    return window;
}
