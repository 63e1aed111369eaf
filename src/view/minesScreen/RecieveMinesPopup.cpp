/*
 * Presents the result of a dig whenever the popup is put on the stage. Being added connects the
 * close button and draws the items held by the dig controller; being removed disconnects the
 * button, so a later showing starts afresh. Drawing replaces the former rows and leaves each new
 * row to find its own picture. Closing requests the character's profile and inventory, then closes
 * the window.
 */
#include "view/minesScreen/RecieveMinesPopup.h"

#include <cctype>

#include "control/MainCommand.h"
#include "control/characterInfo/CharacterInfoCommand.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/minesData/DiggingController.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/minesScreen/RecieveMinesElement.h"

namespace {

// The experience as a whole number: the digits it starts with after blanks, 0 for none.
int64_t experienceOf(const std::string& text) {
    const std::string t = QORLogic::removeWhiteSpace(text);
    int64_t value = 0;
    // Accumulation stops once the value reaches 100000000000000, so at most fifteen digits are
    // read and int64_t cannot overflow. "1250xp" gives 1250; "-5" gives 0, as a sign is no digit.
    for (size_t i = 0;
         i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) && value < 100000000000000; ++i) {
        value = value * 10 + (t[i] - '0');
    }
    return value;
}

}  // namespace

RecieveMinesPopup::RecieveMinesPopup() {
    setName("recieveMinesPopup");
    addContent(ART_CLASS);
    // Created even when the art lacks its container, so setMinesData can use the list without a
    // null check; it is then just not displayed.
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("foundItemList");
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "itemContainer", ART_CLASS)) {
        list_->setData(area);
        content->addChild(list_);
    }
    // Raw this: every subscription is a member and ends with the popup.
    addedSub_ = addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        // Only an event aimed at the popup itself counts; one that comes from a child must not
        // redraw the list.
        if (de && de->target() == this) onAddedToStage();
    });
    removedSub_ = addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        if (de && de->target() == this) closeSub_.reset();
    });
}

RecieveMinesPopup::~RecieveMinesPopup() = default;

void RecieveMinesPopup::onAddedToStage() {
    if (auto button = ArtLibrary::part<qor::DisplayObject>(content, "_btnClosePopup", ART_CLASS)) {
        closeSub_ = button->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onClose(); });
    }
    setMinesData(mainData.diggingController()->itemsFoundArray());
}

void RecieveMinesPopup::setMinesData(const std::vector<std::shared_ptr<MinesItemFoundData>>& items) {
    const auto digs = mainData.diggingController();
    setText("_txtItemFound", std::to_string(items.size()));
    setText("_txtXPReward", "+" + QORLogic::thousandSeperator(experienceOf(digs->xpReward())));
    // The list and rows_ both hold the rows, so both are emptied; otherwise a second call would
    // add to the old items.
    list_->removeAll();
    rows_.clear();
    for (const auto& item : items) {
        if (!item) continue;
        auto row = std::make_shared<RecieveMinesElement>();
        row->setRecieveMinesElement(item->itemID, item->itemName, item->itemTemplateID);
        list_->addRow(row);
        rows_.push_back(row);
    }
    // Called once after the last row, so the scroll state is worked out from the full list.
    list_->updateScroll();
}

void RecieveMinesPopup::onClose() {
    // Dropped first so that a second click cannot send the request again while the window is
    // closing.
    closeSub_.reset();
    MainCommand::getInstance().characterInfoCommand->getProfileAndInventory();
    close(NO_EFFECT);
}

// Does nothing when the popup has no parent, so it may be called for one that is not displayed.
void RecieveMinesPopup::removeMe() {
    if (auto* p = parent()) p->removeChild(this);
}

void RecieveMinesPopup::setText(const char* part, const std::string& value) {
    if (auto field = ArtLibrary::part<qor::TextField>(content, part, ART_CLASS)) field->setText(value);
}
