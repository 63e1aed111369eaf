// ProfileScreen: the character's fighting statistics (art "_ProfileScreen": the inventory button
// and the statistics panel, scrolled in its frame by a one-row list). Opening it asks for the
// profile and inventory under the loading window; the screen then fills its fourteen texts from
// the reply to that request only: a refused or lost reply shows a notice and leaves the texts
// empty (never zeros that look real), and announcements of other screens' requests change
// nothing once its own reply has been shown. The inventory button raises MOVE_TO_INVENTORY_SCREEN
// on the screen. It owns the list view and its subscriptions, which end when it leaves the stage.
// Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"
#include "view/screen/ProfileScreenEvents.h"

class ProfileAndInventoryData;
class ScrollViewVosk;
namespace qor {
class TextField;
}

class ProfileScreen : public BaseScreen, public ProfileScreenEvents {
  public:
    static constexpr const char* ART_CLASS = "_ProfileScreen";
    static constexpr const char* CLASS_NAME = "view.screen.ProfileScreen";
    static constexpr const char* FAILED_NOTICE = "Your profile could not be loaded. Please try again.";

    // The fourteen statistics texts of the panel, in the order of the table that fills them.
    static const std::vector<std::string>& statisticParts();

    ProfileScreen();
    ~ProfileScreen() override;

    // True from construction until the reply to the screen's own request has been handled.
    bool isWaiting() const { return waiting_; }
    // A statistics text by part name (null when the art lacks it).
    std::shared_ptr<qor::TextField> statistic(const std::string& part) const;
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }

    // The two number forms of the panel (exposed for tests): a field read as a number (blank or
    // unreadable text reads as 0), with thousands separators, and plain.
    static double numberOf(const std::string& text);
    static std::string withSeparators(double value);
    static std::string plain(double value);

    const char* kindName() const override { return "ProfileScreen"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void clearTexts();
    void onUpdateProfileAndInventoryData();
    void fill(const ProfileAndInventoryData& record);
    void setText(const std::string& part, const std::string& value);

    std::shared_ptr<qor::DisplayObject> inventoryButton_;
    std::shared_ptr<qor::DisplayObjectContainer> panel_;
    std::shared_ptr<ScrollViewVosk> list_;
    // The record the reply to this screen's request lands in (a newer profile request replaces it).
    std::shared_ptr<ProfileAndInventoryData> awaiting_;
    bool waiting_ = false;
    qor::Subscription inventorySub_;
    qor::Subscription profileSub_;
};
