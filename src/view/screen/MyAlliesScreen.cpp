/*
 * Shows the player's allies and vault, and lets the player collect the vault or drop an ally.
 * Opening runs two requests in sequence: the allies list first and, once its rows are built, the
 * vault. Each request sets a pending flag and opens or follows a loading window; the matching
 * store event is handled only while that flag is set, and the handler clears it and closes the
 * windows. A drop passes through a confirm window, the request, a notice and then a fresh vault
 * request, with currentAllyId_ carrying the ally's id from the click to the reply. Leaving the
 * stage ends the subscriptions and empties the store records used here.
 */
#include "view/screen/MyAlliesScreen.h"

#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/social/CollectVaultData.h"
#include "model/social/DropAllyData.h"
#include "model/social/GetAlliesInfoData.h"
#include "model/social/GetVaultInfoData.h"
#include "platform/core/Log.h"
#include "platform/dialog/NativeDialogs.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/allyInfo/AllyInfo.h"
#include "view/screen/MyAlliesRequests.h"
#include "view/window/AlertWindow.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

constexpr const char* ZERO = "0";
constexpr const char* DROP_CONFIRM_FALLBACK = "Drop this ally?";

// Strips white space from a reply's code so it can be compared with "0", the code for success, or
// with the collect codes.
std::string code(const Text& respond) { return QORLogic::removeWhiteSpace(respond); }

}  // namespace

MyAlliesScreen::MyAlliesScreen(std::shared_ptr<MyAlliesRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<MyAlliesRequests>()) {
    setName("myAlliesScreen");
    addContent(ART_CLASS);
    // Created even when the art has no container for it, because rebuildList uses the list without
    // a check; it is then just not displayed.
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("alliesList");
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "alliesContainer", ART_CLASS)) {
        list_->setData(area);
        content->addChild(list_);
    }
    wireButton("homeBtn", &MyAlliesScreen::onHomeClick);
    wireButton("hireAllyButton", &MyAlliesScreen::onHireAllyClick);
    wireButton("collectButton", &MyAlliesScreen::onCollectClick);
    // Raw this: every subscription lives in a bag cleared when the screen leaves the stage.
    storeSubs_ += mainData.subscribe(MainData::UPDATE_GET_ALLIES_INFO_DATA, [this](qor::Event&) { onAlliesReply(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_GET_VAULT_INFO_DATA, [this](qor::Event&) { onVaultReply(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_COLLECT_VAULT_DATA, [this](qor::Event&) { onCollectReply(); });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_DROP_ALLY_DATA, [this](qor::Event&) { onDropReply(); });
    // Stays up until onAlliesReply closes it, whether the reply is good or refused.
    WindowLayer::getInstance()->openLoadingWindow();
    requestAllies();
    // The counters read 0 until a good reply supplies their values.
    for (const char* counter : {"dragonBallNumber", "crystalNumber", "alliesNumber"}) setCounter(counter, ZERO);
}

MyAlliesScreen::~MyAlliesScreen() = default;

// Takes a member function so one routine serves all buttons; a part missing from the art is left
// unwired.
void MyAlliesScreen::wireButton(const char* part, void (MyAlliesScreen::*handler)()) {
    if (auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS)) {
        buttonSubs_ += button->addEventListener(qor::MouseEvent::CLICK, [this, handler](qor::Event&) { (this->*handler)(); });
    }
}

// The notices' subscriptions are dropped along with the rest, so an answer given after leaving
// starts no new request. left_ also stops the refresh callback, which holds the screen weakly and
// is not bound to a flag.
void MyAlliesScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    left_ = true;
    storeSubs_.clear();
    buttonSubs_.clear();
    rowSubs_.clear();
    confirmSub_.reset();
    noticeSub_.reset();
    nativeNotice_.reset();  // dismissed without an answer
    alliesPending_ = vaultPending_ = collectPending_ = dropPending_ = false;
    // Cleared after unsubscribing: the next visit starts from fresh records.
    mainData.setDropAllyData(nullptr);
    mainData.setGetVaultInfoData(nullptr);
    mainData.setCollectVaultData(nullptr);
    mainData.setGetAlliesInfoData(nullptr);
}

std::string MyAlliesScreen::shown(const char* part) const {
    auto field = std::dynamic_pointer_cast<qor::TextField>(content ? content->findByPath(part) : nullptr);
    return field ? field->text() : std::string();
}

std::shared_ptr<qor::DisplayObject> MyAlliesScreen::artPart(const char* path) const {
    return content ? content->findByPath(path) : nullptr;
}

void MyAlliesScreen::setCounter(const char* part, const std::string& text) const {
    if (auto field = ArtLibrary::part<qor::TextField>(content, part, ART_CLASS)) field->setText(text);
}

void MyAlliesScreen::alert(const std::string& text, const char* title) const {
    WindowLayer::getInstance()->openAlertWindow(text, title);
}

// Maps a collect code to the key of its alert text; null means no special text, and onCollectReply
// then shows the general failure notice.
const char* MyAlliesScreen::collectNoticeKey(const std::string& code) {
    if (code == "1") return "emptyVault";
    if (code == "2") return "insufficientSlot";
    return nullptr;
}

// Both amounts are stored as text, so they are read as numbers before adding: "1200" and "300"
// make 1500, not "1200300".
std::string MyAlliesScreen::addGold(const std::string& gold, const std::string& collected) {
    return std::to_string(AllyInfo::readNumber(gold) + AllyInfo::readNumber(collected));
}

void MyAlliesScreen::onHomeClick() {
    // The local pointer keeps the object alive until dispatchEvent has returned, even if the
    // listener drops the last other reference.
    auto self = weak_from_this().lock();  // the home screen removes this screen
    dispatchEvent(HOME_BUTTON_CLICK);
}

void MyAlliesScreen::onHireAllyClick() {
    auto self = weak_from_this().lock();  // the home screen replaces this screen
    dispatchEvent(HIRE_ALLY_BUTTON_CLICK);
}

void MyAlliesScreen::requestAllies() {
    // Set before the call, so that a reply arriving during it is not ignored; requestVault keeps
    // the same order.
    alliesPending_ = true;
    requests_->getAlliesInfo();
}

void MyAlliesScreen::requestVault() {
    vaultPending_ = true;
    requests_->getVaultInfo();
}

// A refused list leaves the present rows and does not go on to the vault. A good reply without a
// list counts as no allies, giving an empty list and the counter "0".
void MyAlliesScreen::onAlliesReply() {
    if (left_ || !alliesPending_) return;
    alliesPending_ = false;
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    const auto reply = mainData.getAlliesInfoData();
    if (code(reply->respond()) != "0") {
        alert(ALLIES_FAIL_NOTICE);
        return;
    }
    std::vector<std::shared_ptr<AllyInfo>> rows;
    if (reply->numAllies) {
        for (const FieldMap& allyRow : *reply->numAllies) {
            auto row = std::make_shared<AllyInfo>();
            row->fill(allyRow, AllyInfo::ALLY_ROW);
            if (row->dropButton) row->dropButton->setVisible(true);
            rows.push_back(std::move(row));
        }
    }
    rebuildList(std::move(rows));
    // Opened only now, because closeAllWindow above would have closed it; onVaultReply takes it
    // down.
    windows->openLoadingWindow();
    requestVault();
}

// Replaces all rows and keeps rows_, the visible list and the allies counter in step. The old
// rows' subscriptions go first. Both a new reply and a drop come through here, so changes to the
// rows belong here too.
void MyAlliesScreen::rebuildList(std::vector<std::shared_ptr<AllyInfo>> rows) {
    rowSubs_.clear();
    list_->removeAll();
    rows_ = std::move(rows);
    for (const auto& row : rows_) {
        // A strong pointer in the row's own listener would keep the row alive after it left the
        // list.
        std::weak_ptr<AllyInfo> weakRow = row;
        // Raw this: the subscription lives in rowSubs_, cleared with the rows or on leaving.
        rowSubs_ += row->addEventListener(AllyInfo::DROP_CLICK, [this, weakRow](qor::Event&) {
            if (auto r = weakRow.lock()) onDropClick(r->pId());
        });
        row->setName("ally" + row->pId());  // reached by the ally's id (tours, end-to-end runs)
        list_->addRow(row);
    }
    list_->updateScroll();
    setCounter("alliesNumber", std::to_string(rows_.size()));
}

// Also serves the reload after a drop. On a refusal the counters keep what they showed.
void MyAlliesScreen::onVaultReply() {
    if (left_ || !vaultPending_) return;
    vaultPending_ = false;
    WindowLayer::getInstance()->closeAllWindow();
    const auto reply = mainData.getVaultInfoData();
    if (code(reply->respond()) != "0") {
        alert(VAULT_FAIL_NOTICE);
        return;
    }
    setCounter("dragonBallNumber", QORLogic::thousandSeperator(AllyInfo::readNumber(reply->dragonBall.value_or(""))));
    setCounter("crystalNumber", QORLogic::thousandSeperator(AllyInfo::readNumber(reply->crystal.value_or(""))));
}

void MyAlliesScreen::onCollectClick() {
    WindowLayer::getInstance()->openLoadingWindow();
    collectPending_ = true;
    requests_->collectVault();
}

// On success the screen brings itself up to date without asking again: the collected gold is added
// to the home record and both vault counters go to 0. Codes "1" and "2" get their own message; any
// other failure gets the general one.
void MyAlliesScreen::onCollectReply() {
    if (left_ || !collectPending_) return;
    collectPending_ = false;
    WindowLayer::getInstance()->closeAllWindow();
    const auto reply = mainData.collectVaultData();
    const std::string result = code(reply->respond());
    if (result == "0") {
        auto home = mainData.homeData();
        home->gold = addGold(home->gold.value_or(""), reply->gold.value_or(""));
        alert(WindowText::get("alertWindow", "collectVaultSuccess", "collectVaultSuccess"), VAULT_TITLE);
        setCounter("dragonBallNumber", ZERO);
        setCounter("crystalNumber", ZERO);
        return;
    }
    const char* key = collectNoticeKey(result);
    alert(key ? WindowText::get("alertWindow", key, key) : std::string(COLLECT_FAIL_NOTICE));
}

void MyAlliesScreen::onDropClick(const std::string& allyId) {
    // Kept for later steps: onDropConfirmed sends this id and onDropReply finds the row to remove
    // by it.
    currentAllyId_ = allyId;
    auto confirm = std::make_shared<ConfirmWindow>();
    // Raw this: the subscription is a member, ended on leaving.
    confirmSub_ = confirm->addEventListener(ConfirmWindow::CONFIRM, [this](qor::Event&) { onDropConfirmed(); });
    WindowLayer::getInstance()->openWindow(confirm);
    confirm->setNotice(WindowText::get("confirmWindow", "dropAlly", DROP_CONFIRM_FALLBACK));
}

void MyAlliesScreen::onDropConfirmed() {
    if (left_) return;
    WindowLayer::getInstance()->openLoadingWindow();
    dropPending_ = true;
    requests_->dropAlly(currentAllyId_);
}

// After a good reply the row is removed locally instead of fetching the list again, so five rows
// become four and the counter follows. A refusal leaves the list as it is.
void MyAlliesScreen::onDropReply() {
    if (left_ || !dropPending_) return;
    dropPending_ = false;
    WindowLayer::getInstance()->closeAllWindow();
    if (code(mainData.dropAllyData()->respond()) != "0") {
        alert(DROP_FAIL_NOTICE);
        return;
    }
    showDropNotice();
    // Works on a copy, so rows_ changes only inside rebuildList.
    std::vector<std::shared_ptr<AllyInfo>> kept = rows_;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if ((*it)->pId() == currentAllyId_) {
            kept.erase(it);
            // Erasing invalidates the iterator, so the loop has to end here; at most one row is
            // removed.
            break;
        }
    }
    rebuildList(std::move(kept));
}

// Tells the player about the drop and reloads the vault once the notice is answered. A native
// dialog is used when a provider exists, otherwise the game's own alert window; both run the same
// refresh.
void MyAlliesScreen::showDropNotice() {
    const std::string text = WindowText::get("alertWindow", "dropAllySuccess", "dropAllySuccess");
    std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
    // Holds the screen weakly, since the answer may come after it was released, and checks left_
    // for a screen that still exists but is off the stage.
    auto refresh = [weak] {
        auto self = std::static_pointer_cast<MyAlliesScreen>(weak.lock());
        if (!self || self->left_) return;
        WindowLayer::getInstance()->openLoadingWindow();
        self->requestVault();
    };
    if (auto* provider = qor::NativeDialogs::provider()) {
        // The handle is kept so that leaving the screen can dismiss the dialog. With "OK" as its
        // one button, the index passed to the callback is not needed.
        nativeNotice_ = provider->showAlert({ALERT_TITLE, WindowLayer::NATIVE_TITLE_COLOR, text, {"OK"}},
                                            [refresh](int) { refresh(); });
        return;
    }
    auto notice = std::make_shared<AlertWindow>();
    notice->setNotice(text);
    noticeSub_ = notice->addEventListener(AlertWindow::CONFIRM, [refresh](qor::Event&) { refresh(); });
    WindowLayer::getInstance()->openWindow(notice);
}
