// WelcomeBoard: the guild list (art "_GuildBoard"), what the guild board shows when it shows no
// guild page: one WelcomeGuildRenderer row per guild of the server's list, in a ScrollViewVosk over
// the art's guildContainer. Built, it asks for the list (kind "C") and opens the loading window; it
// fills itself from every listing reply while it listens, in reply order, with no row limit, and
// closes every window. It is laid out once, for the player's guild at its creation: in no guild the
// inline field is hidden, the search button stands in its place (x 80) and opens the search window
// (OPEN_SEARCH_GUILD_WINDOW on the list), and the create button shows; in a guild the field stays,
// the search button after it (x 416) searches at once, and the back-to-guild button shows. The home
// button raises HOME_BUTTON_CLICK from the list, bubbling. Names typed are sent padded to 30
// characters (never cut). Leaving the stage releases the listing subscription; destroy() (the
// board's, also for a list it never attached) releases every subscription, detaches the list and
// drops its art. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "view/BaseBoard.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/board/guildBoard/WelcomeBoardEvents.h"

class ScrollViewVosk;
class WelcomeGuildRenderer;
namespace qor {
class TextField;
}

class WelcomeBoard : public BaseBoard, public WelcomeBoardEvents {
  public:
    static constexpr const char* ART_CLASS = "_GuildBoard";
    // The width of a guild name on the wire: shorter names are padded with blanks.
    static constexpr int NAME_WIDTH = 30;
    // Where searchButton stands: in the field's place (no guild) or at the field's end.
    static constexpr double SEARCH_BUTTON_ALONE_X = 80;
    static constexpr double SEARCH_BUTTON_AFTER_FIELD_X = 416;

    // A typed name as the search and creation requests send it: blanks added up to 30 characters,
    // nothing trimmed or cut.
    static std::string nameField(const std::string& typed);
    // Whether the player is in a guild, by the home data's guildName ("" for none).
    static bool playerInGuild();

    WelcomeBoard();
    ~WelcomeBoard() override;

    // Releases every subscription, detaches the list from its parent and drops its art. Safe to
    // repeat.
    void destroy() override;

    // Whether the list still hears listing replies.
    bool listening() const { return listingSub_.active(); }
    bool destroyed() const { return destroyed_; }
    const std::vector<std::shared_ptr<WelcomeGuildRenderer>>& rows() const { return rows_; }
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    std::shared_ptr<qor::DisplayObject> artPart(const char* path) const;

    void onSearchClick();
    void onHomeClick();

    const char* kindName() const override { return "WelcomeBoard"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void wire(const char* part, void (WelcomeBoard::*handler)());
    void layOut();
    void onListingReply(qor::Event& event);
    void onCreateClick();
    void onBackToGuildClick();

    std::shared_ptr<ScrollViewVosk> list_;
    std::shared_ptr<qor::TextField> searchInput_;
    std::vector<std::shared_ptr<WelcomeGuildRenderer>> rows_;
    bool destroyed_ = false;
    qor::Subscription listingSub_;
    qor::SubscriptionBag buttonSubs_;
};
