/*
 * Fills the vault list from the model and runs the two kinds of collect. A row's collect starts as
 * an event from its VaultRenderer, passes through a confirmation window and ends as a request. The
 * money collect sets awaitingMoney_, sends its request and is finished by onCollectVaultData()
 * when the store announces a reply. released_ is set when the screen leaves the stage, and the
 * tap, row and confirmation handlers test it before they act.
 */
#include "view/board/auctionHouseScreen/VaultScreen.h"

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/social/CollectVaultData.h"
#include "model/trade/AuctionHouseData.h"
#include "model/trade/GetAHVaultsData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/auctionHouseScreen/AuctionPostRequests.h"
#include "view/board/auctionHouseScreen/AuctionText.h"
#include "view/board/auctionHouseScreen/VaultRenderer.h"
#include "view/screen/BlacksmithRules.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

std::shared_ptr<WindowLayer> windows() { return WindowLayer::getInstance(); }

// An absent text counts as an empty one.
std::string trim(const Text& text) { return QORLogic::removeWhiteSpace(text.value_or("")); }

}  // namespace

VaultScreen::VaultScreen(std::shared_ptr<AuctionPostRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<AuctionPostRequests>()) {
    setName("vaultScreen");
    // The vault request's loading window among them.
    windows()->closeAllWindow();
    addContent(ART_CLASS);
    wire("backBtn", &VaultScreen::onBackButton);
    wire("collectionVaultMoneyBtn", &VaultScreen::onCollectMoney);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("vaultList");
    // Without this part of the art the list still exists and takes rows, but it is not on the
    // screen.
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "auctionContainer", ART_CLASS)) {
        list_->setData(area);
        content->addChild(list_);
    }
    // Raw this: every subscription lives in a bag cleared when the screen leaves the stage.
    artSubs_ += list_->addEventListener(VaultRenderer::COLLECT_VAULT_ITEM, [this](qor::Event& e) {
        // The event's data must be a shared_ptr to a FieldMap, the type VaultRenderer sends;
        // anything else is ignored.
        auto* event = dynamic_cast<ObjectDataEvent*>(&e);
        const auto* row = event ? event->dataAs<std::shared_ptr<FieldMap>>() : nullptr;
        if (row && *row && !released_) onCollectRow(*row);
    });
    storeSubs_ += mainData.subscribe(MainData::UPDATE_COLLECT_VAULT_DATA,
                                     [this](qor::Event&) { onCollectVaultData(); });
    // With no vault record in the model, both titles show a count of 0 and the money is 0.
    buildList();
    const auto vault = mainData.auctionHouseData()->getAHVaultsData();
    setMoney(vault ? BlacksmithRules::readNumber(trim(vault->money)) : 0);
}

VaultScreen::~VaultScreen() = default;

void VaultScreen::wire(const char* part, void (VaultScreen::*handler)()) {
    auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS);
    if (!button) return;
    artSubs_ += button->addEventListener(qor::MouseEvent::CLICK, [this, handler](qor::Event&) {
        if (released_) return;
        // Keeps the screen alive through the handler, since onBackButton() kills it.
        auto self = shared_from_this();
        (this->*handler)();
    });
}

void VaultScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    // Nothing sets this back to false, so a screen that has left the stage once stays inactive;
    // showing the vault again takes a new screen.
    released_ = true;
    awaitingMoney_ = false;
    storeSubs_.clear();
}

std::string VaultScreen::titleText(const char* title, size_t count) {
    return std::string(title) + " (" + std::to_string(count) + ")";
}

void VaultScreen::addTitle(const std::string& text) {
    auto title = ArtLibrary::create(TITLE_CLASS, kindName());
    if (auto t = ArtLibrary::part<qor::TextField>(title, "titleTxt", TITLE_CLASS)) t->setText(text);
    list_->addRow(title);
}

// Meant to run once per screen: it does not empty the list, so a second call would add both
// sections again.
void VaultScreen::buildList() {
    const auto vault = mainData.auctionHouseData()->getAHVaultsData();
    std::vector<std::shared_ptr<FieldMap>> locked, unlocked;
    if (vault && vault->numItems) {
        // Each row is copied into a record of its own, which its renderer and a later confirmation
        // share. The titles count the sorted rows, not the reply's: indicators Y, N, Y and X give
        // "Lock Item (2)" and "Unlock Item (1)".
        for (const FieldMap& row : *vault->numItems) {
            const std::string kind = QORLogic::removeWhiteSpace(row.textOr("lockIndicator"));
            if (kind == VaultRenderer::LOCKED) locked.push_back(std::make_shared<FieldMap>(row));
            if (kind == VaultRenderer::UNLOCKED) unlocked.push_back(std::make_shared<FieldMap>(row));
        }
    }
    const auto section = [this](const char* title, const std::vector<std::shared_ptr<FieldMap>>& rows) {
        addTitle(titleText(title, rows.size()));
        for (const auto& row : rows) {
            auto renderer = std::make_shared<VaultRenderer>();
            renderer->setData(row);
            list_->addRow(renderer);
        }
    };
    section(LOCKED_TITLE, locked);
    section(UNLOCKED_TITLE, unlocked);
    // Called after both sections are in, so the scroll is worked out once for the whole list.
    list_->updateScroll();
}

// Changes the text shown and leaves the model's vault record alone.
void VaultScreen::setMoney(int64_t money) {
    if (auto t = ArtLibrary::part<qor::TextField>(content, "vaultMoney", ART_CLASS))
        t->setText(QORLogic::thousandSeperator(money));
}

void VaultScreen::onBackButton() { kill(); }

void VaultScreen::onCollectRow(const std::shared_ptr<FieldMap>& row) {
    // Worked out once and captured below, so the request sent always matches the question the
    // player was asked.
    const bool locked = QORLogic::removeWhiteSpace(row->textOr("lockIndicator")) == VaultRenderer::LOCKED;
    auto confirm = std::make_shared<ConfirmWindow>();
    windows()->openWindow(confirm);
    confirm->setNotice(locked ? CONFIRM_LOCKED : CONFIRM_UNLOCKED);
    // The confirmation window can outlast the screen, so its handler holds a weak pointer and
    // locks it before touching any member.
    std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
    artSubs_ += confirm->addEventListener(ConfirmWindow::CONFIRM, [this, weak, row, locked](qor::Event&) {
        auto self = weak.lock();
        if (!self || released_) return;
        // Closes the confirmation too. The loading window must come after this call, or it would
        // be closed with the rest.
        windows()->closeAllWindow();
        windows()->openLoadingWindow();
        const std::string vaultId = row->textOr("vaultID");
        // A locked item is collected by its owner's id and its vault id; an unlocked one needs the
        // vault id alone.
        if (locked) {
            requests_->collectLockItem(row->textOr("itemOwnerRealmPlayerID"), vaultId);
        } else {
            requests_->collectUnlockItem(vaultId);
        }
    });
}

void VaultScreen::onCollectMoney() {
    // Taps are ignored while a collect is under way; the flag falls when the reply is announced or
    // the screen leaves the stage.
    if (awaitingMoney_) return;
    awaitingMoney_ = true;
    windows()->openLoadingWindow();
    requests_->collectVault();
}

void VaultScreen::onCollectVaultData() {
    // Only the answer to this screen's own collect.
    if (!awaitingMoney_) return;
    awaitingMoney_ = false;
    // Takes down the loading window from onCollectMoney(). It has to run before the alerts below,
    // which it would otherwise close.
    windows()->closeAllWindow();
    const auto reply = mainData.collectVaultData();
    // A missing reply becomes an empty code, which matches none of the numbered answers.
    const std::string respond = reply ? trim(reply->respond()) : std::string();
    if (respond == "0") {
        auto home = mainData.homeData();
        // An empty code cannot reach this branch, so reply is not null here. The gold is kept as
        // text, so both sides are read as numbers before adding: "1500" held and "250" taken are
        // stored as "1750".
        const int64_t gold =
            BlacksmithRules::readNumber(trim(home->gold)) + BlacksmithRules::readNumber(trim(reply->gold));
        home->gold = std::to_string(gold);
        windows()->openAlertWindow(
            WindowText::get("alertWindow", "collectVaultSuccess", "Collect vault successfully"));
        setMoney(0);
        // The new gold is already in the model when this reload is asked for.
        requests_->getProfileAndInventory();
        return;
    }
    // From here on nothing was taken: the gold and the money shown stay as they are, and the
    // player can try again because the flag is already down.
    if (respond == "1") {
        windows()->openAlertWindow(WindowText::get("alertWindow", "emptyVault", "The vault is empty."));
    } else if (respond == "2") {
        windows()->openAlertWindow(WindowText::get("alertWindow", "insufficientSlot", "Insufficient slot"));
    } else if (!AuctionText::isCode(respond)) {
        qor::logWarn("VaultScreen: the vault money's collect came back unreadable");
        windows()->openAlertWindow(AuctionText::connectionNotice());
    } else {
        // Any other code is shown as it came, after the fixed text: 7 would read "collect vault
        // fail 7".
        windows()->openAlertWindow(COLLECT_FAILED + respond);
    }
}
