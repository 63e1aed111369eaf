// PostToWallWindow: the window in which a message for a wall is written (art "_PostToWallWindow"):
// the input messageTxt (empty at first, at most 300 characters, focused when the window opens), the
// close button and the post button. Posting trims the text; a blank one shows a notice and the
// window stays, any other raises ON_POST_MESSAGE_TO_WALL (an ObjectDataEvent whose data is the
// trimmed text, a std::string) on the window and closes it. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/window/BaseWindow.h"

namespace qor {
class TextField;
}

class PostToWallWindow : public BaseWindow {
public:
    static constexpr const char* ART_CLASS = "_PostToWallWindow";
    static constexpr const char* ON_POST_MESSAGE_TO_WALL = "onPostMessageToWall";
    static constexpr const char* BLANK_NOTICE = "Message cannot be blank";
    static constexpr int MAX_CHARS = 300;

    PostToWallWindow();
    ~PostToWallWindow() override;

    void open(const std::string& effect = NO_EFFECT) override;
    void onPost();
    void onClose();

    const std::shared_ptr<qor::TextField>& messageTxt() const { return message_; }

    const char* kindName() const override { return "PostToWallWindow"; }

private:
    std::shared_ptr<qor::TextField> message_;
    qor::SubscriptionBag subs_;
};
