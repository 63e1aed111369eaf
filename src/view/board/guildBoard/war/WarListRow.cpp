/*
 * Carries a war list row from its data to its look, and from a release to an event. setData stores
 * the record, derives the row number, picks the frame and only then calls the subclass's render.
 * Pointer events reach the row as a whole: hovering moves linkBtn between its frames, and
 * onRelease reads the same stored record again.
 */
#include "view/board/guildBoard/war/WarListRow.h"

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/board/guildBoard/war/WarTexts.h"

WarListRow::WarListRow(const char* artClass, const char* tapEvent)
    : artClass_(artClass), tapEvent_(tapEvent) {
    art_ = ArtLibrary::create(artClass_, "WarListRow");
    addChild(art_);
    linkBtn_ = ArtLibrary::part<qor::MovieClip>(art_, "linkBtn", artClass_);
    if (linkBtn_) linkBtn_->gotoAndStop(1);
    setButtonMode(true);
    // The parts inside take no mouse events of their own, so the whole row answers as one button.
    setMouseChildren(false);
    // Raw this: the subscriptions are members and end with the row.
    pointerSubs_ += addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { onRelease(); });
    pointerSubs_ += addEventListener(qor::MouseEvent::ROLL_OVER, [this](qor::Event&) { setHover(true); });
    pointerSubs_ += addEventListener(qor::MouseEvent::ROLL_OUT, [this](qor::Event&) { setHover(false); });
}

std::shared_ptr<const FieldMap> WarListRow::row() const {
    // The pointer form of any_cast gives null on another type instead of throwing. The match is
    // exact: a shared_ptr to a non-const FieldMap is not recognised.
    const auto* held = std::any_cast<std::shared_ptr<const FieldMap>>(&data());
    return held ? *held : nullptr;
}

void WarListRow::setData(std::any data) {
    ItemRendererVosk::setData(std::move(data));
    const auto record = row();
    // Must come before the frame is chosen, since lookFrame reads itemIndex_. Number 3 gives frame
    // 2 and number 4 gives frame 1; a missing or unreadable number counts as 0 and gives frame 1.
    itemIndex_ = record ? int(WarTexts::number(record->textOr(ITEM_INDEX))) : 0;
    if (auto look = std::dynamic_pointer_cast<qor::MovieClip>(art_)) look->gotoAndStop(lookFrame());
    if (record) render(*record);
}

int WarListRow::lookFrame() const { return 1 + itemIndex_ % 2; }

std::shared_ptr<qor::TextField> WarListRow::field(const char* part) const {
    return ArtLibrary::part<qor::TextField>(art_, part, artClass_);
}

void WarListRow::setText(const char* part, const std::string& text) const {
    if (auto f = field(part)) f->setText(text);
}

std::string WarListRow::shown(const char* part) const {
    auto f = std::dynamic_pointer_cast<qor::TextField>(art_ ? art_->findByPath(part) : nullptr);
    return f ? f->text() : std::string();
}

void WarListRow::setHover(bool over) {
    if (linkBtn_) linkBtn_->gotoAndStop(over ? 2 : 1);
}

void WarListRow::onRelease() {
    const auto record = row();
    if (!record) return;
    // A listener may take the list (and this row) down inside the raise.
    auto keep = weak_from_this().lock();
    ObjectDataEvent tap(tapEvent_, false, false, *record);
    MainData::getInstance().raise(tap);
}
