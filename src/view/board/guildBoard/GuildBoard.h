// GuildBoard: the guild feature's screen inside the home hub. It has no art of its own: it holds
// the current guild list (a WelcomeBoard, possibly never attached), the current guild page (a
// GuildHome) and the current war-details board (a WarDetails), and switches between them.
//
// Opening: a guild list is made and held unattached (its creation asks for the list and opens the
// loading window); then the page of the model store's guildSelectedFromLeaderBoard when that is
// not "", else a second, attached list for a player in no guild, else the page of the player's own
// guild. While a page is on the board the marker holds that page's guild id; it is "" otherwise.
// A row tap, a search reply "0" and the back-to-guild button show a page above the hidden list; a
// page's search button and a guild change to no guild show a list again; a guild change to a guild
// shows the own guild's page; OPEN_WAR_DETAILS puts one war-details board above everything. It
// opens the search and creation windows (no effect, no dim), answers every guild-search reply
// (closes every window; "1" "Guild not found", "2" "Error Processcing"; no code: the connection
// notice), and passes OPEN_WAR_OTHER_PLAYER_PROFILE on to the hub as "onOpenOtherPlayerProfile".
// The list's home button also raises HOME_BUTTON_CLICK on the model store, where a hub that opened
// the board from a leaderboard or a profile listens. A list replaced or never attached is
// destroyed, so it hears no more listing replies.
//
// Leaving the stage (the hub detaches it): the marker becomes "", every subscription ends, the
// held lists are destroyed, and the model store's guildData, listMemberData and guilPageInfo are
// set to none, so their next reads give fresh records. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseBoard.h"
#include "view/board/guildBoard/GuildBoardEvents.h"

class GuildHome;
class WarDetails;
class WelcomeBoard;

class GuildBoard : public BaseBoard, public GuildBoardEvents {
  public:
    static constexpr const char* CLASS_NAME = "view.board.guildBoard.GuildBoard";
    static constexpr const char* GUILD_NOT_FOUND = "Guild not found";
    static constexpr const char* ERROR_PROCESSING = "Error Processcing";

    GuildBoard();
    ~GuildBoard() override;

    // Shows the page of the guild above everything on the board (replacing a page it shows).
    void createGuildPageInfo(const std::string& guildId);
    // Shows a new guild list (replacing the current one).
    void createWelcome();

    // What the board holds (null when none).
    const std::shared_ptr<GuildHome>& page() const { return page_; }
    // The guild of the current page ("" when none).
    const std::string& pageGuildId() const { return pageGuildId_; }
    const std::shared_ptr<WelcomeBoard>& list() const { return list_; }
    const std::shared_ptr<WarDetails>& warDetails() const { return warDetails_; }
    // Whether the board still hears the model store.
    bool listening() const { return storeSubs_.size() != 0; }

    const char* kindName() const override { return "GuildBoard"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void subscribeStore();
    // The list becomes the current one; the one it replaces is destroyed.
    void holdList(std::shared_ptr<WelcomeBoard> list, bool attach);
    void dropList();
    void detachPage();
    void onPageLeft(GuildHome* page);
    void onViewingGuildSelected(qor::Event& event);
    void onSearchReply(qor::Event& event);
    void onPlayerGuildChange();
    void onOpenSearchWindow();
    void onOpenCreateWindow();
    void onGoToGuildInfo();
    void onOpenWarDetails(qor::Event& event);
    void onOpenWarOtherPlayerProfile(qor::Event& event);
    void onHomeButtonFromList(qor::Event& event);
    std::string ownGuildId() const;

    std::shared_ptr<GuildHome> page_;
    std::string pageGuildId_;
    std::shared_ptr<WelcomeBoard> list_;
    std::shared_ptr<WarDetails> warDetails_;
    bool left_ = false;
    // A page taking the place of another: the one leaving clears no marker and shows no list.
    bool replacingPage_ = false;
    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag pageSubs_;
    qor::Subscription listSub_;
    qor::Subscription homeSub_;
};
