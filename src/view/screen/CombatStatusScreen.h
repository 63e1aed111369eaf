// CombatStatusScreen: the player's own result of a fight, after the summary: the win or "fail"
// art, the gold and experience gained and the list of items found, with the market button (raises
// MARKET_CLICK, the screen stays) and the close button (takes the screen off the display, then
// returns the hunt board to its choices). It fills itself at creation from the model store's
// fightMonsterSummaryData and isWinCombat and asks for the character summary again; it listens to
// nothing on the model store. Owns its art, its list and its rows. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "view/BaseScreen.h"
#include "view/screen/CombatStatusScreenEvents.h"

class FieldMap;
class FightEndRequests;
class ScrollViewVosk;

class CombatStatusScreen : public BaseScreen, public CombatStatusScreenEvents {
public:
    static constexpr const char* ART_CLASS = "_CombatStatusScreen";
    static constexpr const char* CLASS_NAME = "view.screen.CombatStatusScreen";
    static constexpr const char* FAIL_LABEL = "fail";
    // The look of a found item's line.
    static constexpr const char* ITEM_FONT = "Arial";
    static constexpr double ITEM_FONT_SIZE = 26;
    static constexpr double ITEM_LEADING = 3;
    static constexpr uint32_t ITEM_COLOR = 0xFFFFFF;

    // requests: where the screen's calls go (the command registry when none).
    explicit CombatStatusScreen(std::shared_ptr<FightEndRequests> requests = nullptr);
    ~CombatStatusScreen() override;

    // The text a part shows ("" without the part).
    std::string shown(const char* part) const;
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    // The found-item lines shown, in order.
    const std::vector<std::shared_ptr<qor::TextField>>& itemLines() const { return itemLines_; }
    std::shared_ptr<qor::MovieClip> summaryStatus() const { return summaryStatus_; }
    std::shared_ptr<qor::DisplayObject> marketButton() const { return marketButton_; }
    std::shared_ptr<qor::DisplayObject> closeButton() const { return closeButton_; }

    // "+ 1,500" for a gain above 0, the bare number otherwise.
    static std::string experienceText(double xp);
    // The text of one stored found-item line: its "line" field, or else its first text field.
    static std::string foundItemLine(const FieldMap& stored);

    const char* kindName() const override { return "CombatStatusScreen"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    std::shared_ptr<qor::TextField> text(const char* part) const;
    void fill();
    void addItemLine(const std::string& line);
    void onMarketClick();
    void onCloseClick();

    std::shared_ptr<FightEndRequests> requests_;
    std::shared_ptr<qor::MovieClip> summaryStatus_;
    std::shared_ptr<qor::DisplayObject> marketButton_;
    std::shared_ptr<qor::DisplayObject> closeButton_;
    std::shared_ptr<ScrollViewVosk> list_;
    std::vector<std::shared_ptr<qor::TextField>> itemLines_;
    qor::SubscriptionBag buttonSubs_;
    bool closed_ = false;
};
