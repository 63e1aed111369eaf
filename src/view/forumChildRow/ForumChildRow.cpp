/*
 * Shows one forum section as a tappable row. setData() fills the link, id and name from a
 * ForumEntry, and a pointer release turns the highlight on and hands the row to onSelect, whose
 * owner can read link and forumid from it.
 */
#include "view/forumChildRow/ForumChildRow.h"

#include "control/forum/ForumFeed.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"

ForumChildRow::ForumChildRow() {
    setName("forumChildRow");
    art_ = ArtLibrary::create(ART_CLASS, kindName());
    addChild(art_);
    nameTxt_ = ArtLibrary::part<qor::TextField>(art_, "forumChildNameTxt", ART_CLASS);
    symbol_ = ArtLibrary::part<qor::DisplayObject>(art_, "symbol", ART_CLASS);
    if (nameTxt_) {
        nameTxt_->setText("");
        nameTxt_->setMouseEnabled(false);
    }
    if (symbol_) symbol_->setVisible(false);
    setButtonMode(true);
    // The row's children take no pointer events, so a release over the name or the symbol counts
    // as one on the row itself.
    setMouseChildren(false);
    // Raw this: the subscriptions are members and end with the row.
    pointerSubs_ += addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { onRelease(); });
    pointerSubs_ += addEventListener(qor::MouseEvent::ROLL_OUT, [this](qor::Event&) { setIsHover(false); });
}

ForumChildRow::~ForumChildRow() = default;

void ForumChildRow::setData(std::any data) {
    ItemRendererVosk::setData(data);
    // The pointer form of any_cast gives null for another type instead of throwing, and null
    // clears the link, the id and the name, so a reused row keeps nothing of its last record.
    const auto* entry = std::any_cast<ForumEntry>(&data);
    link = entry ? entry->link : std::string();
    forumid = entry ? entry->forumid : std::string();
    setForumChildName(entry ? entry->title : std::string());
}

void ForumChildRow::setForumChildName(const std::string& name) {
    forumChildName_ = name;
    // Plain text: a section name is never read as markup.
    if (nameTxt_) nameTxt_->setText(name);
}

void ForumChildRow::setIsHover(bool hover) {
    isHover_ = hover;
    if (symbol_) symbol_->setVisible(hover);
}

void ForumChildRow::onRelease() {
    setIsHover(true);
    // The handler may take the list (and this row) down.
    auto keep = weak_from_this().lock();
    if (onSelect) {
        // The handler is run from a copy, so it may replace or clear onSelect without destroying
        // the function that is still running.
        auto select = onSelect;
        select(*this);
    }
}
