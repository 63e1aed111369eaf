/*
 * Builds an equipped-item row from library art and fills it from the record passed to setData. The
 * constructor looks up the named parts once and stores the pointers; later methods test them, so a
 * part the art lacks is simply left out. The record stays in the base renderer as a std::any, and
 * item() reads it back for both drawing and clicks. Gem pictures are all hidden at construction,
 * then revealed by name, so their visibility is the row's only note of what a socket holds.
 */
#include "view/currentEquipItem/CurrentEquipItem.h"

#include <cmath>
#include <cstdlib>

#include "engine/outer/ImageLoader.h"
#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/TextFit.h"

namespace {

// Dotted paths from the row's art down to each socket. Entry 0 belongs to socket 1 and entry 1 to
// socket 2.
const char* const SOCKET_NAMES[2] = {"itemContainer.gemConatiner1", "itemContainer.gemConatiner2"};

// "Level " and the level read as a whole number ("012" gives 12; unreadable or empty gives 0).
std::string levelText(const Text& level) {
    const std::string t = QORLogic::removeWhiteSpace(level);
    char* end = nullptr;
    const double n = t.empty() ? 0 : std::strtod(t.c_str(), &end);
    // The whole string has to be consumed, so "12a" gives 0 instead of 12. The finite test turns
    // away "inf" and "nan", which strtod accepts but which have no integer value to convert to.
    const bool readable = !t.empty() && end && *end == '\0' && std::isfinite(n);
    return "Level " + std::to_string(readable ? int64_t(n) : 0);
}

// Hides the direct children only; the container keeps its own visibility, so revealing one child
// later is enough to show it.
void hideChildren(qor::DisplayObjectContainer* container) {
    if (!container) return;
    for (int i = 0; i < container->numChildren(); ++i) container->getChildAt(i)->setVisible(false);
}

}  // namespace

CurrentEquipItem::CurrentEquipItem() {
    art_ = ArtLibrary::create(ART_CLASS, kindName());
    addChild(art_);
    itemName_ = ArtLibrary::part<qor::TextField>(art_, "itemName", ART_CLASS);
    itemLevel_ = ArtLibrary::part<qor::TextField>(art_, "itemLevel", ART_CLASS);
    background_ = ArtLibrary::part<qor::DisplayObject>(art_, "background", ART_CLASS);
    itemContainer_ = ArtLibrary::part<qor::DisplayObjectContainer>(art_, "itemContainer", ART_CLASS);
    unequipButton_ = ArtLibrary::part<qor::DisplayObject>(art_, "unequipButton", ART_CLASS);
    for (int i = 0; i < 2; ++i) {
        sockets_[i] = ArtLibrary::part<qor::DisplayObjectContainer>(art_, SOCKET_NAMES[i], ART_CLASS);
        auto gem = ArtLibrary::part<qor::DisplayObjectContainer>(sockets_[i], "gem", ART_CLASS);
        // shownGem takes the first visible child as the socket's gem, so every picture has to
        // start hidden.
        hideChildren(gem.get());
    }
    if (itemName_) itemName_->setText("");
    if (itemLevel_) itemLevel_->setText("");
    // Raw this: the subscriptions live in the row's own bag and end with it.
    if (unequipButton_) {
        subs_ += unequipButton_->addEventListener(qor::MouseEvent::MOUSE_UP,
                                                  [this](qor::Event&) { onUnequipRelease(); });
    }
    if (background_) {
        subs_ += background_->addEventListener(qor::MouseEvent::MOUSE_UP,
                                               [this](qor::Event&) { onBackgroundRelease(); });
    }
}

CurrentEquipItem::~CurrentEquipItem() = default;

std::shared_ptr<InventoryItem> CurrentEquipItem::item() const {
    // The pointer form of any_cast gives null instead of throwing when the held type differs. The
    // match is exact: an empty any, or a raw InventoryItem pointer, reads as no record.
    const auto* held = std::any_cast<std::shared_ptr<InventoryItem>>(&data());
    return held ? *held : nullptr;
}

std::shared_ptr<qor::DisplayObjectContainer> CurrentEquipItem::socket(int which) const {
    // Sockets count from 1 while the array counts from 0: 2 reads sockets_[1], and 0 or 3 gives
    // null.
    return which == 1 || which == 2 ? sockets_[which - 1] : nullptr;
}

std::shared_ptr<qor::DisplayObject> CurrentEquipItem::shownGem(int which) const {
    auto part = socket(which);
    auto gem =
        part ? std::dynamic_pointer_cast<qor::DisplayObjectContainer>(part->getChildByName("gem")) : nullptr;
    if (!gem) return nullptr;
    for (int i = 0; i < gem->numChildren(); ++i) {
        if (gem->getChildAt(i)->visible()) return gem->getChildAt(i);
    }
    return nullptr;
}

void CurrentEquipItem::setData(std::any data) {
    // Store the record first, because item() on the next line reads it back from the base class.
    ItemRendererVosk::setData(std::move(data));
    const auto record = item();
    // A record whose thumbnail loader is not set yet shows nothing more; Unequip still works.
    if (!record || !record->loader()) return;
    if (itemName_) {
        itemName_->setText(record->trimmed(record->itemName));
        fitName();
    }
    if (itemLevel_) itemLevel_->setText(levelText(record->level));
    const auto& loader = record->loader();
    if (loader->loaded() && loader->content() && itemContainer_) {
        // A copy sharing the pixels, at its own size, under the sockets.
        picture_ = std::make_shared<qor::Bitmap>(loader->content(), true);
        picture_->setName("picture");
        picture_->setMouseEnabled(false);
        itemContainer_->addChildAt(picture_, 0);
    }
    showSocket(1, record->trimmed(record->gem1SlotId));
    showSocket(2, record->trimmed(record->gem2SlotId));
}

// Call only with itemName_ set, and after its text is in place, since the field's current width
// decides whether anything changes.
void CurrentEquipItem::fitName() {
    // The name grows to the right from where the art puts it; a long one is kept clear of the
    // Unequip button by a smaller font.
    if (!unequipButton_) return;
    // With the button at x 300 and the name at x 100, room is 300 - 100 - 10 = 190. A name 180
    // wide ends at 280, within the limit of 290, and is left alone; one 250 wide ends at 350 and
    // is cut to 190 and refitted.
    const double room = unequipButton_->x() - itemName_->x() - NAME_GAP;
    if (room <= 0 || itemName_->x() + itemName_->width() <= unequipButton_->x() - NAME_GAP) return;
    // Automatic sizing goes off first, since a field that follows its text would not keep the
    // width set next.
    itemName_->setAutoSize(qor::TextFieldAutoSize::None);
    itemName_->setWidth(room);
    TextFit::fitOnOneLine(*itemName_);
}

// The code has three outcomes: no socket leaves the part as the art has it, an open socket is made
// opaque without a gem, and any other code also reveals the child named "g" plus the code, so "12"
// looks for "g12".
void CurrentEquipItem::showSocket(int which, const std::string& code) {
    auto part = socket(which);
    if (!part || InventoryItem::isNoSocket(code)) return;
    part->setAlpha(1);
    if (InventoryItem::isOpenSocket(code)) return;
    auto gem = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(part->getChildByName("gem"));
    if (!gem) return;
    if (auto picture = gem->getChildByName("g" + code)) {
        picture->setVisible(true);
    } else {
        qor::logInfo("CurrentEquipItem: no gem picture \"g", code, "\" in ", ART_CLASS,
                     "; the socket shows as filled without one (add it to the art)");
    }
}

// Raised even when the row has no record, unlike the background release. The call passes only the
// event name, so a listener that needs the record asks the row's item().
void CurrentEquipItem::onUnequipRelease() { dispatchEvent(UNEQUIP_ITEM); }

void CurrentEquipItem::onBackgroundRelease() {
    const auto record = item();
    if (!record) return;
    ObjectDataEvent event(OPEN_DETAIL_ITEM_WINDOW, false, false, record);
    MainData::getInstance().raise(event);
}
