/*
 * Shows one log entry as a list row with its text and time, plus a button for viewable entries
 * that raises VIEW_PROFILE on the model store with the entry's player id.
 */
#include "view/homeComp/CloseBox.h"

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"

CloseBox::CloseBox() {
    content = ArtLibrary::create(ART_CLASS, kindName());
    addChild(content);
    txt_ = ArtLibrary::part<qor::TextField>(content, "txt", ART_CLASS);
    time_ = ArtLibrary::part<qor::TextField>(content, "time", ART_CLASS);
    viewButton_ = ArtLibrary::part<qor::DisplayObject>(content, "viewButton", ART_CLASS);
    // Without the button the row still shows its texts.
    if (!viewButton_) return;
    viewButton_->setVisible(false);
    if (auto button = std::dynamic_pointer_cast<qor::Sprite>(viewButton_)) button->setButtonMode(true);
    // Raw this: the subscription is a member and ends with the row, which owns the button.
    viewSub_ = viewButton_->addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { onViewRelease(); });
}

CloseBox::~CloseBox() = default;

void CloseBox::setData(std::any data) {
    // Must read data before it is moved below. Data of another type gives a blank entry, so a
    // reused row keeps nothing of the previous one.
    if (const auto* entry = std::any_cast<LogData>(&data)) entry_ = *entry;
    else entry_ = LogData{};
    ItemRendererVosk::setData(std::move(data));
    if (txt_) txt_->setText(entry_.logContent);
    if (time_) time_->setText(entry_.timeElapse);
    if (viewButton_) viewButton_->setVisible(entry_.type == LogData::TYPE_VIEWABLE);
}

void CloseBox::setTimeText(const std::string& text) {
    // Updates the stored entry as well, keeping it in step with the field.
    entry_.timeElapse = text;
    if (time_) time_->setText(text);
}

void CloseBox::onViewRelease() {
    // A release on a hidden button raises nothing.
    if (!viewButton_ || !viewButton_->visible()) return;
    FieldMap player;
    player.set("realmPlayerID", entry_.pCharID);
    ObjectDataEvent e(VIEW_PROFILE, false, false, player);
    MainData::getInstance().raise(e);
}
