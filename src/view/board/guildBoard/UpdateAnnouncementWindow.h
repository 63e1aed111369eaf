// UpdateAnnouncementWindow: the guild announcement editor (art "_UpdateAnnouncementWindow"): the
// field `announcementTxt` (emptied at creation, at most MAX_CHARS typed characters; a longer text
// put in by setOldAnnouncement stays whole) and the clips `updateBtn` and `closeBtn`, each tapped as
// a whole. It only collects and checks the text: a blank one is refused with BLANK_NOTICE, any other
// is raised trimmed as ON_UPDATE_ANNOUNCEMENT and the editor closes; the opener posts it. The field
// takes the keyboard focus the first time the editor is on the stage; once it has left the stage
// the buttons take no taps. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "view/board/guildBoard/UpdateAnnouncementWindowEvents.h"
#include "view/window/BaseWindow.h"

namespace qor {
class TextField;
}

class UpdateAnnouncementWindow : public BaseWindow, public UpdateAnnouncementWindowEvents {
  public:
    static constexpr const char* ART_CLASS = "_UpdateAnnouncementWindow";
    static constexpr int MAX_CHARS = 80;
    static constexpr const char* BLANK_NOTICE = "Announcement cannot be blank";

    UpdateAnnouncementWindow();
    ~UpdateAnnouncementWindow() override;

    // The field shows the text (the page's current announcement).
    void setOldAnnouncement(const std::string& text);

    void onUpdateClick();
    void onCloseClick();

    std::shared_ptr<qor::TextField> announcementTxt;

    const char* kindName() const override { return "UpdateAnnouncementWindow"; }

  private:
    void wireButton(const char* part, void (UpdateAnnouncementWindow::*fn)());
    void onStageEntered();
    void onStageLeft();

    std::vector<std::shared_ptr<qor::DisplayObject>> buttons_;
    qor::SubscriptionBag buttonSubs_;
    qor::SubscriptionBag stageSubs_;
    bool focused_ = false;
};
