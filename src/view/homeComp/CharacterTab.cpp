/*
 * Builds the home screen's fixed panel and turns its button clicks into screen codes raised as one
 * event. Side buttons raise their code directly, while bottom buttons and the left box first move
 * their selection and then raise, so a listener finds the new state in place. The sound buttons
 * raise nothing: they set isSoundOn, start or stop the sound and save the choice under a cookie
 * name. That name is read from the init document before the buttons are set up, because setting
 * them up restores the saved choice.
 */
#include "view/homeComp/CharacterTab.h"

#include "control/MainCommand.h"
#include "control/sound/SoundCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "platform/data/Xml.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"
#include "view/homeComp/ScreenLeftButtonBox.h"
#include "view/homeComp/UserInfomation.h"

namespace {

// Red, green and blue each become the plain average of the three; alpha is kept.
qor::ColorMatrixFilter averageGrey() {
    const double third = 1.0 / 3.0;
    qor::ColorMatrixFilter f;
    // Four rows of five, for red, green, blue and alpha: the factors of the four channels, then an
    // offset. A pixel of 90, 30, 60 becomes 60, 60, 60.
    f.matrix = {third, third, third, 0, 0, third, third, third, 0, 0, third, third, third, 0, 0, 0, 0, 0, 1, 0};
    return f;
}

// May be null when the registry has no sound command, so callers check it first.
SoundCommand* soundCommand() { return MainCommand::getInstance().soundCommand.get(); }

}  // namespace

CharacterTab::CharacterTab() {
    setName("characterTab");
    addContent(ART_CLASS);
    const auto doc = mainData.init();
    // Without a document an empty node is searched instead, so nothing is dereferenced that is not
    // there.
    cookieName_ = QORLogic::removeWhiteSpace(qor::Xml::childText(doc ? doc->document_element() : pugi::xml_node(),
                                                                 "cookieName"));
    setUpButtons();
    // Index 0 is the home button. Selecting it here raises no code, as only onBottomClick() does
    // that.
    selectBottomButton(0);
    setUpLeftButtonBox();

    uInfo = std::make_shared<UserInfomation>();
    uInfo->setUData(UserData{});
    addChild(uInfo);

    addNotification();
    setNumNotification(0);
}

CharacterTab::~CharacterTab() = default;

std::shared_ptr<qor::DisplayObject> CharacterTab::artPart(std::string_view name) const {
    return content ? content->findByPath(name) : nullptr;
}

void CharacterTab::setUpButtons() {
    for (const auto& b : BOTTOM_BUTTONS) {
        BottomButton entry{b.part, b.code, ArtLibrary::part<qor::Sprite>(content, b.part, ART_CLASS), {}, {}, {}};
        if (entry.button) {
            // Clicks land on the button itself, never on its label or highlight.
            entry.button->setMouseChildren(false);
            const std::string path = b.part;
            entry.textEnable = ArtLibrary::part<qor::DisplayObject>(content, path + ".textEnable", ART_CLASS);
            entry.textDisable = ArtLibrary::part<qor::DisplayObject>(content, path + ".textDisable", ART_CLASS);
            entry.overlay = ArtLibrary::part<qor::DisplayObject>(content, path + ".overlay", ART_CLASS);
        }
        // An entry is added even when its button is missing from the art, which keeps the indexes
        // in step with BOTTOM_BUTTONS. Code that walks bottom_ therefore has to check button.
        bottom_.push_back(std::move(entry));
    }
    soundOffButton_ = ArtLibrary::part<qor::DisplayObject>(content, SOUND_OFF_BUTTON, ART_CLASS);
    soundOnButton_ = ArtLibrary::part<qor::DisplayObject>(content, SOUND_ON_BUTTON, ART_CLASS);
    if (soundOnButton_) soundOnButton_->setVisible(false);
    for (const char* badge : {WALL_NOTIFICATION, LOG_NOTIFICATION}) {
        if (auto part = ArtLibrary::part<qor::DisplayObject>(content, badge, ART_CLASS)) part->setVisible(false);
    }

    // Raw this: every subscription is a member and ends with the panel, which owns the buttons.
    for (const auto& b : SIDE_BUTTONS) {
        auto button = ArtLibrary::part<qor::DisplayObject>(content, b.part, ART_CLASS);
        // Missing buttons are stored as null too, and the hide and show methods skip them.
        sideButtons_.push_back(button);
        if (!button) continue;
        const std::string code = b.code;
        subs_ += button->addEventListener(qor::MouseEvent::CLICK, [this, code](qor::Event&) { raiseCode(code); });
    }
    for (size_t i = 0; i < bottom_.size(); ++i) {
        if (!bottom_[i].button) continue;
        // The click captures the position in bottom_, which gets no further entries after the loop
        // above.
        subs_ += bottom_[i].button->addEventListener(qor::MouseEvent::CLICK, [this, i](qor::Event&) { onBottomClick(i); });
    }
    if (soundOffButton_) {
        subs_ += soundOffButton_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onSoundOff(); });
    }
    if (soundOnButton_) {
        subs_ += soundOnButton_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onSoundOn(); });
    }

    isSoundOn = QORLogic::onGetSoundStatus(cookieName_);
    applySound(isSoundOn);
}

void CharacterTab::setUpLeftButtonBox() {
    leftButtonBox_ = std::make_shared<ScreenLeftButtonBox>();
    leftButtonBox_->setY(LEFT_BOX_Y);
    // Made and wired, but never added to the display.
    for (const auto& b : ScreenLeftButtonBox::BUTTONS) {
        auto button = ArtLibrary::part<qor::Sprite>(leftButtonBox_->content, b.part, ScreenLeftButtonBox::ART_CLASS);
        if (!button) continue;
        // The listeners hold the button weakly, so they do not keep it alive themselves.
        std::weak_ptr<qor::Sprite> weak = button;
        subs_ += button->addEventListener(qor::MouseEvent::ROLL_OVER, [weak](qor::Event&) {
            if (auto b = weak.lock()) setGrey(*b, true);
        });
        subs_ += button->addEventListener(qor::MouseEvent::ROLL_OUT, [this, weak](qor::Event&) {
            auto b = weak.lock();
            // The selected button stays grey when the pointer leaves it; the others return to
            // normal.
            if (b && b != currentBtn_) setGrey(*b, false);
        });
        subs_ += button->addEventListener(qor::MouseEvent::CLICK, [this, weak](qor::Event&) {
            if (auto b = weak.lock()) setCurrentBtn(b);
        });
    }
}

void CharacterTab::addNotification() {
    notification_ = ArtLibrary::create(NOTIFICATION_CLASS, kindName());
    notification_->setName("notification");
    // The panel's size is read before the badge is added, so the badge cannot count towards it.
    // With a panel 400 wide and a badge 30 wide, x is 400 - 30 - 23 = 347.
    notification_->setX(width() - notification_->width() - NOTIFICATION_RIGHT);
    notification_->setY(height() - NOTIFICATION_BOTTOM);
    notification_->setMouseChildren(false);
    addChild(notification_);
}

void CharacterTab::onBottomClick(size_t index) {
    const BottomButton& b = bottom_[index];
    const bool isHome = b.code == HOME;
    // A selected button is inert, except home, which always selects itself and raises again.
    if (!isHome && !b.button->buttonMode()) return;
    selectBottomButton(index);
    raiseCode(b.code);
}

// Resets each button first and then marks the chosen one, so at most one is selected. If the
// chosen button is missing from the art, none is.
void CharacterTab::selectBottomButton(size_t index) {
    for (auto& b : bottom_) {
        if (!b.button) continue;
        if (b.textEnable) b.textEnable->setVisible(true);
        if (b.textDisable) b.textDisable->setVisible(false);
        b.button->setButtonMode(true);
        if (b.overlay) b.overlay->setAlpha(0);
    }
    BottomButton& chosen = bottom_[index];
    if (!chosen.button) return;
    if (chosen.textDisable) chosen.textDisable->setVisible(true);
    if (chosen.textEnable) chosen.textEnable->setVisible(false);
    chosen.button->setButtonMode(false);
    if (chosen.overlay) chosen.overlay->setAlpha(1);
}

void CharacterTab::selectHomeButton() {
    for (size_t i = 0; i < bottom_.size(); ++i) {
        // Home is found by its code and not by position, so reordering BOTTOM_BUTTONS does not
        // affect this method.
        if (bottom_[i].code == HOME) selectBottomButton(i);
    }
}

std::string CharacterTab::selectedBottomButton() const {
    for (const auto& b : bottom_) {
        if (b.button && !b.button->buttonMode()) return b.part;
    }
    return {};
}

void CharacterTab::onSoundOff() {
    isSoundOn = false;
    applySound(false);
    saveSound();
}

void CharacterTab::onSoundOn() {
    isSoundOn = true;
    applySound(true);
    saveSound();
}

void CharacterTab::applySound(bool on) {
    if (auto* sound = soundCommand()) {
        if (on) sound->playAllSound();
        else sound->stopAllSound();
    }
    // The pair is drawn from isSoundOn, not from the argument, so callers set isSoundOn before
    // they call applySound().
    showSoundPair();
}

void CharacterTab::showSoundPair() {
    // Each button offers the opposite of the current state: the off button shows while sound is
    // on, the on button while it is off.
    if (soundOffButton_) soundOffButton_->setVisible(isSoundOn);
    if (soundOnButton_) soundOnButton_->setVisible(!isSoundOn);
}

void CharacterTab::saveSound() const { QORLogic::onSavedSoundStatus(cookieName_, isSoundOn); }

// isSoundOn is left alone, which lets showRightAndTopButton() bring back the right one of the two
// sound buttons.
void CharacterTab::hideRightAndTopButton() {
    for (const auto& b : sideButtons_) {
        if (b) b->setVisible(false);
    }
    if (soundOffButton_) soundOffButton_->setVisible(false);
    if (soundOnButton_) soundOnButton_->setVisible(false);
}

void CharacterTab::showRightAndTopButton() {
    for (const auto& b : sideButtons_) {
        if (b) b->setVisible(true);
    }
    showSoundPair();
}

void CharacterTab::showBadge(const char* part, int count) {
    auto badge = ArtLibrary::part<qor::DisplayObjectContainer>(content, part, ART_CLASS);
    if (!badge) return;
    // At 0 or below the old number stays in the text, unseen because the badge is hidden.
    if (count > 0) {
        if (auto text = ArtLibrary::part<qor::TextField>(badge, BADGE_TEXT, part)) text->setText(std::to_string(count));
    }
    badge->setVisible(count > 0);
}

void CharacterTab::setTotalWallNotify(int count) {
    totalWallNotify_ = count;
    showBadge(WALL_NOTIFICATION, count);
}

void CharacterTab::setTotalLogNotify(int count) {
    totalLogNotify_ = count;
    showBadge(LOG_NOTIFICATION, count);
}

void CharacterTab::setNumNotification(double count) {
    numNotification_ = count;
    if (!notification_) return;
    if (auto text = std::dynamic_pointer_cast<qor::TextField>(notification_->findByPath(BADGE_TEXT))) {
        // The cast drops the fraction, so a count of 7 is written "7" and not "7.000000".
        text->setText(std::to_string(static_cast<int64_t>(count)));
    }
    notification_->setVisible(count > 0);
}

// setFilters() receives a whole list, so a filter given to the button elsewhere would be replaced
// here.
void CharacterTab::setGrey(qor::DisplayObject& button, bool grey) {
    if (grey) button.setFilters({averageGrey()});
    else button.setFilters({});
}

// The old selection is undone before the new one is stored, so passing the button that is already
// selected leaves it selected and raises its code again. A null button just clears the selection
// and raises nothing.
void CharacterTab::setCurrentBtn(const std::shared_ptr<qor::Sprite>& button) {
    if (currentBtn_) {
        currentBtn_->setButtonMode(true);
        currentBtn_->setMouseEnabled(true);
        setGrey(*currentBtn_, false);
        if (auto overlay = currentBtn_->findByPath("overlay")) overlay->setAlpha(0);
    }
    currentBtn_ = button;
    if (!button) return;
    button->setButtonMode(false);
    // With the mouse off, the selected button gets no more clicks until another selection, or
    // null, releases it.
    button->setMouseEnabled(false);
    setGrey(*button, true);
    if (auto overlay = button->findByPath("overlay")) overlay->setAlpha(1);
    // Raised last, so a listener that asks for currentBtn() gets the new button, fully drawn as
    // selected.
    raiseCode(ScreenLeftButtonBox::codeOf(button->name()));
}

void CharacterTab::raiseCode(const std::string& code) {
    // A listener may take the panel off the display; stay alive until the raise returns.
    auto self = weak_from_this().lock();
    ObjectDataEvent e(GAME_SCREEN_CHANGE, false, false, code);
    dispatchEvent(e);
}
