// AlertWindow: the in-app notice: art "_AlertWindow" with its notice text, a close button (and a
// feed button, hidden, that nothing shows) placed on the art's "...Position" markers, and a
// loading circle for the waiting notice. The close button raises "alertWindowClose" and closes
// the window. Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/TextField.h"
#include "view/window/BaseWindow.h"

class MyButton;

class AlertWindow : public BaseWindow {
public:
    static constexpr const char* ART_CLASS = "_AlertWindow";
    static constexpr const char* CONFIRM = "alertWindowClose";
    static constexpr double CLOSE_BUTTON_WIDTH = 200, CLOSE_BUTTON_HEIGHT = 38;
    static constexpr double FEED_BUTTON_WIDTH = 90, FEED_BUTTON_HEIGHT = 18;

    AlertWindow();
    ~AlertWindow() override;

    void setNotice(const std::string& text);
    void hideConfirmButton();
    void showLoadingCircle();
    // Shows the feed button beside the close button.
    void addFeedButton();

    std::string feedName() const { return feedName_; }
    void setFeedName(std::string name) { feedName_ = std::move(name); }
    const std::any& feedOption() const { return feedOption_; }
    void setFeedOption(std::any option) { feedOption_ = std::move(option); }

    const std::shared_ptr<MyButton>& closeButton() const { return closeButton_; }
    const std::shared_ptr<MyButton>& feedButton() const { return feedButton_; }
    const std::shared_ptr<qor::TextField>& notice() const { return notice_; }

    const char* kindName() const override { return "AlertWindow"; }

private:
    void onCloseClick();
    void onFeedClick();

    std::shared_ptr<qor::TextField> notice_;
    std::shared_ptr<qor::DisplayObject> loadingCircle_;
    std::shared_ptr<MyButton> closeButton_;
    std::shared_ptr<MyButton> feedButton_;
    std::string feedName_;
    std::any feedOption_;
    qor::SubscriptionBag subs_;
};
