/*
 * Lets the player change the three asks and the period of a post, and hands the result to the
 * auction model. The constructor fills the fields and ticks period 1; tick moves the single tick
 * among the boxes, and onOk gathers everything into a new map. Nothing reaches the model before
 * OK, so a cancelled edit leaves no trace there.
 */
#include "view/board/auctionHouseScreen/EditPostingFeeWindow.h"

#include <algorithm>

#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/trade/AuctionHouseData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"

namespace {

// The order is shared with the values, widths and keys below and with the header's accessors:
// dragon balls, crystals, gold.
constexpr const char* FIELDS[] = {"dragonBallNumber", "crystalNumber", "goldNumber"};
constexpr int UNTICKED = 1;
constexpr int TICKED = 2;

// Digits only, at most maxDigits of them: what the field would hold had it been typed.
std::string digitsOf(const std::string& text, int maxDigits) {
    std::string out;
    for (char c : text) {
        // With maxDigits 4, "12a345" gives "1234": the letter is skipped and the 5 no longer fits.
        if (c >= '0' && c <= '9' && static_cast<int>(out.size()) < maxDigits) out += c;
    }
    return out;
}

}  // namespace

EditPostingFeeWindow::EditPostingFeeWindow(const std::string& dragonBalls, const std::string& crystals,
                                           const std::string& gold) {
    setName("editPostingFeeWindow");
    addContent(ART_CLASS);
    const std::string values[3] = {dragonBalls, crystals, gold};
    const int widths[3] = {ASK_DIGITS, ASK_DIGITS, GOLD_DIGITS};
    for (int i = 0; i < 3; ++i) {
        auto field = ArtLibrary::part<qor::TextField>(content, FIELDS[i], ART_CLASS);
        fields_[i] = field;
        // A field the art lacks stays null, and onOk then treats its ask as empty.
        if (!field) continue;
        field->setType(qor::TextFieldType::Input);
        field->setRestrict(std::string("0-9"));
        field->setMaxChars(widths[i]);
        field->setText(digitsOf(values[i], widths[i]));
    }
    // Raw this: the subscriptions are members and end with the window.
    for (int p = 1; p <= PERIODS; ++p) {
        auto box = ArtLibrary::part<qor::MovieClip>(content, "expiryTime_" + std::to_string(p), ART_CLASS);
        boxes_[p - 1] = box;
        if (!box) continue;
        box->gotoAndStop(UNTICKED);
        subs_ += box->addEventListener(qor::MouseEvent::CLICK, [this, p](qor::Event&) { tick(p); });
    }
    tick(1);
    const auto wire = [this](const char* part, void (EditPostingFeeWindow::*fn)()) {
        if (auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS)) {
            subs_ +=
                button->addEventListener(qor::MouseEvent::CLICK, [this, fn](qor::Event&) { (this->*fn)(); });
        }
    };
    wire("okButton", &EditPostingFeeWindow::onOk);
    wire("cancelButton", &EditPostingFeeWindow::onCancel);
}

EditPostingFeeWindow::~EditPostingFeeWindow() = default;

std::shared_ptr<qor::MovieClip> EditPostingFeeWindow::currentCheckBox() const {
    // Periods count from 1 and the array from 0; tick's range test keeps the index valid.
    return boxes_[currentPeriod_ - 1];
}

void EditPostingFeeWindow::tick(int period) {
    if (period < 1 || period > PERIODS) return;
    // The old box must be reset before currentPeriod_ changes, because currentCheckBox() looks it
    // up by that value. Going from 1 to 3 resets boxes_[0] and ticks boxes_[2].
    if (auto old = currentCheckBox()) old->gotoAndStop(UNTICKED);
    currentPeriod_ = period;
    if (auto box = currentCheckBox()) box->gotoAndStop(TICKED);
}

void EditPostingFeeWindow::onOk() {
    if (isClosed()) return;
    // Keeps the window alive past close(), which may drop the last other reference while the edit
    // is still to be stored.
    auto self = shared_from_this();
    auto edit = std::make_shared<FieldMap>();
    edit->set(AuctionHouseData::EDIT_EXPIRY_TIME, std::to_string(currentPeriod_));
    const char* keys[3] = {AuctionHouseData::EDIT_DRAGON_BALLS, AuctionHouseData::EDIT_CRYSTALS,
                           AuctionHouseData::EDIT_GOLDS};
    const int widths[3] = {ASK_DIGITS, ASK_DIGITS, GOLD_DIGITS};
    for (int i = 0; i < 3; ++i) {
        // The field takes only digits; what it holds is read back the same way all the same.
        const std::string typed = fields_[i] ? digitsOf(fields_[i]->text(), widths[i]) : std::string();
        // An empty field leaves its key out of the map, and the post screen then keeps the ask it
        // had; a typed "0" is passed on.
        if (!typed.empty()) edit->set(keys[i], typed);
    }
    close(NO_EFFECT);
    mainData.auctionHouseData()->setEditPostingData(edit);
}

void EditPostingFeeWindow::onCancel() {
    auto self = shared_from_this();
    close(NO_EFFECT);
}
