/*
 * Shows how many war items the player holds and spends one at a tap. Because the tap closes every
 * window, the rest of the work lives outside the object, in one PendingUse shared by the whole
 * class. useItem fills it and sends the request; then either onUseItemReply ends it, or
 * onWaitTimedOut marks it late and leaves it listening. A successful reply goes through spendOne,
 * which lowers both places in the store that hold the item's quantity.
 */
#include "view/board/guildBoard/war/UseItemWindow.h"

#include <algorithm>
#include <vector>

#include "control/MainCommand.h"
#include "control/item/ItemCommand.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/MainDataTypes.h"
#include "model/character/InventoryItem.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/character/UseItemData.h"
#include "platform/core/Log.h"
#include "platform/core/Timer.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/board/guildBoard/war/WarTexts.h"
#include "view/fightMonster/FightItemCounts.h"
#include "view/itemContainer/InventoryBag.h"
#include "view/window/AlertWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

MainData& store() { return MainData::getInstance(); }

std::string trimmed(const Text& text) { return QORLogic::removeWhiteSpace(text.value_or("")); }

// A missing or unreadable quantity counts as 0, so such an entry is never chosen to be spent.
int countOf(const Text& quantity) { return InventoryBag::readCount(quantity.value_or("")).value_or(0); }

void alert(const std::string& text) { WindowLayer::getInstance()->openAlertWindow(text); }

std::string connectionNotice() {
    return WindowText::get("alertWindow", "connectionTimeout", "Connection timed out.");
}

// The one use that waits for its reply, whichever window sent it. Never destroyed, so that it
// outlives the model store and the event loop at the end of the run.
struct PendingUse {
    std::string itemId;
    // Set once the wait has run out; it tells the reply handler to leave the open windows alone
    // and not to repeat the connection notice.
    bool timedOut = false;
    // Weak, because the notice may be closed by other means before the wait ends; the lock then
    // yields null and there is nothing to close.
    std::weak_ptr<AlertWindow> waiting;
    qor::Subscription reply;
    std::unique_ptr<qor::Timer> timer;
    qor::Subscription timerSub;
};

PendingUse& pending() {
    static PendingUse* use = new PendingUse;
    return *use;
}

// Returns the shared record to its idle state and may be called when nothing is pending. It clears
// itemId and timedOut too, so a caller that still needs them must copy them first.
void endWait() {
    auto& p = pending();
    p.reply.reset();
    p.timerSub.reset();
    if (p.timer) p.timer->stop();
    p.timer.reset();
    p.itemId.clear();
    p.timedOut = false;
    p.waiting.reset();
}

// Ends only the visible part of the wait: the reply subscription and itemId stay, so a later
// answer is still matched and awaitingReply remains true. The timer is stopped here but destroyed
// in endWait, as this runs from inside its own event.
void onWaitTimedOut() {
    auto& p = pending();
    p.timedOut = true;
    p.timerSub.reset();
    if (p.timer) p.timer->stop();
    if (auto waiting = p.waiting.lock()) waiting->close(BaseWindow::NO_EFFECT);
    qor::logWarn("UseItemWindow: no answer to the use of ", p.itemId, " after ", UseItemWindow::REPLY_WAIT_MS,
                 " ms; a later answer still updates the bag");
    alert(connectionNotice());
}

void onUseItemReply() {
    auto& p = pending();
    auto reply = store().useItemData();
    const std::string replyId = trimmed(reply->itemId);
    // A reply that names another item answers someone else's request.
    if (!replyId.empty() && replyId != p.itemId) return;
    // Copied before endWait, which wipes both values; spendOne below needs the id.
    const std::string id = p.itemId;
    const bool late = p.timedOut;
    endWait();
    const std::string code = trimmed(reply->respond());
    // A late reply finds other windows open, which are not its to close.
    if (!late) WindowLayer::getInstance()->closeAllWindow();
    if (code.empty()) {
        // A late reply without a code adds nothing, since the connection notice was already shown
        // when the wait ran out.
        if (!late) alert(connectionNotice());
        return;
    }
    // Only "0" changes the store. Codes other than "0" and "5" show no text, though the windows
    // have been closed by then.
    if (code == "0") {
        UseItemWindow::spendOne(id);
        alert(WarTexts::get("guildConfig/war/useItem/useItem0", "The item has been used."));
    } else if (code == "5") {
        alert(WindowText::get("alertWindow", "fullHpDes", "Your health is already full."));
    }
}

}  // namespace

UseItemWindow::UseItemWindow(std::shared_ptr<GuildPageInfoData> pageRecord,
                             std::shared_ptr<WarSummaryData> summary)
    : page_(std::move(pageRecord)), summary_(std::move(summary)) {
    setName("useItemWindow");
    addContent(ART_CLASS);
    wireItem("potionButton", Item::Potion);
    wireItem("dragonBallButton", Item::DragonBall);
    wireItem("crystalButton", Item::Crystal);
    if (auto close = ArtLibrary::part<qor::DisplayObject>(content, "closeBtn", ART_CLASS)) {
        subs_ += close->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) {
            // Closing clears subs_ and may release the last outside reference, so the object is
            // held until the handler ends.
            auto keep = shared_from_this();
            this->close(NO_EFFECT);
        });
    }
    countItems();
    // Raw this: the subscriptions are members, dropped when the window closes.
    subs_ += mainData.subscribe(MainData::UPDATE_PROFILE_AND_INVENTORY_DATA, [this](qor::Event&) {
        // Counts follow each profile update, including one that arrives while the window is open
        // after another screen has changed the bag.
        if (!isClosed()) countItems();
    });
    subs_ += addEventListener(CLOSE_COMPLETE, [this](qor::Event&) { subs_.clear(); });
}

UseItemWindow::~UseItemWindow() = default;

std::shared_ptr<qor::TextField> UseItemWindow::textPart(const char* name) const {
    return ArtLibrary::part<qor::TextField>(content, name, ART_CLASS);
}

void UseItemWindow::wireItem(const char* part, Item item) {
    auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS);
    if (!button) return;
    if (auto sprite = std::dynamic_pointer_cast<qor::Sprite>(button)) {
        sprite->setButtonMode(true);
        sprite->setUseHandCursor(true);
        sprite->setMouseChildren(false);
    }
    // The button's own listeners capture it weakly; a shared pointer there would keep the button
    // alive for as long as they exist.
    std::weak_ptr<qor::DisplayObject> weak = button;
    subs_ += button->addEventListener(qor::MouseEvent::ROLL_OVER, [weak](qor::Event&) {
        qor::GlowFilter glow;
        glow.color = HOVER_GLOW;
        glow.blurX = glow.blurY = 10;
        if (auto b = weak.lock()) b->setFilters({glow});
    });
    subs_ += button->addEventListener(qor::MouseEvent::ROLL_OUT, [weak](qor::Event&) {
        // An empty list removes every filter on the button, not just the hover glow.
        if (auto b = weak.lock()) b->setFilters({});
    });
    subs_ += button->addEventListener(qor::MouseEvent::CLICK, [this, item](qor::Event&) {
        if (isClosed()) return;
        // useItem starts by closing every window, this one included, so a reference is held across
        // the call.
        auto keep = shared_from_this();
        useItem(item);
    });
}

void UseItemWindow::countItems() {
    FightItemCounts counts;
    counts.recount(mainData.profileAndInventoryData().get());
    potions_ = counts.potions();
    dragonBalls_ = counts.dragonBalls();
    crystals_ = counts.crystals();
    auto show = [this](const char* name, int count) {
        // A text field missing from the art is skipped; the count members are set all the same.
        if (auto field = textPart(name)) field->setText("x " + std::to_string(count));
    };
    show("healingPotionTxt", potions_);
    show("dragonBallTxt", dragonBalls_);
    show("crystalTxt", crystals_);
}

// Reads the bag list, while the counts on screen come from the profile's rows. Potions are found
// by type: of two potion entries with quantities "0" and "3", the second one's id is returned. The
// other two items have one fixed id each.
std::string UseItemWindow::itemToSpend(Item item) {
    const auto list = store().inventoryItems();
    if (item == Item::Potion) {
        for (const auto& entry : *list) {
            if (entry && trimmed(entry->itemType) == InventoryItem::POTION_TYPE &&
                countOf(entry->quantity) > 0)
                return trimmed(entry->itemId);
        }
        return {};
    }
    const char* id = item == Item::DragonBall ? DRAGON_BALL_ITEM_ID : CRYSTAL_ITEM_ID;
    const auto at = InventoryBag::find(*list, id);
    return at && countOf((*list)[*at]->quantity) > 0 ? std::string(id) : std::string();
}

void UseItemWindow::useItem(Item item) {
    auto windows = WindowLayer::getInstance();
    // Closing comes first, so that the alert or the waiting notice opened below is not swept away
    // with the rest.
    windows->closeAllWindow();
    const std::string id = itemToSpend(item);
    if (id.empty()) {
        const char* key = item == Item::Potion       ? "notEnoughPotion"
                          : item == Item::DragonBall ? "notEnoughDragonBall"
                                                     : "notEnoughCrystal";
        alert(WindowText::get("alertWindow", key, "You have none of this item."));
        return;
    }
    // Only one use is tracked, so an earlier one is forgotten here. This comes after the empty
    // check: a tap on an item the player lacks leaves a pending use as it was.
    endWait();
    auto& p = pending();
    p.itemId = id;
    // The id, the subscription and the timer are in place before the request is sent, so a reply
    // finds everything it is checked against.
    p.reply = store().subscribe(MainData::UPDATE_USE_ITEM_DATA, [](qor::Event&) { onUseItemReply(); });
    p.timer = std::make_unique<qor::Timer>(REPLY_WAIT_MS, 1);
    p.timerSub = p.timer->subscribe(qor::Timer::TIMER, [](qor::Event&) { onWaitTimedOut(); });
    p.timer->start();
    p.waiting = windows->openWaitingWindow();
    MainCommand::getInstance().itemCommand->useItem(id);
}

void UseItemWindow::spendOne(const std::string& itemId) {
    auto list = store().inventoryItems();
    if (const auto at = InventoryBag::find(*list, itemId)) {
        auto entry = (*list)[*at];
        const int left = countOf(entry->quantity);
        // A quantity of "3" becomes "2"; "1", and also an unreadable one that counts as 0, removes
        // the entry.
        if (left <= 1) {
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(*at));
        } else {
            entry->quantity = std::to_string(left - 1);
        }
    }
    // The profile's rows are what every count of the item is read from: they drop too, also at the
    // last unit, so no screen goes on showing a unit that is gone.
    auto profile = store().profileAndInventoryData();
    if (!profile->numItems) return;
    for (FieldMap& row : *profile->numItems) {
        // The loop does not stop at the first match: each row with this id is lowered by one, and
        // none goes below 0.
        if (QORLogic::removeWhiteSpace(row.textOr("itemId")) != itemId) continue;
        const int quantity = InventoryBag::readCount(row.textOr("itemQuantity")).value_or(0);
        row.set("itemQuantity", std::to_string(std::max(0, quantity - 1)));
    }
}

// Stays true after the wait has timed out, because the subscription is kept for a late reply.
bool UseItemWindow::awaitingReply() { return pending().reply.active(); }

std::string UseItemWindow::selectedItemId() { return pending().itemId; }

void UseItemWindow::stopAwaiting() { endWait(); }
