// GuildHome: the page of one guild (art "_GuidManage"), shown by the guild board: the guild's name
// (`guildNameTxt`), its description in a drag-scroll list over `desContainer`, its announcement as
// a ticker (`announcementContent` seen through `announcementMask`, inside the tappable
// `annouceMentMovie`), the war panel (WarStatus, placed on the art's `warStatusArea`) and the
// buttons to the member board, the war history, the in-war board, the guild list (SEARCH_CLICK)
// and back. The page record's admin right (`playerAllowToAdmin` "Y") unlocks the description editor
// (`updateInfoBtn`) and the announcement editor (a tap on the ticker); the server checks both.
//
// The page takes the page-info and announcement replies that asked for its own guild only; it
// keeps its own copy of the page record (the model store's record is refilled by every page-info
// reply) and hands that copy to the in-war board. It answers the replies of the announcement posts
// it sent and re-reads its guild after a successful description update of that guild. The ticker
// runs on the stage's frames while a non-empty announcement is shown. When the page leaves the
// stage it stops the ticker and releases every subscription: later replies reach nothing. Main
// thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseBoard.h"
#include "view/board/guildBoard/GuildHomeEvents.h"

class GuildPageInfoData;
class InWar;
class MemberBoard;
class ScrollViewVosk;
class Ticker;
class UpdateAnnouncementWindow;
class WarStatus;
namespace qor {
class TextField;
}

class GuildHome : public BaseBoard, public GuildHomeEvents {
  public:
    static constexpr const char* ART_CLASS = "_GuidManage";
    static constexpr const char* GUILD_SUFFIX = "'S GUILD";
    static constexpr const char* NO_NAME = "OTHER'S GUILD";
    static constexpr const char* ANNOUNCEMENT_PREFIX = "Guild Announcement: ";
    static constexpr const char* POST_FAILED = "Update Guild Announcement failed";
    static constexpr double DISABLED_ALPHA = 0.5;

    explicit GuildHome(std::string guildId);
    ~GuildHome() override;

    // Draws the page record: description, name label, editor button.
    void displayGuildPage();
    // Shows a new announcement from the mask's right edge; it runs when not empty.
    void setAnnouncement(const std::string& text);
    // Stops the ticker, empties it and stops its taps.
    void stopRunAnnounce();

    // The label of a guild name: trimmed, upper case, "'S GUILD"; NO_NAME for a blank name.
    static std::string guildLabel(const std::string& guildName);

    // For the board and tests.
    const std::string& guildId() const { return guildId_; }
    const std::shared_ptr<GuildPageInfoData>& pageRecord() const { return pageRecord_; }
    const std::string& currentAnnouncement() const { return announcement_; }
    bool isTickerRunning() const;
    const std::shared_ptr<ScrollViewVosk>& descriptionList() const { return desList_; }
    const std::shared_ptr<qor::TextField>& descriptionText() const { return desTxt_; }
    const std::shared_ptr<WarStatus>& warStatus() const { return warStatus_; }
    const std::shared_ptr<MemberBoard>& memberBoard() const { return memberBoard_; }
    const std::shared_ptr<InWar>& inWarBoard() const { return inWar_; }
    const std::shared_ptr<UpdateAnnouncementWindow>& announcementEditor() const {
        return announcementEditor_;
    }

    const char* kindName() const override { return "GuildHome"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    bool isOwnGuild(const std::string& askedGuildId) const;
    bool mayAdmin() const;
    void wireButton(const char* part, void (GuildHome::*fn)());

    void onGuildPageInfo(qor::Event& event);
    void onAnnouncement(qor::Event& event);
    void onAnnouncementPosted(qor::Event& event);
    void onGuildInfoUpdated(qor::Event& event);
    void onOpenInWarBoard();

    void onMembersClick();
    void onWarHistoryClick();
    void onBackClick();
    void onSearchClick();
    void onUpdateInfoClick();
    void onInWarClick();
    void onTickerClick();
    void onUpdateAnnouncement(qor::Event& event);

    std::string guildId_;
    std::shared_ptr<GuildPageInfoData> pageRecord_;
    std::string announcement_;

    std::shared_ptr<qor::TextField> guildNameTxt_;
    std::shared_ptr<qor::TextField> desTxt_;
    std::shared_ptr<qor::TextField> announcementContent_;
    std::shared_ptr<qor::DisplayObjectContainer> tickerClip_;
    std::shared_ptr<qor::DisplayObject> updateInfoBtn_;
    std::shared_ptr<qor::DisplayObject> inWarBtn_;
    std::shared_ptr<ScrollViewVosk> desList_;
    std::unique_ptr<Ticker> ticker_;

    std::shared_ptr<WarStatus> warStatus_;
    std::shared_ptr<MemberBoard> memberBoard_;
    std::shared_ptr<InWar> inWar_;
    std::shared_ptr<UpdateAnnouncementWindow> announcementEditor_;

    // Announcement posts sent and not yet answered.
    int pendingPosts_ = 0;
    // The page-info read sent after a description update: its reply leaves the update's notice up.
    std::uint64_t rereadNumber_ = 0;

    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag buttonSubs_;
    qor::Subscription memberBoardSub_;
    qor::Subscription inWarSub_;
    qor::Subscription editorSub_;
};
