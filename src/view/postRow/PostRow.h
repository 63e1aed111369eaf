// PostRow: one topic of a section's topic list (art "_PostRow": the word-wrapped title
// forumTitleTxt, the author line postByTxt, the date line postTimeTxt, the background and the
// highlight symbol, hidden until the row is tapped). Its record is a ForumEntry (link, topicid,
// title, author, date); every text is plain. Setting the title lays the author and date lines out
// below its last line, grows the background to cover them and centres the highlight on the row's
// height. The row reacts to a pointer released on it (the list view swallows the release that ends
// a drag): it shows its highlight and calls its select handler; the pointer leaving the row clears
// the highlight. Main thread only.
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "scrollControl/ItemRendererVosk.h"

namespace qor {
class TextField;
}

class PostRow : public ItemRendererVosk {
  public:
    static constexpr const char* ART_CLASS = "_PostRow";
    static constexpr const char* BY_PREFIX = "by ";
    static constexpr const char* TIME_PREFIX = "... ";
    // Space between the title's last line and the author line, and below the date line.
    static constexpr double LINE_GAP = 4;
    static constexpr double BOTTOM_PADDING = 10;
    using Select = std::function<void(PostRow&)>;

    PostRow();
    ~PostRow() override;

    // data: a ForumEntry; anything else leaves the row blank.
    void setData(std::any data) override;

    std::string topicid;
    std::string link;
    const std::string& forumTitle() const { return forumTitle_; }
    void setForumTitle(const std::string& title);
    const std::string& postBy() const { return postBy_; }
    void setPostBy(const std::string& name);
    const std::string& postTime() const { return postTime_; }
    void setPostTime(const std::string& date);
    bool isHover() const { return isHover_; }
    void setIsHover(bool hover);
    // Called when the row is released on; the row may be taken down inside it.
    Select onSelect;

    const std::shared_ptr<qor::TextField>& forumTitleTxt() const { return titleTxt_; }
    const std::shared_ptr<qor::TextField>& postByTxt() const { return postByTxt_; }
    const std::shared_ptr<qor::TextField>& postTimeTxt() const { return postTimeTxt_; }
    const std::shared_ptr<qor::DisplayObject>& background() const { return background_; }
    const std::shared_ptr<qor::DisplayObject>& symbol() const { return symbol_; }

    const char* kindName() const override { return "PostRow"; }

  private:
    void layOut();
    void onRelease();

    std::shared_ptr<qor::DisplayObjectContainer> art_;
    std::shared_ptr<qor::TextField> titleTxt_;
    std::shared_ptr<qor::TextField> postByTxt_;
    std::shared_ptr<qor::TextField> postTimeTxt_;
    std::shared_ptr<qor::DisplayObject> background_;
    std::shared_ptr<qor::DisplayObject> symbol_;
    std::string forumTitle_;
    std::string postBy_;
    std::string postTime_;
    bool isHover_ = false;
    qor::SubscriptionBag pointerSubs_;
};
