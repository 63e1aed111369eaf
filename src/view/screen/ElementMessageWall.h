// ElementMessageWall: one message row of a wall (art "_MessageWallElement"): the poster's name in
// bold as a link carrying his identity, the message as plain text that grows downwards (so rows
// differ in height), and below it the age text with the Reply and Delete buttons. The buttons act
// on the pointer release, which the list view swallows after a drag; the name link acts on its tap
// unless the row's tap guard says the list is moving. Reply opens the poster's wall in the same
// screen (wallSelectedId and wallSelectedName set, the wall read sent); Delete raises
// DELETE_MESSAGE_IN_WALL_CLICK on the row; the name raises ON_OPEN_OTHER_PLAYER_PROFILE on the model
// store. Every text from the server is shown as text: the name is escaped into the link's markup and
// the link's value is only handed to the profile event. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"

namespace qor {
class TextField;
}

class ElementMessageWall : public BaseScreen {
public:
    static constexpr const char* ART_CLASS = "_MessageWallElement";
    static constexpr const char* ON_OPEN_OTHER_PLAYER_PROFILE = "onOpenOtherPlayerProfile";
    static constexpr const char* REPLY_LABEL = "Reply";
    static constexpr const char* DELETE_LABEL = "Delete";
    // Space between the message text and the button group, and below the group.
    static constexpr double GAP = 6;

    ElementMessageWall();
    ~ElementMessageWall() override;

    void setContentMessage(const std::string& userId, const std::string& userName, const std::string& messageId,
                           const std::string& message, const std::string& timePass, bool deleteAllowed);
    // Taps on the name are taken only while this answers true (the list view is at rest).
    void setTapGuard(std::function<bool()> guard) { tapGuard_ = std::move(guard); }

    const std::string& userIdPost() const { return userIdPost_; }
    const std::string& userNamePost() const { return userNamePost_; }
    const std::string& messageId() const { return messageId_; }
    const std::string& message() const { return message_; }
    const std::string& timePass() const { return timePass_; }

    void onReply();
    void onDelete();
    // The name link was tapped with this value.
    void onNameLink(const std::string& value);

    // Parts, for tests (null when the art lacks them).
    std::shared_ptr<qor::TextField> nameField() const { return name_; }
    std::shared_ptr<qor::TextField> messageField() const { return text_; }
    std::shared_ptr<qor::TextField> timeField() const { return time_; }
    std::shared_ptr<qor::DisplayObjectContainer> replyButton() const { return reply_; }
    std::shared_ptr<qor::DisplayObjectContainer> deleteButton() const { return delete_; }

    const char* kindName() const override { return "ElementMessageWall"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    void layOut();
    bool tapAllowed() const { return !tapGuard_ || tapGuard_(); }

    std::string userIdPost_;
    std::string userNamePost_;
    std::string messageId_;
    std::string message_;
    std::string timePass_;
    bool deleteAllowed_ = false;
    std::shared_ptr<qor::TextField> name_;
    std::shared_ptr<qor::TextField> text_;
    std::shared_ptr<qor::TextField> time_;
    std::shared_ptr<qor::DisplayObjectContainer> group_;
    std::shared_ptr<qor::DisplayObjectContainer> reply_;
    std::shared_ptr<qor::DisplayObjectContainer> delete_;
    std::function<bool()> tapGuard_;
    qor::SubscriptionBag subs_;
};
