// QORStoreScreen: the store (art "_StoreScreen"): one list over inAppItemList with the special
// packages under "Game Items" and the in-app packages under "In-App-Purchase Items", the crystal
// and dragon-ball balances, and the in-app purchase exchange: nonce from the purchase server,
// purchase handed to the billing service, each signed receipt verified in turn, the orders of an
// accepted receipt confirmed, the profile and the balances refreshed. Purchases the billing
// service reports again when billing starts (cut off by a quit, a crash, a dead server or a
// leave) are verified the same way, so each is credited once. Billing is used where the start-up
// value isDevice is 1. When the screen leaves the display it stops billing, ends every
// subscription, timer and request, drops the store record and clears isRecentPurchaseItem, so
// nothing reaches a screen that is gone. Main thread only.
#pragma once
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/core/Timer.h"
#include "view/BaseScreen.h"
#include "view/board/qorStore/QORStoreScreenEvents.h"

class GoogleBillingController;
class PurchaseServerCommand;
class ScrollViewVosk;

class QORStoreScreen : public BaseScreen, public QORStoreScreenEvents {
  public:
    static constexpr const char* ART_CLASS = "_StoreScreen";
    static constexpr const char* TITLE_CLASS = "_AuctionHouseHomeTitle";
    static constexpr const char* CLASS_NAME = "view.board.qorStore.QORStoreScreen";
    // A lost nonce or verification request is sent again this many times, this far apart.
    static constexpr int MAX_RETRIES = 2;
    static constexpr int64_t RETRY_DELAY_MS = 2000;

    QORStoreScreen();
    ~QORStoreScreen() override;

    // Whether billing is in use (isDevice reads as the number 1).
    static bool billingInUse();

    bool isOrderSubmitToServer() const { return verifying_; }
    // The notification ids of the receipt under verification (empty when none is).
    const std::vector<std::string>& purchaseInfoArr() const { return purchaseInfoArr_; }
    size_t receiptsWaiting() const { return receipts_.size(); }
    const std::shared_ptr<ScrollViewVosk>& list() const { return list_; }
    // The purchase server's exchanges (null once the screen has left); tests give it a transport.
    PurchaseServerCommand* purchaseServer() const { return purchaseServer_.get(); }
    bool billingStarted() const { return inAppBilling_ != nullptr; }

    void onBackClick();

    const char* kindName() const override { return "QORStoreScreen"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    struct Receipt {
        std::string signedData;
        std::string signature;
        std::vector<std::string> notificationIds;
    };

    void subscribeStore();
    void startBilling();
    void renderData();
    void onSettle();
    void onBuySpecialPackageRespond();
    void onSendPurchaseToGoogle();
    void requestNonce(int attempt);
    void onNonce(int attempt, bool reached, bool readable, bool granted, const std::string& nonce,
                 const std::string& payload);
    void onBillingEvent(qor::Event& e);
    void onPurchaseInfo(const std::string& data);
    void sendNextReceipt();
    void sendReceipt(int attempt);
    void onVerified(int attempt, bool reached, bool readable, bool accepted, const std::string& shownText);
    void retryLater(std::function<void()> again);
    void closeLoadingWindows();
    void showConnectionNotice();

    std::shared_ptr<ScrollViewVosk> list_;
    GoogleBillingController* inAppBilling_ = nullptr;
    std::unique_ptr<PurchaseServerCommand> purchaseServer_;
    std::unique_ptr<qor::Timer> settleTimer_;
    qor::ScheduledCall retry_;
    bool verifying_ = false;
    std::vector<std::string> purchaseInfoArr_;
    std::deque<Receipt> receipts_;
    // The signed texts of the receipts sent or waiting in this visit: a purchase the service
    // reports again is not verified twice.
    std::set<std::string> seenReceipts_;
    std::string packageId_;
    qor::SubscriptionBag storeSubs_;
    qor::SubscriptionBag billingSubs_;
    qor::SubscriptionBag artSubs_;
    qor::Subscription settleSub_;
};
