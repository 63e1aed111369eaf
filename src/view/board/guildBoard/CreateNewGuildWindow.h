// CreateNewGuildWindow: the guild creation of a player in no guild (art "_CreateNewGuildWindow"):
// the name box typeNameGuildBox with its field inputContent (at most 30 characters typed),
// createNewBtn and closeBtn. Every tap of createNewBtn holds the name as typed and sends the
// creation with it padded to 30 characters; no loading window opens and the window stays open.
// closeBtn closes every window.
//
// Each creation sent is answered once, by its own reply (the reply whose requestNumber is that
// request's), also when the reply comes after the window has closed: the pending answers are held
// for the class, not by the window. A reply to a request no creation window sent is left alone.
// On "0" the player's realmGuildId takes the reply's realmGuildID and the model store's
// newGuildName the name sent with that request (which raises "playerGuildChange", on which the
// guild board shows the new guild's page); then every window closes and the code's notice opens:
// the table's text for "0" to "5", "Failed. " and the code for any other code, and the connection
// notice (with one log line) for a reply that carries no code (lost in transport). Main thread
// only.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/window/BaseWindow.h"

namespace qor {
class TextField;
}

class CreateNewGuildWindow : public BaseWindow {
  public:
    static constexpr const char* ART_CLASS = "_CreateNewGuildWindow";
    static constexpr const char* FAILED_PREFIX = "Failed. ";

    CreateNewGuildWindow();
    ~CreateNewGuildWindow() override;

    void onCreateClick();
    void onCloseClick();

    // The notice of a creation reply's code ("" for no code: the caller shows the connection notice).
    static std::string noticeFor(const std::string& code);
    // Creations sent from these windows whose replies have not come yet.
    static std::size_t awaitingReplies();
    // Drops every pending answer (a new home screen, tests).
    static void stopAwaiting();

    // The name last sent, as typed (none before the first tap).
    const std::string* nameSent() const { return hasSent_ ? &nameSent_ : nullptr; }
    const std::shared_ptr<qor::TextField>& inputContent() const { return inputContent_; }
    std::shared_ptr<qor::DisplayObject> artPart(const char* path) const;

    const char* kindName() const override { return "CreateNewGuildWindow"; }

  private:
    static void onCreateReply(qor::Event& event);

    std::shared_ptr<qor::TextField> inputContent_;
    std::string nameSent_;
    bool hasSent_ = false;
    qor::SubscriptionBag subs_;
};
