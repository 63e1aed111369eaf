// UpdateAnnouncementWindowEvents: the event names of UpdateAnnouncementWindow, the guild
// announcement editor. The window derives from this; code that only hears the events includes this
// header.
#pragma once

struct UpdateAnnouncementWindowEvents {
    // Raised on the editor with the new announcement (std::string, trimmed, never empty).
    static constexpr const char* ON_UPDATE_ANNOUNCEMENT = "onUpdateAnnouncement";
};
