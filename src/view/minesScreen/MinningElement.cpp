/*
 * Shows one mine record as a list row and turns a release on its dig button into an event on the
 * model store. The constructor builds the art and its one button listener; setData unpacks the
 * record and passes its fields to setMiningData, which stores the texts, picks the frame and sets
 * the open or dimmed look. The dig handler reads the mine id stored last, so a row can take
 * another record without a new listener. Leaving the stage ends that listener, and nothing here
 * makes it again.
 */
#include "view/minesScreen/MinningElement.h"

#include <cctype>

#include "event/ObjectDataEvent.h"
#include "model/MainData.h"
#include "model/minesData/MinesData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"

namespace {

// The whole number the text starts with after blanks ("40", " 20 "), 0 when it starts with none.
int leadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    // Steps past the sign as it reads it, so "-5" gives -5 and a lone "-" gives 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long value = 0;
    // Digits are taken only while the value is below 100000000, so the result has at most nine
    // digits (999999999) and fits an int; later digits are ignored.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < 100000000; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace

MinningElement::MinningElement() {
    setName("mineRow");
    auto art = ArtLibrary::create(ART_CLASS, kindName());
    clip_ = std::dynamic_pointer_cast<qor::MovieClip>(art);
    if (art) addChild(art);
    if (clip_) clip_->gotoAndStop(1);
    if (auto button = ArtLibrary::part<qor::DisplayObject>(art, "_btnMining", ART_CLASS)) {
        // Raw this: the subscription is a member and ends when the row leaves the stage.
        digSub_ = button->addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { onDig(); });
    }
}

MinningElement::~MinningElement() = default;

void MinningElement::onStageLeft() {
    ItemRendererVosk::onStageLeft();
    digSub_.reset();
}

void MinningElement::setData(std::any data) {
    ItemRendererVosk::setData(data);
    // The pointer form of any_cast gives null for another type instead of throwing, and the second
    // test covers a null record of the right type.
    const auto* mine = std::any_cast<std::shared_ptr<MinesData>>(&this->data());
    if (!mine || !*mine) {
        qor::logWarn("MinningElement: a row was given something other than a mine record; it stays empty");
        return;
    }
    const MinesData& m = **mine;
    setMiningData(m.MineID, m.MineName, m.BaseLevel, m.IsAvailable, m.MineDescription);
}

int MinningElement::frameOf(int baseLevel) {
    switch (baseLevel) {
        case 20:
            return 2;
        case 40:
            return 3;
        case 60:
            return 4;
        default:
            return 1;
    }
}

// Availability must be exactly "Y" for the mine to count as open; an empty text closes it. A base
// level of " 40 " is read as 40, shown as "Level 40" and pictured by frame 3, while a text without
// a leading number gives "Level 0" and frame 1.
void MinningElement::setMiningData(const std::string& mineId, const std::string& mineName,
                                   const std::string& baseLevel, const std::string& availability,
                                   const std::string& description) {
    mineId_ = mineId;
    mineName_ = mineName;
    description_ = description;
    const int level = leadingNumber(baseLevel);
    baseLevel_ = "Level " + std::to_string(level);
    const bool open = availability == "Y";
    auto art = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(clip_);
    if (clip_) clip_->gotoAndStop(frameOf(level));
    if (auto button = ArtLibrary::part<qor::DisplayObject>(art, "_btnMining", ART_CLASS)) {
        button->setVisible(open);
        button->setMouseEnabled(open);
    }
    setAlpha(open ? 1.0 : UNAVAILABLE_ALPHA);
    setText("_txtMineName", mineName_);
    setText("_txtBaseLevel", baseLevel_);
    setText("_txtMineDescription", description_);
}

void MinningElement::setText(const char* part, const std::string& value) {
    auto art = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(clip_);
    if (auto field = ArtLibrary::part<qor::TextField>(art, part, ART_CLASS)) field->setText(value);
}

void MinningElement::onDig() {
    ObjectDataEvent event(MINING_CLICK, false, false, mineId_);
    MainData::getInstance().raise(event);
}
