/*
 * Draws one forum entry as a clickable row whose height follows its title. setData spreads the
 * entry over the fields, and setting the title lays the row out again from the measured text
 * heights. Pointer events drive the highlight: a release turns it on and reports the row through
 * onSelect, rolling out turns it off. Art parts may be absent, so each is tested before use.
 */
#include "view/postRow/PostRow.h"

#include <algorithm>

#include "control/forum/ForumFeed.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"

PostRow::PostRow() {
    setName("postRow");
    art_ = ArtLibrary::create(ART_CLASS, kindName());
    addChild(art_);
    titleTxt_ = ArtLibrary::part<qor::TextField>(art_, "forumTitleTxt", ART_CLASS);
    postByTxt_ = ArtLibrary::part<qor::TextField>(art_, "postByTxt", ART_CLASS);
    postTimeTxt_ = ArtLibrary::part<qor::TextField>(art_, "postTimeTxt", ART_CLASS);
    background_ = ArtLibrary::part<qor::DisplayObject>(art_, "background", ART_CLASS);
    symbol_ = ArtLibrary::part<qor::DisplayObject>(art_, "symbol", ART_CLASS);
    for (auto* field : {&titleTxt_, &postByTxt_, &postTimeTxt_}) {
        if (*field) {
            (*field)->setText("");
            (*field)->setMouseEnabled(false);
        }
    }
    if (titleTxt_) {
        titleTxt_->setWordWrap(true);
        titleTxt_->setMultiline(true);
        // Wrapping with automatic size lets the field grow downwards with its text, and layOut
        // relies on that height.
        titleTxt_->setAutoSize(qor::TextFieldAutoSize::Left);
    }
    if (symbol_) symbol_->setVisible(false);
    setButtonMode(true);
    // The texts and symbol take no pointer events of their own, so the row acts as a single
    // button.
    setMouseChildren(false);
    // Raw this: the subscriptions are members and end with the row.
    pointerSubs_ += addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { onRelease(); });
    pointerSubs_ += addEventListener(qor::MouseEvent::ROLL_OUT, [this](qor::Event&) { setIsHover(false); });
}

PostRow::~PostRow() = default;

void PostRow::setData(std::any data) {
    ItemRendererVosk::setData(data);
    // An empty value or another type gives null, and every field is then cleared, so a reused row
    // does not keep the previous entry's link or texts.
    const auto* entry = std::any_cast<ForumEntry>(&data);
    link = entry ? entry->link : std::string();
    topicid = entry ? entry->topicid : std::string();
    setPostBy(entry ? entry->postedBy : std::string());
    setPostTime(entry ? entry->postedDate : std::string());
    // Set last because it triggers the layout, which needs the other two fields to hold their new
    // texts already.
    setForumTitle(entry ? entry->title : std::string());
}

void PostRow::setForumTitle(const std::string& title) {
    forumTitle_ = title;
    // Plain text: a title is shown as it came, never read as markup.
    if (titleTxt_) titleTxt_->setText(title);
    layOut();
}

void PostRow::setPostBy(const std::string& name) {
    postBy_ = name;
    if (postByTxt_) postByTxt_->setText(BY_PREFIX + name);
}

void PostRow::setPostTime(const std::string& date) {
    postTime_ = date;
    if (postTimeTxt_) postTimeTxt_->setText(TIME_PREFIX + date);
}

// Both small fields share one line under the title: a title at y 10 with height 40 puts them at 50
// plus LINE_GAP. The taller of them decides the bottom edge.
void PostRow::layOut() {
    if (!titleTxt_) return;
    const double below = titleTxt_->y() + titleTxt_->height() + LINE_GAP;
    double bottom = titleTxt_->y() + titleTxt_->height();
    for (const auto& field : {postByTxt_, postTimeTxt_}) {
        if (!field) continue;
        field->setY(below);
        bottom = std::max(bottom, below + field->height());
    }
    const double rowHeight = bottom + BOTTOM_PADDING;
    // The background's own offset is taken off so that its lower edge meets the row's: at y 5 in a
    // row of 80 it becomes 75 high.
    if (background_) background_->setHeight(rowHeight - background_->y());
    // The highlight is drawn around its own centre.
    if (symbol_) symbol_->setY(rowHeight / 2);
}

void PostRow::setIsHover(bool hover) {
    isHover_ = hover;
    if (symbol_) symbol_->setVisible(hover);
}

void PostRow::onRelease() {
    setIsHover(true);
    // Holds the row, when a shared pointer owns it, until the handler returns, since the callback
    // may remove it from the list.
    auto keep = weak_from_this().lock();
    if (onSelect) {
        // A copy is called, so the callback may replace or clear onSelect while it is running.
        auto select = onSelect;
        select(*this);
    }
}
