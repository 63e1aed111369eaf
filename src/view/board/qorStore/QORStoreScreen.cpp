/*
 * Runs the store: it lists the packages, shows the replies to special purchases and carries in-app
 * purchases through to their confirmation. An in-app purchase moves in steps: the package id is
 * picked up, a nonce is fetched, the billing service is asked, and the receipt it reports is sent
 * for verification before its notifications are confirmed. Receipts wait in a queue and are
 * verified one at a time. Requests that do not reach the server are repeated through retry_.
 * Leaving the stage clears inAppBilling_ and purchaseServer_, which the purchase steps test before
 * they use them.
 */
#include "view/board/qorStore/QORStoreScreen.h"

#include <cstdlib>
#include <pugixml.hpp>

#include "com/zeravevuduziza/billing/google/GoogleBillingController.h"
#include "com/zeravevuduziza/billing/google/GoogleBillingEvent.h"
#include "control/MainCommand.h"
#include "control/characterInfo/CharacterInfoCommand.h"
#include "control/qorStore/PurchaseServerCommand.h"
#include "control/qorStore/QORStoreCommand.h"
#include "control/game/CommandSender.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/trade/BuySpecialPackageRespondData.h"
#include "model/trade/PurchasePackageData.h"
#include "model/trade/QORStoreData.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/qorStore/GameItemRenderer.h"
#include "view/board/qorStore/PurchaseItemRenderer.h"
#include "view/board/qorStore/StoreFormat.h"
#include "view/board/qorStore/StoreTexts.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"

namespace {

// Reads a top-level value of the start-up document. A missing document or element gives an empty
// string, since pugixml returns "" for the text of a null node.
std::string initText(const char* key) {
    auto doc = MainData::getInstance().init();
    if (!doc) return {};
    return QORLogic::removeWhiteSpace(doc->document_element().child(key).child_value());
}

// The command id of an entry plus one, read as numbers; -1 when the entry has none.
long long replyIdOf(const char* entryName) {
    // A reply is recognised by its request's id plus one: an entry with the command id "40" is
    // matched by a reply with "41".
    const std::string id = QORLogic::removeWhiteSpace(CommandSender::entry(entryName).commandId());
    if (id.empty()) return -1;
    return std::atoll(id.c_str()) + 1;
}

WindowLayer& windows() { return *WindowLayer::getInstance(); }

}  // namespace

QORStoreScreen::QORStoreScreen() {
    setName("qorStoreScreen");
    MainCommand::getInstance().qorStoreCommand->getPurchasePackage();
    addContent(ART_CLASS);
    // Raw this: every subscription is a member and ends when the screen leaves the stage.
    if (auto back = ArtLibrary::part<qor::DisplayObject>(content, "backButton", ART_CLASS)) {
        artSubs_ += back->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onBackClick(); });
    }
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("storeList");
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "inAppItemList", ART_CLASS)) {
        list_->setData(area, 0);
        content->addChild(list_);
    }
    purchaseServer_ = std::make_unique<PurchaseServerCommand>();
    if (billingInUse()) startBilling();
    // onSettle closes this window once the packages have been listed and the settle timer has run.
    windows().openLoadingWindow();
    subscribeStore();
}

QORStoreScreen::~QORStoreScreen() = default;

bool QORStoreScreen::billingInUse() {
    const std::string value = initText("isDevice");
    if (value.empty()) return false;
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    // The whole text must be a number equal to 1: "1" and "1.0" pass, while "1x" and "true" do
    // not.
    return end == value.c_str() + value.size() && number == 1;
}

void QORStoreScreen::startBilling() {
    inAppBilling_ = &GoogleBillingController::getInstance();
    // Subscribed before startBilling is called on the service, so that an event raised during the
    // start is heard.
    for (const char* name : GoogleBillingEvent::ALL) {
        billingSubs_ += inAppBilling_->subscribe(name, [this](qor::Event& e) { onBillingEvent(e); });
    }
    inAppBilling_->startBilling();
}

void QORStoreScreen::subscribeStore() {
    storeSubs_ += mainData.subscribe(QORStoreData::ON_GET_PURCHASE_PACKAGE_DATA_COMPLETE,
                                     [this](qor::Event&) { renderData(); });
    storeSubs_ += mainData.subscribe(QORStoreData::ON_BUY_SPECIAL_PACKAGE_RESPOND,
                                     [this](qor::Event&) { onBuySpecialPackageRespond(); });
    storeSubs_ += mainData.subscribe(QORStoreData::ON_SEND_PURCHASE_PAKCKAGE_TO_GOOGLE,
                                     [this](qor::Event&) { onSendPurchaseToGoogle(); });
}

void QORStoreScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    // Stopped while the pointer is still set. Afterwards a null inAppBilling_ and a null
    // purchaseServer_ tell the purchase steps that the screen has left.
    if (inAppBilling_) inAppBilling_->stopBilling();
    inAppBilling_ = nullptr;
    billingSubs_.clear();
    storeSubs_.clear();
    artSubs_.clear();
    settleSub_.reset();
    settleTimer_.reset();
    // A retry still waiting would call into this screen through its raw this.
    retry_.cancel();
    purchaseServer_.reset();
    receipts_.clear();
    verifying_ = false;
    mainData.setQorStoreData(nullptr);
    // A purchase left with the billing service is reported again at the next visit.
    mainData.isRecentPurchaseItem = false;
}

void QORStoreScreen::onBackClick() {
    // A listener of the event may release the screen, so it is kept alive until dispatchEvent
    // returns.
    auto self = shared_from_this();
    mainData.isRecentPurchaseItem = false;
    qor::DisplayEvent back(BACK_TO_MARKET_SCREEN);
    dispatchEvent(back);
}

// ---- the package list ----

void QORStoreScreen::renderData() {
    const auto packages = mainData.qorStoreData()->purchasePackageData();
    if (!list_ || !packages) return;
    // The list is rebuilt on each answer, including those requested after a purchase, so the old
    // rows must go first.
    list_->removeAll();
    auto heading = [this](const char* title) {
        auto row = ArtLibrary::create(TITLE_CLASS, kindName());
        if (auto text = ArtLibrary::part<qor::TextField>(row, "titleTxt", TITLE_CLASS)) text->setText(title);
        list_->addRow(row);
    };
    heading(StoreTexts::GAME_ITEMS);
    int index = 0;
    // Each row is taken by value because itemIndex is added to it. index rises in that same call,
    // so the first row has itemIndex 0 but the name gameItemRenderer1.
    for (FieldMap row : packages->specialPackages) {
        row.set("itemIndex", std::to_string(index++));
        auto renderer = std::make_shared<GameItemRenderer>();
        renderer->setName("gameItemRenderer" + std::to_string(index));
        renderer->setData(row);
        list_->addRow(renderer);
    }
    heading(StoreTexts::IN_APP_ITEMS);
    int inAppIndex = 0;
    for (const FieldMap& row : packages->storePackage()) {
        auto renderer = std::make_shared<PurchaseItemRenderer>();
        renderer->setName("purchaseItemRenderer" + std::to_string(++inAppIndex));
        renderer->setData(row);
        list_->addRow(renderer);
    }
    list_->updateScroll();
    if (auto text = ArtLibrary::part<qor::TextField>(content, "currentCrystalTxt", ART_CLASS))
        text->setText(StoreFormat::plainNumber(packages->crystal.value_or("")));
    if (auto text = ArtLibrary::part<qor::TextField>(content, "currentDragonBallTxt", ART_CLASS))
        text->setText(StoreFormat::plainNumber(packages->dragonball.value_or("")));
    // A new answer replaces a timer that is still running, so the delay counts from the latest
    // list.
    settleTimer_ = std::make_unique<qor::Timer>(MainData::timeOpenSmoothDelay, 1);
    settleSub_ = settleTimer_->subscribe(qor::Timer::TIMER_COMPLETE, [this](qor::Event&) { onSettle(); });
    settleTimer_->start();
}

void QORStoreScreen::onSettle() {
    setScreenDataLoaded(true);
    // Only the loading window: a purchase notice opened meanwhile stays until the player closes it.
    closeLoadingWindows();
}

void QORStoreScreen::closeLoadingWindows() {
    for (const auto& window : windows().windows()) {
        if (std::dynamic_pointer_cast<LoadingWindow>(window)) window->close(BaseWindow::NO_EFFECT);
    }
}

// ---- special packages and the change of name ----

void QORStoreScreen::onBuySpecialPackageRespond() {
    // Done first, since closing later would also take away the notice opened below.
    windows().closeAllWindow();
    const auto store = mainData.qorStoreData();
    const auto reply = store->buySpecialPackageRespondData();
    const std::string code = reply ? QORLogic::removeWhiteSpace(reply->respond()) : std::string();
    const std::string replyId = reply ? QORLogic::removeWhiteSpace(reply->commandId) : std::string();
    // -2 differs from the -1 that replyIdOf gives for an entry without an id, so two missing ids
    // do not match.
    const long long id = replyId.empty() ? -2 : std::atoll(replyId.c_str());
    std::string name;
    if (id == replyIdOf(QORStoreCommand::CHANGE_NAME_ENTRY)) {
        // Code "0" gives changeName0 and "1" gives changeName1; any other, such as "3", falls back
        // to respond3, the form used for special packages.
        name = "changeName" + code;
        if (code == "0") {
            // The name comes from newName, where ChangeNameFlow::submit left it; the reply is read
            // only for its code and command id.
            mainData.homeData()->pCharName = store->newName;
            MainCommand::getInstance().characterInfoCommand->getProfileAndInventory();
        } else if (code != "1") {
            name = "respond" + code;
        }
    } else {
        if (id != replyIdOf(QORStoreCommand::SPECIAL_ENTRY)) {
            qor::logWarn("QORStoreScreen: a purchase reply with the command id \"", replyId,
                         "\" answers neither purchase; it is shown as a special-package reply");
        }
        name = "respond" + code;
    }
    windows().openAlertWindow(StoreTexts::purchaseNotice(name));
    // Requested after success and failure alike; the answer leads to renderData.
    MainCommand::getInstance().qorStoreCommand->getPurchasePackage();
}

// ---- the in-app purchase ----

void QORStoreScreen::onSendPurchaseToGoogle() {
    // Kept in a member because onNonce needs it after the nonce has arrived.
    packageId_ = QORStoreData::getInstance().currentPurchaseData().value_or("");
    if (!inAppBilling_) {
        windows().closeAllWindow();
        windows().openAlertWindow(StoreTexts::BILLING_UNAVAILABLE, StoreTexts::GOOGLE_STORE);
        return;
    }
    windows().openLoadingWindow();
    // Attempts count from 0, so the nonce is asked for at most MAX_RETRIES + 1 times.
    requestNonce(0);
}

void QORStoreScreen::requestNonce(int attempt) {
    if (!purchaseServer_) return;
    purchaseServer_->requestNonce([this, attempt](const PurchaseServerCommand::NonceReply& r) {
        onNonce(attempt, r.reached, r.readable, r.granted, r.nonce, r.realmID + r.playerID);
    });
}

void QORStoreScreen::onNonce(int attempt, bool reached, bool readable, bool granted, const std::string& nonce,
                             const std::string& payload) {
    // Only an unreached server is tried again; an unreadable or refused answer goes straight to
    // the notice. The loading window stays open during the retries because this return comes
    // before closeAllWindow.
    if (!reached && attempt < MAX_RETRIES) {
        retryLater([this, attempt] { requestNonce(attempt + 1); });
        return;
    }
    windows().closeAllWindow();
    if (!reached || !readable || !granted) {
        showConnectionNotice();
        return;
    }
    if (!inAppBilling_) return;
    // Marks a purchase handed to the billing service; the next billing event, the back button or
    // leaving the stage clears it.
    mainData.isRecentPurchaseItem = true;
    inAppBilling_->addNonce(nonce);
    inAppBilling_->requestPurchase(StoreFormat::productId(packageId_, initText("serverLocation")), payload);
}

void QORStoreScreen::onBillingEvent(qor::Event& e) {
    mainData.isRecentPurchaseItem = false;
    auto* event = dynamic_cast<GoogleBillingEvent*>(&e);
    const std::string& type = e.type();
    const char* notice = nullptr;
    // A plain OK closes nothing and shows nothing; the purchase itself arrives as PURCHASE_INFO.
    if (type == GoogleBillingEvent::RESULT_OK) return;
    if (type == GoogleBillingEvent::PURCHASE_INFO) {
        onPurchaseInfo(event && event->data ? *event->data : std::string());
        return;
    }
    if (type == GoogleBillingEvent::RESULT_BILLING_UNAVAILABLE) notice = StoreTexts::BILLING_UNAVAILABLE;
    if (type == GoogleBillingEvent::RESULT_ITEM_UNAVAILABLE) notice = StoreTexts::ITEM_UNAVAILABLE;
    if (type == GoogleBillingEvent::RESULT_SERVICE_UNAVAILABLE) notice = StoreTexts::SERVICE_UNAVAILABLE;
    if (type == GoogleBillingEvent::BILLING_EXTENSION_ERROR) notice = StoreTexts::EXTENSION_ERROR;
    // The remaining types all end here; one without a text above only has the windows closed.
    windows().closeAllWindow();
    if (notice) windows().openAlertWindow(notice, StoreTexts::GOOGLE_STORE);
}

void QORStoreScreen::onPurchaseInfo(const std::string& data) {
    const PurchaseServerCommand::PurchaseInfo info = PurchaseServerCommand::readPurchaseInfo(data);
    if (!info.readable) {
        windows().closeAllWindow();
        showConnectionNotice();
        return;
    }
    if (info.notificationIds.empty()) {
        if (info.orderCount > 0) {
            qor::logWarn("QORStoreScreen: a purchase came with ", info.orderCount,
                         " orders but no notification id; it is not sent for verification");
        }
        return;
    }
    // insert returns false for signed data already taken, so an order the service reports again is
    // not verified twice.
    if (!seenReceipts_.insert(info.signedData).second) return;
    receipts_.push_back({info.signedData, info.signature, info.notificationIds});
    sendNextReceipt();
}

void QORStoreScreen::sendNextReceipt() {
    // verifying_ keeps one receipt in work at a time; a later one waits until onVerified calls
    // back here.
    if (verifying_ || receipts_.empty() || !purchaseServer_) return;
    verifying_ = true;
    purchaseInfoArr_ = receipts_.front().notificationIds;
    sendReceipt(0);
}

void QORStoreScreen::sendReceipt(int attempt) {
    if (!purchaseServer_ || receipts_.empty()) return;
    // The receipt stays at the front through all its attempts, so a retry sends the same one.
    const Receipt& receipt = receipts_.front();
    purchaseServer_->sendReceipt(receipt.signedData, receipt.signature,
                                 [this, attempt](const PurchaseServerCommand::VerifyReply& r) {
                                     onVerified(attempt, r.reached, r.readable, r.accepted, r.shownText);
                                 });
}

void QORStoreScreen::onVerified(int attempt, bool reached, bool readable, bool accepted,
                                const std::string& shownText) {
    // verifying_ stays true while a retry waits, so a receipt that comes in meanwhile is only
    // queued.
    if (!reached && attempt < MAX_RETRIES) {
        retryLater([this, attempt] { sendReceipt(attempt + 1); });
        return;
    }
    windows().closeAllWindow();
    if (!reached || !readable) {
        // The orders stay unconfirmed: the billing service reports them again at the next visit.
        seenReceipts_.erase(receipts_.front().signedData);
        showConnectionNotice();
    } else {
        windows().openAlertWindow(shownText);
        // Only an accepted receipt is confirmed. A refused one stays in seenReceipts_, so this
        // screen does not send the same signed data again.
        if (accepted) {
            for (const std::string& id : purchaseInfoArr_) {
                if (inAppBilling_) inAppBilling_->confirmNotifications(id);
            }
            windows().openAlertWindow(StoreTexts::TRANSACTION_DONE);
            MainCommand::getInstance().characterInfoCommand->getProfileAndInventory();
            MainCommand::getInstance().qorStoreCommand->getPurchasePackage();
        }
    }
    // Popped only now, because the failure branch above still reads the front. verifying_ must be
    // false before sendNextReceipt, which would otherwise return at once.
    receipts_.pop_front();
    purchaseInfoArr_.clear();
    verifying_ = false;
    sendNextReceipt();
}

void QORStoreScreen::retryLater(std::function<void()> again) {
    // Raw this inside again: the call is a member and is cancelled when the screen leaves.
    retry_ = qor::EventLoop::main().callLater(RETRY_DELAY_MS, std::move(again));
}

void QORStoreScreen::showConnectionNotice() { windows().openAlertWindow(StoreTexts::CANNOT_CONNECT); }
