/*
 * Turns each message into a wrapped text row of a scrolling list. The constructor hands the art's
 * text area to the list, and addLine does nothing unless that succeeded. The rows are the only
 * store: lineText and lineColour read back from the fields, so the layout addLine builds must
 * match what fieldOf expects.
 */
#include "view/fightMonster/FightMessageLog.h"

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"

namespace {

// Expects the text field as the row's first child; any other layout gives null, which callers
// report as empty text or colour 0.
std::shared_ptr<qor::TextField> fieldOf(const std::shared_ptr<qor::DisplayObject>& row) {
    auto holder = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(row);
    if (!holder || holder->numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<qor::TextField>(holder->getChildAt(0));
}

}  // namespace

FightMessageLog::FightMessageLog(const std::shared_ptr<qor::DisplayObjectContainer>& art, const char* artClass)
    : view_(std::make_shared<ScrollViewVosk>()) {
    view_->setName("messageLog");
    auto box = ArtLibrary::part<qor::DisplayObjectContainer>(art, "textBox", artClass);
    auto area = ArtLibrary::part<qor::DisplayObjectContainer>(art, "textBox.textContainer", artClass);
    if (!box || !area) return;
    // The view joins the box before the conversion below, which relates positions in the box to
    // the view's own.
    box->addChild(view_);
    // The area's place in textBox, in the view's coordinates.
    const qor::Point at = view_->convertPointToScrollControl(area->x(), area->y(), *box);
    area->setPosition(at.x, at.y);
    lineWidth_ = area->width();
    view_->setData(area, 0);
    ready_ = true;
}

FightMessageLog::~FightMessageLog() = default;

void FightMessageLog::addLine(const std::string& text, uint32_t colour) {
    if (!ready_) return;
    auto field = std::make_shared<qor::TextField>();
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setDefaultTextFormat(qor::TextFormat(FONT, FONT_SIZE, colour));
    field->setMultiline(true);
    // With wrapping on, automatic sizing changes only the height, so the width set next holds and
    // long text grows downwards.
    field->setWordWrap(true);
    field->setWidth(lineWidth_);
    field->setAutoSize(qor::TextFieldAutoSize::Left);
    // Plain text: what the server writes is shown as written, never read as markup.
    field->setText(text);
    auto row = std::make_shared<qor::Sprite>();
    row->setMouseChildren(false);
    row->addChild(field);
    view_->addRow(row);
    // Runs after the row is added, so the new line counts towards the end scrolled to.
    view_->updateScroll(true);
}

size_t FightMessageLog::lineCount() const { return view_->rowArray().size(); }

std::string FightMessageLog::lineText(size_t i) const {
    auto field = i < lineCount() ? fieldOf(view_->rowArray()[i]) : nullptr;
    return field ? field->text() : std::string();
}

uint32_t FightMessageLog::lineColour(size_t i) const {
    auto field = i < lineCount() ? fieldOf(view_->rowArray()[i]) : nullptr;
    // 0 is returned for a bad index or an unset colour as well as for a black line, so check
    // lineCount() to tell them apart.
    return field ? field->defaultTextFormat().color.value_or(0) : 0;
}
