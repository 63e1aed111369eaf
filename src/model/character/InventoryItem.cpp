/*
 * Builds the bag tile from library art and adds the thumbnail once the loader has it. Both
 * setLoader and onStageEntered lead to startPoll, which subscribes to the frame event;
 * checkPicture then looks at the loader each frame until it fails or has loaded, and showPicture
 * sets shown_, after which polling never starts again. The static helpers for letter and id codes
 * do not touch the tile.
 */
#include "model/character/InventoryItem.h"

#include <cctype>

#include "engine/outer/ImageLoader.h"
#include "logic/QORLogic.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"

const std::map<std::string, std::string>& InventoryItem::qualityConfig() {
    static const std::map<std::string, std::string> names{
        {"N", "Normal"}, {"U", "Unique"}, {"E", "Epic"}, {"L", "Legendary"},
        {"D", "Divine"}, {"R", "Refined"}, {"P", "Perfect"},
    };
    return names;
}

// The letters overlap with the quality letters, so the two maps cannot be swapped: "D" is Druid
// here but Divine there, and "R" is Rogue here but Refined there.
const std::map<std::string, std::string>& InventoryItem::classAllowedConfig() {
    static const std::map<std::string, std::string> names{
        {"A", "All"}, {"W", "Warrior"}, {"R", "Rogue"}, {"D", "Druid"}};
    return names;
}

std::string InventoryItem::qualityFrameName(std::string_view quality) {
    if (quality == "U") return "green";
    if (quality == "E") return "purple";
    if (quality == "L") return "orange";
    if (quality == "D") return "red";
    // N, R and P have names in qualityConfig but no frame; the empty result makes showPicture
    // leave every frame hidden.
    return {};
}

bool InventoryItem::isNoItem(std::string_view id) {
    const std::string text = QORLogic::removeWhiteSpace(id);
    // Compares characters instead of parsing a number, so a long id cannot overflow. An empty text
    // skips the loop and counts as no item, while "000000010" stops at the 1 and is an item.
    for (char c : text) {
        if (c != '0') return false;
    }
    return true;
}

bool InventoryItem::isNoSocket(std::string_view code) {
    const std::string text = QORLogic::removeWhiteSpace(code);
    return text.empty() || text == "00";
}

bool InventoryItem::isOpenSocket(std::string_view code) { return QORLogic::removeWhiteSpace(code) == "YY"; }

InventoryItem::InventoryItem() {
    art_ = ArtLibrary::create(ART_CLASS, "InventoryItem");
    addChild(art_);
    border_ = ArtLibrary::part<qor::DisplayObject>(art_, "border", ART_CLASS);
    loadingTxt_ = ArtLibrary::part<qor::DisplayObject>(art_, "loadingTxt", ART_CLASS);
    background_ = ArtLibrary::part<qor::DisplayObjectContainer>(art_, "background", ART_CLASS);
    if (border_) border_->setVisible(false);
    if (background_) {
        // Everything in the background starts hidden, so showPicture only has to reveal the one
        // matching frame.
        for (int i = 0; i < background_->numChildren(); ++i) background_->getChildAt(i)->setVisible(false);
    }
}

InventoryItem::~InventoryItem() = default;

const FieldTable& InventoryItem::fieldTable() const {
#define INVENTORY_ITEM_DESCRIPTOR(name) ::textField<InventoryItem>(#name, &InventoryItem::name),
    static const FieldTable table{INVENTORY_ITEM_FIELDS(INVENTORY_ITEM_DESCRIPTOR)};
#undef INVENTORY_ITEM_DESCRIPTOR
    return table;
}

std::string InventoryItem::trimmed(const Text& field) const { return QORLogic::removeWhiteSpace(field); }

void InventoryItem::setLoader(std::shared_ptr<ImageLoader> loader) {
    loader_ = std::move(loader);
    // Off stage nothing starts here; onStageEntered does it when the tile is added.
    if (onStage() && !shown_) startPoll();
}

void InventoryItem::onStageEntered() {
    Sprite::onStageEntered();
    // click_ is kept when the tile leaves the stage, so adding it again does not stack up
    // handlers.
    if (!click_.active()) {
        // Screens attach their own click handling; the tile itself only takes the touch.
        click_ = addEventListener(qor::MouseEvent::CLICK, [](qor::Event&) {});
        setButtonMode(true);
        setUseHandCursor(true);
    }
    if (!shown_) startPoll();
}

void InventoryItem::onStageLeft() {
    poll_.reset();
    Sprite::onStageLeft();
}

void InventoryItem::startPoll() {
    if (loader_ && loader_->failed()) return;
    if (poll_.active()) return;
    poll_ = addEventListener(qor::DisplayEvent::ENTER_FRAME, [this](qor::Event&) { checkPicture(); });
}

void InventoryItem::checkPicture() {
    // With no loader yet the poll keeps running, and one set later is picked up on the next frame.
    if (!loader_) return;
    if (loader_->failed()) {
        poll_.reset();
        return;
    }
    if (loader_->loaded()) showPicture();
}

void InventoryItem::showPicture() {
    poll_.reset();
    shown_ = true;
    if (loadingTxt_) loadingTxt_->setVisible(false);
    // Measured before the picture is added, since a container's size includes its children. For a
    // tile 100 wide, x becomes 50 - 35.65 = 14.35.
    const double w = width();
    const double h = height();
    auto picture = std::make_shared<qor::Bitmap>(loader_->content(), true);
    picture->setWidth(PICTURE_WIDTH);
    picture->setHeight(PICTURE_HEIGHT);
    picture->setPosition(w / 2 - PICTURE_WIDTH / 2, h / 2 - PICTURE_HEIGHT / 2);
    addChild(picture);
    const std::string frame = qualityFrameName(trimmed(quality));
    if (!frame.empty() && background_) {
        if (auto part = background_->getChildByName(frame)) part->setVisible(true);
    }
    // Clicks now report the tile itself as their target instead of the picture or a part of the
    // art.
    setMouseChildren(false);
}
