// WindowLayer: the modal window manager (singleton). Holds every open window, the latest on top,
// over one shared dim that is shown while a window is open; offers the standard notice, loading
// and waiting windows, and native alerts where the device has them. It survives a logout.
// Installs itself as the forced logout's window handler. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/dialog/NativeDialogProvider.h"
#include "platform/display/Sprite.h"

class AlertWindow;
class BaseWindow;
class LoadingWindow;

class WindowLayer : public qor::Sprite {
public:
    static constexpr const char* DEFAULT_TITLE = "Notification";
    static constexpr uint32_t NATIVE_TITLE_COLOR = 0xFFCC00;
    static constexpr double DIM_ALPHA = 0.7;

    static std::shared_ptr<WindowLayer> getInstance();
    // Drops the singleton (its windows go with it) and the forced-logout handlers. For tests.
    static void resetForTests();

    ~WindowLayer() override;

    // Adds the window on top (over the dim unless noDim) and opens it with the effect. The parent
    // argument has no effect: every window goes into this layer.
    void openWindow(const std::shared_ptr<BaseWindow>& window, const std::shared_ptr<qor::DisplayObject>& parent = nullptr,
                    const std::string& effect = "noEffect", bool noDim = false);
    // Closes every open window at once, without their confirm events. Nothing when the layer is
    // not on the display. Native alerts stay.
    void closeAllWindow();
    // A notice: the device's alert (title in upper case) when it has native dialogs, else an
    // AlertWindow without title. Returns the window, or null for a native alert.
    std::shared_ptr<AlertWindow> openAlertWindow(const std::string& message, const std::string& title = DEFAULT_TITLE);
    // A new loading window; it gives up after 30000 ms unless an in-app purchase is under way.
    std::shared_ptr<LoadingWindow> openLoadingWindow();
    // A notice with the waiting text, a loading circle and no close button.
    std::shared_ptr<AlertWindow> openWaitingWindow();

    // The windows among the children, bottom first.
    std::vector<std::shared_ptr<BaseWindow>> windows() const;
    // The dim (null until the first openWindow).
    const std::shared_ptr<qor::Sprite>& background() const { return background_; }
    bool dimShown() const;
    // Native alerts opened by openAlertWindow and not yet answered.
    size_t nativeAlertCount() const { return nativeAlerts_.size(); }

    const char* kindName() const override { return "WindowLayer"; }

private:
    struct Key {};

public:
    explicit WindowLayer(Key);

private:
    struct Watch {
        std::weak_ptr<BaseWindow> window;
        qor::Subscription sub;
    };
    struct NativeAlert {
        uint64_t id;
        std::unique_ptr<qor::NativeDialog> dialog;
    };
    void createDim();
    void onWindowClosed(BaseWindow* window);
    void openNativeAlert(const std::string& message, const std::string& title);

    std::shared_ptr<qor::Sprite> background_;
    std::vector<Watch> watches_;
    std::vector<NativeAlert> nativeAlerts_;
    uint64_t nextAlertId_ = 1;
};
