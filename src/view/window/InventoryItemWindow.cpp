/*
 * Fills one piece of art with the data of an item record and lays it out by the item's kind. The
 * parts are found once, at construction, and later reached by name; a name that is not found is
 * silently passed over. setItem clears the window, writes the common texts, runs the layout of the
 * kind and, for a purchase, applies the buy mode on top. The layouts and the quantity buttons
 * share item, kind_ and quantity_. A purchase goes from onBuy through a ConfirmWindow to
 * onConfirmBuy, which closes this window and sends the request.
 */
#include "view/window/InventoryItemWindow.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/outer/ImageLoader.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "model/itemLoader/BattleItemLoader.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"
#include "view/itemContainer/InventoryBag.h"
#include "view/screen/InventoryRequests.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"

namespace {

// findParts keeps just the names in these tables and the close button. A part used elsewhere in
// this file must therefore be listed here, or show, setText and moveX do nothing for it.
const char* const TEXT_PARTS[] = {"itemName",  "itemClass",  "sellingPrice", "buyingPrice",     "itemLevel",
                                  "itemType",  "physicAttack", "physicDef",  "magicAttack",     "magicDef",
                                  "criticalPercent", "sellQuantity", "sellPrice"};
// This table and the next two are read with one index, so their order must match: index 0 is the
// line addPhysicAttack, the value physicAttack and the description physicAttackDes.
const char* const GEM_LINES[] = {"addPhysicAttack", "addPhysicDef",  "addMagicAttack",
                                 "addMagicDef",     "addExperience", "addCritical"};
const char* const GEM_VALUES[] = {"physicAttack", "physicDef", "magicAttack", "magicDef", "experience", "critical"};
const char* const GEM_DESCRIPTIONS[] = {"physicAttackDes", "physicDefDes",  "magicAttackDes",
                                        "magicDefDes",     "experienceDes", "criticalDes"};
// hideAllButton hides this whole group. The close button is left out of it, so the window can
// still be closed in detail mode.
const char* const BUTTONS[] = {"equipButton", "useButton",  "sellButton",      "buyButton",
                               "addButton",   "lessButton", "discardAllButton"};
const char* const SOCKETS[] = {"gemContainerBackground1", "gemContainerBackground2"};
const char* const INFO_BLOCKS[] = {"textInfo",  "textInfo2", "textInfo3", "textInfo4",
                                   "textInfo5", "textInfo6", "textInfo7"};

// Where the parts go, in the window's space (its origin is the window's centre).
constexpr double BUTTON_LEFT_X = -130;
constexpr double BUTTON_RIGHT_X = 130;
constexpr double BUTTON_CENTRE_X = 0;
constexpr double PICTURE_TOP = -318;
constexpr double PICTURE_LEFT_X = -262;
constexpr double TEXT_LEFT_X = -84;
constexpr double HALF_OPACITY = 0.5;

// A field missing from the record reads as an empty text.
std::string trim(const Text& text) { return QORLogic::removeWhiteSpace(text.value_or("")); }

// A count as written by the server, shown as a plain number ("0012" is 12); the text itself when
// it is not a count.
std::string plainNumber(const Text& text) {
    const auto count = InventoryBag::readCount(text.value_or(""));
    return count ? std::to_string(*count) : trim(text);
}

// As plainNumber, but a readable count goes through thousandSeperator; other text is shown trimmed
// instead of turning into 0.
std::string withSeparators(const Text& text) {
    const auto count = InventoryBag::readCount(text.value_or(""));
    return count ? QORLogic::thousandSeperator(*count) : trim(text);
}

// For arithmetic, so here an unreadable amount counts as 0. The 64-bit result also makes the
// products of price and quantity 64-bit.
int64_t amountOf(const Text& text) { return InventoryBag::readCount(text.value_or("")).value_or(0); }

// Without a document this gives a null node. pugixml answers child calls on a null node with
// another null node and child_value with "", so the caller needs no check. The node is a handle
// into the document and must not outlive it.
pugi::xml_node gemConfig() {
    auto doc = MainData::getInstance().init();
    return doc ? doc->document_element().child("gemConfig") : pugi::xml_node();
}

}  // namespace

// Whatever is not "1" to "6" counts as equipment, an empty type included, because equipment
// carries letter types such as "G" and "F".
InventoryItemWindow::Kind InventoryItemWindow::kindOf(const std::string& itemType) {
    const std::string type = QORLogic::removeWhiteSpace(itemType);
    if (type == "1") return Kind::Gem;
    if (type == "2") return Kind::Potion;
    if (type == "3") return Kind::Crystal;
    if (type == "4") return Kind::DragonBall;
    if (type == "5") return Kind::Ore;
    if (type == "6") return Kind::Treasure;
    return Kind::Equipment;
}

InventoryItemWindow::InventoryItemWindow(bool isBuy, std::shared_ptr<InventoryRequests> requests)
    : isBuyItemWindow(isBuy), requests_(requests ? std::move(requests) : std::make_shared<InventoryRequests>()) {
    setName("inventoryItemWindow");
    addContent(ART_CLASS);
    // Must come before sellQuantity is set and the buttons are wired, as both look in parts_.
    findParts();
    sellQuantity = text("sellQuantity");
    // Raw this: the subscriptions are members and end with the window.
    wireButton("closeButton2", [this] { close(NO_EFFECT); });
    wireButton("useButton", [this] { raiseAction(USE_ITEM); });
    wireButton("equipButton", [this] { raiseAction(EQUIP_ITEM); });
    wireButton("sellButton", [this] { raiseAction(SELL_ITEM); });
    wireButton("discardAllButton", [this] { raiseAction(DISCARD_ALL_ITEM); });
    wireButton("addButton", [this] { onAdd(); });
    wireButton("lessButton", [this] { onLess(); });
    wireButton("buyButton", [this] { onBuy(); });
}

InventoryItemWindow::~InventoryItemWindow() = default;

// Stores an entry even when the art lacks the part; its object is then null, and part returns the
// same null as for an unknown name.
void InventoryItemWindow::findParts() {
    auto keep = [this](const std::string& name) {
        parts_.push_back({name, ArtLibrary::part<qor::DisplayObject>(content, name, ART_CLASS)});
    };
    for (const char* name : TEXT_PARTS) keep(name);
    for (const char* name : GEM_LINES) keep(name);
    for (const char* name : BUTTONS) keep(name);
    for (const char* name : SOCKETS) keep(name);
    for (const char* name : INFO_BLOCKS) keep(name);
    keep("closeButton2");
}

std::shared_ptr<qor::DisplayObject> InventoryItemWindow::part(const std::string& name) const {
    for (const auto& p : parts_) {
        if (p.name == name) return p.object;
    }
    return nullptr;
}

// Also null when the part exists but is not a text field.
std::shared_ptr<qor::TextField> InventoryItemWindow::text(const std::string& name) const {
    return std::dynamic_pointer_cast<qor::TextField>(part(name));
}

void InventoryItemWindow::wireButton(const char* name, std::function<void()> action) {
    auto button = part(name);
    if (!button) return;
    buttonSubs_ += button->addEventListener(qor::MouseEvent::CLICK, [action = std::move(action)](qor::Event& e) {
        // Keeps the click from travelling on to listeners on the button's parents.
        e.stopPropagation();
        action();
    });
}

// Does not close the window itself, so a listener can still read item and sellQuantity and decides
// what happens next.
void InventoryItemWindow::raiseAction(const char* type) {
    // A listener may close every window; stay alive until the raise returns.
    auto self = shared_from_this();
    qor::DisplayEvent e(type);
    dispatchEvent(e);
}

void InventoryItemWindow::show(const std::string& name, bool visible) {
    if (auto p = part(name)) p->setVisible(visible);
}

void InventoryItemWindow::setText(const std::string& name, const std::string& value) {
    if (auto t = text(name)) t->setText(value);
}

void InventoryItemWindow::moveX(const std::string& name, double x) {
    if (auto p = part(name)) p->setX(x);
}

void InventoryItemWindow::hideAllButton() {
    for (const char* name : BUTTONS) show(name, false);
}

// ---- layout ----

void InventoryItemWindow::setItem(const std::shared_ptr<InventoryItem>& record) {
    // Stored first, because the layouts read the record from the member and not from an argument.
    item = record;
    // Removes the picture of an earlier record; the layout below adds a new one, and the two would
    // otherwise lie on top of each other.
    if (picture_) {
        removeChild(picture_);
        picture_.reset();
    }
    // Runs before the null check, so a null record leaves a cleared window without action buttons
    // instead of the previous item's data.
    resetAllInfo();
    if (!item) return;
    kind_ = kindOf(item->itemType.value_or(""));
    setText("itemName", trim(item->itemName));
    const std::string classLetter = trim(item->classAllowed);
    const auto& classes = InventoryItem::classAllowedConfig();
    const auto className = classes.find(classLetter);
    // A class letter without an entry in the configuration is shown as it is.
    setText("itemClass", "Class: " + (className == classes.end() ? classLetter : className->second) + " (" +
                             trim(item->gender) + ")");
    setText("sellingPrice", "Selling Price: " + withSeparators(item->priceGameBuySell) + " GP");
    switch (kind_) {
        case Kind::Gem: setItemInfoForGem(); break;
        case Kind::Potion: setItemInfoForPotion(); break;
        case Kind::Crystal: setItemInfoForCrystalAndBall(true); break;
        case Kind::DragonBall: setItemInfoForCrystalAndBall(false); break;
        case Kind::Ore: setItemInfoForProBack(); break;
        case Kind::Treasure: setItemInfoForTreasure(); break;
        case Kind::Equipment: setItemInfoForEquip(); break;
    }
    // Must come after the layout, which shows the use, equip, sell and discard buttons that buy
    // mode hides again.
    if (isBuyItemWindow) applyBuyMode();
}

// Brings the window to a blank state, so each layout has to show just what it needs. The gem
// pictures inside the socket frames are hidden one by one, since showSocket makes one visible and
// does not hide the others. The frames' opacity is not reset here; setItemInfoForEquip does that.
void InventoryItemWindow::resetAllInfo() {
    for (const char* name : TEXT_PARTS) setText(name, "");
    for (const char* name : GEM_LINES) setText(name, "");
    hideAllButton();
    for (const char* name : INFO_BLOCKS) show(name, false);
    for (const char* name : SOCKETS) {
        auto frame = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(part(name));
        if (!frame) continue;
        frame->setVisible(false);
        if (auto gems = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(frame->getChildByName("gem"))) {
            for (int i = 0; i < gems->numChildren(); ++i) gems->getChildAt(i)->setVisible(false);
        }
    }
    quantity_ = 1;
}

// Uses the item's own picture if it is already loaded, otherwise a BattleItemLoader for its
// template id. The centre place starts at -155 / 2 = -77.5, which puts its middle on the window's
// origin.
void InventoryItemWindow::placePicture(Place place) {
    const double x = place == Place::Left ? PICTURE_LEFT_X : -PICTURE_WIDTH / 2;
    auto loader = item->loader();
    if (loader && loader->loaded() && loader->content()) {
        picture_ = std::make_shared<qor::Bitmap>(loader->content(), true);
    } else {
        auto box = std::make_shared<qor::Sprite>();
        box->addChild(std::make_shared<BattleItemLoader>(trim(item->itemTempId), BattleItemLoader::THUMBNAIL_TYPE));
        // Clips the loader to the picture's place, so a larger image cannot cover the texts beside
        // it.
        box->setScrollRect(qor::Rectangle{0, 0, PICTURE_WIDTH, PICTURE_HEIGHT});
        picture_ = box;
    }
    picture_->setName("itemPicture");
    // A loaded picture keeps its own size, centred in the picture's place; a loader fills that place.
    const bool own = std::dynamic_pointer_cast<qor::Bitmap>(picture_) != nullptr;
    // A picture 100 wide is moved by (155 - 100) / 2 = 27.5, so in the left place it starts at
    // -262 + 27.5 = -234.5. For one wider than 155 the maximum gives 0, and it starts at the left
    // edge of the place.
    const double dx = own ? std::max(0.0, (PICTURE_WIDTH - picture_->width()) / 2) : 0;
    const double dy = own ? std::max(0.0, (PICTURE_HEIGHT - picture_->height()) / 2) : 0;
    picture_->setPosition(x + dx, PICTURE_TOP + dy);
    picture_->setMouseEnabled(false);
    addChild(picture_);
}

// In the centre place a field 200 wide goes to x = -100. The width is taken at the time of the
// call, so the texts are set first, as setItem does. The centre heights of the equipment lines are
// 0 because equipment is laid out on the left.
void InventoryItemWindow::placeCommonLines(Place place, bool equipment) {
    struct Line {
        const char* name;
        double leftY;
        double centreY;
    };
    // Equipment lists its level and quality between the name and the class.
    static const Line equipLines[] = {{"itemName", -318, 0},  {"itemType", -284, 0},    {"itemClass", -256, 0},
                                      {"itemLevel", -228, 0}, {"sellingPrice", -200, 0}};
    static const Line otherLines[] = {{"itemName", -318, -170}, {"itemClass", -282, -134}, {"sellingPrice", -252, -106}};
    auto placeOne = [this, place](const Line& line) {
        auto field = text(line.name);
        if (!field) return;
        if (place == Place::Left) {
            field->setPosition(TEXT_LEFT_X, line.leftY);
        } else {
            field->setPosition(-field->width() / 2, line.centreY);
        }
    };
    if (equipment) {
        for (const auto& line : equipLines) placeOne(line);
    } else {
        for (const auto& line : otherLines) placeOne(line);
    }
}

void InventoryItemWindow::setItemInfoForGem() {
    placePicture(Place::Centre);
    placeCommonLines(Place::Centre, false);
    show("sellButton");
    moveX("sellButton", BUTTON_CENTRE_X);
    auto config = gemConfig();
    const std::string description1 = config.child("description1").child_value();
    const std::string description2 = config.child("description2").child_value();
    // The gem's entry is the element named after its template id. If there is none, the values are
    // empty, but the six lines are still written with the shared descriptions.
    auto gem = config.child(trim(item->itemTempId).c_str());
    for (size_t i = 0; i < std::size(GEM_LINES); ++i) {
        const std::string value = QORLogic::removeWhiteSpace(std::string(gem.child(GEM_VALUES[i]).child_value()));
        // No space is put between the value and description2: with "Add", "5" and "%" the line
        // starts "Add 5%".
        setText(GEM_LINES[i], description1 + " " + value + description2 + " " +
                                  config.child(GEM_DESCRIPTIONS[i]).child_value());
    }
}

// The one layout with a quantity. It starts at 1, so the unit price is also the first total. In
// buy mode the add and less buttons stay, while applyBuyMode takes away use, sell and the sale
// total.
void InventoryItemWindow::setItemInfoForPotion() {
    placePicture(Place::Left);
    placeCommonLines(Place::Left, false);
    show("textInfo2");
    if (!isBuyItemWindow) show("textInfo7");
    show("useButton");
    moveX("useButton", BUTTON_LEFT_X);
    show("sellButton");
    moveX("sellButton", BUTTON_RIGHT_X);
    show("addButton");
    show("lessButton");
    quantity_ = 1;
    setText("sellQuantity", "1");
    setText("sellPrice", plainNumber(item->priceGameBuySell));
    if (sellQuantity) sellQuantity->setX(-sellQuantity->width() / 2);
}

// Both kinds share the layout and differ in the info block alone. Neither offers a sale.
void InventoryItemWindow::setItemInfoForCrystalAndBall(bool crystal) {
    placePicture(Place::Centre);
    placeCommonLines(Place::Centre, false);
    show(crystal ? "textInfo3" : "textInfo5");
    show("useButton");
    moveX("useButton", BUTTON_CENTRE_X);
}

void InventoryItemWindow::setItemInfoForProBack() {
    placePicture(Place::Centre);
    placeCommonLines(Place::Centre, false);
    show("textInfo4");
    show("sellButton");
    moveX("sellButton", BUTTON_RIGHT_X);
    show("discardAllButton");
    moveX("discardAllButton", BUTTON_LEFT_X);
}

void InventoryItemWindow::setItemInfoForTreasure() {
    placePicture(Place::Centre);
    placeCommonLines(Place::Centre, false);
    show("sellButton");
    moveX("sellButton", BUTTON_CENTRE_X);
}

// Half opacity marks a socket frame as not available, and showSocket raises it to full for a
// socket the item has. In buy mode the socket codes are not read, so both frames stay dimmed and
// without gems.
void InventoryItemWindow::setItemInfoForEquip() {
    placePicture(Place::Left);
    for (const char* name : SOCKETS) {
        // Set on each layout, because showSocket may have left a frame at full opacity for an
        // earlier item.
        if (auto frame = part(name)) frame->setAlpha(HALF_OPACITY);
    }
    show("gemContainerBackground1");
    show("textInfo");
    const std::string type = trim(item->itemType);
    // These two types get one frame in bag mode; the second stays hidden, as resetAllInfo left it.
    const bool oneSocket = type == "G" || type == "F";
    if (isBuyItemWindow) {
        show("gemContainerBackground2");
    } else {
        showSocket("gemContainerBackground1", trim(item->gem1SlotId), true);
        if (!oneSocket) {
            show("gemContainerBackground2");
            showSocket("gemContainerBackground2", trim(item->gem2SlotId), true);
        }
    }
    setText("itemLevel", "Level " + plainNumber(item->level));
    if (isBuyItemWindow) {
        setText("itemType", "Normal");
    } else {
        const auto& names = InventoryItem::qualityConfig();
        const auto quality = names.find(trim(item->quality));
        // An unknown quality leaves the line empty.
        setText("itemType", quality == names.end() ? std::string() : quality->second);
    }
    setText("physicAttack", "+" + withSeparators(item->physicAttackAdd));
    setText("physicDef", "+" + withSeparators(item->physicDefAdd));
    setText("magicAttack", "+" + withSeparators(item->magicAttackAdd));
    setText("magicDef", "+" + withSeparators(item->magicDefAdd));
    setText("criticalPercent", "+" + plainNumber(item->criticalPercent));
    placeCommonLines(Place::Left, true);
    show("equipButton");
    moveX("equipButton", BUTTON_LEFT_X);
    show("sellButton");
    moveX("sellButton", BUTTON_RIGHT_X);
}

// A code for no socket leaves the frame dimmed, an open socket gets full opacity without a gem,
// and another code also shows the gem picture named after it: "12" shows "g12". A code without a
// picture looks like an open socket.
void InventoryItemWindow::showSocket(const std::string& frameName, const std::string& code, bool gemShown) {
    auto frame = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(part(frameName));
    if (!frame || InventoryItem::isNoSocket(code)) return;
    frame->setAlpha(1);
    if (!gemShown || InventoryItem::isOpenSocket(code)) return;
    auto gems = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(frame->getChildByName("gem"));
    if (!gems) return;
    if (auto picture = gems->getChildByName("g" + code)) picture->setVisible(true);
}

void InventoryItemWindow::applyBuyMode() {
    for (const char* name : {"equipButton", "sellButton", "discardAllButton", "useButton"}) show(name, false);
    show("buyButton");
    show("textInfo6");
    setText("buyingPrice", plainNumber(item->priceGameBuy) + " gold");
    // Nothing shows this field again, which is enough because isBuyItemWindow is const for the
    // life of the window.
    show("sellPrice", false);
}

// ---- quantity and purchase ----

void InventoryItemWindow::onAdd() {
    if (kind_ != Kind::Potion || !item) return;
    int limit = InventoryBag::MAX_PURCHASE_QUANTITY;
    if (!isBuyItemWindow) {
        // An unreadable stack counts as 1, so the quantity cannot rise. A stack of 5 stops at 5,
        // and one of 12000 stops at MAX_SALE_QUANTITY.
        const int stack = InventoryBag::readCount(item->quantity.value_or("")).value_or(1);
        limit = std::min(stack, InventoryBag::MAX_SALE_QUANTITY);
    }
    if (quantity_ >= limit) return;
    ++quantity_;
    updateTotals();
}

void InventoryItemWindow::onLess() {
    // The quantity rises above 1 only in onAdd, which needs a record, and setItem puts it back to
    // 1. So past this check updateTotals has an item to read, provided the record is changed
    // through setItem.
    if (kind_ != Kind::Potion || quantity_ <= 1) return;
    --quantity_;
    updateTotals();
}

// Multiplies the unit prices anew on each call instead of adding to the shown total: a price of
// 250 at quantity 3 gives "750", and in buy mode the buying price reads "750 gold" if that is its
// unit price.
void InventoryItemWindow::updateTotals() {
    setText("sellQuantity", std::to_string(quantity_));
    // Centres the field again, since its width may change with the number of digits.
    if (sellQuantity) sellQuantity->setX(-sellQuantity->width() / 2);
    setText("sellPrice", std::to_string(amountOf(item->priceGameBuySell) * quantity_));
    if (isBuyItemWindow) setText("buyingPrice", std::to_string(amountOf(item->priceGameBuy) * quantity_) + " gold");
}

void InventoryItemWindow::onBuy() {
    if (!item) return;
    const auto shown = InventoryBag::readCount(sellQuantity ? sellQuantity->text() : std::string());
    // This count serves the question alone; onConfirmBuy takes its own from quantity_. Kinds other
    // than potions have an empty quantity field, so they ask about 1.
    const int count = shown && *shown > 0 ? *shown : 1;
    auto confirm = std::make_shared<ConfirmWindow>();
    // The listener belongs to the confirm window, so it holds this window weakly: it neither keeps
    // it alive nor touches it once it is gone.
    std::weak_ptr<qor::DisplayObject> weak = weak_from_this();
    confirmSub_ = confirm->addEventListener(ConfirmWindow::CONFIRM, [weak](qor::Event&) {
        if (auto self = std::static_pointer_cast<InventoryItemWindow>(weak.lock())) self->onConfirmBuy();
    });
    WindowLayer::getInstance()->openWindow(confirm);
    // Comes after subscribing and opening, because with native dialogs setNotice brings up the
    // alert at once. It also adds the missing question mark.
    confirm->setNotice("Are you sure want to buy " + std::to_string(count) + " " + trim(item->itemName));
}

void InventoryItemWindow::onConfirmBuy() {
    // Closing may drop the last other reference, and requests_ is still used after it.
    auto self = shared_from_this();
    const int count = kind_ == Kind::Potion ? quantity_ : 1;
    // The template id is joined directly with the quantity text, without a separator. Kinds other
    // than potions are bought one at a time.
    const std::string payload = trim(item->itemTempId) + InventoryBag::purchaseQuantity(count);
    close(NO_EFFECT);
    requests_->buyItem(payload);
}
