// UpdateGuildInfoWindow: the guild description editor (art "_ModifyGuildInfo"): the field
// `newGuildNameTxt` (the new description, at most DESCRIPTION_WIDTH typed characters; it starts
// with what the art holds) and the buttons `updateBtn` and `closeBtn`. The update sends the
// description of the guild the editor was made for (the id, then the text followed by blanks up to
// DESCRIPTION_WIDTH; a longer text is sent whole), closes every window and opens the loading
// window. The answer outlives the editor: each update waits for the reply carrying its own request
// number and shows SUCCESS_NOTICE on "0", FAILED_NOTICE on another code and the connection notice
// when no reply came; replies to other requests are left alone. updatedGuild tells which guild an
// update request changed, so a page can re-read its guild. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/window/BaseWindow.h"

namespace qor {
class TextField;
}

class UpdateGuildInfoWindow : public BaseWindow {
  public:
    using RequestNumber = std::uint64_t;

    static constexpr const char* ART_CLASS = "_ModifyGuildInfo";
    static constexpr int DESCRIPTION_WIDTH = 300;
    static constexpr const char* SUCCESS_NOTICE = "Update Guild Info Successfully";
    static constexpr const char* FAILED_NOTICE = "Update Guild Info Failed";

    // realmGuildId: the guild whose description the editor changes.
    explicit UpdateGuildInfoWindow(std::string realmGuildId);
    ~UpdateGuildInfoWindow() override;

    void onUpdateClick();
    void onCloseClick();

    std::shared_ptr<qor::TextField> newGuildNameTxt;
    const std::string& realmGuildId() const { return realmGuildId_; }

    // The guild the update request with this number changed; "" when no editor sent it.
    static std::string updatedGuild(RequestNumber number);
    // Updates sent whose reply has not come yet.
    static size_t awaitedReplies();
    // Forgets every update sent and stops waiting (tests).
    static void stopAwaiting();

    const char* kindName() const override { return "UpdateGuildInfoWindow"; }

  private:
    static void onUpdateGuildInfoComplete(qor::Event& event);

    std::string realmGuildId_;
    qor::SubscriptionBag subs_;
};
