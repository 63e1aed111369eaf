// SummaryScreen: the fight summary shown when a fight has ended: one row per fighter whose card
// the fight handed on (damage dealt and taken, attacks, casts and special attacks, the mark of the
// monster's killer), the count of fighters, and at creation the level-up window and the
// full-inventory notice. It does all its work when it is created from the model store's
// fightMonsterSummaryData, then releases the fighters' cards; its close button raises
// OPEN_COMBAT_STATUS_SCREEN once and takes the screen off the display. It listens to nothing on
// the model store. Owns its art, its list and its rows. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/display/TextField.h"
#include "view/BaseScreen.h"
#include "view/screen/SummaryScreenEvents.h"

class ScrollViewVosk;
class SummaryCharacterInfo;
class CharacterInfo;
class FieldMap;

class SummaryScreen : public BaseScreen, public SummaryScreenEvents {
public:
    static constexpr const char* ART_CLASS = "_SummaryScreen";
    static constexpr const char* CLASS_NAME = "view.screen.SummaryScreen";
    // The key of the full-inventory notice under gameDescription/window/alertWindow.
    static constexpr const char* FULL_INVENTORY_KEY = "fullInventory";

    SummaryScreen();
    ~SummaryScreen() override;

    // The rows, in list order.
    const std::vector<std::shared_ptr<SummaryCharacterInfo>>& rows() const { return rows_; }
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    // The count shown in totalPlayer ("" without the part).
    std::string totalPlayerText() const;
    std::shared_ptr<qor::DisplayObject> closeButton() const { return closeButton_; }

    const char* kindName() const override { return "SummaryScreen"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    void openNotices();
    void fillRows();
    void addRow(const FieldMap& entry, const CharacterInfo& card, bool killedTheMonster);
    static std::shared_ptr<CharacterInfo> cardOf(const std::string& playerId);
    void onCloseClick();

    std::shared_ptr<qor::TextField> totalPlayer_;
    std::shared_ptr<qor::DisplayObject> closeButton_;
    std::shared_ptr<ScrollViewVosk> list_;
    std::vector<std::shared_ptr<SummaryCharacterInfo>> rows_;
    qor::Subscription closeSub_;
    bool closed_ = false;
};
