/*
 * Fills and blanks the parts of one art panel. The constructor looks up frames, buttons and
 * displays once and keeps them, while text fields are looked up by name at each use. The draw
 * methods mostly turn parts on and write into them, so they count on reset() having hidden what
 * another kind of panel left behind. drawSockets hands each socket to drawSocket by index, and
 * showGemList then swaps the costs and socket buttons for the list.
 */
#include "view/screen/BlacksmithUpgradePanel.h"

#include <any>

#include "logic/QORLogic.h"
#include "model/character/InventoryItem.h"
#include "model/trade/UpgradeItemData.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/gemRow/GemRow.h"
#include "view/screen/BlacksmithItemFrame.h"
#include "view/screen/BlacksmithRules.h"

namespace {

std::string trim(const Text& text) { return QORLogic::removeWhiteSpace(text.value_or("")); }

// The title field screenName is left out, which is why clearTexts takes it as a separate choice.
constexpr const char* TEXTS[] = {"itemName1",      "itemName2",         "description1", "description2",
                                 "crystalRequire", "dragonBallRequire", "goldRequire",  "chanceDes"};
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t RED = 0xFF0000;

// The comparison is exact, so callers trim the letter first; an empty or unknown one, or a
// lower-case "u", gives white.
uint32_t qualityColour(const std::string& quality) {
    if (quality == "U") return 0x00FF00;
    if (quality == "E") return 0xFF3399;
    if (quality == "L") return 0xFF9900;
    if (quality == "D") return 0xFF0000;
    return WHITE;
}

std::string qualityName(const std::string& quality) {
    const auto& names = InventoryItem::qualityConfig();
    const auto found = names.find(quality);
    return found == names.end() ? std::string() : found->second;
}

std::string levelText(const std::string& level) { return "Level " + std::to_string(BlacksmithRules::readNumber(level)); }

}  // namespace

BlacksmithUpgradePanel::BlacksmithUpgradePanel(std::shared_ptr<qor::DisplayObjectContainer> panel, const char* artClass)
    : panel_(std::move(panel)), artClass_(artClass) {
    frames_[0] = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(part("socket1"));
    frames_[1] = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(part("socket2"));
    socketDisplays_[0] = part("socketDisplay1");
    socketDisplays_[1] = part("socketDisplay2");
    upgradeButton_ = part("upgradeButton");
    socketButtons_[0] = part("sendAddSocketButton");
    socketButtons_[1] = part("sendPurchaseSocketButton");
    gemRowContainer_ = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(part("gemRowContainer"));
    belowInfo_ = part("belowInfo");
    // Made even when the panel or gemRowContainer is missing, because showGemList and hideGemList
    // use gemList_ without a null check. In that case it is just not added to the panel here.
    gemList_ = std::make_shared<ScrollViewVosk>();
    gemList_->setName("gemList");
    gemList_->classNameForItem = ScrollViewVosk::rowClass<GemRow>();
    if (gemRowContainer_ && panel_) {
        gemList_->setData(gemRowContainer_);
        panel_->addChild(gemList_);
    }
    hideGemList();
}

BlacksmithUpgradePanel::~BlacksmithUpgradePanel() = default;

std::shared_ptr<qor::DisplayObject> BlacksmithUpgradePanel::part(const char* name) const {
    return panel_ ? ArtLibrary::part<qor::DisplayObject>(panel_, name, artClass_) : nullptr;
}

std::shared_ptr<qor::TextField> BlacksmithUpgradePanel::text(const char* name) const {
    return panel_ ? ArtLibrary::part<qor::TextField>(panel_, name, artClass_) : nullptr;
}

void BlacksmithUpgradePanel::clearTexts(bool withTitle) {
    for (const char* name : TEXTS) {
        if (auto t = text(name)) t->setText("");
    }
    if (withTitle) setTitle("");
}

void BlacksmithUpgradePanel::setTitle(const std::string& title) {
    if (auto t = text("screenName")) t->setText(title);
}

// The title survives a reset, since clearTexts() runs without withTitle. Run this before switching
// between level, quality and socket drawing: drawLevel, for one, hides no socket button and sets
// no text colour.
void BlacksmithUpgradePanel::reset() {
    if (belowInfo_) belowInfo_->setVisible(true);
    hideGemList();
    for (const auto& hidden : {upgradeButton_, socketButtons_[0], socketButtons_[1], socketDisplays_[0], socketDisplays_[1]}) {
        if (hidden) hidden->setVisible(false);
    }
    for (const auto& frame : frames_) {
        if (!frame) continue;
        // These are children of each frame: the name socket1 here is the mark inside a frame, not
        // the panel part socket1, which is frames_[0] itself.
        for (const char* name : {"socket1", "gem", "background"}) {
            if (auto p = frame->getChildByName(name)) p->setVisible(false);
        }
        BlacksmithItemFrame::clearPicture(frame);
        BlacksmithItemFrame::showGem(BlacksmithItemFrame::container(frame, "gem"));
    }
    // drawSockets hides the whole second frame for an item without a second socket, so it has to
    // come back for the next item.
    if (frames_[1]) frames_[1]->setVisible(true);
    // drawQuality and drawSocket leave colours behind that drawLevel would otherwise inherit.
    for (const char* name : {"description1", "description2"}) {
        if (auto t = text(name)) t->setTextColor(WHITE);
    }
    clearTexts();
}

// All four arguments are strings, so a swapped pair compiles unnoticed. The callers pass the
// offer's shard as crystals, then dragon ball, money and chance.
void BlacksmithUpgradePanel::drawCosts(const std::string& crystals, const std::string& dragonBalls,
                                       const std::string& gold, const std::string& chance) {
    if (auto t = text("crystalRequire")) t->setText(BlacksmithRules::countText(crystals));
    if (auto t = text("dragonBallRequire")) t->setText(BlacksmithRules::countText(dragonBalls));
    if (auto t = text("goldRequire")) t->setText(BlacksmithRules::goldText(gold));
    if (auto t = text("chanceDes")) t->setText(BlacksmithRules::chanceWord(chance));
}

// Frame 0 is the item as it is now, frame 1 what the offer turns it into.
void BlacksmithUpgradePanel::drawLevel(const InventoryItem& item, const UpgradeItemData& offer,
                                       const std::shared_ptr<ImageLoader>& next) {
    if (auto t = text("itemName1")) t->setText(item.trimmed(item.itemName));
    if (auto t = text("itemName2")) t->setText(trim(offer.lvlItemName));
    if (auto t = text("description1")) t->setText(levelText(item.trimmed(item.level)));
    if (auto t = text("description2")) t->setText(levelText(trim(offer.lvlLevel)));
    if (upgradeButton_) upgradeButton_->setVisible(true);
    drawCosts(trim(offer.levelShard), trim(offer.levelDragonBall), trim(offer.levelMoney), trim(offer.levelChance));
    BlacksmithItemFrame::draw(frames_[0], item.loader(), item.trimmed(item.quality));
    BlacksmithItemFrame::draw(frames_[1], next, trim(offer.lvlQuality));
}

// Each description holds a quality name in its own colour. From "U" to "E", description1 is
// written in 0x00FF00 and description2 in 0xFF3399, and the same trimmed letters go to the frames.
void BlacksmithUpgradePanel::drawQuality(const InventoryItem& item, const UpgradeItemData& offer,
                                         const std::shared_ptr<ImageLoader>& next) {
    const std::string from = item.trimmed(item.quality);
    const std::string to = trim(offer.qualityQuality);
    if (auto t = text("itemName1")) t->setText(item.trimmed(item.itemName));
    if (auto t = text("itemName2")) t->setText(trim(offer.qualityItemName));
    if (upgradeButton_) upgradeButton_->setVisible(true);
    if (auto t = text("description1")) {
        t->setText(qualityName(from));
        t->setTextColor(qualityColour(from));
    }
    if (auto t = text("description2")) {
        t->setText(qualityName(to));
        t->setTextColor(qualityColour(to));
    }
    drawCosts(trim(offer.qualityShard), trim(offer.qualityDragonBall), trim(offer.qualityMoney),
              trim(offer.qualityChance));
    BlacksmithItemFrame::draw(frames_[0], item.loader(), from);
    BlacksmithItemFrame::draw(frames_[1], next, to);
}

// index picks the frame and the description together and must be 0 or 1. NO_SOCKET gives the red
// text and no mark; another code gives the white text and the mark; a code that holds a gem also
// shows that gem. The colour is set on both paths because the field keeps its last one.
void BlacksmithUpgradePanel::drawSocket(int index, const std::string& code) {
    const auto& frame = frames_[index];
    auto description = text(index == 0 ? "description1" : "description2");
    auto mark = frame ? frame->getChildByName("socket1") : nullptr;
    if (code == BlacksmithRules::NO_SOCKET) {
        if (description) {
            description->setText(REQUIRES_SOCKETING);
            description->setTextColor(RED);
        }
        if (mark) mark->setVisible(false);
        return;
    }
    if (description) {
        description->setText(SOCKETED);
        description->setTextColor(WHITE);
    }
    if (mark) mark->setVisible(true);
    if (BlacksmithRules::holdsGem(code)) {
        auto gems = BlacksmithItemFrame::container(frame, "gem");
        if (gems) gems->setVisible(true);
        BlacksmithItemFrame::showGem(gems, code);
    }
}

// Everything for two sockets is shown first and the surplus taken away afterwards. The item names,
// the pictures and upgradeButton stay as reset() or the caller left them.
void BlacksmithUpgradePanel::drawSockets(const InventoryItem& item, const UpgradeItemData& offer) {
    for (const auto& shown : {socketButtons_[0], socketButtons_[1], socketDisplays_[0], socketDisplays_[1]}) {
        if (shown) shown->setVisible(true);
    }
    for (const auto& frame : frames_) {
        if (auto mark = frame ? frame->getChildByName("socket1") : nullptr) mark->setVisible(true);
    }
    BlacksmithItemFrame::showGem(BlacksmithItemFrame::container(frames_[0], "gem"));
    // Hidden until drawSocket(1) finds a gem code; for an empty or missing second socket it stays
    // hidden.
    if (auto gems = BlacksmithItemFrame::container(frames_[1], "gem")) gems->setVisible(false);
    drawSocket(0, BlacksmithRules::socketCode(item.trimmed(item.gem1SlotId)));
    if (BlacksmithRules::hasSecondSocket(item.trimmed(item.itemType))) {
        drawSocket(1, BlacksmithRules::socketCode(item.trimmed(item.gem2SlotId)));
    } else {
        if (socketDisplays_[1]) socketDisplays_[1]->setVisible(false);
        if (frames_[1]) frames_[1]->setVisible(false);
    }
    drawCosts(trim(offer.socketShard), trim(offer.socketDragonBall), trim(offer.socketMoney), trim(offer.socketChance));
}

// The costs and buttons removed here do not return with hideGemList: drawSockets brings those
// back, and reset() shows belowInfo again.
void BlacksmithUpgradePanel::showGemList(std::vector<std::shared_ptr<InventoryItem>> gems) {
    for (const char* name : {"crystalRequire", "dragonBallRequire", "goldRequire", "chanceDes"}) {
        if (auto t = text(name)) t->setText("");
    }
    for (const auto& button : socketButtons_) {
        if (button) button->setVisible(false);
    }
    if (belowInfo_) belowInfo_->setVisible(false);
    gemList_->removeAll();
    std::vector<std::any> rows;
    // Each row is a std::any holding a shared_ptr to a non-const InventoryItem. A reader must
    // any_cast to exactly that type, as std::any does no conversion.
    for (auto& gem : gems) rows.emplace_back(std::move(gem));
    gemList_->setDataList(std::move(rows));
    gemList_->updateScroll();
    gemList_->setVisible(true);
    if (gemRowContainer_) gemRowContainer_->setVisible(true);
}

void BlacksmithUpgradePanel::hideGemList() {
    gemList_->setVisible(false);
    if (gemRowContainer_) gemRowContainer_->setVisible(false);
}
