/*
 * Binds the fields of one row's art and fills them from a forum entry. Each setter keeps the value
 * as it was given and draws it if the art has the field. Only setComment() lays the row out again,
 * because the height of the reply decides where everything below it goes.
 */
#include "view/commentRow/CommentRow.h"

#include <algorithm>

#include "control/forum/ForumFeed.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/commentRow/CommentHtml.h"

CommentRow::CommentRow() {
    setName("commentRow");
    // Inside a constructor the virtual kindName() resolves to this class's own version, even for a
    // derived object.
    art_ = ArtLibrary::create(ART_CLASS, kindName());
    addChild(art_);
    commentTxt_ = ArtLibrary::part<qor::TextField>(art_, "commentTxt", ART_CLASS);
    postByTxt_ = ArtLibrary::part<qor::TextField>(art_, "postByTxt", ART_CLASS);
    postTimeTxt_ = ArtLibrary::part<qor::TextField>(art_, "postTimeTxt", ART_CLASS);
    background_ = ArtLibrary::part<qor::DisplayObject>(art_, "background", ART_CLASS);
    for (auto* field : {&commentTxt_, &postByTxt_, &postTimeTxt_}) {
        if (*field) {
            (*field)->setText("");
            (*field)->setMouseEnabled(false);
        }
    }
    if (commentTxt_) {
        commentTxt_->setWordWrap(true);
        commentTxt_->setMultiline(true);
        // Makes the field's height follow its text, which layOut() depends on.
        commentTxt_->setAutoSize(qor::TextFieldAutoSize::Left);
    }
    // The rows take no taps; presses reach the list view for dragging.
    setMouseChildren(false);
}

CommentRow::~CommentRow() = default;

void CommentRow::setData(std::any data) {
    ItemRendererVosk::setData(data);
    // Reads the local copy of data, which is still whole because the base class was given its own.
    // The pointer is null for any other type.
    const auto* entry = std::any_cast<ForumEntry>(&data);
    setPostBy(entry ? entry->postedBy : std::string());
    setPostTime(entry ? entry->postedDate : std::string());
    // Set last, so that layOut() measures the author and date fields with their new text.
    setComment(entry ? entry->content : std::string());
}

void CommentRow::setComment(const std::string& html) {
    comment_ = html;
    if (commentTxt_) commentTxt_->setHtmlText(CommentHtml::toFieldHtml(html));
    layOut();
}

void CommentRow::setPostBy(const std::string& name) {
    postBy_ = name;
    if (postByTxt_) postByTxt_->setText(BY_PREFIX + name);
}

void CommentRow::setPostTime(const std::string& date) {
    postTime_ = date;
    if (postTimeTxt_) postTimeTxt_->setText(date);
}

void CommentRow::layOut() {
    if (!commentTxt_) return;
    // For example, a reply at y 8 and 60 high puts both lines at 74. If they are 18 high, bottom
    // is 92, and a background at y 0 becomes 102 high.
    const double below = commentTxt_->y() + commentTxt_->height() + LINE_GAP;
    double bottom = commentTxt_->y() + commentTxt_->height();
    for (const auto& field : {postByTxt_, postTimeTxt_}) {
        if (!field) continue;
        field->setY(below);
        bottom = std::max(bottom, below + field->height());
    }
    if (background_) background_->setHeight(bottom + BOTTOM_PADDING - background_->y());
}
