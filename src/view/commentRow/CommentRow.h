// CommentRow: one reply of a topic (art "_CommentRow": the word-wrapped reply commentTxt, the
// author line postByTxt, the date line postTimeTxt and the background). Its record is a
// ForumEntry (content, author, date). The reply is the only text drawn as markup, and only after
// CommentHtml has reduced it to the text fields' subset (pictures become placeholders and are never
// fetched, links are shown as text); the author and date are plain. The author and date lines sit
// below the reply's last line and the background grows to cover them. Main thread only.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "scrollControl/ItemRendererVosk.h"

namespace qor {
class TextField;
}

class CommentRow : public ItemRendererVosk {
  public:
    static constexpr const char* ART_CLASS = "_CommentRow";
    static constexpr const char* BY_PREFIX = "by ";
    static constexpr double LINE_GAP = 6;
    static constexpr double BOTTOM_PADDING = 10;

    CommentRow();
    ~CommentRow() override;

    // data: a ForumEntry; anything else leaves the row blank.
    void setData(std::any data) override;

    // The reply as it came from the server.
    const std::string& comment() const { return comment_; }
    void setComment(const std::string& html);
    const std::string& postBy() const { return postBy_; }
    void setPostBy(const std::string& name);
    const std::string& postTime() const { return postTime_; }
    void setPostTime(const std::string& date);

    const std::shared_ptr<qor::TextField>& commentTxt() const { return commentTxt_; }
    const std::shared_ptr<qor::TextField>& postByTxt() const { return postByTxt_; }
    const std::shared_ptr<qor::TextField>& postTimeTxt() const { return postTimeTxt_; }
    const std::shared_ptr<qor::DisplayObject>& background() const { return background_; }

    const char* kindName() const override { return "CommentRow"; }

  private:
    void layOut();

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::TextField> commentTxt_;
    std::shared_ptr<qor::TextField> postByTxt_;
    std::shared_ptr<qor::TextField> postTimeTxt_;
    std::shared_ptr<qor::DisplayObject> background_;
    std::string comment_;
    std::string postBy_;
    std::string postTime_;
};
