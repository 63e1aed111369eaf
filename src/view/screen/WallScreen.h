// WallScreen: one player's wall, the player's own or another's (art "_WallScreen"). It asks for the
// wall of the model store's wallSelectedId and for the blacklist when created, under the loading
// window, and redraws on every wall reply (after a post, a delete or a Reply): the title, the rows
// (ElementMessageWall, newest first, in a ScrollViewVosk over elementContainer), the Post button
// and, on another player's wall, the Block button reading "Block" or "UnBlock". It owns the post
// window it opened and the delete question. A block or unblock switches the label only when the
// chat server took it; a refusal leaves it and shows a notice. The back button raises
// BACK_BUTTON_CLICK on the screen and on the model store. When it leaves the stage it removes its
// rows, ends every subscription (no reply reaches it afterwards) and drops the model store's
// blacklist and message table. Requests go through WallRequests. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"
#include "view/screen/WallScreenEvents.h"

namespace qor {
class TextField;
}
class ElementMessageWall;
class PostToWallWindow;
class ScrollViewVosk;

class WallScreen : public BaseScreen, public WallScreenEvents {
public:
    static constexpr const char* CLASS_NAME = "view.screen.WallScreen";
    static constexpr const char* ART_CLASS = "_WallScreen";
    static constexpr const char* POST_LABEL = "Post to Wall";
    static constexpr const char* BLOCK_LABEL = "Block";
    static constexpr const char* UNBLOCK_LABEL = "UnBlock";
    static constexpr const char* TITLE_SUFFIX = "'s Wall";
    static constexpr double BUSY_ALPHA = 0.7;
    // Shown when the chat server refused a post without saying why.
    static constexpr const char* POST_REFUSED_NOTICE = "Your message could not be posted.";
    static constexpr const char* BLOCK_REFUSED_NOTICE = "This player could not be blocked. Please try again later.";
    static constexpr const char* UNBLOCK_REFUSED_NOTICE =
        "This player could not be unblocked. Please try again later.";

    WallScreen();
    ~WallScreen() override;

    // The device's time in Unix seconds, for the age texts (tests fix it).
    static void setClockForTests(std::function<int64_t()> now);

    void setWallData(const std::string& userName, bool showBlockButton);
    void setMessageContent(const std::string& userId, const std::string& userName, const std::string& messageId,
                           const std::string& message, const std::string& timePass, bool deleteAllowed);

    void onBackButton();
    void onPostButton();
    void onBlockButton();

    // What the screen shows, for tests.
    bool isOwnWall() const { return ownWall_; }
    const std::string& blockLabel() const { return blockLabel_; }
    std::shared_ptr<PostToWallWindow> postWindow() const { return postWindow_.lock(); }
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    const std::string& pendingDeleteId() const { return deleteId_; }
    std::shared_ptr<qor::TextField> title() const { return title_; }
    std::shared_ptr<qor::DisplayObjectContainer> postButton() const { return postBtn_; }
    std::shared_ptr<qor::DisplayObjectContainer> blockButton() const { return blockBtn_; }

    // The text a row shows for a message value: "&apos;" as an apostrophe, numeric character
    // references removed.
    static std::string messageText(const std::string& value);
    // The age text of a message dated date (Unix seconds in decimal) at now.
    static std::string ageText(int64_t now, const std::string& date);

    const char* kindName() const override { return "WallScreen"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    void onGetAllMessageInWallRespond();
    void onBlacklistRead();
    void onPostMessageToWall(const std::string& text);
    void onPostComplete();
    void onPostFail(qor::Event& event);
    void onBlockAnswered(qor::Event& event, bool blocking);
    void onDeleteClick(qor::Event& event);
    void onDeleteConfirmed();
    void setBlockLabel(const std::string& text);
    void setButtonBusy(bool busy);
    static std::string ownIdentity();

    std::shared_ptr<qor::TextField> title_;
    std::shared_ptr<qor::DisplayObjectContainer> postBtn_;
    std::shared_ptr<qor::DisplayObjectContainer> blockBtn_;
    std::shared_ptr<ScrollViewVosk> list_;
    std::string blockLabel_;
    bool ownWall_ = false;
    bool blockUnderWay_ = false;
    bool left_ = false;
    std::string deleteId_;
    std::weak_ptr<PostToWallWindow> postWindow_;
    qor::SubscriptionBag subs_;
    qor::SubscriptionBag rowSubs_;
    qor::SubscriptionBag blockSubs_;
    qor::Subscription postWindowSub_;
    qor::Subscription confirmSub_;
};
