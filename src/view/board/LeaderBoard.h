// LeaderBoard: the leaderboards (art "_LeaderBoard"), created by the home screen by class name. It
// asks for all four rankings at once when it is made, under the loading window, and stays hidden
// until "showLeaderBoard" comes; then it shows itself, selects the Warrior tab and, 500 ms later,
// closes the loading window it opened. Four tabs (Warrior, Druid, Rogue, Guild) render their lists
// from the model store's leaderBoardData, one LeaderBoardRenderer per row in the reply's order,
// from the top. A player row's profile request opens the own profile screen ("openProfileScreen")
// or another player's profile board ("onOpenOtherPlayerProfile"), and is ignored while a guild
// page opened from a guild row is up (guildSelectedFromLeaderBoard not ""). The home button raises
// "homeButtonClick" on the board. Leaving the stage ends the subscriptions, stops the timer, closes
// its loading window and drops the model store's leaderBoardData, so a late reply or tick reaches
// nothing. Main thread only.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "logic/FieldMap.h"
#include "platform/core/EventSource.h"
#include "platform/core/Timer.h"
#include "view/BaseBoard.h"
#include "view/board/LeaderBoardEvents.h"

class LeaderBoardData;
class LeaderBoardRequests;
class LoadingWindow;
class ScrollViewVosk;
namespace qor {
class Event;
class TextField;
}

class LeaderBoard : public BaseBoard, public LeaderBoardEvents {
  public:
    static constexpr const char* CLASS_NAME = "view.board.LeaderBoard";
    static constexpr const char* ART_CLASS = "_LeaderBoard";
    static constexpr const char* WARRIOR = "Warrior";
    static constexpr const char* DRUID = "Druid";
    static constexpr const char* ROGUE = "Rogue";
    static constexpr const char* GUILD = "Guild";
    static constexpr const char* TITLE_PREFIX = "Most Powerful ";
    static constexpr uint32_t SELECTED_LABEL_COLOR = 0xFFFF00;
    static constexpr uint32_t LABEL_COLOR = 0xFFFFFF;
    // Gap left below each row of the list.
    static constexpr double ROW_GAP = 4;

    // A tab: its part in the art and the label text it must show.
    struct Tab {
        const char* part;
        const char* label;
    };
    static constexpr std::array<Tab, 4> TABS = {
        Tab{"_warriorBtn", WARRIOR}, Tab{"_druidBtn", DRUID}, Tab{"_rogueBtn", ROGUE}, Tab{"_guildBtn", GUILD}};

    // The rows a tab's label shows: the Warrior, Druid or Rogue ranking or the guilds; none for any
    // other label or a list the reply did not carry.
    static const std::vector<FieldMap>* listFor(const LeaderBoardData& data, const std::string& label);

    // requests: where the board's request goes (the command registry when none).
    explicit LeaderBoard(std::shared_ptr<LeaderBoardRequests> requests = nullptr);
    ~LeaderBoard() override;

    // The selected tab's part name ("" until the first reply). Setting it moves the highlight to
    // that tab and renders its list, also when it was selected already.
    const std::string& currentMenu() const { return currentMenu_; }
    void setCurrentMenu(const std::string& tabPart);
    // Shows the list of the tab whose label text is given.
    void renderList(const std::string& label);

    // ---- state, for the home screen and tests ----
    std::string title() const;
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    // A part of the art (null when the art lacks it).
    std::shared_ptr<qor::DisplayObject> part(const std::string& path) const;
    // The label text of a tab part (the tab's own label when the art has none).
    std::string labelOf(const std::string& tabPart) const;
    bool closePending() const { return closeTimer_ && closeTimer_->running(); }

    const char* kindName() const override { return "LeaderBoard"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void wireTab(const Tab& tab);
    void onShowLeaderBoard();
    void onShowOtherProfile(qor::Event& event);
    void onHomeButton();
    void closeLoadingWindow();
    void release();
    std::shared_ptr<qor::TextField> labelField(const std::string& tabPart) const;

    std::shared_ptr<LeaderBoardRequests> requests_;
    std::shared_ptr<qor::TextField> titleList_;
    std::shared_ptr<qor::DisplayObjectContainer> listArea_;
    std::shared_ptr<ScrollViewVosk> list_;
    std::string currentMenu_;
    std::weak_ptr<LoadingWindow> loading_;
    std::unique_ptr<qor::Timer> closeTimer_;
    qor::Subscription closeSub_;
    qor::Subscription showSub_;
    qor::Subscription profileSub_;
    qor::SubscriptionBag buttonSubs_;
    bool released_ = false;
};
