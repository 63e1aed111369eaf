// VaultScreen: the auction vault (art "_VaultScreen"), drawn once from the vault record the auction
// model holds when the screen is made (the board makes a new screen for every vault reply): a title
// row "Lock Item (n)" over the locked rows and one "Unlock Item (n)" over the unlocked rows, both in
// the reply's order (a row of another kind shows in neither), and the vault's money. A row's collect
// button asks first (a locked item costs a dragon ball) and then sends that row's collect, whose
// reply the board answers. The money button sends the vault money's collect; its reply (its own
// only) adds the gold taken to the character's gold, shows the money as 0 and reloads the bag, or
// shows why nothing was taken. A lost reply shows the connection notice and changes nothing.
// The screen acts only while it is on the stage: leaving it ends every subscription. Owns its art,
// the list and its rows. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseScreen.h"

class AuctionPostRequests;
class FieldMap;
class ScrollViewVosk;

class VaultScreen : public BaseScreen {
  public:
    static constexpr const char* CLASS_NAME = "view.board.auctionHouseScreen.vaultScreen.VaultScreen";
    static constexpr const char* ART_CLASS = "_VaultScreen";
    static constexpr const char* TITLE_CLASS = "_VaultTitle";

    static constexpr const char* LOCKED_TITLE = "Lock Item";
    static constexpr const char* UNLOCKED_TITLE = "Unlock Item";
    static constexpr const char* CONFIRM_LOCKED = "Collect this item with 1 Dragon Ball?";
    static constexpr const char* CONFIRM_UNLOCKED = "Sure to Collect this item?";
    static constexpr const char* COLLECT_FAILED = "collect vault fail ";

    // requests: where the screen's requests go; none: the command registry.
    explicit VaultScreen(std::shared_ptr<AuctionPostRequests> requests = nullptr);
    ~VaultScreen() override;

    void onCollectMoney();
    // Asks to collect the row (the confirmation first).
    void onCollectRow(const std::shared_ptr<FieldMap>& row);
    void onBackButton();

    // "Lock Item (3)" and the like.
    static std::string titleText(const char* title, size_t count);

    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    bool moneyCollectInFlight() const { return awaitingMoney_; }

    const char* kindName() const override { return "VaultScreen"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void wire(const char* part, void (VaultScreen::*handler)());
    void buildList();
    void addTitle(const std::string& text);
    void setMoney(int64_t money);
    void onCollectVaultData();

    std::shared_ptr<AuctionPostRequests> requests_;
    std::shared_ptr<ScrollViewVosk> list_;
    bool awaitingMoney_ = false;
    bool released_ = false;
    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag artSubs_;
};
