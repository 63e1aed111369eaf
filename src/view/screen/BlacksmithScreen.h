// BlacksmithScreen: the blacksmith. The item panel lists the bag's equipment on ten pages of ten
// slots and shows the chosen item with its sockets; the upgrade panel, one panel-width to the right,
// shows a level or quality upgrade, the adding of a socket or the gem list. The offers are the model
// store's run-long map; the screen only reads them and asks for the one it lacks. It acts on the
// result replies of its own requests only, and only while it is on the stage: leaving the stage ends
// every subscription and empties the grid, so a late reply, picture or window answer reaches nothing
// here. A success notice stays up: the follow-up replies close only the screen's loading windows.
// After a success the choice follows the item id the reply names (the buttons stay off until the
// reloaded bag holds it); an unreadable reply shows the connection notice and changes nothing.
// Owns its art, the paged grid, the gem list, its loading windows and its subscriptions. Main
// thread only.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "logic/Record.h"
#include "platform/display/TextField.h"
#include "view/BaseScreen.h"
#include "view/screen/BlacksmithWindows.h"

class AlertWindow;
class BaseWindow;
class BlacksmithRequests;
class BlacksmithUpgradePanel;
class ConfirmWindow;
class GemRow;
class ImageLoader;
class InventoryItem;
class InventoryItemContainer;
class ItemContainerVosk;
class LoadingWindow;
class ScrollViewVosk;
class UpgradeItemData;

class BlacksmithScreen : public BaseScreen {
public:
    static constexpr const char* CLASS_NAME = "view.screen.BlacksmithScreen";
    static constexpr const char* ART_CLASS = "_BlacksmithScreen";
    static constexpr const char* UPGRADE_LEVEL_NAME = "UPGRADE LEVEL";
    static constexpr const char* UPGRADE_QUALITY_NAME = "UPGRADE QUALITY";
    static constexpr const char* ADD_SOCKET_NAME = "ADD SOCKET";
    static constexpr const char* ADD_GEM_NAME = "ADD GEM";
    static constexpr int TOTAL_PAGE = 10;
    static constexpr int PAGE_SIZE = 10;
    static constexpr double PANEL_WIDTH = 640;
    static constexpr double DISABLED_ALPHA = 0.6;
    static constexpr double EMPTY_SOCKET_ALPHA = 0.3;

    // Literal texts of the screen.
    static constexpr const char* CONFIRM_UPGRADE = "Are you sure you want to upgrade this item?";
    static constexpr const char* CONFIRM_ADD_SOCKET = "Are you sure you want to add socket to this item?";
    static constexpr const char* CONFIRM_PURCHASE_SOCKET = "Add socket with 180 Dragon Balls?";
    static constexpr const char* CONFIRM_PURCHASE_AGAIN = "Please confirm again. Add socket with 180 Dragon Balls?";
    static constexpr const char* PURCHASE_SUCCESS = "Purchase Socket successful";
    static constexpr const char* PURCHASE_MAX = "Max Socket reached";
    static constexpr const char* PURCHASE_NO_DRAGON_BALLS = "Insufficient Dragonballs";
    static constexpr const char* PURCHASE_FAILED = "Purchase Socket Failed";
    static constexpr const char* ADD_GEM_FAILED = "Add gem fail ";
    static constexpr const char* REPLACE_GEM_FAILED = "Replace gem fail ";
    static constexpr const char* UPGRADE_FAILED = "Upgrade fail respond ";

    // requests: where the screen's requests go; none: the command registry.
    explicit BlacksmithScreen(std::shared_ptr<BlacksmithRequests> requests = nullptr);
    ~BlacksmithScreen() override;

    // The chosen item; writing it is what a tap on a tile does (none changes nothing).
    const std::shared_ptr<InventoryItem>& currentSelectedItem() const { return currentSelectedItem_; }
    void setCurrentSelectedItem(const std::shared_ptr<InventoryItem>& item);

    // Draws the grid anew from the bag.
    void drawGrid();

    // State, for tests and the e2e driver.
    int currentPage = 1;
    const std::string& panelMode() const { return mode_; }
    bool buttonsEnabled() const { return buttonsEnabled_; }
    bool upgradePanelShown() const;
    const std::vector<std::shared_ptr<InventoryItem>>& listedItems() const { return listed_; }
    const std::shared_ptr<ItemContainerVosk>& pager() const { return pager_; }
    const std::vector<std::shared_ptr<InventoryItemContainer>>& pages() const { return pages_; }
    const std::shared_ptr<ScrollViewVosk>& gemList() const;
    // The item id the choice waits to follow ("" when none).
    const std::string& followedItemId() const { return followItemId_; }

    const char* kindName() const override { return "BlacksmithScreen"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    enum class Pending { None, Upgrade, Purchase, AddGem, ReplaceGem };

    template <typename T>
    std::shared_ptr<T> part(const std::shared_ptr<qor::DisplayObjectContainer>& panel, const char* name) const;
    std::shared_ptr<qor::TextField> text(const char* name) const;
    void findParts();
    void wire(const std::shared_ptr<qor::DisplayObject>& button, void (BlacksmithScreen::*handler)());
    void subscribeStore();

    // grid and choice
    void attachTap(const std::shared_ptr<InventoryItem>& tile);
    void updatePageLabel();
    void followReloadedItem();
    void setButtonsEnabled(bool enabled);
    void clearTexts();
    void drawItemDetails();
    void drawSocketMarks();
    std::shared_ptr<UpgradeItemData> offer() const;

    // panels
    void showUpgradePanel();
    void showPanel(const char* mode);
    void returnToItemPanel();
    void onUpgradeLevelButton();
    void onUpgradeQualityButton();
    void onAddSocketButton();
    void onAddGemButton();
    // The thumbnail loader stored in allItemInfo for the template (null when none).
    std::shared_ptr<ImageLoader> storedPicture(const Text& itemTempId) const;

    // requests
    void onUpgradeButton();
    void onSendAddSocket();
    void onSendPurchaseSocket();
    void onInsertGem(const std::shared_ptr<GemRow>& row);
    void onChooseSocket(int socket);
    void sendGem(int socket);
    void requestOffer(const std::string& itemId);

    // replies
    void onUpgradeItemData();
    void onUpgradeItemRespondData();
    void onPurchaseSocketData();
    void onGemData(bool replaced);
    void onProfileAndInventoryData();
    void applySocketSuccess(const std::string& newItemId, const std::string& gem1, const std::string& gem2);
    void refreshBalances(const std::string& gold, const std::string& dragonBalls, const std::string& crystals);

    // windows
    // Opens a question whose confirmation runs onYes, while the screen lives and has a choice.
    std::shared_ptr<ConfirmWindow> confirm(const std::string& question, void (*onYes)(BlacksmithScreen&));

    std::shared_ptr<BlacksmithRequests> requests_;

    std::shared_ptr<qor::DisplayObjectContainer> itemPanel_;
    std::shared_ptr<qor::DisplayObjectContainer> upgradePanel_;
    double itemPanelX_ = 0;
    double upgradePanelX_ = 0;
    std::shared_ptr<qor::TextField> pageNumber_;
    std::shared_ptr<qor::DisplayObject> actionButtons_[4];
    std::shared_ptr<qor::DisplayObjectContainer> bigItemContainer_;
    std::shared_ptr<qor::DisplayObjectContainer> socketMarks_[2];
    std::unique_ptr<BlacksmithUpgradePanel> panel_;

    std::shared_ptr<ItemContainerVosk> pager_;
    std::vector<std::shared_ptr<InventoryItemContainer>> pages_;

    std::shared_ptr<InventoryItem> currentSelectedItem_;
    std::vector<std::shared_ptr<InventoryItem>> listed_;
    std::map<const InventoryItem*, qor::Subscription> taps_;
    std::string mode_;
    bool buttonsEnabled_ = false;

    // The gem of the last tapped row and the socket of the gem request under way.
    std::shared_ptr<InventoryItem> gem_;
    int gemSocket_ = 1;
    Pending pending_ = Pending::None;
    // The panel mode the upgrade request was sent from.
    std::string pendingMode_;
    bool awaitingOffer_ = false;
    bool awaitingProfile_ = false;
    std::string followItemId_;
    // The offer last seen under the empty id: where the command keeps a reply it could not read.
    const UpgradeItemData* lastUnreadOffer_ = nullptr;

    BlacksmithWindows windows_;

    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag artSubs_;
    qor::Subscription insertGemSub_;
    qor::Subscription windowSubs_[3];
    qor::Subscription retiredConfirmSub_;
    bool released_ = false;
};
