#include "view/board/guildBoard/WelcomeGuildRenderer.h"

#include <string>

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"

int WelcomeGuildRenderer::backgroundFrame(int itemIndex) { return 1 + ((itemIndex % 2) + 2) % 2; }

WelcomeGuildRenderer::WelcomeGuildRenderer() {
    setName("welcomeGuildRow");
    auto art = ArtLibrary::create(ART_CLASS, kindName());
    art_ = std::dynamic_pointer_cast<qor::MovieClip>(art);
    addChild(art);
    guildNameTxt_ = ArtLibrary::part<qor::TextField>(art, "guildNameTxt", ART_CLASS);
    linkBtn_ = ArtLibrary::part<qor::MovieClip>(art, "linkBtn", ART_CLASS);
    if (guildNameTxt_) {
        guildNameTxt_->setText("");
        guildNameTxt_->setMouseEnabled(false);
    }
    if (art_) art_->gotoAndStop(1);
    if (linkBtn_) linkBtn_->gotoAndStop(1);
    // The row takes taps as a whole; its parts take none.
    setButtonMode(true);
    setMouseChildren(false);
    // Raw this: the subscriptions are members and end with the row.
    pointerSubs_ += addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { onRelease(); });
    pointerSubs_ += addEventListener(qor::MouseEvent::ROLL_OVER, [this](qor::Event&) { setHover(true); });
    pointerSubs_ += addEventListener(qor::MouseEvent::ROLL_OUT, [this](qor::Event&) { setHover(false); });
}

WelcomeGuildRenderer::~WelcomeGuildRenderer() = default;

std::shared_ptr<const FieldMap> WelcomeGuildRenderer::row() const {
    const auto* held = std::any_cast<std::shared_ptr<const FieldMap>>(&data());
    return held ? *held : nullptr;
}

void WelcomeGuildRenderer::setData(std::any data) {
    ItemRendererVosk::setData(std::move(data));
    const auto record = row();
    const std::string* index = record ? record->text(ITEM_INDEX) : nullptr;
    // removeZeroNumber always writes a decimal number back ("0" for none).
    itemIndex_ = index ? int(std::stoll(QORLogic::removeZeroNumber(*index)) % 1000000000) : 0;
    render();
}

void WelcomeGuildRenderer::setItemIndex(int index) {
    itemIndex_ = index;
    render();
}

void WelcomeGuildRenderer::render() {
    const auto record = row();
    // Plain text: a guild's name is shown as it came, never read as markup.
    if (guildNameTxt_)
        guildNameTxt_->setText(record ? QORLogic::removeWhiteSpace(record->textOr("guildName")) : "");
    if (art_) art_->gotoAndStop(backgroundFrame(itemIndex_));
}

void WelcomeGuildRenderer::setHover(bool over) {
    if (linkBtn_) linkBtn_->gotoAndStop(over ? 2 : 1);
}

void WelcomeGuildRenderer::onRelease() {
    const auto record = row();
    if (!record) return;
    // The board replaces the list (and this row) inside the raise.
    auto keep = weak_from_this().lock();
    ObjectDataEvent selected(VIEWING_GUILD_SELECTED, false, false, *record);
    MainData::getInstance().raise(selected);
}
