// MemberBoard: the admins, members and applicants of one guild (art "_MemberBoard"), and the one
// membership action that fits the viewer: the owner may disband, an admin or a member may leave,
// an applicant gets none, anyone else may apply. Opening shows the loading window (a list closes
// the board's own loading windows only, so that a row's success notice stays up), writes the guild
// into the role cache (viewingMemberGuildRealmID) and asks for the member list; each answer
// to the board's own list requests refills the role cache, rebuilds the list (a heading over each
// of the three sections, always, and the rows numbered on from 1 through all three) and sets the
// title, the guild's and the owner's names and the action button anew. RELOAD_MEMBER_DATA (a row's
// success) asks again. Apply, leave and disband ask first (ConfirmWindow) and answer only the
// reply of their own request: leave and disband clear the player's guild id and, through the model
// store's newGuildName, raise "playerGuildChange". A leaderboard row's profile request opens the
// player's own profile screen, or another player's profile board inside this board, whose close
// button brings the board back. Back removes the board.
//
// Roles read from a list only choose the button; the server checks every request. A lost list
// changes nothing (the command announces none). Leaving the stage ends every subscription and
// wait, so late replies reach nothing. Owns its art, rows and profile board. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "view/BaseBoard.h"
#include "view/board/guildBoard/OwnReplyWaiter.h"

class BattleOtherPlayerProfile;
class LoadingWindow;
class ListMemberData;
class MemberBoardRenderer;
class ScrollViewVosk;

class MemberBoard : public BaseBoard {
  public:
    static constexpr const char* ART_CLASS = "_MemberBoard";
    static constexpr const char* TITLE_CLASS = "_AuctionHouseHomeTitle";
    static constexpr const char* ADMINS_TITLE = "Admins";
    static constexpr const char* MEMBERS_TITLE = "Members";
    static constexpr const char* APPLICANTS_TITLE = "New Applicants";
    static constexpr const char* TITLE_SUFFIX = "'s MEMBERS";
    static constexpr double ROW_GAP = 4;

    // The membership action the last list gives the viewer.
    enum class Role { Unknown, Owner, AdminOrMember, Applicant, Outsider };

    explicit MemberBoard(std::string realmGuildID);
    ~MemberBoard() override;

    const std::string& realmGuildID() const { return realmGuildID_; }
    Role role() const { return role_; }
    // The model store's member list the board shows (null before the first).
    const std::shared_ptr<ListMemberData>& listMemberData() const { return listMemberData_; }
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    // The member rows in list order (headings left out).
    std::vector<std::shared_ptr<MemberBoardRenderer>> rows() const;
    // The section headings' texts and the rows' names, in list order (tests, tours).
    std::vector<std::string> listedTexts() const;
    // Whether applyBtn, leaveBtn or disbandBtn is shown and works now.
    bool buttonWorks(const std::string& name) const;
    std::shared_ptr<qor::DisplayObject> part(const std::string& path) const;
    std::string shown(const std::string& textPart) const;
    const std::shared_ptr<BattleOtherPlayerProfile>& profileBoard() const { return profile_; }

    const char* kindName() const override { return "MemberBoard"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    enum class Action { Apply, Leave, Disband };

    void requestList();
    void openLoading();
    void closeLoading();
    void onList(ListMemberData& record);
    void fillList(const ListMemberData& record);
    void addHeading(const char* title);
    void setRole(const ListMemberData& record);
    void showButton(const char* name, bool shown);
    void wireButton(const char* name, void (MemberBoard::*handler)());
    void onApplyClick();
    void onLeaveClick();
    void onDisbandClick();
    void onBackClick();
    void confirm(Action action);
    void onConfirmed(Action action);
    void onActionReply(Action action, const std::string& code);
    void clearOwnGuild();
    void onReload();
    void onLeaderBoardProfile(qor::Event& event);
    void closeProfile();

    std::string realmGuildID_;
    std::shared_ptr<ListMemberData> listMemberData_;
    std::shared_ptr<ScrollViewVosk> list_;
    std::shared_ptr<BattleOtherPlayerProfile> profile_;
    Role role_ = Role::Unknown;
    std::vector<std::string> working_;
    std::vector<std::weak_ptr<LoadingWindow>> loading_;
    bool left_ = false;
    OwnReplyWaiter waiter_;
    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag buttonSubs_;
    qor::Subscription confirmSub_;
    qor::Subscription profileCloseSub_;
};
