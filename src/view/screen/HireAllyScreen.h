// HireAllyScreen: the players that can be hired as allies at one dragon-ball cost, 15 a page (art
// "_HireAllyScreen"), one AllyInfo row each with its hire button, in a ScrollViewVosk list over the
// art's alliesContainer. It asks for page 1 at cost "0001" when it is built; Next and Back page
// through (pages 1 to 99, sent as two digits), searchByDragonBall restarts at page 1 at a new cost,
// searchByName asks the home screen for a player's profile. A row's hire is confirmed first and
// answered by this screen only for a hire it sent itself. Its search and home buttons raise
// SEARCH_BUTTON_CLICK and HOME_BUTTON_CLICK on the screen. It listens for its two replies until it
// leaves the stage, then empties their model-store records. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "logic/FieldMap.h"
#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"
#include "view/screen/HireAllyScreenEvents.h"

class AllyInfo;
class ConfirmWindow;
class HireRequests;
class ScrollViewVosk;

class HireAllyScreen : public BaseScreen, public HireAllyScreenEvents {
public:
    static constexpr const char* ART_CLASS = "_HireAllyScreen";
    static constexpr const char* CLASS_NAME = "view.screen.HireAllyScreen";
    static constexpr int PAGE_SIZE = 15;
    // The page travels as two digits.
    static constexpr int LAST_PAGE = 99;
    static constexpr const char* DEFAULT_COST = "0001";
    static constexpr const char* ALERT_TITLE = "Hire Allies";
    static constexpr const char* LIST_FAILED = "Get Hire Allies data Failed";
    static constexpr const char* CONFIRM_NOTICE = "Confirm Ally Hire?";
    static constexpr const char* HIRE_SUCCESS = "Hire Ally Successfully";
    static constexpr const char* HIRE_FAILED = "Hire Ally Failed";

    // requests: where the screen's requests go (none: the command registry).
    explicit HireAllyScreen(std::shared_ptr<HireRequests> requests = nullptr);
    ~HireAllyScreen() override;

    // Restarts the list at page 1 at this cost (put to 4 digits with "0" in front; "" gives
    // "0000"), without the loading window.
    void searchByDragonBall(const std::string& cost);
    // Asks the home screen to open the profile of {realmPlayerID}.
    void searchByName(const FieldMap& player);

    void onNextClick();
    void onBackClick();

    int currentPage() const { return currentPage_; }
    const std::string& numDragonBall() const { return numDragonBall_; }
    const std::string& currentAllyId() const { return currentAllyId_; }
    const std::vector<std::shared_ptr<AllyInfo>>& rows() const { return rows_; }
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    const std::shared_ptr<ConfirmWindow>& confirmWindow() const { return confirm_; }
    bool awaitingHireReply() const { return awaitingHire_; }
    std::shared_ptr<qor::DisplayObject> artPart(const char* path) const;

    // "Page 3".
    static std::string pageText(int page);
    // The page as sent: "03", "10".
    static std::string pageField(int page);
    // The cost as sent: digits only, "0" in front up to 4 ("" gives "0000").
    static std::string costField(const std::string& cost);
    // "1 Dragon Ball", "5 Dragon Balls".
    static std::string costText(const std::string& cost);
    // The notice of a hire reply's code.
    static std::string hireNotice(const std::string& code);

    const char* kindName() const override { return "HireAllyScreen"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    void wire(const char* part, void (HireAllyScreen::*handler)());
    void show(const char* part, bool visible);
    void setText(const char* part, const std::string& text);
    void request();
    void onHomeClick();
    void onSearchClick();
    void onListReply();
    void onHireClick(const std::string& playerId);
    void onHireConfirmed();
    void onHireRejected();
    void onHireReply();
    void rebuild();

    std::shared_ptr<HireRequests> requests_;
    std::shared_ptr<ScrollViewVosk> list_;
    std::vector<std::shared_ptr<AllyInfo>> rows_;
    std::shared_ptr<ConfirmWindow> confirm_;
    int currentPage_ = 1;
    std::string numDragonBall_ = DEFAULT_COST;
    std::string currentAllyId_;
    bool awaitingHire_ = false;
    bool left_ = false;
    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag buttonSubs_;
    qor::SubscriptionBag rowSubs_;
    qor::SubscriptionBag confirmSubs_;
};
